#pragma once

#include "mordaxmode/run/StageType.h"
#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"
#include "platform/math/Vec2.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The stages of the run as data/stage_layouts.json lays them out. Places are (x, z) in the world, turns are degrees
// about y, and the water's edge is the outline that the layout gives, rounded off by the builder.

// What one kind of pickup that the stages place is worth. Its model is `look`: a stage model or, for a boat, a boat
// skin's look.
struct PickupKind {
    std::string look;
    std::string tag;              // Found by this tag; the tutorial watches for "Pier" and "Building".
    int32_t levelRequirement = 0; // The shark's level index that bites it.
    int32_t score = 0;
    int32_t startingHealth = 1;
    int32_t completionWeight = 0; // Its share of the stage's destruction; statics only.
    float scale = 1;              // Of the model.
    std::string challenge;        // The daily challenge that counts its fall, by the type's name; none if empty.

    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(PickupKind, look, tag, levelRequirement, score, startingHealth, completionWeight, scale, challenge)

struct StaticPlacement {
    std::string kind;
    Vec2 at;
    float turn = 0;
};
DESCRIBE_FIELDS(StaticPlacement, kind, at, turn)

// A swimmer or a boat that floats in the stage from its start, by its template's name.
struct StandingPlacement {
    std::string name;
    Vec2 at;
    float turn = 0;
};
DESCRIBE_FIELDS(StandingPlacement, name, at, turn)

struct StageLayout {
    std::string look;     // The dressing of its land and scenery: one of the stage looks.
    bool isNight = false; // Darker, and the spawn tables make it harder.
    // Another stage whose land, statics, spawn points and trails this one takes for those it leaves empty: a night
    // keeps the island of its day.
    std::string sameLandAs;
    std::vector<Vec2> coast;                 // The open water's outline, with land all around it.
    std::vector<std::vector<Vec2>> islands;  // Land inside the water.
    std::vector<StaticPlacement> statics;    // Piers, huts, buildings and landmarks.
    std::vector<Vec2> spawnPoints;           // Where the shark may start.
    std::vector<std::vector<Vec2>> trails;   // The tutorial's guiding trails, each from its start to its end.
    std::vector<StandingPlacement> standing; // Swimmers and boats in the water at the start.
    uint32_t seed = 1;                       // Draws the scenery, so that a stage looks the same every time.

    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(StageLayout, look, isNight, sameLandAs, coast, islands, statics, spawnPoints, trails, standing, seed)

struct StageLayouts {
    std::map<std::string, PickupKind> kinds; // The static pickups, which stand in one place and are in no pool.
    std::map<std::string, PickupKind> boats; // The boats that stand in stages, by their templates' names.
    std::map<StageType, StageLayout> stages;

    // Refuses a playable stage without a layout, a kind or look that nothing knows, a boat outside the pickups'
    // folder, a standing template that is not in the stage's pool, and a copy of land that is not there. Each stage
    // comes out with its borrowed land filled in.
    void Check(const JsonPlace& place) const;
    const StageLayout& Of(StageType stage) const { return stages.at(stage); }
    const PickupKind& KindOf(const StaticPlacement& placement) const { return kinds.at(placement.kind); }

    // Throws a DataError naming the file and the key. Read once, then kept.
    static const StageLayouts& Load();
};
DESCRIBE_FIELDS(StageLayouts, kinds, boats, stages)
