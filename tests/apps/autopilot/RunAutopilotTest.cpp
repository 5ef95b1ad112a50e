#include "apps/autopilot/Autopilot.h"
#include "content/models/StageLand.h"
#include "content/screens/Builders.h"
#include "content/screens/JoystickPanel.h"
#include "content/templates/NamedTemplates.h"
#include "content/templates/RunLayers.h"
#include "content/templates/RunSharkTemplates.h"
#include "content/templates/StageLayouts.h"
#include "content/templates/StagePickups.h"
#include "content/templates/Stages.h"
#include "meta/progress/SkinsConfig.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MapReferences.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "platform/data/DataFile.h"
#include "platform/math/Quat.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <limits>

namespace {

// What a swimmer is worth; the stages' own swimmers pay the same.
constexpr int32_t swimmerScore = 25;

// A run as its scene sets it up: the bus, the run's layers, the joystick on a HUD with Fire1 bound to its double tap,
// and the run's real shark, with the autopilot at its stick.
class RunAutopilotTest : public EngineTest {
protected:
    RunAutopilotTest() { Open(); }
    ~RunAutopilotTest() override { GameEvents::Dispose(); }

    // Also after a restart.
    void Open() {
        GameEvents::Init();
        Physics::SetLayerTable(RunLayers::Table());
        GameEvents::Receive<GameEvents::Death>().Subscribe(
            [this](const GameEvents::Death& death) { eaten.push_back(death.victim->name); });
        eaten.clear();
        autopilot = {};
    }

    Player& MakeShark(Vec3 at, Vec3 heading = Vec3::forward) {
        SceneObject& hud = SceneObject::Create("hud");
        AddScreenCanvas(hud);
        AddJoystickPanel(hud);
        const auto skins =
            std::make_shared<const SkinsConfig>(RunSharkTemplates::Skins(LoadDataFile<SkinsConfig>("skins.json")));
        const auto levels = std::make_shared<const SharkGrowthConfig>(SharkGrowthConfig::Load());
        Player& shark =
            RunSharkTemplates::Shark(skins, levels).Instantiate(at, Quat::LookRotation(heading)).Get<Player>();
        shark.InstantiateSharkSkin(SharkSkinType::Mordax);
        MordaxModeManager::player = shark;
        Step();
        shark.StartMoving();
        return shark;
    }

    // A pickup on the water, bitten to death at once: a swimmer unless told otherwise.
    static PickUp& MakePickUp(std::string name, Vec3 at, int32_t score = swimmerScore, int32_t requirement = 0,
                              PickupType type = PickupType::Human) {
        SceneObject& root = SceneObject::Create(std::move(name));
        root.SetPosition(at);
        Collider& hurtBox = AddTrigger<SphereCollider>(root, RunLayers::hurtBox, 3.0f);
        SceneObject& hitBoxAt = root.AddChild("hitbox");
        hitBoxAt.tag = "HitBox";
        Collider& hitBox = AddTrigger<SphereCollider>(hitBoxAt, RunLayers::hitBox, 1.5f);
        return root.AddWith<PickUp>([&](PickUp& pickup) {
            pickup.hurtBoxCol = hurtBox;
            pickup.hitBoxCol = hitBox;
            pickup.startingHealth = 1;
            pickup.score = score;
            pickup.levelRequirement = requirement;
            pickup.pickupType = type;
            pickup.isLungeable = true;
            pickup.coinSpawnChance = 0;
        });
    }

    // Something that the shark collects or dodges, on its own layer.
    static SceneObject& MakeThing(std::string name, Vec3 at, int layer) {
        SceneObject& thing = SceneObject::Create(std::move(name));
        thing.SetPosition(at);
        AddTrigger<SphereCollider>(thing, layer, 1.0f);
        return thing;
    }

    void Drive() {
        autopilot.Drive();
        Step();
    }

    // The least distance between the shark and `thing` over the coming steps, while it lasts.
    float ClosestOver(const Player& shark, SceneObject& thing, int steps, const std::function<void()>& eachStep = {}) {
        float closest = std::numeric_limits<float>::max();
        const Handle<SceneObject> watched(thing);
        for (int i = 0; i < steps && watched && watched->IsActive(); ++i) {
            if (eachStep)
                eachStep();
            Drive();
            const Vec3 apart = shark.Object().Position() - watched->Position();
            closest = std::min(closest, Vec3{apart.x, 0, apart.z}.Length());
        }
        return closest;
    }

