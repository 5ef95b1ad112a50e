#include "platform/render/Water.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

using Water_ = EngineTest;

namespace {

// The share of the shallows' width from the nearest land, as the map stores it.
float ShareAt(Water& water, Vec2 point) {
    const Water::ShoreMap& map = water.Shores();
    const Vec2 texel = (point - map.corner) / map.size * static_cast<float>(map.texture->Width());
    const float stored = map.texture->At(FloorToInt(texel.x), FloorToInt(texel.y)).ToColor().r;
    return stored * stored;
}

} // namespace

TEST_F(Water_, TheShoreMapMeasuresFromIslandsAndFromTheCoastAlike) {
    Water& water = SceneObject::Create("sea").Add<Water>();
    water.shallowsWidth = 40;
    water.AddRoundIsland({100, 0}, 30);
    water.AddRoundCoast({0, 0}, 300);

    struct Case {
        Vec2 point;
        float share;
    };
    for (const auto& [point, share] : {
             Case{{100, 0}, 0},    // On the island.
             Case{{150, 0}, 0.5f}, // 20 off its shore.
             Case{{-100, 0}, 1},   // Open sea.
             Case{{0, 280}, 0.5f}, // 20 inside the coast.
             Case{{0, 310}, 0},    // Beyond the coast, on land.
         })
        EXPECT_NEAR(ShareAt(water, point), share, 0.06f) << fmt::format("({}, {})", point.x, point.y);
}

TEST_F(Water_, AShoreWithoutThreeCornersIsRefused) {
    Water& water = SceneObject::Create("sea").Add<Water>();
    water.AddIsland({{0, 0}, {1, 1}});
    EXPECT_EQ(water.Shores().texture, nullptr);
}
