/*
 * Sets a hunter boat on a small stretch of water and moves the shark or swimmers in and out of its
 * radar to see what the boat does. The shark's level against the boat's requirement picks the
 * behaviour, which drives the navigation agent, while the cannon fires on its own as long as the
 * shark is in the zone. Water has to be laid before a hunter is made, because the hunter is warped
 * onto it. Shots are counted as bullets become active, and a restart calls for Open again.
 */
#include "mordaxmode/actors/Enemy.h"
#include "flow/services/Service.h"
#include "meta/services/Ads.h"
#include "mordaxmode/RunStage.h"
#include "mordaxmode/actors/Bullet.h"
#include "mordaxmode/actors/Cannon.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/RadarDetector.h"
#include "platform/navigation/NavigationAgent.h"
#include "ui/match/SkinReferences.h"

namespace {

// Counts the shots fired: each one activates a bullet, new or reused.
class ShotCounter : public Component {
public:
    // Shared by all bullets, because each pooled copy carries its own counter component. Open sets
    // it to zero; within a test, later shots are measured as differences.
    static inline size_t shots = 0;
    void OnEnable() override { ++shots; }
};

// The three behaviours differ by default, so the current one tells which case the boat chose. The
// requirement of 3 leaves room for a shark below, at and above it.
struct HunterSetup {
    AiState safety = AiState::Wander, threatened = AiState::Pursue, danger = AiState::Flee;
    Enemy::AIVision vision = Enemy::AIVision::Proximity;
    int32_t levelRequirement = 3;
};

class EnemyTest : public RunStage {
protected:
    EnemyTest() { Open(); }

    // The bus and the bullets' pool, again after each restart.
    void Open() {
        GameEvents::Init();
        const Template shot("Shot", [](SceneObject& root) {
            root.Add<ObjectID>();
            auto& hitBox = root.Add<SphereCollider>(0.5f);
            hitBox.isTrigger = true;
            root.Add<Bullet>().hitBox = hitBox;
            root.Add<ShotCounter>();
        });
        ShotCounter::shots = 0;
        // Hunter gives this template to the cannon. It must be the one the pools know as "Shot",
        // so both are set together.
        bullet = shot;
        UsePools({{"Shot", shot}}, {.bulletList = {"Shot"}});
    }

    // Builds a whole boat: radar, hull and gun on children, and the Enemy last, since it refers to
    // the others. Tests measure from the position the boat really has, as the warp puts it on the
    // mesh and a step has passed since.
    Enemy& Hunter(const HunterSetup& setup, Vec3 at) {
        SceneObject& boat = Spawn("Hunter", [&](SceneObject& root) {
            root.Add<ObjectID>();
            PickUp& pickup = root.Add<PickUp>();
            pickup.pickupType = PickupType::Hunter;
            pickup.levelRequirement = setup.levelRequirement;
            NavigationAgent& agent = root.Add<NavigationAgent>();
            agent.speed = 20;
            SceneObject& zone = root.AddChild("Radar");
            // The radar's radius of 30 decides the distances used in the tests: 12 to 25 is
            // inside, 150 well outside.
            auto& zoneCollider = zone.Add<SphereCollider>(30.0f);
            zoneCollider.isTrigger = true;
            RadarDetector& radar = zone.Add<RadarDetector>();
            radar.allowedTargets = {PickupType::Shark, PickupType::Human};
            radar.triggerCol = zoneCollider;
            SceneObject& hull = root.AddChild("Hull");
            hull.tag = "HitBox";
            auto& hullCollider = hull.Add<SphereCollider>(3.0f);
            hullCollider.isTrigger = true;
            SkinReferences& skin = root.Add<SkinReferences>();
            skin.hitbox = hullCollider;
            Cannon& cannon = root.AddChild("Gun").Add<Cannon>();
            cannon.bulletTemplate = bullet;
            // Slow bullets with a damage of 1 leave a shark of 100 health alive throughout the
            // shooting tests.
            cannon.speed = 5;
            cannon.damage = 1;
            // One shot every 0.25 s, about four a second, which the bounds on the counts rely on.
            cannon.fireRate = 0.25f;
            Enemy& enemy = root.Add<Enemy>();
            enemy.agent = agent;
            enemy.pickupData = pickup;
            enemy.radar = radar;
            enemy.skinRefs = skin;
            enemy.cannons = {cannon};
            enemy.vision = setup.vision;
            enemy.safetyBehaviour = setup.safety;
            enemy.threatenedBehaviour = setup.threatened;
            enemy.dangerBehaviour = setup.danger;
        });
        boat.Get<NavigationAgent>().Warp(at);
        Step();
        return boat.Get<Enemy>();
    }

