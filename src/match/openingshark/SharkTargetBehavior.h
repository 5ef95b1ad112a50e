#pragma once

#include "flow/config/GameConfig.h"
#include "match/growth/MovementControlSettings.h"
#include "netschema/EntityEventListener.h"
#include "netschema/SharkState.h"
#include "platform/events/Event.h"

class Animator;
class BoxCollider;
class CharacterController;
class Collider;
class PlayerBehavior;

// How the host placed the opening shark.
enum class SharkScenario { firstFive = 0, NormalPlay = 1 };

// The shark that circles the stage until some boat becomes Mordax. The host owns it and nobody steers it; boats
// shoot it, and the boat that lands the last counted hit becomes the first Mordax.
class SharkTargetBehavior : public EntityEventListener<ISharkState> {
public:
    static constexpr int startHealth = 2;
    static constexpr float turnRate = 65; // Degrees a second, so that it swims a circle.

    Handle<BoxCollider> sharkCollider; // What bullets hit.
    Handle<CharacterController> controller;
    float sineFrequency = 0, magnitude = 0, turnAmount = 0; // Editor values that nothing reads.
    Handle<Animator> sharkAnims;                            // The state drives it.
    MovementControlSettings movControls;
    SharkScenario scenario = SharkScenario::NormalPlay;
    bool ignoreBots = false; // Hits from avatars that nobody steers do not count.
    GameConfig config;

    // Host, right after creating the entity.
    void SetScenario(SharkScenario scene);

    void Attached() override;
    void SimulateOwner() override;

    // A bullet meeting the body, on every device.
    void OnHit(Collider& other);

private:
    // Leaves the body and the model off for good, on every device.
    void LeaveStage();
};
