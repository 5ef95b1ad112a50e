/*
 * Builds a switched-off magnet and a shark, then drives them through published events and stepped
 * frames. Turning the magnet on hands it the shark's object. From then on the tests watch where
 * the magnet, coins, power-ups and chests end up and which of them are still active. Floating
 * things get a lifetime of one second, so outlasting it shows that a pull stopped their clock. The
 * first step in the constructor has to come before any event, because it starts the magnet.
 */
#include "mordaxmode/actors/Magnet.h"
#include "meta/challenges/DailyChallengeActor.h"
#include "mordaxmode/RunTest.h"
#include "mordaxmode/actors/Coin.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PowerUp.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/animation/Constraints.h"

namespace {

using LevelUp = MordaxModeEvents::LevelUp;
using MagnetActivated = MordaxModeEvents::MagnetActivated;
using MagnetDeactivated = MordaxModeEvents::MagnetDeactivated;

constexpr float zoneRadius = 10;

class MagnetTest : public RunTest {
protected:
    MagnetTest() {
        SceneObject& root = SceneObject::Create("magnet");
        root.SetLayer(RunLayers::magnet);
        // The constraint, the trigger and the effect all begin off, so whatever a test sees
        // following, pulling or showing was switched on by the event.
        root.Add<PositionConstraint>().SetEnabled(false);
        AddTrigger<SphereCollider>(root, RunLayers::magnet, zoneRadius).SetEnabled(false);
        SceneObject& vfx = root.AddChild("vfx");
        vfx.SetActive(false);
        magnet = &root.AddWith<Magnet>([&](Magnet& made) {
            // Half way in a second, and no further: nothing reaches the shark, which would take it.
            made.animCurve = Curve{{0, 0}, {1, 0.5f, Ease::Linear}};
            made.vfx = vfx;
        });
        Step(); // it starts
    }

    void TurnOn() { GameEvents::Publish(MagnetActivated{shark.Object()}); }

    // A coin afloat: it would sink after a second.
    SceneObject& CoinAt(Vec3 at) {
        SceneObject& coin = Template("Coin", [](SceneObject& root) {
                                root.Add<Coin>().lifeTime = 1;
                                AddTrigger<SphereCollider>(root, RunLayers::coin, 1.0f);
                            }).Instantiate(at);
        return coin;
    }

    SceneObject& PowerUpAt(Vec3 at) {
        return Template("PowerUp",
                        [](SceneObject& root) {
                            PowerUp& powerUp = root.Add<PowerUp>();
                            root.Add<DailyChallengeActor>();
                            powerUp.coll = AddTrigger<SphereCollider>(root, RunLayers::powerUp, 1.0f);
                            powerUp.lifetime = 1;
                        })
            .Instantiate(at);
    }

    SceneObject& ChestAt(Vec3 at) {
        return Template("Chest",
                        [](SceneObject& root) {
                            AddTrigger<BoxCollider>(root, RunLayers::chest, Vec3{2, 2, 2});
                            SceneObject& model = root.AddChild("model");
                            root.AddWith<SunkenChest>([&](SunkenChest& chest) { chest.model = model; });
                        })
            .Instantiate(at);
    }

    // Member initializers run before the constructor body, so the shark exists before the magnet
    // is built and takes its first step.
    Player& shark = MakeShark({0, 0, 0});
    Magnet* magnet = nullptr;
};

TEST_F(MagnetTest, FollowsTheSharkWhileOnAndPullsAFloatingCoinInForGood) {
    TurnOn();
    EXPECT_TRUE(magnet->vfx->IsActiveSelf());
    shark.Object().SetPosition({40, 0, 0});
    Step();
    EXPECT_EQ(magnet->Object().Position(), Vec3(40, 0, 0));

    // One unit inside the zone's edge, on the z axis, so the pull shows in z alone.
    SceneObject& coin = CoinAt({40, 0, zoneRadius - 1});
    Step(2); // the coin enters the zone
    RunFor(0.5);
    // Half a second along the curve gives 0.25, so 0.75 of the 9 units remain: 6.75, with 0.3 of
    // slack for the frames spent entering the zone.
    EXPECT_NEAR(coin.Position().z, (zoneRadius - 1) * 0.75f, 0.3f) << "a quarter of the way in";

    GameEvents::Publish(MagnetDeactivated{});
    EXPECT_FALSE(magnet->vfx->IsActiveSelf());
    const Vec3 leftAt = coin.Position();
    // Five seconds is well past the coin's one-second lifetime, so a sinking clock that resumed
    // when the magnet went off would show here.
    RunFor(5);
    EXPECT_TRUE(coin.IsActiveSelf()) << "its sinking was stopped by the pull, and stays stopped";
    EXPECT_EQ(coin.Position(), leftAt) << "the pull ended with the magnet";
}

TEST_F(MagnetTest, PullsPowerUpsOnlyWhenAskedToAndTheChestAlways) {
    struct Case {
        bool magnetizePowerUp;
        bool pullsPowerUp;
    };
    for (const Case& row : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(row.magnetizePowerUp);
        magnet->magnetizePowerUp = row.magnetizePowerUp;
        // Both stand 8 from the magnet, inside its radius of 10 and on opposite sides, so distance
        // cannot explain a difference between them.
        SceneObject& powerUp = PowerUpAt({0, 0, 8});
        SceneObject& chest = ChestAt({0, 0, -8});
        TurnOn();
        RunFor(0.5);
        EXPECT_EQ(powerUp.Position() != Vec3(0, 0, 8), row.pullsPowerUp);
        EXPECT_NE(chest.Position(), Vec3(0, 0, -8));
        // With the half second above this makes 1.5 seconds, past the power-up's lifetime of 1.
        // One that was not pulled has gone inactive by now.
        RunFor(1);
        EXPECT_EQ(powerUp.IsActiveSelf(), row.pullsPowerUp) << "a pulled power-up outlives its lifetime";
        GameEvents::Publish(MagnetDeactivated{});
        Destroy(powerUp);
        Destroy(chest);
        Step();
    }
}

TEST_F(MagnetTest, GrowsWithTheSharkOnOrOff) {
    GameEvents::Publish(LevelUp{.oldSize = 1, .newSize = 2});
    TurnOn();
    GameEvents::Publish(LevelUp{.oldSize = 2, .newSize = 3});
    // The scale is the newest size itself, not a product of the steps: 3, where multiplying 2 by 3
    // would give 6.
    EXPECT_EQ(magnet->Object().LocalScale(), Vec3::one * 3);
}

} // namespace
