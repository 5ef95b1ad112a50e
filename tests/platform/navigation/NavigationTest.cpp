/*
 * Checks questions to the navigation mesh and the agents that move over it, all on one small bay
 * with an island. The fixture builds the bay before each test; a question such as RandomPoint
 * bakes the mesh if no step has yet done so in the background. Queries return an empty result when
 * nothing is in reach. Expected figures come from the bay's measures and a clearance of about 3.5
 * from each edge, with tolerances because the mesh is made of cells.
 */
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

// A bay 200 across at sea level, with a tall island of 40 across in its middle and a pond far off.
class Navigating : public EngineTest {
protected:
    // MakeBay stands apart from the constructor so that a test can build the same bay again after
    // a restart.
    Navigating() { MakeBay(); }

    void MakeBay() {
        SceneObject& stage = SceneObject::Create("stage");
        mesh = &stage.Add<NavigationMesh>();
        // Centred on the origin, so the water runs from -100 to 100 on both axes.
        mesh->areas.push_back({Triangles().AddFloor({}, {200, 0, 200})});
        mesh->areas.push_back({Triangles().AddFloor({500, 0, 0}, {30, 0, 30}), "Pond"});
        const std::array<Vec3, 4> shore{Vec3{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
        // The wall goes from below the water up to 10, and the floor closes it at the top.
        mesh->obstacles.AddWall(shore, -5, 10).AddFloor({0, 10, 0}, {40, 0, 40});
    }

    // Outside the island and its clearance, inside the bay less its clearance.
    static bool IsOpenWater(Vec3 point) {
        // The larger of the two distances measures from a square island: 20 + 3.5 = 23.5 is the
        // inner limit and 100 - 3.5 = 96.5 the outer.
        const float x = std::abs(point.x), z = std::abs(point.z);
        return point.y == 0 && x <= 96.5f && z <= 96.5f && std::max(x, z) >= 23.5f;
    }

    // The stage owns the mesh; MakeBay points this at the new one after a restart.
    NavigationMesh* mesh = nullptr;
};

TEST_F(Navigating, RandomPointsLieOnTheLargestPieceOfOpenWater) {
    int onTheFarSide = 0;
    for (int i = 0; i < 300; ++i) {
        const auto point = Navigation::RandomPoint();
        ASSERT_TRUE(point);
        EXPECT_TRUE(IsOpenWater(*point)) << fmt::format("{}", *point);
        // The strip beyond 60 is about a fifth of the open water, so some 60 of 300 points are
        // expected there; the limit of 30 leaves room for chance.
        onTheFarSide += point->x > 60;
    }
    EXPECT_GT(onTheFarSide, 30) << "they are spread over the whole bay";

    const auto bounds = Navigation::MeshBounds();
    ASSERT_TRUE(bounds);
    EXPECT_NEAR(bounds->Max().x, 96, 2);
    EXPECT_EQ(bounds->extents.y, 0) << "the mesh is level";
}

TEST_F(Navigating, NearestPointsKeepClearOfObstaclesAndHonourAreas) {
    // This point is inside the island, 2 from its shore and 3 above the sea. The nearest water is
    // some 6 away, within the reach of 10.
    const auto beside = Navigation::NearestPoint({18, 3, 0}, 10);
    ASSERT_TRUE(beside);
    EXPECT_NEAR(beside->x, 24, 2.5f);
    EXPECT_EQ(beside->y, 0) << "not a cell above the water";

    // The nearest water is about 23.5 away.
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, 0}, 10)) << "the island's middle is too far from water";
    EXPECT_NEAR(Navigation::NearestPoint({0, 0, 1000}, std::numeric_limits<float>::infinity())->z, 96, 2);
    EXPECT_FALSE(Navigation::NearestPoint({500, 0, 0}, 10)) << "the pond is cut off";
    // There is water at this very point, but it does not belong to the area asked for. An area
    // given no name answers to "Walkable", as the next line shows.
    EXPECT_FALSE(Navigation::NearestPoint({50, 0, 50}, 10, "Pond"));
    EXPECT_TRUE(Navigation::NearestPoint({50, 0, 50}, 10, "Walkable"));
}

