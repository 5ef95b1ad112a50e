/*
 * Checks the samples of each sound and then how sounds play through the engine. The first tests
 * make clips directly and look at their length, peak, ends and repeatability. The later ones go
 * through audio sources and the mixer, where sounds are prepared in the background while the game
 * steps on. For the timing test a wrapper sits between the mixer and the device, and records how
 * long calls take and when a clip first gets a voice.
 */
#include "content/sounds/Sounds.h"

#include "platform/audio/AudioMixer.h"
#include "support/EngineTest.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <map>
#include <thread>

namespace {

// Relies on ApproachMusic being the last value of the enum. A sound added after it would be left
// out of EachSound.
constexpr auto allSounds = static_cast<int>(Sound::ApproachMusic) + 1;

// Holds only while the music values stand together at the end of the enum, from LobbyMusic on.
bool IsMusic(Sound sound) {
    return sound >= Sound::LobbyMusic;
}

float Peak(const std::vector<float>& values) {
    float peak = 0;
    for (float value : values)
        peak = std::max(peak, std::abs(value));
    return peak;
}

// The largest jump from one sample to the next of the same channel inside the sound.
float LargestStep(const AudioSamples& samples) {
    // Channels are interleaved, so a stereo sample is compared with the one two places back, left
    // with left, and a mono sample with its neighbour.
    const auto stride = static_cast<size_t>(samples.channels);
    float largest = 0;
    for (size_t i = stride; i < samples.values.size(); ++i)
        largest = std::max(largest, std::abs(samples.values[i] - samples.values[i - stride]));
    return largest;
}

// Passes everything to a real device, timing what the game's own thread spends in it and noting when each clip is
// first heard.
class TimedSpeaker final : public Speaker {
public:
    using Clock = std::chrono::steady_clock;

    explicit TimedSpeaker(std::unique_ptr<Speaker> device) : device(std::move(device)) {}

    void Prepare(const AudioClip& clip) override {
        Timed([&] { device->Prepare(clip); });
    }
    std::optional<VoiceId> Start(const AudioClip& clip, float fromSeconds, bool loops,
                                 const VoiceSettings& settings) override {
        std::optional<VoiceId> voice;
        Timed([&] { voice = device->Start(clip, fromSeconds, loops, settings); });
        // No voice means the clip was not started, so nothing is noted. try_emplace keeps the
        // first time when a clip starts again.
        if (voice)
            heardAt.try_emplace(clip.Name(), Seconds());
        return voice;
    }
    void Adjust(VoiceId voice, const VoiceSettings& settings) override {
        Timed([&] { device->Adjust(voice, settings); });
    }
    void Stop(VoiceId voice) override {
        Timed([&] { device->Stop(voice); });
    }

    double Seconds() const { return std::chrono::duration<double>(Clock::now() - began).count(); }

    // Seconds since this speaker was made, by clip name.
    std::map<std::string, double> heardAt;
    double longestCall = 0;

private:
    // Each call to the device goes through here, so longestCall holds the slowest of them,
    // whichever kind it was.
    template <typename Call>
    void Timed(const Call& call) {
        const auto start = Clock::now();
        call();
        longestCall = std::max(longestCall, std::chrono::duration<double>(Clock::now() - start).count());
    }

    std::unique_ptr<Speaker> device;
    Clock::time_point began = Clock::now();
};

class EachSound : public testing::TestWithParam<int> {};

TEST_P(EachSound, IsHeardWithoutClippingForItsWholeLength) {
    const auto sound = static_cast<Sound>(GetParam());
    const AudioClip& clip = ClipOf(sound);
    const AudioSamples samples = clip.Make();

    ASSERT_EQ(samples.channels, IsMusic(sound) ? 2 : 1) << clip.Name() << ": only effects can come from a direction";
    // A frame is one sample for each channel: 96000 stereo values are 48000 frames. The length may
    // differ from the stated duration by one frame of rounding.
    const auto frames = samples.values.size() / static_cast<size_t>(samples.channels);
    EXPECT_NEAR(static_cast<double>(frames), clip.Duration() * audioSampleRate, 1) << clip.Name();
    EXPECT_TRUE(std::ranges::all_of(samples.values, [](float value) { return std::isfinite(value); })) << clip.Name();
    const float peak = Peak(samples.values);
    // Two decibels below full scale is 10 to the power -0.1, about 0.794.
    EXPECT_LT(peak, std::pow(10.0f, -2.0f / 20)) << clip.Name() << " comes within 2 dB of clipping";
    EXPECT_GT(peak, 0.1f) << clip.Name() << " is all but silent";

    for (size_t channel = 0; channel < static_cast<size_t>(samples.channels); ++channel) {
        const float first = samples.values[channel];
        // Picks this channel's sample in the last frame: with 10 stereo values, index 8 for
        // channel 0 and 9 for channel 1.
        const float last = samples.values[samples.values.size() - static_cast<size_t>(samples.channels) + channel];
        if (IsMusic(sound)) // Going round from the end to the start must be no rougher than the music itself.
            EXPECT_LE(std::abs(first - last), LargestStep(samples)) << clip.Name();
        else
            EXPECT_LT(std::abs(last), 1e-3f) << clip.Name() << " ends in a click";
    }
}

// Names each case after its clip. GoogleTest needs these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sounds, EachSound, testing::Range(0, allSounds), [](const testing::TestParamInfo<int>& info) {
    return ClipOf(static_cast<Sound>(info.param)).Name();
});

