/*
 * Checks the circle drawn at a boat's trigger radius and the trail behind a moving boat, by
 * reading the points, colours and flags of the Line and Trail components. The circle tests build a
 * boat through MakeBoat, step the engine once so that BoatLineRenderer can set itself up, and then
 * call its methods directly. The trail test moves the boat between steps, because the trail grows
 * from the positions it passes.
 */
#include "match/visuals/BoatLineRenderer.h"
#include "match/visuals/TrailRef.h"
#include "platform/physics/Collider.h"
#include "platform/render/Line.h"
#include "support/EngineTest.h"

namespace {

class BoatVisualsTest : public EngineTest {
protected:
    // A boat skin's root as the game dresses it: the hull trigger, and the circle's line beside it.
    BoatLineRenderer& MakeBoat(Color color, bool withLine = true) {
        SceneObject& boat = Spawn("boat", [color, withLine](SceneObject& root) {
            root.Add<SphereCollider>(9.0f).isTrigger = true;
            auto& circle = root.Add<BoatLineRenderer>();
            circle.lineColor = color;
            circle.visibilityPercent = 0.4f;
            if (withLine) {
                ::Line& line = root.Add<::Line>();
                // Starts disabled, so finding the line enabled after the first step shows that
                // BoatLineRenderer switched it on.
                line.SetEnabled(false);
                circle.circleRenderer = line;
            }
        });
        return boat.Get<BoatLineRenderer>();
    }
};

TEST_F(BoatVisualsTest, TheCircleClosesOnTheTriggersRadiusAndWidensWithEachLevel) {
    BoatLineRenderer& circle = MakeBoat(Color::Hex(0xFF0000));
    Step();
    const ::Line& line = *circle.circleRenderer;
    EXPECT_TRUE(line.IsEnabled());
    // 128 equal segments need 129 points, the last repeating the first to close the ring. Point 32
    // is a quarter of the way round, which takes (9, 0, 0) to (0, 0, 9).
    ASSERT_EQ(line.points.size(), 129u);
    EXPECT_LT(Distance(line.points.front(), {9, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(line.points.back(), line.points.front()), 1e-3f) << "closed";
    EXPECT_LT(Distance(line.points[32], {0, 0, 9}), 1e-3f);
    for (const Vec3 point : line.points)
        EXPECT_NEAR(point.Length(), 9, 1e-3f);
    EXPECT_EQ(line.startWidth, 0.5f);
    EXPECT_EQ(line.startColor, Color(1, 0, 0, 0.4f)) << "the alpha is the visibility";
    EXPECT_FALSE(line.material->isLit);

    // The factor applies to the width stored by the call before: 0.5, 0.55, 0.605, 0.6655.
    for (int level = 0; level < 3; ++level)
        circle.SetLineWidth(circle.lineWidth * 1.1f);
    EXPECT_NEAR(line.startWidth, 0.6655f, 1e-5f);

    circle.DisableCircle();
    EXPECT_FALSE(line.IsEnabled());
    circle.ActivateCircle();
    EXPECT_TRUE(line.IsEnabled());
}

TEST_F(BoatVisualsTest, ALaterColourWaitsForTheNextWidthChange) {
    BoatLineRenderer& circle = MakeBoat(Color::white);
    Step();
    circle.SetColor(Color::Hex(0x00FF00));
    EXPECT_EQ(circle.circleRenderer->startColor, Color(1, 1, 1, 0.4f));
    circle.SetLineWidth(0.55f);
    EXPECT_EQ(circle.circleRenderer->startColor, Color::Hex(0x00FF00)) << "with the alpha it was given";
}

TEST_F(BoatVisualsTest, WithoutALineNothingIsDrawnAndNothingFails) {
    BoatLineRenderer& circle = MakeBoat(Color::white, false);
    Step();
    circle.SetLineWidth(1);
    circle.ActivateCircle();
    circle.DisableCircle();
    // The radius is still taken from the collider when there is no line to draw.
    EXPECT_EQ(circle.sphereRadius, 9);
}

TEST_F(BoatVisualsTest, ATrailIsClearedWhenItStopsAndWhenItStartsAgain) {
    SceneObject& boat = Spawn("boat", [](SceneObject& root) {
        Trail& trail = root.Add<Trail>();
        root.Add<TrailRef>().trail = trail;
    });
    TrailRef& wake = boat.Get<TrailRef>();
    for (int i = 0; i < 10; ++i) {
        boat.SetPosition({0, 0, 3.0f * i});
        Step();
    }
    ASSERT_FALSE(wake.trail->IsEmpty());

    wake.ClearTrail();
    EXPECT_TRUE(wake.trail->IsEmpty());
    EXPECT_FALSE(wake.trail->isEmitting);
    boat.SetPosition({0, 0, 100});
    Step(3);
    EXPECT_TRUE(wake.trail->IsEmpty());

    wake.EnableTrail();
    EXPECT_TRUE(wake.trail->isEmitting);
    // This step runs with the boat still at 100, before the move to 104 that gives the trail its
    // length.
    Step();
    boat.SetPosition({0, 0, 104});
    Step();
    EXPECT_FALSE(wake.trail->IsEmpty()) << "a fresh wake from where the boat is now";
}

} // namespace
