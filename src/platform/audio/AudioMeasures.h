#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>

// Measures of made sounds, so that their levels and loops can be judged by numbers rather than by ear. A looping
// sound is measured as it is heard, going round from its end to its start.

// Decibels of a linear level, with silence at -100.
double DecibelsOf(double level);

// The loudest point between samples as well as on them, found by resampling at four times the rate, as a sound
// device does: in decibels below full scale.
double TruePeakDecibels(const AudioSamples& samples, bool loops);

// Loudness in LUFS: K-weighted mean power over blocks of `blockSeconds` that overlap by three quarters, leaving out
// blocks below -70 and then those 10 below the mean of the rest. The usual block is 0.4 s; short effects are fairer
// at 0.1 s, which is about how long the ear takes to hear a sound at its full loudness.
double LoudnessOf(const AudioSamples& samples, bool loops, double blockSeconds = 0.4);

// How smoothly a loop goes on across the join before `frame` (0 is the seam from its last frame to its first), all
// channels taken together.
struct JoinMeasure {
    double valueStep = 0;       // The jump in value across the join...
    double nearbyValueStep = 0; // ...and the largest between other neighbouring samples within 5 ms of it.
    double slopeStep = 0;       // The same for the change of slope.
    double nearbySlopeStep = 0;
    double levelJump = 0;    // Decibels between the RMS levels of the 50 ms before and after, each at -60 or more.
    double spectrumJump = 0; // The RMS of the decibel differences of nine octave bands, 93 ms either side.
};
JoinMeasure MeasureJoin(const AudioSamples& samples, int64_t frame);
