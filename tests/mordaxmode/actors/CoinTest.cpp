/*
 * Follows coins through their life: floating and sinking untouched, being taken by the shark, and
 * being thrown by the CoinManager when a victim drops them. Payment is read from the CoinUpdate
 * records on the bus, while effects and thrown coins are read from the run's pools. The shark is
 * placed by hand, either far off or right on the coin, so contact happens just where a test wants
 * it.
 */
#include "mordaxmode/actors/Coin.h"
#include "mordaxmode/RunTest.h"
#include "mordaxmode/actors/ArcSpawner.h"
#include "mordaxmode/actors/CoinManager.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/audio/AudioMixer.h"

namespace {

using LevelUp = MordaxModeEvents::LevelUp;

Template Glint() {
    return {"Glint", [](SceneObject& effect) { effect.Add<ObjectID>(); }};
}

// A coin as the content makes them, the coin first so that its flight is its own routine.
Template MakeCoin(std::string name, int32_t value, const Template& effect = {}) {
    return {std::move(name), [value, effect](SceneObject& root) {
                Coin& coin = root.Add<Coin>();
                root.Add<ObjectID>();
                coin.col = AddTrigger<SphereCollider>(root, RunLayers::coin, 1.0f);
                coin.coinValue = value;
                coin.lifeTime = 3;
                coin.vfx_pickedUp = effect;
                // Silence will do, since the test counts voices. The clip is long enough to be
                // playing still, two steps after the coin was taken.
                coin.pickedUpSFX = root.AddWith<AudioSource>([](AudioSource& sound) {
                    sound.clip = {"clink", 1, [] { return AudioSamples{std::vector<float>(audioSampleRate)}; }};
                });
            }};
}

class CoinTest : public RunTest {
protected:
    CoinTest() { OpenPools(); }

    // Subscribes during member initialisation: after the base class has brought up the bus, and
    // before the body opens the pools.
    std::shared_ptr<std::vector<GameEvents::CoinUpdate>> paid = Heard<GameEvents::CoinUpdate>();
};

// With a lifetime of 3 s the coin floats until 3 s and then sinks 5 units a second. At 4.0 s it is
// at -5, at 4.85 s it is still active, and by 5.05 s it is gone, about 10 down.
TEST_F(CoinTest, FloatsThenSinksTenUnitsAndIsGoneWhenNobodyTakesIt) {
    MakeShark({500, 0, 0});
    SceneObject& coin = MakeCoin("Coin", 1).Instantiate({5, 0, 5});
    RunFor(2.9);
    EXPECT_EQ(coin.Position(), Vec3(5, 0, 5)) << "afloat for its lifetime";
    RunFor(1.1);
    EXPECT_NEAR(coin.Position().y, -5, 0.3f) << "half way down after a second of sinking";
    RunFor(0.85);
    EXPECT_TRUE(coin.IsActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(coin.IsActiveSelf()) << "gone lifeTime + 2 seconds after it came";
    EXPECT_NEAR(coin.Position().y, -10, 0.2f);
    EXPECT_TRUE(paid->empty());
}

TEST_F(CoinTest, TheSharkTakesItForItsValueAndLeavesAnEffectWhereItWas) {
    const Template effect = Glint();
    SceneObject& coin = MakeCoin("Coin", 5, effect).Instantiate({20, 0, 0});
    // Something else swimming through it takes nothing.
    AddTrigger<SphereCollider>(SceneObject::Create("boat"), RunLayers::sharkHitBox, 1.0f)
        .Object()
        .SetPosition({20, 0, 0});
    // The boat is on the same layer as the shark's hitbox but lacks the "Player" tag, so touching
    // on the right layer is not enough to take a coin.
    Step(2);
    EXPECT_TRUE(coin.IsActiveSelf());

    // A baseline of no voices, so that the one counted later must be the clink.
    EXPECT_EQ(Engine::Get<AudioMixer>().VoiceCount(), 0);

    MakeShark({20, 0, 0});
    Step(2);
    ASSERT_EQ(paid->size(), 1u);
    EXPECT_EQ(paid->front().coinAmount, 5);
    EXPECT_FALSE(coin.IsActiveSelf());
    // The sound source sits on the coin, which is inactive by now, so the voice has to outlive its
    // object.
    EXPECT_EQ(Engine::Get<AudioMixer>().VoiceCount(), 1) << "its clink rings out after it has gone";
    auto& effects = PoolManager::Pools()->DeathVFXPool.GetEntirePool();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->Position(), Vec3(20, 0, 0));
}

TEST_F(CoinTest, TheManagerThrowsPooledCoinsFromTheVictimAtTheSharksScale) {
    MakeShark({500, 0, 0});
    const Template gold = MakeCoin("run/CoinGold", 5), silver = MakeCoin("run/CoinSilver", 1);
    SceneObject& holder = SceneObject::Create("coins");
    holder.AddWith<ArcSpawner>([&](ArcSpawner& spawner) {
        spawner.pickupTemplates = {gold, silver};
        spawner.verticalSpeed = 4;
    });
    CoinManager& manager = holder.Add<CoinManager>();
    manager.Init();

    // A coin afloat before the shark grows grows with it; new coins come at the shark's scale.
    SceneObject& early = gold.Instantiate({-50, 0, 0});
    Step();
    // The shark grows twice, from 1 to 2 and from 2 to 4. The coins must end at 4, the latest
    // size, not at 8 as they would if the new sizes were multiplied together.
    GameEvents::Publish(LevelUp{.oldSize = 1, .newSize = 2});
    GameEvents::Publish(LevelUp{.oldSize = 2, .newSize = 4});
    EXPECT_EQ(early.LocalScale(), Vec3::one * 4);
    EXPECT_EQ(manager.currCoinScale, 4);

    SceneObject& victim = SceneObject::Create("victim");
    victim.SetPosition({30, 2, -10});
    GameEvents::Publish(GameEvents::SpawnCoins{.coinSpawnAmount = 3, .coinSpawnChance = 0.1f, .victim = victim});
    auto& coins = PoolManager::Pools()->CoinPool.GetEntirePool();
    ASSERT_EQ(coins.size(), 3u);
    // Enough time to land, yet within the 3 s a coin floats, so the coins are still there to be
    // taken.
    RunFor(1.5);
    for (const auto& coin : coins) {
        EXPECT_EQ(coin->LocalScale(), Vec3::one * 4);
        EXPECT_NEAR(coin->Position().x, 30, 1e-3f) << "no spread: all land on the victim";
        EXPECT_NEAR(coin->Position().z, -10, 1e-3f);
        EXPECT_TRUE(coin->Get<SphereCollider>().IsEnabled()) << "landed, it can be taken";
    }

    // Sunk, the coins go back to the pool and are thrown again.
    RunFor(4);
    // 1.5 + 4 = 5.5 s have passed, more than the 5 s a coin lasts. Two of the three pooled coins
    // serve this drop, so the pool must not grow.
    GameEvents::Publish(GameEvents::SpawnCoins{.coinSpawnAmount = 2, .victim = victim});
    EXPECT_EQ(coins.size(), 3u);
}

} // namespace
