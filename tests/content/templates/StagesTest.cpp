/*
 * Checks the playable stages from their layouts to the built scenes: land, water, navigation,
 * pickups, the tutorial's course, loading, background preparation and the refusal of bad layouts.
 * Most tests take a StageLayout and compare it with the template, land or live objects made from
 * it. Pickups leave the stage's object as they wake, so tests look for them across the scenes, and
 * a stage has to be taken down with them before the next is built.
 */
#include "content/templates/Stages.h"
#include "content/models/StageLand.h"
#include "content/scenes/StageScenes.h"
#include "content/templates/RunLayers.h"
#include "content/templates/StageLayouts.h"
#include "content/templates/StagePickups.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MapReferences.h"
#include "platform/data/DataFile.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Lighting.h"
#include "platform/render/Water.h"
#include "support/EngineTest.h"

#include <set>

namespace {

// The run's growth table, as the tutorial relies on it: the level indexes that these points reach.
constexpr int32_t levelOnePoints = 250, levelTwoPoints = 750, levelThreePoints = 2500;
// Each swimmer pays this.
constexpr int32_t swimmerScore = 25;
// How far from its hurt box the shark in the water still bites a pickup.
constexpr float biteReach = 8;

// Tells swimmers from boats among a layout's standing placements: a placement with another name is
// counted as a boat.
const std::string swimmer = "run/pickups/Swimmer";

// Keeps the event bus open around a whole test. The constructor runs before SetUp and the
// destructor after TearDown, so a stage's objects have a bus whenever a test builds them.
class RunStages : public EngineTest {
protected:
    // The run opens its bus before its stage comes in.
    RunStages() { GameEvents::Init(); }
    ~RunStages() override { GameEvents::Dispose(); }

    // Leaves out None, which has no stage: Stages::Of throws std::out_of_range for it.
    static std::vector<StageType> Playable() {
        std::vector<StageType> stages;
        for (const StageType stage : EnumValues<StageType>())
            if (stage != StageType::None)
                stages.push_back(stage);
        return stages;
    }

    // Rounds the layout's coast and islands into the outline that the tests measure against.
    // DistanceInland is negative over water, so -5 is five units out from the shore.
    static StageShape ShapeOf(StageType stage) {
        const StageLayout& layout = StageLayouts::Load().Of(stage);
        return StageShape::Rounded(layout.coast, layout.islands);
    }

    // Steps once before handing the stage back, so that callers see it after its first frame. Pair
    // it with TearDownStage when another stage follows in the same test.
    SceneObject& Build(StageType stage) {
        SceneObject& made = Stages::Of(stage).Instantiate();
        Step();
        return made;
    }

    // The pickups leave the stage's object as they wake.
    static std::vector<PickUp*> PickUpsOf(PickupType type) {
        // Searches the scenes and not the stage, so pickups left over from an earlier stage would
        // be counted too.
        std::vector<PickUp*> found;
        for (PickUp* pickup : Scenes::FindAll<PickUp>())
            if (pickup->pickupType == type)
                found.push_back(pickup);
        return found;
    }

    // Destroying the stage alone would leave its pickups behind, since they no longer hang under
    // it. The closing step lets the destruction take effect before another stage comes in.
    void TearDownStage(SceneObject& made) {
        Destroy(&made);
        for (PickUp* pickup : Scenes::FindAll<PickUp>())
            Destroy(&pickup->Object());
        Step();
    }