TEST_F(Navigating, RaysAndPathsGoAroundTheIsland) {
    const auto hit = Navigation::CastRay({-60, 0, 0}, {60, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, -24, 1.5f);
    EXPECT_LT(hit->normal.x, -0.9f) << "back into the mesh";
    // At z = 50 the line passes well clear of the island, so an empty result means nothing was
    // hit.
    EXPECT_FALSE(Navigation::CastRay({-60, 0, 50}, {60, 0, 50}));

    const auto path = Navigation::FindPath({-60, 0, 0}, {60, 0, 0});
    // The straight way is blocked, so there must be at least one corner between the two ends.
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), (Vec3{-60, 0, 0}));
    EXPECT_EQ(path.back(), (Vec3{60, 0, 0}));
    for (const Vec3 corner : path)
        EXPECT_TRUE(IsOpenWater(corner)) << fmt::format("{}", corner);

    const auto edge = Navigation::NearestEdge({-30, 0, 0}, 20);
    ASSERT_TRUE(edge);
    // From x = -30 to the edge near -23.5 is about 6.5.
    EXPECT_NEAR(edge->distance, 6, 1.5f);
}

TEST_F(Navigating, AnAgentSteersItsObjectToItsDestination) {
    SceneObject& boat = SceneObject::Create("boat");
    boat.SetPosition({-60, 0, 0});
    auto& agent = boat.Add<NavigationAgent>();
    agent.stoppingDistance = 2;
    ASSERT_TRUE(agent.IsOnMesh());
    ASSERT_TRUE(agent.SetDestination({60, 0, 0}));
    // 120 is the straight line through the island; the way round is longer.
    EXPECT_GT(agent.RemainingDistance(), 120);
    const auto path = Navigation::FindPath(boat.Position(), {60, 0, 0});
    ASSERT_GE(path.size(), 2u);
    // Worked out before the boat moves, as its last leg gives the heading to expect on arrival.
    const Vec3 lastTurn = path[path.size() - 2];

    float closestToIsland = 100;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Runs with each check of the condition, keeping the closest approach of the whole
            // trip and not just where it ends.
            closestToIsland =
                std::min(closestToIsland, std::max(std::abs(boat.Position().x), std::abs(boat.Position().z)));
            // The agent drops its destination on arrival, which is what ends the run.
            return !agent.Destination();
        },
        30));
    EXPECT_NEAR(Distance(boat.Position(), {60, 0, 0}), 2, 0.5f);
    EXPECT_GT(closestToIsland, 22) << "it went round";
    EXPECT_LT(Angle(boat.Forward(), Vec3{60, 0, 0} - lastTurn), 10) << "it faces along its last leg";

    agent.SetEnabled(false);
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.Destination());
}

TEST_F(Navigating, StoppedAgentsKeepTheirWayAndCrowdedOnesEdgeApart) {
    std::vector<NavigationAgent*> agents;
    for (const char* name : {"first", "second"}) {
        auto& agent = SceneObject::Create(name).Add<NavigationAgent>();
        // Both start on the same point, so any distance between them later comes from their own
        // pushing apart.
        ASSERT_TRUE(agent.Warp({-60, 0, 60}));
        agents.push_back(&agent);
    }
    RunFor(1);
    EXPECT_GT(Distance(agents[0]->NextPosition(), agents[1]->NextPosition()), 3.5f);

    NavigationAgent& agent = *agents[0];
    ASSERT_TRUE(agent.SetDestination({60, 0, 60}));
    RunFor(1);
    agent.isStopped = true;
    // A second to lose its way before the place is noted; from there it must hardly move.
    RunFor(1);
    const Vec3 halted = agent.NextPosition();
    RunFor(1);
    EXPECT_LT(Distance(agent.NextPosition(), halted), 0.1f);
    EXPECT_EQ(agent.Destination(), (Vec3{60, 0, 60}));
    agent.isStopped = false;
    RunFor(1);
    EXPECT_GT(Distance(agent.NextPosition(), halted), 5);
}