// Compares one effect and one piece of music value by value, so a random seed that changes, or
// state kept from one making to the next, would fail here.
TEST(Sounds, AreTheSameEveryTimeTheyAreMade) {
    for (Sound sound : {Sound::Splash, Sound::LobbyMusic})
        EXPECT_EQ(ClipOf(sound).Make().values, ClipOf(sound).Make().values) << ClipOf(sound).Name();
}

TEST(Sounds, ApproachMusicCanBeFadedInOverBoatMusic) {
    // Loops of equal length stay in step however often they go round.
    EXPECT_FLOAT_EQ(ClipOf(Sound::ApproachMusic).Duration(), ClipOf(Sound::BoatMusic).Duration());
}

using SoundSources = EngineTest;

TEST_F(SoundSources, MusicLoopsAndEffectsFollowTheirSliders) {
    SceneObject& object = SceneObject::Create("speaker");
    const AudioSource& music = AddSoundOnWake(object, Sound::LobbyMusic);
    const AudioSource& match = AddSound(object, Sound::MordaxMusic);
    const AudioSource& effect = AddPositionalSound(object, Sound::Bite);

    EXPECT_TRUE(music.loops && music.playsOnWake);
    EXPECT_EQ(music.channel, "musicVol");
    EXPECT_EQ(match.channel, "matchMusicVol");
    EXPECT_FALSE(effect.loops);
    EXPECT_TRUE(effect.isPositional);
    EXPECT_EQ(effect.channel, "gameEffectsVol");
}

TEST_F(SoundSources, PlayOnTheSoundDeviceWhileTheyAreMadeInTheBackground) {
    // The null driver of OpenAL Soft needs no sound hardware. The final 0 keeps a driver already
    // chosen in the environment, and the call has to come before OpenSpeaker.
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto& mixer = Engine::Get<AudioMixer>();
    mixer.Connect(OpenSpeaker());
    PrepareSounds();

    SceneObject& object = SceneObject::Create("lobby");
    const AudioSource& music = AddSoundOnWake(object, Sound::LobbyMusic);
    PlaySound(Sound::Button);
    PlaySound(Sound::Button);
    RunFor(1);
    EXPECT_TRUE(music.IsPlaying());
    // The voice that remains is the looping music.
    EXPECT_EQ(mixer.VoiceCount(), 1) << "both clicks have rung out";
}

// The sounds are made on a thread of their own, so the first screen is drawn at once and its music joins as soon as
// it is made, ahead of the effects that are only prepared.
TEST_F(SoundSources, TheFirstScreenNeitherWaitsForTheSoundsNorGoesLongWithoutItsMusic) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto device = OpenSpeaker();
    // The wrapper calls the device without checking it, so there must be one.
    ASSERT_TRUE(device);
    auto timed = std::make_unique<TimedSpeaker>(std::move(device));
    // Taken before the mixer becomes the owner, so the figures can still be read afterwards.
    TimedSpeaker& speaker = *timed;
    Engine::Get<AudioMixer>().Connect(std::move(timed));

    PrepareSounds();
    AddSoundOnWake(SceneObject::Create("lobby"), Sound::LobbyMusic);
    Step();
    // Counted from the making of the wrapper, so it covers connecting, PrepareSounds and the first
    // step together.
    const double firstFrame = speaker.Seconds();
    // The sounds are made in real time on another thread, so the loop sleeps about one frame
    // between steps. The limit of 10 seconds ends it if the music never starts.
    while (!speaker.heardAt.contains("LobbyMusic") && speaker.Seconds() < 10) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        Step();
    }
    std::cout << fmt::format("first frame after {:.1f} ms, music heard after {:.0f} ms, longest call {:.1f} ms\n",
                             firstFrame * 1000, speaker.heardAt["LobbyMusic"] * 1000, speaker.longestCall * 1000);
    EXPECT_LT(firstFrame, 0.1);
    ASSERT_TRUE(speaker.heardAt.contains("LobbyMusic"));
    EXPECT_LT(speaker.heardAt["LobbyMusic"], 5);
    EXPECT_LT(speaker.longestCall, 0.01) << "a step waited on the sound device";
}

} // namespace
