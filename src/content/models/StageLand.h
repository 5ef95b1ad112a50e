#pragma once

#include "content/models/CoastModels.h"
#include "platform/math/Bounds.h"
#include "platform/math/Triangles.h"
#include "platform/math/Vec2.h"

#include <optional>
#include <vector>

// The shape of a stage's water: an outline with land all around it, and islands inside. Outlines are (x, z).
struct StageShape {
    std::vector<Vec2> coast;
    std::vector<std::vector<Vec2>> islands;

    // Each outline rounded off, so that a few points in the data make a natural shore.
    static StageShape Rounded(const std::vector<Vec2>& coast, const std::vector<std::vector<Vec2>>& islands);

    // How far a point lies inland from the nearest water's edge; negative out on the water.
    float DistanceInland(Vec2 point) const;
    // The square of land that surrounds the water, with `margin` to spare.
    Bounds Extent(float margin) const;
};

// A dressing of the run's stages: the land's slope and props, reusing the coast's table, and the colours of its sea.
struct StageLook {
    CoastLook land;
    Color shallowColor, deepSeaColor;
};
std::span<const StageLook> StageLooks();
const StageLook* StageLookNamed(std::string_view name);

// The ground's height at a place, before the hills waver: below 0 out on the water.
float GroundHeight(const StageLook& look, const StageShape& shape, Vec2 at);

// The land of a stage, cut into square pieces so that only those in view are drawn.
struct StageLand {
    std::vector<std::shared_ptr<Mesh>> pieces;
    Triangles ground;     // What stands above the water, for the navigation to keep off.
    Triangles shoreWalls; // Upright at every water's edge, for the shark to slide along.
    Bounds extent;        // The land's square, open water included.
};

// `keepClear` holds places where no prop may stand (the statics), with the room that each needs.
struct ClearSpot {
    Vec2 at;
    float radius = 0;
};
StageLand MakeStageLand(const StageLook& look, const StageShape& shape, std::span<const ClearSpot> keepClear,
                        uint32_t seed);
