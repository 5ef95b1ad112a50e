#pragma once

#include "mordaxmode/actors/PickupType.h"
#include "mordaxmode/actors/SharkGrowthConfig.h"
#include "mordaxmode/run/GameEvents.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class ActionBarView;
class AudioSource;
class BarView;
class CharacterController;
class Collider;
class OnscreenJoyStick;
class PickUp;
class RadarDetector;
class SkinReferences;
class TextWidget;
class WorldArrowView;
enum class SharkSkinType;
struct SkinsConfig;

// Steering tuning and steering state of one shark, kept together.
struct SharkMovementControlSettings {
    Vec3 desiredVelocity;     // The wanted direction times the speed at the last steer; only its direction is read.
    float turnBlendPower = 1; // Exponent of the body's bend into a turn: above 1 it bends only in sharp turns.
    // Tail-beat tuning carried for the looks; no rule reads them.
    float finalSpeed = 0, animSpeed = 0, SpeedAcc = 0, tailSpeed = 0;
    Vec3 newMovDir;                        // The wanted direction on the water, (x, 0, z).
    Vec3 oldMovDir;                        // newMovDir as it was at the last frame.
    float currSpeed = 0;                   // World units a second.
    bool canAccelerate = true;             // Swimming straight speeds it up.
    float accelerationFactor = 25;         // Speed gained a second while swimming straight.
    float accelerationDegreeLimit = 15;    // The sharpest turn, in degrees, that still counts as straight.
    float topAcceleratedSpeedPerc = 1.75f; // Acceleration stops at this multiple of the level's base speed.
};

// One burst of speed, counted in frames so that it always feels the same length in play.
struct LungeDashSettings {
    float speedMult = 2; // Top speed as a multiple of the level's base speed.
    int32_t easeInFrames = 5;
    int32_t holdFrames = 10; // Frames at top speed.
    int32_t easeOutFrames = 5;
    int32_t cooldownFrames = 10; // Frames after it before the next automatic lunge.
};

// The shark that the player steers in a run. It never stops swimming: each frame it moves ahead at its speed and turns
// toward the joystick's last direction, speeds up while it swims straight, lunges by itself at what it can eat
// ahead of it, and super dashes on a double tap once its action points are full. It grows by eating, which the run's
// bus tells it, and dies at no health. The run's manager places it, gives it its skin, starts and stops it and
// revives it after a continue.
class Player : public Component, public IPlayer {
public:
    Handle<CharacterController> controller;
    std::shared_ptr<const SkinsConfig> skinsConfig; // The run's skins, by model path.
    // The template of a model path; empty for one that the content does not know.
    std::function<Template(std::string_view path)> findSkin;
    std::shared_ptr<const SharkGrowthConfig> growthInfo;
    Handle<RadarDetector> radar; // Held for the content; the shark reads nothing of it.
    Handle<ActionBarView> actionBarView;
    Handle<WorldArrowView> directionalArrow; // May be missing.
    Handle<SceneObject> healthBarParent;     // Leaves the shark when it wakes, and follows it by a constraint.
    Handle<BarView> healthBarView, expBarView;
    Handle<TextWidget> levelText;
    Handle<AudioSource> dashSFX;
    // A bite that lands, a shot taken, a level gained, a boat sunk and a building brought down; each may be missing.
    Handle<AudioSource> biteSFX, hitSFX, levelUpSFX, wreckSFX, collapseSFX;
    // A swimmer swallowed, a bite on something too big, the leap of a lunge and the shark's last cry; each may be
    // missing.
    Handle<AudioSource> gulpSFX, bumpSFX, lungeSFX, hurtSFX;
    int32_t sizeChangeFrameDuration = 10;
    float lungeableDetectionDistance = 50; // Reach of the lunge's ray for each unit of size.
    LungeDashSettings lungeInfo;
    LungeDashSettings dashInfo;
    SharkMovementControlSettings movControls;
    bool startWithSkin = false; // Makes the skin of sharkSkin when it wakes.
    SharkSkinType sharkSkin{};

    bool isInvincible = false; // Set by the run's manager; damage is ignored while it is.
    Handle<SkinReferences> skinRefs;
    int32_t growthPoints = 0;
    const SharkLevel* currSharkInfo = nullptr; // A row of growthInfo.
    int32_t currentHealth = 0;                 // 0 or less is dead.
    bool isSuperDashing = false;
    bool isLunging = false; // A lunge or a super dash is running.
    bool lungeIsCoolingDown = false;
    std::unique_ptr<ActionPoints> actionPoints; // Made new at the start and at each revive.
    Handle<OnscreenJoyStick> joystick;
    RoutineHandle moveRoutine;

    Player();
    ~Player() override;

    PickupType Type() const override { return PickupType::Shark; }

    // Makes the skin under the shark and points the camera at it. A skin that the config lacks throws.
    void InstantiateSharkSkin(SharkSkinType skinType);
    void SetsRefs(Handle<SkinReferences> skinReferences) { skinRefs = std::move(skinReferences); }
    SkinReferences* SkinRefs() const;

    // Starting again stops the earlier movement first.
    void StartMoving();
    void StopMoving();
    // Back to full health with empty action points, and swimming. Level and growth stay.
    void Revive();

    // The level index: the row of the level table, from 0.
    int32_t GetLevel() const;
    void Grow(int32_t points, bool fromBoost);
    void ApplyDamage(int32_t incomingDamage);
    void ApplyHeal(int32_t heal);
    void OnDeath();

    // Hooks for the content; they do nothing.
    void OnDamaged() {}
    void OnHealed() {}
    void OnTrigEnterHurtBox(Collider& other) {}
    void OnColEnter(Collider& other) {}

    void OnWake() override;
    void OnStart() override;
    void OnEnd() override;

private:
    // Movement and dashes.
    void OnJoystickMoved(Vec2 direction, float deflection);
    Routine MoveRoutine();
    void Move();
    void SwimBlend();
    void OnFrame() override;
    void TryLunge();
    Routine LungeRoutine();
    Routine SuperDashRoutine();
    Routine DashProfile(LungeDashSettings profile);
    Routine Cooldown(int32_t frames);
    void OnActionPointsChanged(const int32_t& points);
    void OnDoubleTapped();
    // A bite on something solid that stands it stops the lunge at once.
    void CutLungeShort();
    float BaseSpeed() const;

    // Growth and health.
    Routine StartRoutine();
    Routine SizeChange(int32_t size);
    void LevelUp(const SharkLevel& row, bool fromBoost);
    void ShowBars();
    void HideBars();

    // Eating.
    void OnBite(Collider& other);
    void PlayBiteSound(const PickUp& bitten);
    void OnScoreUpdate(const GameEvents::ScoreUpdate& update);
    void OnHealthUpdate(const GameEvents::HealthUpdate& update);

    RoutineHandle startRoutine, sizeChange, lungeRoutine, superDashRoutine, cooldown;
    bool isArmed = false;      // The double tap is bound to the super dash.
    bool isSubscribed = false; // The bite, score and heal handlers are made once for the shark's life.
};
