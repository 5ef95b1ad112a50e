#include "platform/audio/AudioMeasures.h"
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace {

// `cycles` whole or not of a sine at `hertz`, on one channel or the same on two.
AudioSamples Sine(double hertz, double seconds, double amplitude, int channels = 1, double phase = 0) {
    AudioSamples samples{{}, channels};
    const auto frames = static_cast<size_t>(seconds * audioSampleRate);
    for (size_t frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            samples.values.push_back(static_cast<float>(
                amplitude *
                std::sin(2 * std::numbers::pi * hertz * static_cast<double>(frame) / audioSampleRate + phase)));
    return samples;
}

TEST(AudioMeasures, LoudnessOfAToneIsTheStandardFigureAndIgnoresSilence) {
    // A full-scale sine near 1 kHz reads -3.01 on one channel, and 3 more on two.
    EXPECT_NEAR(LoudnessOf(Sine(997, 2, 1), false), -3.01, 0.05);
    EXPECT_NEAR(LoudnessOf(Sine(997, 2, 1, 2), true), 0, 0.05);
    EXPECT_NEAR(LoudnessOf(Sine(997, 2, 0.1), false), -23.01, 0.05);

    // However long the silence after a sound, the gates leave it out.
    AudioSamples shortPause = Sine(997, 1, 0.5), longPause = shortPause;
    shortPause.values.resize(shortPause.values.size() * 2);
    longPause.values.resize(longPause.values.size() * 6);
    EXPECT_NEAR(LoudnessOf(shortPause, false), LoudnessOf(longPause, false), 0.01);
    EXPECT_NEAR(LoudnessOf(Sine(997, 0.05, 0.5), false, 0.1), LoudnessOf(Sine(997, 0.1, 0.5), false, 0.1) - 3, 0.3)
        << "a sound shorter than a block is heard as quieter";
    EXPECT_LE(LoudnessOf(AudioSamples{std::vector<float>(1000), 1}, false), -70);
}

TEST(AudioMeasures, TruePeakFindsWhatFallsBetweenSamples) {
    // At a quarter of the rate, shifted by an eighth of a cycle, every sample is at 0.707 of the crests.
    const AudioSamples between = Sine(audioSampleRate / 4.0, 0.1, 0.9, 1, std::numbers::pi / 4);
    EXPECT_NEAR(DecibelsOf(std::abs(between.values[100])), DecibelsOf(0.9 * std::sqrt(0.5)), 0.01);
    EXPECT_NEAR(TruePeakDecibels(between, true), DecibelsOf(0.9), 0.3); // It errs on the loud side, if at all.
    EXPECT_NEAR(TruePeakDecibels(Sine(440, 0.1, 0.5), false), DecibelsOf(0.5), 0.05);
}

TEST(AudioMeasures, AJoinShowsAClickAJumpInLevelAndAChangeOfColour) {
    const JoinMeasure smooth = MeasureJoin(Sine(441, 1, 0.5), 0); // A whole number of cycles.
    EXPECT_LE(smooth.valueStep, smooth.nearbyValueStep);
    EXPECT_LE(smooth.slopeStep, smooth.nearbySlopeStep * 1.001);
    EXPECT_LT(smooth.levelJump, 0.1);
    EXPECT_LT(smooth.spectrumJump, 0.5);

    const JoinMeasure clicks = MeasureJoin(Sine(441, 1.0123, 0.5), 0);
    EXPECT_GT(clicks.valueStep, 3 * clicks.nearbyValueStep);

    AudioSamples halves = Sine(441, 1, 0.5);
    for (size_t i = halves.values.size() / 2; i < halves.values.size(); ++i)
        halves.values[i] *= 0.1f;
    EXPECT_NEAR(MeasureJoin(halves, 0).levelJump, 20, 0.5);

    AudioSamples colours = Sine(441, 1, 0.5);
    const AudioSamples high = Sine(8820, 0.5, 0.5);
    std::ranges::copy(high.values, colours.values.begin() + static_cast<int64_t>(colours.values.size() / 2));
    EXPECT_GT(MeasureJoin(colours, 0).spectrumJump, 10);
    EXPECT_LT(MeasureJoin(colours, audioSampleRate / 4).spectrumJump, 0.5);
}

TEST(WavFile, HoldsTheSamplesAsSixteenBitPcm) {
    const auto path = std::filesystem::path(testing::TempDir()) / "measures.wav";
    WriteWav(path, AudioSamples{{0.5f, -1.0f, 2.0f, 0}, 2});
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(bytes.size(), 44u + 8);
    const auto word = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(word(22), 2); // Channels.
    EXPECT_EQ(word(24) | word(26) << 16, audioSampleRate);
    EXPECT_EQ(word(40), 8);                           // Bytes of samples.
    EXPECT_EQ(static_cast<int16_t>(word(44)), 16384); // Rounded from 16383.5.
    EXPECT_EQ(static_cast<int16_t>(word(46)), -32767);
    EXPECT_EQ(static_cast<int16_t>(word(48)), 32767) << "beyond full scale is held at it";

    EXPECT_THROW(WriteWav(path / "missing" / "x.wav", AudioSamples{{0}, 1}), std::runtime_error);
}

} // namespace
