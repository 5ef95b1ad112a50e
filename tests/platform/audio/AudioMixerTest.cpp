/*
 * Checks the mixer and its sources against a fake speaker that records the voices it is asked for,
 * so gains, pans and stops can be read back as numbers. A source's Play reaches the speaker
 * through the mixer, and the tests call Step before they read what a changed level or position did
 * to a voice. The fixture connects the fake before a test adds its sources. The last tests use the
 * plain engine fixture, to show what happens with no speaker or with one connected late.
 */
#include "platform/audio/AudioMixer.h"

#include "support/EngineTest.h"

#include <cmath>

namespace {

// A constant level will do, as FakeSpeaker stores clips without making their samples.
AudioClip Beep(float seconds) {
    return {"beep", seconds, [seconds] {
                return AudioSamples{std::vector<float>(static_cast<size_t>(seconds * audioSampleRate), 0.25f)};
            }};
}

// Remembers what the mixer asked of it. Until `isReady`, every clip is still being made.
class FakeSpeaker final : public Speaker {
public:
    struct Voice {
        AudioClip clip;
        float from = 0;
        bool loops = false;
        VoiceSettings settings;
        bool isStopped = false;
    };

    bool isReady = true;
    std::vector<Voice> voices; // Indexed by id.
    std::vector<AudioClip> prepared;

    void Prepare(const AudioClip& clip) override { prepared.push_back(clip); }
    std::optional<VoiceId> Start(const AudioClip& clip, float from, bool loops,
                                 const VoiceSettings& settings) override {
        // An empty answer means "not yet". The late-clip test relies on the mixer asking again at
        // a later step.
        if (!isReady)
            return std::nullopt;
        voices.push_back({clip, from, loops, settings});
        // The id is the index just filled, so the first voice gets 0. Stop only marks a voice and
        // nothing is erased, so ids stay valid and follow the order in which voices began.
        return voices.size() - 1;
    }
    void Adjust(VoiceId voice, const VoiceSettings& settings) override { voices.at(voice).settings = settings; }
    void Stop(VoiceId voice) override { voices.at(voice).isStopped = true; }
};

class AudioMixerTest : public EngineTest {
protected:
    AudioMixerTest() {
        auto made = std::make_unique<FakeSpeaker>();
        // Taken before the move, since Connect hands ownership to the mixer. The pointer is good
        // only while the mixer keeps this speaker.
        speaker = made.get();
        mixer.Connect(std::move(made));
    }

    AudioSource& AddSource(AudioClip clip, bool loops = false, std::string channel = "gameEffectsVol") {
        // The callback moves `clip` and `channel` out of the parameters, so it can run only once.
        return object.AddWith<AudioSource>([&](AudioSource& source) {
            source.clip = std::move(clip);
            source.loops = loops;
            source.channel = std::move(channel);
        });
    }

