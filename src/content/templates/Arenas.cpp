/*
 * Makes the match's levels, open water ringed by a coast and a wall, and hands them out by path. A
 * path's place in AllPaths, which follows the order of CoastLooks, gives both the look and the
 * seed, so those two lists must stay in step. MakeArena does the costly work up front, and the
 * recipe it returns holds the finished meshes, material and wall, so building a level again only
 * adds scene objects.
 */
#include "content/templates/Arenas.h"

#include "content/models/CoastModels.h"
#include "content/templates/LevelMood.h"
#include "content/templates/MatchLayers.h"
#include "platform/base/Resettable.h"
#include "platform/math/Triangles.h"
#include "platform/physics/Collider.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Water.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

// The coast comes in stretches, so that only those in view are drawn.
constexpr int stretches = 24;
constexpr float wallHeight = 40;

// Filled on the first call and never changed after, so the span that Paths gives out stays valid.
const std::vector<std::string>& AllPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> made;
        for (const CoastLook& look : CoastLooks())
            made.push_back(std::string(Arenas::folder) + look.name);
        return made;
    }();
    return paths;
}

// The wall that keeps every avatar on the water: a hollow ring standing at the shore.
Triangles WallRing() {
    std::vector<Vec3> outline;
    constexpr int sides = 96;
    // The ring is a polygon, so its sides cut inside the circle: at a radius of 720, the corners
    // stand about 47 units apart and the middle of a side lies about 0.4 units nearer the centre.
    // Fewer sides would bring the wall further into the open water.
    for (int side = 0; side < sides; ++side) {
        const float radians = 6.2831853f * static_cast<float>(side) / sides;
        outline.push_back(
            {Arenas::openWaterRadius * std::sin(radians), 0, Arenas::openWaterRadius * std::cos(radians)});
    }
    Triangles wall;
    wall.AddWall(outline, -10, wallHeight);
    return wall;
}

Template MakeArena(const CoastLook& look, const std::string& path, uint32_t seed) {
    std::vector<std::shared_ptr<Mesh>> coast;
    for (int stretch = 0; stretch < stretches; ++stretch) {
        // With 24 stretches each covers 15°, so stretch 0 runs from 0° to 15° and stretch 23 from
        // 345° to 360°.
        const float from = 360.0f * static_cast<float>(stretch) / stretches;
        // Levels are 977 seeds apart and use 24 each, so no two stretches share one: seed 1 gives
        // 977 to 1000, seed 2 starts at 1954.
        coast.push_back(MakeCoastMesh(look, Arenas::openWaterRadius, from, from + 360.0f / stretches,
                                      seed * 977 + static_cast<uint32_t>(stretch)));
    }
    auto material = MakeCoastMaterial();
    auto wall = std::make_shared<const Triangles>(WallRing());
    return {path, [coast, material, wall](SceneObject& level) {
                SceneObject& sea = level.AddChild("water");
                sea.SetLayer(MatchLayers::water);
                Water& water = sea.Add<Water>();
                water.AddRoundCoast({0, 0}, Arenas::openWaterRadius);
                Lighting& light = level.AddChild("light").Add<Lighting>();

                SceneObject& shore = level.AddChild("wall");
                shore.SetLayer(MatchLayers::wall);
                shore.Add<MeshCollider>(*wall);

                SceneObject& dressing = level.AddChild("coast");
                for (size_t stretch = 0; stretch < coast.size(); ++stretch)
                    dressing.AddChild("stretch" + std::to_string(stretch)).Add<MeshRenderer>(coast[stretch], material);
                AddMoodChanger(level, water, light);
            }};
}

} // namespace

std::span<const std::string> Arenas::Paths() {
    return AllPaths();
}

Template Arenas::Named(std::string_view path) {
    // The std::less<> comparator lets find take the string_view as it is, without building a
    // string for the lookup.
    static Resettable<std::map<std::string, Template, std::less<>>> made;
    if (const auto found = made->find(path); found != made->end())
        return found->second;
    // A path that matches no look falls through to the empty template and is not remembered, so
    // asking again searches again.
    const auto looks = CoastLooks();
    for (size_t index = 0; index < looks.size(); ++index)
        if (AllPaths()[index] == path) {
            Template level = MakeArena(looks[index], AllPaths()[index], static_cast<uint32_t>(index + 1));
            made->emplace(std::string(path), level);
            return level;
        }
    return {};
}
