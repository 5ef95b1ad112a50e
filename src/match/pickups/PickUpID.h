#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <optional>
#include <string>

#include "meta/achievements/AchievementsConfig.h"

// How often a pickup template lands in each spawn ring.
struct LocationWeight {
    int outer = 0, middle = 0, inner = 0;
};

// The three rings in which the host spawns swimmers, as distances from the middle of the arena.
struct SpawnZoneInfo {
    Vec2 innerLimits{25, 200};
    Vec2 middleLimits{200, 400};
    Vec2 outerLimits{400, 600};
    float spawnLocDiameter = 600; // Nothing reads it.
};

// The identity and spawn data of a networked pickup, on the root of its template. It stands at the scene root, and
// as soon as its id is set it registers itself in GameLogic::pickUpsInScene, unless another pickup holds that id
// already.
class PickUpID : public Component {
public:
    AchievementId target = AchievementId::None; // Carried with the template; nothing reads it.
    std::string presetId;                       // For a pickup placed in a scene by hand.
    int score = 0;                              // Points for eating it.
    int spawnWeight = 0;                        // Its weight in the host's choice of a template.
    Vec2 spawnWindow; // Seconds of elapsed match time, both ends included, in which it may be chosen.
    LocationWeight locationWeights;

    // Empty until it is set.
    const std::string& Id() const;
    bool HasId() const { return id.has_value(); }
    // Stores the id and registers the pickup under it at once, so that the host's word that it was eaten, which may
    // come in the same frame, finds it.
    void SetId(std::string newId);

    void OnWake() override;

private:
    // "Swimmer_" and a counter, a wreck's "PickUp_" ids, or the preset id. An empty id is an id; none is not.
    std::optional<std::string> id;
};

// Points at a pickup from elsewhere in a scene.
class PickUpReference : public Component {
public:
    Handle<PickUpID> pickUpID;
};
