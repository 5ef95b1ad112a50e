/*
 * Checks the templates for what a run's shark can take, from their names in the pool lists to
 * their behaviour in a running scene. The first test reads the prototypes alone; the others
 * instantiate copies and step the run, and two of them bring in a shark to touch or frighten what
 * was placed. Coins, power-ups, effects and swimmers come by name, while the chest and the magnet
 * come from RunConsumables.
 */
#include "content/templates/RunConsumables.h"
#include "content/templates/NamedTemplates.h"
#include "core/behaviours/DisableTimed.h"
#include "meta/challenges/DailyChallengeActor.h"
#include "meta/progress/PowerUpData.h"
#include "mordaxmode/RunTest.h"
#include "mordaxmode/actors/Coin.h"
#include "mordaxmode/actors/Magnet.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/PowerUp.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "mordaxmode/actors/SwimmerFlee.h"
#include "mordaxmode/run/InitialPoolsConfig.h"
#include "mordaxmode/run/SunkenChestConfig.h"

namespace {

using RunConsumablesTest = RunTest;

TEST_F(RunConsumablesTest, EveryCoinPowerUpAndEffectThatThePoolsNameIsAPooledTemplate) {
    const InitialPoolsConfig pools = InitialPoolsConfig::Load();
    for (const auto& [stage, lists] : pools.initialPools) {
        SCOPED_TRACE(EnumName(stage));
        for (const std::string& name : lists.coinList)
            EXPECT_TRUE(NamedTemplate(name).Prototype().Find<Coin>()) << name;
        for (const std::string& name : lists.powerUpList) {
            const SceneObject& made = NamedTemplate(name).Prototype();
            const PowerUp& powerUp = made.Get<PowerUp>();
            // The kind set on the component must spell the last part of the path:
            // PowerUpType::Magnet belongs to run/powerups/Magnet.
            EXPECT_EQ("run/powerups/" + EnumName(powerUp.powerUpType), name) << "its kind is its name";
            EXPECT_TRUE(made.Find<DailyChallengeActor>() && powerUp.coll && powerUp.icon && powerUp.animator);
        }
        for (const char* effect : {"run/effects/Splash", "run/effects/Collect"})
            EXPECT_NE(std::ranges::find(lists.deathVFXList, effect), lists.deathVFXList.end()) << effect;
        EXPECT_NE(std::ranges::find(lists.pickupList, "run/pickups/Swimmer"), lists.pickupList.end());
    }
    for (const char* name : {"run/Coin", "run/effects/Splash", "run/effects/Collect", "run/pickups/Swimmer"})
        EXPECT_TRUE(NamedTemplate(name).Prototype().Find<ObjectID>()) << name;
}

TEST_F(RunConsumablesTest, PooledEffectsHideThemselvesAndStayForTheNextUse) {
    SceneObject& splash = NamedTemplate("run/effects/Splash").Instantiate();
    RunFor(3);
    EXPECT_FALSE(splash.IsActiveSelf());
    // One more step gives a pending destruction time to happen, so the handle would show it.
    Step();
    EXPECT_TRUE(static_cast<bool>(Handle<SceneObject>(splash))) << "not destroyed";
}

TEST_F(RunConsumablesTest, APowerUpCanBeTakenOnceItHasBouncedUp) {
    auto gained = Heard<MordaxModeEvents::PowerUpGained>();
    Player& shark = MakeShark({0, 0, 0});
    SceneObject& powerUp = NamedTemplate("run/powerups/Magnet").Instantiate({0, 0, 0});
    // Shark and power-up share one spot here, yet no gain may be heard while it bounces.
    Step(2);
    EXPECT_TRUE(gained->empty()) << "still bouncing";
    // The shark waits far away while the bounce ends, then comes back to make a new contact. The
    // gain must be heard exactly once.
    shark.Object().SetPosition({200, 0, 0});
    RunFor(1);
    shark.Object().SetPosition({0, 0, 0});
    Step(2);
    ASSERT_EQ(gained->size(), 1u);
    EXPECT_EQ(gained->front().type, PowerUpType::Magnet);
    EXPECT_FALSE(powerUp.IsActiveSelf());
}

TEST_F(RunConsumablesTest, ASwimmerIsAHumanThatFleesFromTheShark) {
    SceneObject& swimmer = NamedTemplate("run/pickups/Swimmer").Instantiate({0, 0, 0});
    EXPECT_EQ(swimmer.Get<PickUp>().pickupType, PickupType::Human);
    const SwimmerFlee* flee = swimmer.FindInChildren<SwimmerFlee>();
    ASSERT_TRUE(flee);
    EXPECT_NE(&flee->Object(), &swimmer) << "on a zone of its own";
    // The shark stands on the +x side, so fleeing means moving toward -x: from 0 to beyond -1
    // within half a second.
    MakeShark({12, 0, 0});
    Step(2);
    EXPECT_TRUE(flee->isFleeing);
    RunFor(0.5);
    EXPECT_LT(swimmer.Position().x, -1) << "away from the shark";
}

TEST_F(RunConsumablesTest, TheChestAndTheMagnetStartOffAndHidden) {
    SceneObject& chest =
        RunConsumables::Chest(std::make_shared<const SunkenChestConfig>(SunkenChestConfig::Load())).Instantiate();
    EXPECT_FALSE(chest.Get<SunkenChest>().model->IsActiveSelf());
    // Model and collider are both off, so an untouched chest neither shows nor meets the shark.
    EXPECT_FALSE(chest.Get<BoxCollider>().IsEnabled());
    SceneObject& magnet = RunConsumables::Magnet().Instantiate();
    EXPECT_FALSE(magnet.Get<SphereCollider>().IsEnabled());
    EXPECT_FALSE(magnet.Get<Magnet>().vfx->IsActiveSelf());
}

} // namespace
