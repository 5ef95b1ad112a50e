#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <functional>
#include <string_view>

// A small synthesiser for the game's sounds, at audioSampleRate. Every random choice comes from a SoundNoise with a
// seed of its own, so a sound is the same on every machine and never touches the game's random.

// Samples that sounds are mixed into: one channel for effects, which may come from a direction, or two for music.
// A looping track has no end: what rings past it comes in again at the start, so the loop has no seam.
class Track {
public:
    Track(double seconds, bool loops, int channels = 1);

    // In frames, which hold one sample of each channel.
    int64_t Length() const { return frames; }
    double Seconds() const;
    bool Loops() const { return loops; }

    // Adds to the frame at `frame`, which wraps on a loop and falls away past the end otherwise. `pan` runs from -1
    // on the left to 1 on the right, at the same loudness throughout; a track of one channel ignores it.
    void Add(int64_t frame, float value, float pan = 0);

    // Scales the whole track to `loudness` in LUFS (see LoudnessOf: 0.4 s blocks for a loop, 0.1 s for a short
    // sound), but never so far that a sample comes above `ceilingDecibels`. Fades the last few milliseconds of a sound
    // that does not loop, so that it cannot end in a click.
    AudioSamples Finish(float loudness, float ceilingDecibels = -2.5f);

    std::vector<float> values; // With two channels, left and right take turns.
    const int channels;

private:
    int64_t frames;
    bool loops;
};

// xorshift: fast, and the same everywhere.
class SoundNoise {
public:
    explicit SoundNoise(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    float Next(); // From -1 to 1.
    float Between(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

private:
    uint64_t state;
};

// Attack, decay, sustain and release, in seconds; the release follows the end of the note.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f; // Of the peak, from 0 to 1.
    float release = 0.08f;

    float At(double time, double heldFor) const;
    double Length(double heldFor) const { return heldFor + release; }
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Filters that run sample by sample. Cut-offs are in hertz.
class OnePole {
public:
    float Lowpass(float input, float cutoff);
    float Highpass(float input, float cutoff);

private:
    float state = 0;
};

class Biquad {
public:
    enum class Kind { Lowpass, Bandpass, Highpass };
    float Run(float input, Kind kind, float cutoff, float resonance);

private:
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// One note of an oscillator.
struct Tone {
    Wave wave = Wave::Sine;
    float from = 440, to = 0; // Hertz, gliding evenly in pitch over the held time. 0 holds `from`.
    float seconds = 0.2f;     // Held; the envelope's release comes after.
    Envelope envelope;
    float gain = 0.5f;
    float vibratoRate = 0, vibratoDepth = 0;      // Hertz and semitones.
    float modulatorRatio = 0, modulatorDepth = 0; // Frequency modulation, for bells and steel drums.
    float lowpass = 0;                            // Hertz; 0 leaves it bright.
    float lowpassTo = 0;                          // Where the cut-off has moved by the end, if it moves.
    float resonance = 0.7f;
    float pan = 0;
};
void Play(Track& track, double at, const Tone& tone, SoundNoise& noise);

// A plucked string: ukulele, guitar, harp.
void Pluck(Track& track, double at, float hertz, double seconds, float gain, SoundNoise& noise, float brightness = 0.5f,
           float pan = 0);

// Filtered noise: splashes, waves, drums and shakers.
struct Burst {
    double seconds = 0.3;
    Envelope envelope{0.005f, 0.1f, 0.4f, 0.15f};
    float gain = 0.5f;
    Biquad::Kind kind = Biquad::Kind::Lowpass;
    float cutoff = 2000, cutoffTo = 0; // 0 holds the cut-off.
    float resonance = 0.7f;
    float pan = 0;
};
void Play(Track& track, double at, const Burst& burst, SoundNoise& noise);

// A vowel sung on a gliding pitch, for the swimmers' yelps. Formants are in hertz.
struct Vowel {
    float pitchFrom = 300, pitchTo = 300;
    float formantsFrom[3] = {730, 1090, 2440};
    float formantsTo[3] = {730, 1090, 2440};
    double seconds = 0.4;
    Envelope envelope{0.02f, 0.1f, 0.8f, 0.08f};
    float gain = 0.5f;
    float pan = 0;
};
void Play(Track& track, double at, const Vowel& vowel, SoundNoise& noise);

double Hertz(int midiNote);

// Reads steps such as "C4 . E4+G4 - -": a note or a chord joined by "+" plays, "." rests and "-" holds what came
// before for another step. `play` gets each note with its start and held length in seconds.
void Sequence(std::string_view steps, double at, double stepSeconds,
              const std::function<void(double start, int midiNote, double seconds)>& play);
