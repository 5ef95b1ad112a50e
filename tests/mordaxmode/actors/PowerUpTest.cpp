/*
 * Follows a pooled power-up from its bounce, through a touch by the shark or the end of its
 * lifetime, back to the pool and out again. A template stands in for the shipped content; the
 * tests instantiate it, move the shark by hand, advance time and read what was recorded. Events
 * collected in `gained`, the challenge counter and the pools hold the results. Movement needs
 * frames after it before a touch can register, so moves are followed by steps.
 */
#include "mordaxmode/actors/PowerUp.h"
#include "meta/challenges/DailyChallengeActor.h"
#include "meta/challenges/DailyChallengeEvents.h"
#include "meta/progress/PowerUpData.h"
#include "mordaxmode/RunTest.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"

namespace {

constexpr float bounceSeconds = 0.5f;

Template Sparkle() {
    return {"Sparkle", [](SceneObject& effect) { effect.Add<ObjectID>(); }};
}

// A power-up as the content makes them: it can be taken once its bounce has called OnAnimEnded.
Template Bubble(const Template& effect) {
    // Built at the first call and shared by later ones. The clip's call at 0.5 s is what ends the
    // untouchable phase, so a test that stops at 0.4 s is still inside it.
    static const SharedAnimatorGraph bounce =
        AnimatorGraph().State("BounceUp", AnimationClip().Call(bounceSeconds, &PowerUp::OnAnimEnded)).Share();
    // The effect is captured by copy, so the template does not depend on the caller's reference
    // staying alive.
    return {"run/powerups/TsunamiWave", [effect](SceneObject& root) {
                PowerUp& powerUp = root.Add<PowerUp>();
                root.Add<ObjectID>();
                powerUp.coll = AddTrigger<SphereCollider>(root, RunLayers::powerUp, 2.0f);
                powerUp.animator = root.Add<Animator>(bounce);
                root.Add<DailyChallengeActor>().challengeType = DailyChallengeType::CollectPowerUps;
                powerUp.powerUpType = PowerUpType::TsunamiWave;
                powerUp.vfx_pickedUp = effect;
                powerUp.pickedUpSFX = root.AddWith<AudioSource>([](AudioSource& sound) {
                    // The samples are zeros, so the chime is silent, yet it still takes a voice
                    // that the mixer can count.
                    sound.clip = {"chime", 1, [] { return AudioSamples{std::vector<float>(audioSampleRate)}; }};
                });
            }};
}

class PowerUpTest : public RunTest {
protected:
    PowerUpTest() {
        OpenPools();
        DailyChallengeEvents::Init();
        DailyChallengeEvents::Receive<DailyChallengeEvents::powerUpCollected>().Subscribe(
            [this](const auto&) { ++challengeRecords; });
    }

    // Members are initialised in declaration order: `effect` has to stand before `source`, whose
    // initialiser reads it.
    const Template effect = Sparkle();
    const Template source = Bubble(effect);
    std::shared_ptr<std::vector<MordaxModeEvents::PowerUpGained>> gained = Heard<MordaxModeEvents::PowerUpGained>();
    int challengeRecords = 0;
};

TEST_F(PowerUpTest, IsTakenOnlyAfterItsBounceAndReportsItsKindWhereItStood) {
    SceneObject& powerUp = source.Instantiate({30, 0, -12});
    Player& shark = MakeShark({30, 0, -12});
    RunFor(bounceSeconds - 0.1);
    EXPECT_TRUE(gained->empty()) << "touched while it bounces";
    EXPECT_TRUE(powerUp.IsActiveSelf());

    // The shark swims off and back once the bounce is over.
    shark.Object().SetPosition({100, 0, 0});
    // That makes 0.4 + 0.3 = 0.7 s, past the bounce, with the shark far off; its return is then a
    // fresh touch.
    RunFor(0.3);
    shark.Object().SetPosition({30, 0, -12});
    Step(2);
    ASSERT_EQ(gained->size(), 1u);
    EXPECT_EQ(gained->front().type, PowerUpType::TsunamiWave);
    EXPECT_EQ(gained->front().powerUpPos, Vec3(30, 0, -12));
    EXPECT_EQ(challengeRecords, 1);
    EXPECT_FALSE(powerUp.IsActiveSelf()) << "back in the pool";
    EXPECT_EQ(Engine::Get<AudioMixer>().VoiceCount(), 1) << "its chime rings out after it has gone";
    auto& effects = PoolManager::Pools()->DeathVFXPool.GetEntirePool();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->Position(), Vec3(30, 0, -12));
}

TEST_F(PowerUpTest, VanishesAfterItsLifetimeAndStartsAfreshFromThePool) {
    MakeShark({500, 0, 0});
    SceneObject& powerUp = source.Instantiate();
    // The two runs bracket the lifetime: still there at 3.9 s, gone by 4.1 s. The shark waits at
    // 500 so that a pickup cannot be the cause.
    RunFor(3.9);
    EXPECT_TRUE(powerUp.IsActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(powerUp.IsActiveSelf());

    // Dropped again, it bounces again before it can be taken, and has its full lifetime.
    powerUp.SetActive(true);
    MordaxModeManager::player->Get()->Object().SetPosition({});
    Step(2);
    EXPECT_TRUE(gained->empty());
    RunFor(bounceSeconds);
    EXPECT_TRUE(gained->empty()) << "the shark was already inside: only a new touch takes it";
    MordaxModeManager::player->Get()->Object().SetPosition({500, 0, 0});
    // The frames between leaving and returning let the physics see the shark outside; without them
    // there would be no new entry.
    Step(2);
    MordaxModeManager::player->Get()->Object().SetPosition({});
    Step(2);
    EXPECT_EQ(gained->size(), 1u);
    EXPECT_EQ(powerUp.Get<PowerUp>().id, "run/powerups/TsunamiWave");
}

TEST_F(PowerUpTest, IgnoresWhatIsNotTheShark) {
    SceneObject& powerUp = source.Instantiate();
    // At 0.6 s the bounce is over, so a refusal below cannot be put down to it.
    RunFor(bounceSeconds + 0.1);
    SceneObject& other = SceneObject::Create("other");
    // It uses the shark's own hit box layer and overlaps the power-up at the origin, so the layer
    // alone must not be enough to take it.
    AddTrigger<SphereCollider>(other, RunLayers::sharkHitBox, 1.0f);
    Step(2);
    EXPECT_TRUE(gained->empty());
    EXPECT_TRUE(powerUp.IsActiveSelf());
}

} // namespace
