/*
 * Checks that a world arrow moves along its own back axis, not the world's, by turning it a
 * quarter and reading its position.
 */
#include "ui/mordaxmode/WorldArrowView.h"

#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using WorldArrowViewTest = EngineTest;

TEST_F(WorldArrowViewTest, EachGrowthMovesTheArrowAlongItsOwnBackAxis) {
    SceneObject& pointer = SceneObject::Create("pointer");
    SceneObject& arrowAt = pointer.AddChild("arrow", {.rotation = Quat::AngleAxis(90, Vec3::up)});
    WorldArrowView& view =
        pointer.AddWith<WorldArrowView>([&](WorldArrowView& made) { made.arrow = arrowAt.Add<MeshRenderer>(); });
    // Three calls add up to 15 units; OffsetZBy(-15) then takes the arrow the whole way back to 0.
    for (int growth = 0; growth < 3; ++growth)
        view.OffsetZByDefault();
    // Turned a quarter to the right, its back points along -x.
    EXPECT_NEAR(arrowAt.Position().x, -15, 1e-4);
    EXPECT_NEAR(arrowAt.Position().z, 0, 1e-4);
    view.OffsetZBy(-15);
    EXPECT_NEAR(arrowAt.Position().x, 0, 1e-4);
}

} // namespace
