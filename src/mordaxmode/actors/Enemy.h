#pragma once

#include "mordaxmode/run/GameEvents.h"
#include "platform/base/Describe.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

#include <vector>

class Cannon;
class Collider;
class NavigationAgent;
class PickUp;
class RadarDetector;
class SkinReferences;

// What a hunter is doing.
enum class AiState { Wander = 0, Pursue = 1, Flee = 2, None = 3 };
DESCRIBE_ENUM(AiState, Wander, Pursue, Flee, None)

// Steering values of a hunter; its navigation agent does the moving.
struct EnemyControls {
    Vec3 desiredVelocity, newMovDir, oldMovDir;
    float baseSpeed = 10;
};

// A hunter boat of the run. It picks one of three behaviours by how the shark's level compares with what it takes
// to eat the boat: one while the shark is out of its radar, one while the shark is too small to eat it, one while the
// shark is big enough. It drives only over the navigation mesh, so it never leaves the water, shoots while the shark
// is in its radar, and runs down any swimmer that its hull touches. The spawners reuse hunters from the pickup pool,
// so each activation starts the boat afresh.
class Enemy : public Component {
public:
    // How a hunter knows where the shark is.
    enum class AIVision {
        None = 0,       // It does not.
        Proximity = 1,  // While its radar holds it.
        Omniscient = 2, // Always.
    };

    static constexpr float wanderSeconds = 8; // Between two wander goals.
    static constexpr float wanderReach = 15;  // The least distance to a wander goal.
    static constexpr float fleeStep = 4;      // How far ahead a fleeing boat looks for water.
    static constexpr float fleeSampleDistance = 5;

    Handle<NavigationAgent> agent;
    Handle<PickUp> pickupData; // Held for the content; the level tests read the PickUp on the boat itself.
    Handle<RadarDetector> radar;
    Handle<SkinReferences> skinRefs; // The hull's hitbox and the foam trail.
    std::vector<Handle<Cannon>> cannons;
    EnemyControls controls;
    AIVision vision = AIVision::None;
    AiState safetyBehaviour = AiState::None;     // While the shark is out of the radar.
    AiState threatenedBehaviour = AiState::None; // While the shark is too small to eat the boat.
    AiState dangerBehaviour = AiState::None;     // While the shark is bigger than it needs to be.
    AiState currentBehaviour = AiState::None, prevBehaviour = AiState::None;
    RoutineHandle moveRoutine, shootRoutine; // Held; nothing reads them.
    RoutineHandle AIBehaviourRoutine;        // The running behaviour.

    // Stops the running behaviour and starts that of `nextBehaviour`; nothing when it is the current one.
    void ChangeBehaviourTo(AiState nextBehaviour);
    // Chooses the behaviour for what the radar now holds.
    void OnTargetsChanged();
    bool IsInSafety() const;
    bool IsThreatened() const;
    bool IsInDanger() const;
    // Every cannon fires at the shark; starting again stops the earlier shooting first.
    void ShootAtPlayer(Handle<SceneObject> playerObj);
    void StopShooting();
    // Heads for the water a little further away from `target`; stays on course when there is none.
    void RunFromTarget(const SceneObject& target);
    // Wipes the foam trail, after a warp.
    void ResetTrails();
    // Writes the steering record; the agent does the moving.
    void SetNextDirection(Vec2 dir);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Wander();
    Routine Pursue();
    Routine Flee();

    void OnGameOver(const GameEvents::GameOver&);
    void OnGamePaused(const GameEvents::GamePaused&) { AIBehaviourRoutine.Stop(); }
    void OnGameResumed(const GameEvents::GameResumed&) { ChangeBehaviourTo(safetyBehaviour); }
    void OnHullEntered(Collider& other);
    void OnVideoOpened() { AIBehaviourRoutine.Stop(); }
    void OnVideoEnded();
    // The level that the shark needs to eat this boat; nothing without a PickUp on the boat.
    bool CompareLevels(int& sharkLevel, int& requirement) const;
    void Listen(bool listening);
};