    // Whether the navigation reaches within `reach` of the box's outline on the water.
    static bool ReachesBox(const Bounds& box, float reach) {
        const Vec3 low = box.Min(), high = box.Max();
        // Tries nine points along each of the four sides at water height and stops at the first
        // that navigation reaches. A side of 80 is sampled every 10. Corners come up twice, which
        // does no harm.
        for (int step = 0; step <= 8; ++step) {
            const float t = static_cast<float>(step) / 8;
            for (const Vec3 point : {Vec3{Lerp(low.x, high.x, t), 0, low.z}, Vec3{Lerp(low.x, high.x, t), 0, high.z},
                                     Vec3{low.x, 0, Lerp(low.z, high.z, t)}, Vec3{high.x, 0, Lerp(low.z, high.z, t)}})
                if (Navigation::NearestPoint(point, reach))
                    return true;
        }
        return false;
    }
};

TEST_F(RunStages, LandClosesEveryStageAndEverythingInItCanBeReachedFromTheWater) {
    for (const StageType stage : Playable()) {
        SCOPED_TRACE(EnumName(stage));
        const StageShape shape = ShapeOf(stage);
        Physics::SetLayerTable(RunLayers::Table());
        SceneObject& made = Build(stage);
        // The mask holds the shore's layer alone, so a pickup or building in the way cannot pass
        // for the shore.
        const LayerMask shore = MaskOf(made.FindChild("shore")->Layer());

        // Random points of the navigation lie on the water, and every way out of them meets the shore.
        ASSERT_TRUE(Navigation::MeshBounds());
        // Sixty points with eight directions each make 480 rays per stage. The points are random,
        // so a failure prints where it happened.
        for (int draw = 0; draw < 60; ++draw) {
            const auto point = Navigation::RandomPoint();
            ASSERT_TRUE(point);
            const Vec2 flat{point->x, point->z};
            EXPECT_LT(shape.DistanceInland(flat), 0) << point->x << ", " << point->z;
            for (int degrees = 0; degrees < 360; degrees += 45) {
                // Angles run from +z toward +x: 0 degrees gives (0, 0, 1) and 90 gives (1, 0, 0).
                // The ray is cast one unit above the water, so the shore has to reach at least
                // that high.
                const Vec3 outward{std::sin(Radians(static_cast<float>(degrees))), 0,
                                   std::cos(Radians(static_cast<float>(degrees)))};
                EXPECT_TRUE(Physics::CastRay(point->WithY(1), outward, 2000, shore))
                    << point->x << ", " << point->z << " leaves the stage at " << degrees << " degrees";
            }
        }

        const MapReferences* references = made.Find<MapReferences>();
        ASSERT_TRUE(references);
        ASSERT_FALSE(references->PlayerSpawnPoints().empty());
        for (const auto& spawn : references->PlayerSpawnPoints())
            EXPECT_TRUE(Navigation::NearestPoint(spawn->Position(), 3)) << spawn->Path();
        for (const auto& trail : references->OBTrails())
            EXPECT_FALSE(trail->IsActiveSelf()) << "trails start dark";

        // Every static pickup can be bitten from the water: its hurt box reaches the open water, and holds its hitbox.
        const std::vector<PickUp*> statics = PickUpsOf(PickupType::Static);
        // Without this minimum, a stage that lost its statics would pass the loop below with
        // nothing checked.
        ASSERT_GE(statics.size(), 4u);
        for (PickUp* bitten : statics) {
            SceneObject& pickup = bitten->Object();
            const Bounds hurt = pickup.Get<BoxCollider>().WorldBounds();
            EXPECT_TRUE(ReachesBox(hurt, biteReach))
                << pickup.Path() << " at " << pickup.Position().x << ", " << pickup.Position().z;
            // The lunge's ray from the nearest open water meets the pickup before the shore.
            const auto water = Navigation::NearestPoint(hurt.center.WithY(0), 80);
            // Raising the water point to the box's centre height leaves x and z to decide whether
            // it lies inside. A point already within the hurt box needs no ray, as nothing can
            // stand between.
            if (water && !hurt.Contains(water->WithY(hurt.center.y))) {
                // Both ends are put at height 1, so the ray runs level. It has no layer mask:
                // whatever it meets first counts, and that must be the pickup or one of its
                // children.
                const Vec3 toward = (hurt.center.WithY(1) - water->WithY(1)).Normalized();
                const auto met = Physics::CastRay(water->WithY(1), toward, 200);
                ASSERT_TRUE(met) << pickup.Path();
                EXPECT_TRUE(met->collider->Object().IsWithin(pickup))
                    << pickup.Path() << " is behind " << met->collider->Object().Path();
            }
            const Bounds hit = pickup.FindChild("HitBox")->Get<BoxCollider>().WorldBounds();
            // Two opposite corners are enough, because both bounds are boxes along the world's
            // axes.
            EXPECT_TRUE(hurt.Contains(hit.Min()) && hurt.Contains(hit.Max())) << pickup.Path();
            EXPECT_EQ(pickup.FindChild("HitBox")->tag, "HitBox");
            // Each stands on its own ground.
            const Bounds body = pickup.FindChild("body")->Get<BoxCollider>().WorldBounds();
            for (PickUp* other : statics) {
                const Bounds theirs = other->Object().FindChild("body")->Get<BoxCollider>().WorldBounds();
                // Compares the ground plan and ignores height. The comparisons are strict, so
                // bodies that share an edge pass: x from 0 to 10 beside 10 to 20 does not overlap,
                // as 10 < 10 is false.
                const bool overlaps = body.Min().x < theirs.Max().x && theirs.Min().x < body.Max().x &&
                                      body.Min().z < theirs.Max().z && theirs.Min().z < body.Max().z;
                // The inner loop meets the pickup itself as well, which always overlaps and is let
                // through by identity.
                EXPECT_TRUE(other == bitten || !overlaps) << pickup.Path() << " stands in " << other->Object().Path();
            }
        }

        // It starts with swimmers and boats in the water, since the spawners add only one a second.
        const StageLayout& layout = StageLayouts::Load().Of(stage);
        const auto swimmers = std::ranges::count(layout.standing, swimmer, &StandingPlacement::name);
        EXPECT_GE(swimmers, 10);
        // The size is unsigned, so it is cast first; otherwise a shortfall could wrap round to a
        // huge number and pass.
        EXPECT_GE(static_cast<long>(layout.standing.size()) - swimmers, 2) << "boats";
        for (const StandingPlacement& standing : layout.standing) {
            // Stricter than the random points above: a standing swimmer or boat needs more than
            // five units of water between it and the shore.
            EXPECT_LT(shape.DistanceInland(standing.at), -5)
                << standing.name << " at " << standing.at.x << ", " << standing.at.y;
            EXPECT_TRUE(Navigation::NearestPoint({standing.at.x, 0, standing.at.y}, 3)) << standing.name;
        }
        // Counts the placements that StagePickups has a template for, to compare with the live
        // pickups of type Boat. Swimmers wake as Human pickups and stay out of that second number.
        const auto boats = std::ranges::count_if(layout.standing, [](const StandingPlacement& standing) {
            return StagePickups::Named(standing.name) != Template{};
        });
        EXPECT_EQ(static_cast<long>(PickUpsOf(PickupType::Boat).size()), boats) << "every boat stands in the water";
        TearDownStage(made);
    }
    // Checked once after the loop, so a missing template in one of the stages shows up here
    // through the log.
    EXPECT_FALSE(Logged("has no template named")) << "every swimmer and boat that stands in a stage has its template";
}

TEST_F(RunStages, TheSceneryStandsOnTheLandAndNeverInTheWater) {
    // Only the ground itself reaches under the sea; a prop that stood in the water would show through the swell as
    // something solid that the shark swims through. Parasols and boats on the sand may overhang the edge a little.
    for (const StageType stage : Playable()) {
        SCOPED_TRACE(EnumName(stage));
        const StageLayout& layout = StageLayouts::Load().Of(stage);
        const StageShape shape = StageShape::Rounded(layout.coast, layout.islands);
        const StageLook& look = *StageLookNamed(layout.look);
        // The meshes are made straight from the layout, with its own seed and no scene, so their
        // vertices can be compared with the ground one by one.
        const StageLand land = MakeStageLand(look, shape, {}, layout.seed);
        int inWater = 0;
        for (const auto& piece : land.pieces)
            for (const MeshVertex& vertex : piece->vertices) {
                const Vec2 at{vertex.position.x, vertex.position.z};
                // The ground counts as no lower than sea level. Where the seabed is at -3 the
                // limit is 0 + 0.5, so a vertex at 0.4 passes, and one at 0.6 is counted if it
                // lies more than one unit off the shore.
                const float ground = std::max(GroundHeight(look, shape, at), 0.0f);
                if (vertex.position.y > ground + 0.5f && shape.DistanceInland(at) < -1)
                    ++inWater;
            }
        EXPECT_EQ(inWater, 0);
    }
}

TEST_F(RunStages, EachLooksItsOwnWayAndNightsAreDarker) {
    // How bright the sea and the light of a stage are, all channels together.
    const auto brightness = [](StageType stage) {
        // Reads the prototype, so comparing two stages puts neither of them in the scene.
        const SceneObject& made = Stages::Of(stage).Prototype();
        const Water& water = made.FindChild("water")->Get<Water>();
        const Lighting& light = made.FindChild("light")->Get<Lighting>();
        float sum = 0;
        for (const Color color : {water.deepSeaColor, water.shallowColor, light.skyColor, light.sunColor})
            sum += color.r + color.g + color.b;
        return sum;
    };
    // Stages that share both look and time of day fall together in this set, so its size counts
    // the distinct moods.
    std::set<std::pair<std::string, bool>> looks;
    for (const StageType stage : Playable()) {
        SCOPED_TRACE(EnumName(stage));
        const StageLayout& layout = StageLayouts::Load().Of(stage);
        looks.insert({layout.look, layout.isNight});
        EXPECT_EQ(Stages::Of(stage), Stages::Of(stage)) << "made once";
        EXPECT_EQ(Stages::Of(stage).Name(), "MM_" + EnumName(stage));
        if (layout.isNight) {
            // A night layout has to name its day stage in sameLandAs, and that one must not be a
            // night itself. With a day sum of 5, the night has to stay below 3.
            const StageType day = *ParseEnum<StageType>(layout.sameLandAs);
            EXPECT_FALSE(StageLayouts::Load().Of(day).isNight);
            EXPECT_LT(brightness(stage), 0.6f * brightness(day));
        }
    }
    EXPECT_EQ(looks.size(), 7u) << "the island by day and night, the cove, and two more by day and night";
    EXPECT_THROW(Stages::Of(StageType::None), std::out_of_range);
}

TEST_F(RunStages, TheTutorialLeadsToSwimmersThenItsPierThenItsBuilding) {
    const StageLayouts& layouts = StageLayouts::Load();
    const StageLayout& cove = layouts.Of(StageType::Corvale_Onboarding);
    ASSERT_EQ(cove.trails.size(), 3u);

    SceneObject& made = Build(StageType::Corvale_Onboarding);
    ASSERT_EQ(made.Find<MapReferences>()->OBTrails().size(), 3u);
    const std::vector<SceneObject*> piers = Scenes::FindAllByTag("Pier");
    const std::vector<SceneObject*> buildings = Scenes::FindAllByTag("Building");
    ASSERT_EQ(piers.size(), 1u) << "one pier, so that the tutorial's is the one that falls";
    ASSERT_EQ(buildings.size(), 1u);
    EXPECT_EQ(piers[0]->Get<PickUp>().levelRequirement, 1);
    EXPECT_EQ(buildings[0]->Get<PickUp>().levelRequirement, 2);
    // The asserts on the scene's piers and buildings come first, so that both searches have a
    // placement to find. The references point into the layout's own list, which lets the sum below
    // leave out the building by its address.
    const StaticPlacement& pier = *std::ranges::find(
        cove.statics, "Pier", [&](const StaticPlacement& placement) { return layouts.KindOf(placement).tag; });
    const StaticPlacement& building = *std::ranges::find(
        cove.statics, "Building", [&](const StaticPlacement& placement) { return layouts.KindOf(placement).tag; });
    EXPECT_EQ(layouts.KindOf(pier).levelRequirement, 1);
    EXPECT_EQ(layouts.KindOf(building).levelRequirement, 2);

    // The first trail ends among swimmers that are worth the first level, the others at the pier and the building.
    const auto ends = [&](size_t trail) { return cove.trails[trail].back(); };
    const auto swimmersNear = std::ranges::count_if(cove.standing, [&](const StandingPlacement& standing) {
        return standing.name == swimmer && Distance(standing.at, ends(0)) < 60;
    });
    // At 25 points a swimmer, 250 points take at least ten swimmers within 60 of the trail's end.
    EXPECT_GE(swimmersNear * swimmerScore, levelOnePoints);
    EXPECT_LT(Distance(ends(1), pier.at), 40);
    EXPECT_LT(Distance(ends(2), building.at), 40);

    // Whatever the order of eating, the pier lifts a shark of level 1 to level 2 and never past it, and only the
    // building, which level 2 bites, is left to end the tutorial.
    int32_t belowLevelTwo = 0;
    // Adds up what the cove offers besides the building: swimmers, boats, and statics that need
    // level 2 or less. The total is the most a shark can have before it bites the building.
    for (const StandingPlacement& standing : cove.standing)
        belowLevelTwo += standing.name == swimmer ? swimmerScore : layouts.boats.at(standing.name).score;
    for (const StaticPlacement& placement : cove.statics)
        if (layouts.KindOf(placement).levelRequirement <= 2 && &placement != &building)
            belowLevelTwo += layouts.KindOf(placement).score;
    // From 250 points the pier must lead to 750 or more, so it has to pay at least 500.
    EXPECT_GE(levelOnePoints + layouts.KindOf(pier).score, levelTwoPoints);
    // Even after eating everything counted above, the shark stays under 2500 points, so level 3 is
    // left for the building to give.
    EXPECT_LT(belowLevelTwo, levelThreePoints);
    for (const StandingPlacement& standing : cove.standing)
        if (standing.name != swimmer)
            EXPECT_LE(layouts.boats.at(standing.name).levelRequirement, 1) << standing.name;
}

TEST_F(RunStages, TheStaticsCountTowardDestructionAndFallToBitesForTheirScore) {
    int32_t counted = 0;
    // The subscriptions come before Build, because the pickups announce their weights as the stage
    // comes in and a later listener would miss them.
    GameEvents::Receive<MordaxModeEvents::CountStaticWeight>().Subscribe(
        [&](const MordaxModeEvents::CountStaticWeight& record) { counted += record.weight; });
    std::vector<int32_t> scores, requirements;
    GameEvents::Receive<GameEvents::ScoreUpdate>().Subscribe(
        [&](const GameEvents::ScoreUpdate& record) { scores.push_back(record.score); });
    GameEvents::Receive<GameEvents::Death>().Subscribe(
        [&](const GameEvents::Death& record) { requirements.push_back(record.LevelRequirement); });

    const StageLayouts& layouts = StageLayouts::Load();
    const StageLayout& cove = layouts.Of(StageType::Corvale_Onboarding);
    Build(StageType::Corvale_Onboarding);
    int32_t weights = 0;
    for (const StaticPlacement& placement : cove.statics)
        weights += layouts.KindOf(placement).completionWeight;
    EXPECT_EQ(counted, weights) << "all of the stage's destruction is there to be done";
    EXPECT_GT(weights, 0);

    PickUp& pier = Scenes::FindByTag("Pier")->Get<PickUp>();
    // Takes the health down in two bites: with a health of 100, 99 leaves the pier standing and
    // the last 1 fells it.
    const int32_t health = pier.currentHealth;
    pier.ApplyDamage(health - 1);
    EXPECT_TRUE(pier.Object().IsActive()) << "a bite short of its health leaves it standing";
    pier.ApplyDamage(1);
    EXPECT_FALSE(pier.Object().IsActive());
    // One entry in each list also shows that the first bite published neither a score nor a death.
    EXPECT_THAT(scores, testing::ElementsAre(500));
    EXPECT_THAT(requirements, testing::ElementsAre(1));
}

TEST_F(RunStages, EachSceneComesInBesideTheRunWithItsReferences) {
    // The scenes must be registered before they can be loaded by name.
    RegisterStageScenes();
    for (const StageType stage : {StageType::Japan, StageType::Corvale_Onboarding}) {
        bool isIn = false;
        Scenes::LoadAdditive("MM_" + EnumName(stage), [&] { isIn = true; });
        Step();
        ASSERT_TRUE(isIn);
        EXPECT_TRUE(Scenes::IsLoaded("MM_" + EnumName(stage)));
        EXPECT_EQ(Scenes::FindAll<MapReferences>().size(), 1u) << "one for the run manager to find";
        EXPECT_EQ(Scenes::FindAll<NavigationMesh>().size(), 1u);
        // Takes the stage down before the next is loaded, or the counts of one MapReferences and
        // one NavigationMesh would fail the second time round.
        TearDownStage(*Scenes::FindByName("MM_" + EnumName(stage)));
    }
}

TEST_F(RunStages, StagesPreparedInTheBackgroundComeOneAtATimeAndAsIfMadeAtOnce) {
    const std::vector<StageType> stages = Playable();
    ASSERT_GE(stages.size(), 3u);
    const auto GroundOf = [](StageType stage) {
        return Stages::Of(stage).Prototype().FindChild("navigation")->Get<NavigationMesh>().obstacles.corners;
    };
    // Keeps a copy of the corners made without Prepare, to compare with those of the prepared
    // stage.
    const auto madeAtOnce = GroundOf(stages[1]);

    // A player leafs through the picker faster than the land is made.
    for (const StageType stage : {stages[0], stages[1], stages[2], stages[1]})
        Stages::Prepare(stage);
    EXPECT_FALSE(Stages::IsReady(stages[1])) << "it follows the one in hand";
    // With true as the second argument the same question must come back ready, and the stage that
    // was first in hand is then no longer kept.
    EXPECT_TRUE(Stages::IsReady(stages[1], true));
    EXPECT_FALSE(Stages::IsReady(stages[0])) << "only the newest is kept";
    EXPECT_EQ(GroundOf(stages[1]), madeAtOnce) << "the land is the same whichever thread made it";

    Stages::Prepare(stages[2]);
    EXPECT_EQ(Stages::SceneName(stages[2]), Stages::Of(stages[2]).Name()) << "the run takes it, waiting if need be";
}

TEST_F(RunStages, ABadLayoutStopsTheGameWithItsPlace) {
    const auto read = [](const std::string& text) {
        const Json json = Json::Parse(text);
        StageLayout layout;
        ReadJson(JsonPlace(json, true), layout);
    };
    // Each layout breaks one rule, and the second string is the key that the error has to name: an
    // unknown look, a coast of two points, no spawn points, a trail of a single point.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"look": "Moon", "coast": [[0, 0], [1, 0], [0, 1]], "spawnPoints": [[0, 0]]})", "look"},
        {R"({"look": "Island", "coast": [[0, 0], [1, 0]], "spawnPoints": [[0, 0]]})", "coast"},
        {R"({"look": "Island", "coast": [[0, 0], [1, 0], [0, 1]]})", "spawnPoints"},
        {R"({"look": "Island", "coast": [[0, 0], [1, 0], [0, 1]], "spawnPoints": [[0, 0]], "trails": [[[0, 0]]]})",
         "trails"},
    };
    for (const auto& [text, key] : cases) {
        // The exception is caught by hand because its message is checked too. If reading succeeds,
        // ADD_FAILURE reports the text that should have been refused.
        try {
            read(text);
            ADD_FAILURE() << text;
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(key)) << text;
        }
    }

    const auto readAll = [](const std::string& text) {
        const Json json = Json::Parse(text);
        StageLayouts layouts;
        ReadJson(JsonPlace(json, true), layouts);
    };
    // Empty lists parse well enough, but a table that leaves out stages must still be refused.
    EXPECT_THROW(readAll(R"({"kinds": {}, "boats": {}, "stages": {}})"), JsonError) << "every stage has a layout";
    EXPECT_THROW(readAll(R"({"kinds": {"Pier": {"look": "Castle"}}})"), JsonError);
    EXPECT_THROW(readAll(R"({"boats": {"Raft": {"look": "Raft"}}})"), JsonError) << "outside run/pickups/";
}

} // namespace