    // These initialisers run after EngineTest's constructor and before this fixture's constructor
    // body, which already needs `mixer`.
    AudioMixer& mixer = Engine::Get<AudioMixer>();
    FakeSpeaker* speaker;
    SceneObject& object = SceneObject::Create("source");
};

TEST(AudioMixerLevels, DecibelsBecomeGains) {
    // The gain is 10^(dB / 20), so -20 gives 0.1. Anything above 0 dB is held at 1; -80 and below
    // give 0, and so does NaN. Just above that floor, -79.9 still gives 10^-3.995, about
    // 1.0116e-4.
    const std::pair<float, float> table[] = {{0, 1},    {-6.0206f, 0.5f}, {-20, 0.1f}, {-80, 0},
                                             {-200, 0}, {6, 1},           {NAN, 0},    {-79.9f, 1.0116e-4f}};
    for (const auto& [decibels, gain] : table)
        EXPECT_NEAR(AudioMixer::GainOf(decibels), gain, 1e-5f) << decibels << " dB";
}

TEST_F(AudioMixerTest, ChannelLevelsReachThePlayingVoices) {
    AudioSource& music = AddSource(Beep(10), true, "musicVol");
    AudioSource& effect = AddSource(Beep(10));
    music.volume = 0.5f;
    music.Play();
    effect.Play();
    EXPECT_FLOAT_EQ(speaker->voices.at(0).settings.gain, 0.5f) << "a channel that was never set is at 0 dB";

    mixer.SetLevel("musicVol", -20);
    Step();
    // The source's volume and its channel's gain multiply: 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(speaker->voices.at(0).settings.gain, 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(speaker->voices.at(1).settings.gain, 1) << "other channels keep their level";

    mixer.SetLevel("musicVol", AudioMixer::silence);
    Step();
    EXPECT_EQ(speaker->voices.at(0).settings.gain, 0);

    // Levels are held between `silence` and 0 dB when read back, so -300 becomes `silence` and 12
    // becomes 0.
    mixer.SetLevel("musicVol", -300);
    EXPECT_EQ(mixer.Level("musicVol"), AudioMixer::silence);
    mixer.SetLevel("musicVol", 12);
    EXPECT_EQ(mixer.Level("musicVol"), 0);
}

TEST_F(AudioMixerTest, AnEffectRingsOutAfterItsSourceStopsButALoopDoesNot) {
    AudioSource& effect = AddSource(Beep(0.5f));
    AudioSource& loop = AddSource(Beep(0.5f), true);
    effect.Play();
    loop.Play();
    RunFor(0.25);

    effect.SetEnabled(false);
    loop.SetEnabled(false);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(loop.IsPlaying());
    // Both sources report that they have stopped, but the effect's voice plays on to its end. A
    // loop has no end to reach, so its voice is cut at once.
    EXPECT_FALSE(speaker->voices.at(0).isStopped);
    EXPECT_TRUE(speaker->voices.at(1).isStopped);

    // 0.25 + 0.3 = 0.55 s is past the clip's 0.5 s, so the mixer has stopped the effect's voice
    // and forgotten it.
    RunFor(0.3);
    EXPECT_TRUE(speaker->voices.at(0).isStopped);
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(AudioMixerTest, PlayingAgainLetsTheLastOneRingOut) {
    AudioSource& effect = AddSource(Beep(1));
    effect.Play();
    RunFor(0.1);
    // The first voice still has 0.9 s to go. Playing again opens a second one from the beginning
    // and leaves the first alone.
    effect.Play();
    EXPECT_EQ(mixer.VoiceCount(), 2);
    EXPECT_FALSE(speaker->voices.at(0).isStopped);
    EXPECT_EQ(speaker->voices.at(1).from, 0);
}

TEST_F(AudioMixerTest, AClipThatIsLateJoinsWhereItsTimeHasGot) {
    speaker->isReady = false;
    AudioSource& loop = AddSource(Beep(2), true);
    loop.Play();
    RunFor(0.5);
    EXPECT_TRUE(speaker->voices.empty());
    EXPECT_TRUE(loop.IsPlaying());

    speaker->isReady = true;
    Step();
    ASSERT_EQ(speaker->voices.size(), 1u);
    // The source's time ran on while the clip was being made: 0.5 s of waiting and one step of
    // 1/60 s put the start at about 0.517 s.
    EXPECT_NEAR(speaker->voices[0].from, 0.5f + 1.0f / 60, 1e-3f);
    EXPECT_TRUE(speaker->voices[0].loops);
}

TEST_F(AudioMixerTest, APositionalSoundFadesWithDistanceAndComesFromItsSide) {
    AudioSource& source = AddSource(Beep(10), true);
    source.isPositional = true;
    source.nearDistance = 50;
    source.farDistance = 150;
    object.SetPosition({100, 0, 0});
    source.Play();
    EXPECT_FLOAT_EQ(speaker->voices.at(0).settings.gain, 1) << "with no listener, everything is near";
    EXPECT_FLOAT_EQ(speaker->voices.at(0).settings.pan, 0);

    SceneObject& ears = SceneObject::Create("listener");
    ears.Add<AudioListener>();
    Step();
    // At 100 the source is midway between the near 50 and the far 150, which leaves (150 - 100) /
    // (150 - 50) = 0.5.
    EXPECT_NEAR(speaker->voices.at(0).settings.gain, 0.5f, 1e-5f);
    EXPECT_NEAR(speaker->voices.at(0).settings.pan, 1, 1e-5f);

    object.SetPosition({-200, 0, 0});
    Step();
    // A distance of 200 is beyond `farDistance`, so nothing is heard, yet the pan still follows
    // the source to the other side.
    EXPECT_EQ(speaker->voices.at(0).settings.gain, 0);
    EXPECT_NEAR(speaker->voices.at(0).settings.pan, -1, 1e-5f);
}

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, WithoutASpeakerSoundsStillKeepTheirTime) {
    SceneObject& object = SceneObject::Create("source");
    AudioSource& effect = object.AddWith<AudioSource>([](AudioSource& source) { source.clip = Beep(0.5f); });
    AudioSource& loop = object.AddWith<AudioSource>([](AudioSource& source) {
        source.clip = Beep(0.5f);
        source.loops = true;
        // Set inside the setup callback, this starts the loop without a call to Play.
        source.playsOnWake = true;
    });
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());

    // With no voice to ask, the length of the clip decides: 0.6 s is past 0.5 s, which ends the
    // effect but not the loop.
    RunFor(0.6);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(AudioSourceTest, ClipsPreparedBeforeTheSpeakerIsConnectedAreMadeForIt) {
    const AudioClip clip = Beep(1);
    SceneObject::Create("source").AddWith<AudioSource>([&](AudioSource& source) { source.clip = clip; });
    Engine::Get<AudioMixer>().Prepare(clip);

    auto speaker = std::make_unique<FakeSpeaker>();
    // Stays valid after the move below, which passes on ownership and leaves the object where it
    // is.
    const FakeSpeaker& connected = *speaker;
    Engine::Get<AudioMixer>().Connect(std::move(speaker));
    EXPECT_EQ(connected.prepared, std::vector{clip}) << "once, however often it was asked for";
}

TEST_F(AudioSourceTest, ASourceOnAnInactiveObjectOrWithoutAClipStaysQuiet) {
    SceneObject& object = SceneObject::Create("source");
    AudioSource& silent = object.Add<AudioSource>();
    silent.Play();
    EXPECT_FALSE(silent.IsPlaying());

    AudioSource& effect = object.AddWith<AudioSource>([](AudioSource& source) { source.clip = Beep(1); });
    object.SetActive(false);
    effect.Play();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Engine::Get<AudioMixer>().VoiceCount(), 0);
}

} // namespace
