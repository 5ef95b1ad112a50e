#include "content/sounds/Sounds.h"

#include "support/EngineTest.h"

#include <cmath>

namespace {

constexpr auto allSounds = static_cast<int>(Sound::ApproachMusic) + 1;

bool IsMusic(Sound sound) {
    return sound >= Sound::LobbyMusic;
}

float Peak(const std::vector<float>& values) {
    float peak = 0;
    for (float value : values)
        peak = std::max(peak, std::abs(value));
    return peak;
}

// The largest jump from one sample to the next inside the sound.
float LargestStep(const std::vector<float>& values) {
    float largest = 0;
    for (size_t i = 1; i < values.size(); ++i)
        largest = std::max(largest, std::abs(values[i] - values[i - 1]));
    return largest;
}

class EachSound : public testing::TestWithParam<int> {};

TEST_P(EachSound, IsHeardWithoutClippingForItsWholeLength) {
    const auto sound = static_cast<Sound>(GetParam());
    const AudioClip& clip = ClipOf(sound);
    const AudioSamples samples = clip.Make();

    ASSERT_EQ(samples.channels, 1) << clip.Name();
    EXPECT_NEAR(static_cast<double>(samples.values.size()), clip.Duration() * audioSampleRate, 1) << clip.Name();
    EXPECT_TRUE(std::ranges::all_of(samples.values, [](float value) { return std::isfinite(value); })) << clip.Name();
    const float peak = Peak(samples.values);
    EXPECT_LT(peak, std::pow(10.0f, -2.0f / 20)) << clip.Name() << " comes within 2 dB of clipping";
    EXPECT_GT(peak, 0.1f) << clip.Name() << " is all but silent";

    if (IsMusic(sound)) {
        // Going round from the last sample to the first must be no rougher than the music itself.
        const float seam = std::abs(samples.values.front() - samples.values.back());
        EXPECT_LE(seam, LargestStep(samples.values)) << clip.Name();
    } else {
        EXPECT_LT(std::abs(samples.values.back()), 1e-3f) << clip.Name() << " ends in a click";
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, EachSound, testing::Range(0, allSounds), [](const testing::TestParamInfo<int>& info) {
    return ClipOf(static_cast<Sound>(info.param)).Name();
});

TEST(Sounds, AreTheSameEveryTimeTheyAreMade) {
    for (Sound sound : {Sound::Splash, Sound::LobbyMusic})
        EXPECT_EQ(ClipOf(sound).Make().values, ClipOf(sound).Make().values) << ClipOf(sound).Name();
}

TEST(Sounds, ApproachMusicCanBeFadedInOverBoatMusic) {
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

} // namespace