TEST_F(Navigating, AnAgentFarOffWaitsAndOneNearbySettles) {
    SceneObject& far = SceneObject::Create("far");
    far.SetPosition({300, 0, 0});
    auto& stranded = far.Add<NavigationAgent>();
    SceneObject& near = SceneObject::Create("near");
    // Over open water but 8 above it: near enough to be set down on the mesh by the first step.
    near.SetPosition({-50, 8, 0});
    auto& settler = near.Add<NavigationAgent>();

    // 200 beyond the edge of the bay it stands on no mesh, so it can take no destination and the
    // step must leave it where it is.
    EXPECT_FALSE(stranded.SetDestination({0, 0, 60}));
    Step();
    EXPECT_EQ(far.Position(), (Vec3{300, 0, 0}));
    EXPECT_EQ(near.Position(), (Vec3{-50, 0, 0}));
    EXPECT_TRUE(settler.IsOnMesh());
    EXPECT_FALSE(stranded.Warp({300, 0, 0}));
    EXPECT_TRUE(stranded.Warp({80, 0, 80}));
    EXPECT_TRUE(stranded.IsOnMesh());
}

// What a run reads of its mesh: random points from a seed, and a way around the island.
std::vector<Vec3> Answers() {
    // Starts the random sequence afresh, so two calls can differ only through the mesh.
    SeedGameRandom(7);
    std::vector<Vec3> answers = Navigation::FindPath({-60, 0, 0}, {60, 0, 0});
    for (int i = 0; i < 50; ++i)
        answers.push_back(Navigation::RandomPoint().value_or(Vec3{}));
    return answers;
}

TEST_F(Navigating, AMeshBakedInTheBackgroundFromItsStartAnswersAsOneBakedWhenAsked) {
    // No step has run yet, so these questions themselves bring on the bake.
    const std::vector<Vec3> bakedWhenAsked = Answers();
    Restart();
    MakeBay();
    // The first step hands the areas and obstacles over to the background bake, so a mesh has to
    // be filled before it.
    Step();
    EXPECT_TRUE(mesh->areas.empty() && mesh->obstacles.corners.empty()) << "its bake took them at its start";
    EXPECT_EQ(Answers(), bakedWhenAsked) << "a seeded run replays whichever thread baked its mesh";
}

TEST_F(Navigating, AStageLeftWhileItsMeshBakesEndsSafely) {
    SceneObject& large = SceneObject::Create("large");
    large.Add<NavigationMesh>().areas.push_back({Triangles().AddFloor({}, {1500, 0, 1500})});
    // Cells of 1 over 1500 by 1500 give the bake some 2,250,000 to work through, so it is likely
    // still busy when the object is destroyed.
    large.Get<NavigationMesh>().cellSize = 1;
    Step();
    DestroyNow(large);
    Step();
    EXPECT_TRUE(Navigation::NearestPoint({50, 0, 50}, 1)) << "the bay answers again";
}

TEST_F(Navigating, WhatABackgroundBakeMetIsLoggedWhenTheMeshIsAskedAbout) {
    // The bay has to go first, or it could answer in place of the bare mesh.
    DestroyNow(mesh->Object());
    SceneObject::Create("bare").Add<NavigationMesh>();
    Step();
    // The background bake keeps its complaint until this question; only then is it looked for in
    // the log.
    EXPECT_FALSE(Navigation::RandomPoint());
    EXPECT_TRUE(Logged("The navigation mesh of bare has no areas"));
}

} // namespace