    static SceneObject& Swimmer(Vec3 at) {
        return Spawn("Swimmer", [at](SceneObject& root) {
            root.SetPosition(at);
            root.Add<SphereCollider>(1.0f).isTrigger = true;
            // Human is among the radar's allowed targets, so a swimmer is listed like the shark,
            // though it has no level to compare.
            root.Add<PickUp>().pickupType = PickupType::Human;
        });
    }

    static size_t BulletsFired() { return ShotCounter::shots; }
    static NavigationAgent& AgentOf(Enemy& enemy) { return *enemy.agent; }

    Template bullet;
};

TEST_F(EnemyTest, TheSharksLevelAgainstTheBoatsRequirementChoosesTheBehaviour) {
    const struct {
        int32_t sharkLevel;
        // Against the requirement of 3, a shark of level 2 is hunted, one of level 4 is fled from,
        // and at an equal 3 the boat keeps its safety behaviour.
        AiState expected;
    } cases[] = {{2, AiState::Pursue}, {4, AiState::Flee}, {3, AiState::Wander}};
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        // Each case needs a fresh scene, and with it the bus and pools that Open sets up.
        Restart();
        Open();
        Water({{{0, 0, 0}, {400, 0, 400}}});
        Player& shark = Shark(level, {150, 0, 0});
        Enemy& hunter = Hunter({}, {0, 0, 0});
        EXPECT_EQ(hunter.currentBehaviour, AiState::Wander);

        shark.Object().SetPosition(hunter.Object().Position() + Vec3{12, 0, 0});
        Step(2);
        EXPECT_EQ(hunter.currentBehaviour, expected);
        // Needed for the equal level above all: wandering is also how the boat started, so this
        // shows that the shark was noticed and still left alone.
        EXPECT_TRUE(hunter.radar->HasPlayerTarget());

        shark.Object().SetPosition({150, 0, 150});
        Step(2);
        EXPECT_EQ(hunter.currentBehaviour, AiState::Wander) << "out of the radar is safety";
    }
}

TEST_F(EnemyTest, AWanderingBoatSetsAGoalFarEnoughAwayAboutEveryEightSeconds) {
    Water({{{0, 0, 0}, {400, 0, 400}}});
    Enemy& hunter = Hunter({}, {0, 0, 0});
    NavigationAgent& agent = AgentOf(hunter);
    std::vector<double> goalTimes;
    std::optional<Vec3> lastGoal;
    const double start = Time::Now();
    // 25 seconds at 60 steps each, which holds the goals near 8, 16 and 24 s and ends before a
    // fourth.
    for (int frame = 0; frame < 25 * 60; ++frame) {
        // Read ahead of the step, because the goal is chosen from where the boat was then.
        const Vec3 before = hunter.Object().Position();
        Step();
        const std::optional<Vec3> goal = agent.Destination();
        // A goal counts as new if it lies more than 0.1 from the last one seen. The last goal is
        // kept while the agent has none, so the same goal isn't counted twice.
        if (goal && (!lastGoal || Distance(*goal, *lastGoal) > 0.1f)) {
            goalTimes.push_back(Time::Now() - start);
            EXPECT_GE(Distance(goal->WithY(0), before.WithY(0)), Enemy::wanderReach - 1);
        }
        if (goal)
            lastGoal = goal;
        EXPECT_TRUE(OnWater(hunter.Object().Position()));
    }
    ASSERT_EQ(goalTimes.size(), 3u);
    EXPECT_NEAR(goalTimes[0], 8, 0.2);
    EXPECT_NEAR(goalTimes[1], 16, 0.2);
}

