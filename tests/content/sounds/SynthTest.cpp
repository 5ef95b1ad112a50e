/*
 * Checks sound synthesis on the sample values themselves. Tones and noise bursts are played into
 * tracks of a known length, and single samples, peaks and loudness are then compared with bounds
 * that can be worked out by hand. The noise sources take fixed seeds, so a run can be repeated
 * exactly. The note parser is checked through a callback that records what it is told to play.
 */
#include "content/sounds/Synth.h"

#include "platform/audio/AudioMeasures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Synth, ANoteThatRingsOverTheEndOfALoopComesInAgainAtItsStart) {
    Track loop(1, true);
    SoundNoise noise(1);
    // Starts at 0.9 s and lasts 0.3 s in a one second loop, so the part after 1.0 s has to land on
    // the first 0.2 s of the track.
    Play(loop, 0.9, Tone{.from = 220, .seconds = 0.3f, .envelope = {0.01f, 0.1f, 1, 0.05f}, .gain = 0.5f}, noise);

    const auto& values = loop.values;
    const float step =
        2 * std::numbers::pi_v<float> * 220 / audioSampleRate * 0.5f; // The steepest a sine this loud gets.
    EXPECT_LE(std::abs(values.front() - values.back()), step * 1.01f);
    // At 0.1 s the tone has run for 0.2 s, which is 44 whole periods of 220 Hz and so a zero
    // crossing; 50 samples more move off it.
    EXPECT_GT(std::abs(values[audioSampleRate / 10 + 50]), 0.1f) << "the note still sounds after the seam";
    EXPECT_EQ(values[audioSampleRate / 2], 0) << "and has ended before the middle";

    Track effect(1, false);
    Play(effect, 0.9, Tone{.seconds = 0.5f}, noise);
    EXPECT_EQ(effect.values.front(), 0) << "a sound that does not loop lets the rest fall away";
}

TEST(Synth, FinishingBringsASoundToItsLoudnessButNoSampleAboveTheCeiling) {
    const auto finished = [](float loudness, float ceiling) {
        Track track(0.5, false);
        SoundNoise noise(2);
        Play(track, 0, Burst{.gain = 4}, noise);
        return track.Finish(loudness, ceiling);
    };
    const auto peakOf = [](const AudioSamples& samples) {
        float peak = 0;
        for (float value : samples.values)
            peak = std::max(peak, std::abs(value));
        return peak;
    };
    const AudioSamples quiet = finished(-24, -3);
    EXPECT_NEAR(LoudnessOf(quiet, false, 0.1), -24, 0.01);
    // A ceiling of -3 dB would allow a peak near 0.708, so here the loudness sets the level.
    EXPECT_LT(peakOf(quiet), 0.5f);
    EXPECT_EQ(quiet.values.back(), 0) << "it fades out rather than clicking";

    // Both goals cannot be met here, and the ceiling wins: the peak stops at 10^(-6/20) = 0.501
    // and the loudness falls short.
    const AudioSamples loud = finished(0, -6);
    EXPECT_NEAR(peakOf(loud), 0.501f, 0.001f);
    EXPECT_LT(LoudnessOf(loud, false, 0.1), -6);
}

TEST(Synth, PanningKeepsTheLoudnessAndMovesTheSound) {
    Track stereo(0.01, false, 2);
    const float pans[] = {-1, 0, 1};
    for (size_t i = 0; i < 3; ++i)
        stereo.Add(static_cast<int64_t>(i), 1, pans[i]);
    // Channels are interleaved, so frame i holds left at 2i and right at 2i + 1. In the middle the
    // squares add up to 1, which puts about 0.707 in both.
    const auto& v = stereo.values;
    EXPECT_NEAR(v[0], 1, 1e-6f);
    EXPECT_NEAR(v[1], 0, 1e-6f);
    EXPECT_NEAR(v[2] * v[2] + v[3] * v[3], 1, 1e-6f);
    EXPECT_NEAR(v[2], v[3], 1e-6f);
    EXPECT_NEAR(v[4], 0, 1e-6f);
    EXPECT_NEAR(v[5], 1, 1e-6f);
}

TEST(Synth, NoiseDependsOnItsSeedAlone) {
    SoundNoise a(5), b(5), c(6);
    float sum = 0;
    for (int i = 0; i < 1000; ++i) {
        const float value = a.Next();
        EXPECT_EQ(value, b.Next());
        EXPECT_TRUE(value >= -1 && value < 1);
        sum += value - c.Next();
    }
    EXPECT_NE(sum, 0);
}

TEST(Synth, StepsPlayNotesChordsAndHolds) {
    std::vector<std::tuple<double, int, double>> played;
    // Steps last 0.5 s from second 1: C4 at 1, a rest at 1.5, the chord at 2 held over two dashes
    // for 1.5 s, then Bb3 at 3.5.
    Sequence("C4 . E4+G4 - - Bb3", 1, 0.5,
             [&](double start, int note, double seconds) { played.emplace_back(start, note, seconds); });
    const std::vector<std::tuple<double, int, double>> expected = {
        {1, 60, 0.5}, {2, 64, 1.5}, {2, 67, 1.5}, {3.5, 58, 0.5}};
    EXPECT_EQ(played, expected);
    EXPECT_NEAR(Hertz(69), 440, 1e-9);
    EXPECT_NEAR(Hertz(57), 220, 1e-9);

    // An unknown letter, a missing octave, a stray character and a second octave digit must throw,
    // not be skipped.
    for (const char* wrong : {"H4", "C", "C#", "Cx4", "C44"})
        EXPECT_THROW(Sequence(wrong, 0, 1, [](double, int, double) {}), std::invalid_argument) << wrong;
}

} // namespace