    Autopilot autopilot;
    std::vector<std::string> eaten; // In order.
};

TEST_F(RunAutopilotTest, ItGoesForTheMealWorthMostForTheWayAndLeavesWhatItCannotEat) {
    struct Case {
        const char* name;
        int32_t boatRequirement;
        bool isHunter;
        const char* eatenFirst;
    };
    // A swimmer close by on the left, a boat worth far more further off on the right.
    const std::vector<Case> cases{
        {"an edible boat first", 0, false, "boat"},
        {"an edible hunter first", 0, true, "boat"},
        {"a boat too big for it left alone", 3, false, "swimmer"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Restart();
        Open();

        MakeShark({});
        MakePickUp("swimmer", {-25, 0, 15});
        MakePickUp("boat", {70, 0, 40}, 600, test.boatRequirement,
                   test.isHunter ? PickupType::Hunter : PickupType::Boat);
        ASSERT_TRUE(RunUntil([&] {
            Drive();
            return !eaten.empty();
        }));
        EXPECT_EQ(eaten.front(), test.eatenFirst);
    }
}

TEST_F(RunAutopilotTest, ItKeepsClearOfHuntersItCannotEatAndOfTheirShots) {
    Player& shark = MakeShark({});
    // The nearer swimmer lies under a hunter's guns; the other is safe.
    MakePickUp("guarded", {0, 0, 40});
    SceneObject& hunter = MakePickUp("hunter", {8, 0, 52}, 600, 4, PickupType::Hunter).Object();
    MakePickUp("safe", {-60, 0, -30});
    EXPECT_GT(ClosestOver(shark, hunter, 300), 35);
    ASSERT_FALSE(eaten.empty());
    EXPECT_EQ(eaten.front(), "safe");

    // A straight shot at where the shark is, from ahead, faster than it swims.
    SceneObject& shot = MakeThing("shot", {}, RunLayers::bullet);
    const Vec3 at = shark.Object().Position(), ahead = shark.Object().Forward();
    shot.SetPosition(at + ahead * 50);
    const Vec3 velocity = -ahead * 60;
    const float closest = ClosestOver(shark, shot, 90, [&] { shot.SetPosition(shot.Position() + velocity / 60); });
    EXPECT_GT(closest, 4) << "the shot is dodged";
}

// A player with health to spare bites what swims near a hunter; a hurt one keeps well clear of it.
TEST_F(RunAutopilotTest, AHurtSharkKeepsAWiderBerthOfHunters) {
    struct Case {
        const char* name;
        float health; // Of the level's full health.
        const char* eatenFirst;
    };
    const std::vector<Case> cases{{"healthy", 1, "guarded"}, {"hurt", 0.3f, "safe"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Restart();
        Open();
        Player& shark = MakeShark({});
        shark.currentHealth = static_cast<int32_t>(test.health * static_cast<float>(shark.currSharkInfo->baseHealth));
        // The nearer swimmer lies 30 from a hunter that the shark cannot eat; the other is far from it.
        MakePickUp("guarded", {0, 0, 40});
        MakePickUp("hunter", {0, 0, 70}, 600, 4, PickupType::Hunter);
        MakePickUp("safe", {-60, 0, -30});
        ASSERT_TRUE(RunUntil([&] {
            Drive();
            return !eaten.empty();
        }));
        EXPECT_EQ(eaten.front(), test.eatenFirst);
    }
}

TEST_F(RunAutopilotTest, ItTakesWhatLiesNearOnTheWayAndDashesOnlyWithAFullBarAtAMealAhead) {
    Player& shark = MakeShark({});
    MakePickUp("swimmer", {0, 0, 200});
    // A coin off to the side is a detour worth making.
    SceneObject& coin = MakeThing("coin", {25, 0, 20}, RunLayers::coin);
    EXPECT_LT(ClosestOver(shark, coin, 120), 3);
    coin.SetActive(false); // Collected.

    // With the bar short of full there is no dash however close the meal.
    bool dashed = false;
    const auto watchDash = [&] { dashed |= shark.isSuperDashing; };
    ClosestOver(shark, MakePickUp("near", shark.Object().Position() + shark.Object().Forward() * 30).Object(), 60,
                watchDash);
    EXPECT_FALSE(dashed);
    // A full bar waits for a meal ahead, and then the double tap of Fire1 empties it into a dash.
    shark.actionPoints->AddPoints(shark.actionPoints->capacity);
    PickUp& ahead = MakePickUp("ahead", shark.Object().Position() + shark.Object().Forward() * 25);
    ClosestOver(shark, ahead.Object(), 90, watchDash);
    EXPECT_TRUE(dashed);
    EXPECT_EQ(shark.actionPoints->points.Value(), swimmerScore) << "emptied by the dash, then the meal paid";
}

TEST_F(RunAutopilotTest, ItDrawsOnNoRandomSource) {
    Player& shark = MakeShark({});
    MakePickUp("swimmer", {10, 0, 60});
    MakeThing("coin", {5, 0, 10}, RunLayers::coin);
    MakePickUp("hunter", {-20, 0, 30}, 600, 4, PickupType::Hunter);
    shark.actionPoints->AddPoints(shark.actionPoints->capacity);
    SeedGameRandom(7);
    for (int i = 0; i < 100; ++i)
        autopilot.Drive();
    RandomSource fresh(7);
    EXPECT_EQ(GameRandom().Int(0, 1 << 30), fresh.Int(0, 1 << 30));
}

// A whole stage, kept fed as the run's spawner of things to eat keeps it at its first threat level: one more a second
// at a spot of the navigation, mostly swimmers, up to a cap.
class RunAutopilotOnStage : public RunAutopilotTest, public testing::WithParamInterface<StageType> {
protected:
    void Feed() {
        std::erase_if(fed, [](const Handle<PickUp>& pickup) { return !pickup || !pickup->Object().IsActive(); });
        const std::optional<Vec3> spot = Navigation::RandomPoint();
        if (fed.size() >= cap || !spot)
            return;
        const std::string kind = feeding[fedCount++ % feeding.size()];
        const Vec3 at = spot->WithY(0);
        fed.emplace_back(kind == swimmer ? MakePickUp("swimmer", at)
                                         : StagePickups::Named(kind).Instantiate(at).Get<PickUp>());
    }

    static constexpr size_t cap = 10;
    static inline const std::string swimmer = "run/pickups/Swimmer";
    const std::vector<std::string> feeding{swimmer, "run/pickups/Raft", swimmer, swimmer, "run/pickups/SailBoat"};
    std::vector<Handle<PickUp>> fed;
    size_t fedCount = 0;
};

TEST_P(RunAutopilotOnStage, AMinuteAloneGrowsTheSharkInTheWaterWithoutHangingOnAWall) {
    const StageType stage = GetParam();
    const StageLayout& layout = StageLayouts::Load().Of(stage);
    const StageShape shape = StageShape::Rounded(layout.coast, layout.islands);
    Stages::Of(stage).Instantiate();
    Step();
    // The stage's own swimmers, until their template is in.
    for (const StandingPlacement& standing : layout.standing)
        if (standing.name == swimmer && !NamedTemplate(swimmer))
            MakePickUp("swimmer", {standing.at.x, 0, standing.at.y});
    const MapReferences& references = *Scenes::Find<MapReferences>();
    Player& shark = MakeShark(references.PlayerSpawnPoints().front()->Position());

    float furthestInland = -std::numeric_limits<float>::max();
    std::deque<float> lastSteps; // How far the shark swam at each of the last five seconds' steps.
    float inLastSteps = 0, leastInFiveSeconds = std::numeric_limits<float>::max();
    const int fiveSeconds = 5 * 60;
    for (int step = 0; step < 60 * 60; ++step) {
        if (step % 60 == 0)
            Feed();
        const Vec3 before = shark.Object().Position();
        Drive();
        const Vec3 now = shark.Object().Position();
        furthestInland = std::max(furthestInland, shape.DistanceInland({now.x, now.z}));
        lastSteps.push_back(Distance(before, now));
        inLastSteps += lastSteps.back();
        if (static_cast<int>(lastSteps.size()) > fiveSeconds) {
            inLastSteps -= lastSteps.front();
            lastSteps.pop_front();
        }
        if (static_cast<int>(lastSteps.size()) == fiveSeconds)
            leastInFiveSeconds = std::min(leastInFiveSeconds, inLastSteps);
    }
    std::printf("%s: level index %d from %d points, %zu eaten; %.0f swum in the slowest five seconds, %.1f furthest "
                "inland\n",
                EnumName(stage).c_str(), shark.GetLevel(), shark.growthPoints, eaten.size(), leastInFiveSeconds,
                furthestInland);
    EXPECT_GE(shark.GetLevel(), 2);
    EXPECT_LT(furthestInland, 0) << "the shark stays in the water";
    EXPECT_GT(leastInFiveSeconds, 40) << "it never hangs on a wall for long";
}

std::vector<StageType> EveryStage() {
    std::vector<StageType> stages = EnumValues<StageType>();
    std::erase(stages, StageType::None);
    return stages;
}

INSTANTIATE_TEST_SUITE_P(Stages, RunAutopilotOnStage, testing::ValuesIn(EveryStage()),
                         [](const testing::TestParamInfo<StageType>& info) { return EnumName(info.param); });

} // namespace