TEST_F(EnemyTest, APursuingBoatRunsDownTheNearestSwimmerWithItsHull) {
    Water({{{0, 0, 0}, {400, 0, 400}}});
    CountDeaths();
    HunterSetup setup;
    // There is no shark here, so the boat stays in its safety behaviour, and that one has to be
    // the pursuit.
    setup.safety = AiState::Pursue;
    Enemy& hunter = Hunter(setup, {0, 0, 0});
    const Vec3 start = hunter.Object().Position();
    // The farther swimmer is made first, so a boat that went by age instead of distance would take
    // the wrong one. Both are inside the radar, at 25 and 18.
    Handle<SceneObject> far = Swimmer(start + Vec3{0, 0, 25});
    Handle<SceneObject> near = Swimmer(start + Vec3{18, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !near->IsActive(); }, 5));
    EXPECT_TRUE(far->IsActive());
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_TRUE(deaths[0].wasEliminated);
    EXPECT_EQ(hunter.radar->GetAllEntities().size(), 1u) << "the death record took the swimmer off the radar";
    EXPECT_TRUE(RunUntil([&] { return !far->IsActive(); }, 5)) << "then the next one";
}

TEST_F(EnemyTest, AFleeingBoatGetsAwayOverTheWaterAndNeverOntoLand) {
    // An L of water; the boat starts in the long arm with the shark behind it.
    Water({{{0, 0, 0}, {200, 0, 40}}, {{80, 0, 80}, {40, 0, 160}}});
    // Boat and shark start 20 apart, inside the radar, and level 5 is above the requirement of 3,
    // so the boat flees.
    Enemy& hunter = Hunter({}, {20, 0, 0});
    Player& shark = Shark(5, {0, 0, 0});
    Step(2);
    ASSERT_EQ(hunter.currentBehaviour, AiState::Flee);
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const Vec3 chase = hunter.Object().Position() - shark.Object().Position();
        // The shark follows in a straight line at 10 units a second, half the boat's speed of 20.
        // After two seconds the gap must have grown from 20 to more than 22.
        shark.Object().SetPosition(shark.Object().Position() + chase.WithY(0).Normalized() * (10.0f / 60));
        Step();
        ASSERT_TRUE(OnWater(hunter.Object().Position())) << "frame " << frame;
        if (frame == 2 * 60)
            EXPECT_GT(Distance(hunter.Object().Position(), shark.Object().Position()), 22) << "it pulled away";
    }
}

TEST_F(EnemyTest, AFleePointThatIsNotFoundLeavesTheCourseAlone) {
    NavigationMesh& mesh = Water({{{0, 0, 0}, {200, 0, 200}}});
    mesh.areas[0].name = "Harbour"; // no "Walkable" water to flee onto
    Enemy& hunter = Hunter({}, {0, 0, 0});
    NavigationAgent& agent = AgentOf(hunter);
    // Gives the boat a course of its own first. No step runs before the checks, so RunFromTarget
    // alone could have changed it.
    ASSERT_TRUE(agent.SetDestination({60, 0, 60}));
    const Vec3 goal = *agent.Destination();
    SceneObject& shark = SceneObject::Create("Shark");
    shark.SetPosition({-10, 0, 0});
    hunter.RunFromTarget(shark);
    ASSERT_TRUE(agent.Destination());
    EXPECT_LT(Distance(*agent.Destination(), goal), 0.01f);
}

TEST_F(EnemyTest, ItShootsWhileTheSharkIsInItsRadarAndKeepsAtItAfterTheSharkDies) {
    Water({{{0, 0, 0}, {400, 0, 400}}});
    Player& shark = Shark(2, {150, 0, 0});
    Enemy& hunter = Hunter({}, {0, 0, 0});
    RunFor(1);
    EXPECT_EQ(BulletsFired(), 0u);
    shark.Object().SetPosition(hunter.Object().Position() + Vec3{20, 0, 0});
    RunFor(1);
    // A second holds about four shots at 0.25 s apart; asking for three leaves time for the radar
    // to notice the shark.
    EXPECT_GE(BulletsFired(), 3u);

    // A second entry while shooting does not add a second stream of shots.
    hunter.ShootAtPlayer(shark.Object());
    const size_t before = BulletsFired();
    // Half a step short of a second. Five shots span exactly one second, so the shorter window can
    // hold four at most, while a second stream would give about eight.
    RunFor(1.0 - 1.0 / 120);
    EXPECT_LE(BulletsFired() - before, 4u);

    // Just the record is published: the shark's object stays in the zone. The behaviour changes
    // within the call, but the gun goes by the zone and fires on.
    GameEvents::Publish(GameEvents::Death{shark.Object(), false, 0});
    EXPECT_EQ(hunter.currentBehaviour, AiState::Wander);
    const size_t atDeath = BulletsFired();
    RunFor(1);
    EXPECT_GT(BulletsFired(), atDeath) << "the guns fire on until the shark leaves the zone";

    shark.Object().SetPosition({150, 0, 150});
    // Gives the radar time to see the shark leave before the count is taken that must then stand
    // still.
    RunFor(0.5);
    const size_t gone = BulletsFired();
    RunFor(1);
    EXPECT_EQ(BulletsFired(), gone);
}

TEST_F(EnemyTest, AfterTheRunEndsHuntersStopAndListNothingNew) {
    Water({{{0, 0, 0}, {400, 0, 400}}});
    Player& shark = Shark(2, {150, 0, 0});
    Enemy& hunter = Hunter({}, {0, 0, 0});
    shark.Object().SetPosition(hunter.Object().Position() + Vec3{20, 0, 0});
    RunFor(0.5);
    GameEvents::Publish(GameEvents::GameOver{});
    EXPECT_TRUE(AgentOf(hunter).isStopped);
    const size_t fired = BulletsFired();
    const Vec3 stoppedAt = hunter.Object().Position();
    RunFor(2);
    EXPECT_EQ(BulletsFired(), fired);
    // The agent is stopped at once, but a boat at speed still drifts, so up to 8 units are
    // allowed.
    EXPECT_LT(Distance(hunter.Object().Position(), stoppedAt), 8) << "it brakes to a stop";

    Swimmer(hunter.Object().Position() + Vec3{0, 0, 15});
    Step(2);
    // The swimmer is 15 away, well inside the radar. That there is no target at all also means the
    // shark from before the end is off the list.
    EXPECT_FALSE(hunter.radar->HasAnyTarget());
}

TEST_F(EnemyTest, AHunterBackFromThePoolMovesAndShootsAgain) {
    Water({{{0, 0, 0}, {400, 0, 400}}});
    Player& shark = Shark(2, {150, 0, 0});
    Enemy& hunter = Hunter({}, {0, 0, 0});
    shark.Object().SetPosition(hunter.Object().Position() + Vec3{20, 0, 0});
    RunFor(0.5);
    ASSERT_EQ(hunter.currentBehaviour, AiState::Pursue);

    hunter.Object().SetActive(false); // eaten, or handed back, while it hunted
    // The shark leaves while the boat is inactive, so the boat must not come back with the old
    // target still listed.
    shark.Object().SetPosition({150, 0, 150});
    Step(2);
    hunter.Object().SetActive(true);
    AgentOf(hunter).Warp({-50, 0, 0});
    Step();
    EXPECT_EQ(hunter.currentBehaviour, AiState::Wander);
    // Deactivation ended the old routine, so a running one shows that coming back started it anew.
    EXPECT_TRUE(hunter.AIBehaviourRoutine.IsRunning());

    const size_t before = BulletsFired();
    shark.Object().SetPosition(hunter.Object().Position() + Vec3{20, 0, 0});
    RunFor(1);
    EXPECT_EQ(hunter.currentBehaviour, AiState::Pursue);
    // Compared with the count from before the shark returned, so shots of the first hunt can't
    // satisfy it.
    EXPECT_GT(BulletsFired(), before);
}

TEST_F(EnemyTest, ARewardedVideoHoldsTheBehaviourAndItsEndStartsItAgain) {
    SceneObject& services = SceneObject::Create("Services");
    services.SetActive(false); // the events are all that is needed of the ad service
    Ads& ads = services.Add<Ads>();
    Service::SetAds(ads);
    Water({{{0, 0, 0}, {400, 0, 400}}});
    Enemy& hunter = Hunter({}, {0, 0, 0});
    ASSERT_TRUE(hunter.AIBehaviourRoutine.IsRunning());

    ads.RewardedVideoAdOpen.Invoke();
    EXPECT_FALSE(hunter.AIBehaviourRoutine.IsRunning());
    // The routine is stopped but the behaviour is kept, so the end of the video can start the same
    // one again.
    EXPECT_EQ(hunter.currentBehaviour, AiState::Wander);
    ads.RewardedVideoAdShowFailed.Invoke();
    EXPECT_TRUE(hunter.AIBehaviourRoutine.IsRunning());
    // Opened a second time so that the routine is stopped once more, and the closing is tested
    // apart from the failure to show.
    ads.RewardedVideoAdOpen.Invoke();
    ads.RewardedVideoAdClosed.Invoke();
    EXPECT_TRUE(hunter.AIBehaviourRoutine.IsRunning());
}

} // namespace
