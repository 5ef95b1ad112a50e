/*
 * Turns descriptions of notes into samples. Each Play overload, and Pluck, computes one note
 * sample by sample from an oscillator, noise or a simulated string, shapes it, and mixes it in
 * through Track::Add. Sequence reads a melody from text and calls back for each note, and
 * Track::Finish ends the work by scaling the mix and giving up its buffer. Oscillator phases and
 * filters belong to a single note, while the Track and the SoundNoise are shared by all the notes
 * of a sound.
 */
#include "content/sounds/Synth.h"

#include "platform/audio/AudioMeasures.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr double rate = audioSampleRate;
constexpr float twoPi = 2 * std::numbers::pi_v<float>;

// Rounds off the corners of a stepped wave, so that high notes do not alias into a hiss.
float PolyBlep(double phase, double step) {
    // Step is the phase covered in one sample, so only the samples next to the wrap are corrected:
    // up to +1 just before it and -1 just after. A saw that would leap from 1 to -1 thus passes
    // through 0.
    if (phase < step) {
        const double t = phase / step;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}

float WaveAt(Wave wave, double phase, double step, SoundNoise& noise) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(twoPi * static_cast<float>(phase));
    case Wave::Triangle:
        // Starts at -1, crosses 0 at a quarter of the cycle and peaks at 1 halfway.
        return static_cast<float>(1 - 4 * std::abs(phase - 0.5));
    case Wave::Square:
        // A square jumps twice per cycle, up at 0 and down at 0.5, so the second correction is
        // shifted by half a cycle and subtracted.
        return (phase < 0.5 ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5, 1.0), step);
    case Wave::Saw:
        return static_cast<float>(2 * phase - 1) - PolyBlep(phase, step);
    case Wave::Noise:
        return noise.Next();
    }
    return 0;
}

int64_t SampleOf(double seconds) {
    return std::llround(seconds * rate);
}

// Moves by equal ratios, as the ear hears pitch: halfway from 150 to 45 is about 82, not 97.5. A
// target of 0 or less means no glide, and from must be above 0 whenever to is.
float Glide(float from, float to, double progress) {
    return to <= 0 ? from : from * std::pow(to / from, static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

} // namespace

Track::Track(double seconds, bool loops, int channels) : channels(channels), frames(SampleOf(seconds)), loops(loops) {
    values.resize(static_cast<size_t>(frames * channels));
}

// The length after rounding to whole frames, which can differ slightly from the seconds asked for.
// MakeClip gives this one to the clip.
double Track::Seconds() const {
    return static_cast<double>(frames) / rate;
}

// On a loop, frames past the end wrap to the start; otherwise they are dropped, as negative ones
// are in both cases. Stereo frames are interleaved, so frame 3 fills indices 6 and 7.
void Track::Add(int64_t frame, float value, float pan) {
    if (loops && frames > 0)
        frame %= frames;
    if (frame < 0 || frame >= frames)
        return;
    const auto at = static_cast<size_t>(frame * channels);
    if (channels == 1) {
        values[at] += value;
        return;
    }
    // Pan -1 to 1 becomes an angle from 0 to 90 degrees. The centre gives each side about 0.71, so
    // the power stays equal wherever a note is placed.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    values[at] += value * std::cos(angle);
    values[at + 1] += value * std::sin(angle);
}

// Call it once, after the last note, because it moves the samples out of the track.
AudioSamples Track::Finish(float loudness, float ceilingDecibels) {
    if (!loops) {
        // The last 10 ms fade to exactly 0, so that a sound cut short does not click. A loop is
        // left alone, as a fade would make its seam heard.
        const int64_t fade = std::min<int64_t>(SampleOf(0.01), frames);
        for (int64_t i = 0; i < fade; ++i)
            for (int channel = 0; channel < channels; ++channel)
                values[static_cast<size_t>((frames - 1 - i) * channels + channel)] *=
                    static_cast<float>(i) / static_cast<float>(fade);
    }
    AudioSamples samples{std::move(values), channels};
    float peak = 0;
    for (float value : samples.values)
        peak = std::max(peak, std::abs(value));
    const double measured = LoudnessOf(samples, loops, loops ? 0.4 : 0.1);
    // A silent track is left as it is, since its peak of 0 would be divided by below.
    if (peak > 0) {
        // Decibels become a factor: from -14 to -20 is 6 dB down, about 0.5. The smaller factor
        // wins, so a sound with sharp peaks may end up quieter than asked but does not pass the
        // ceiling.
        const double toLoudness = std::pow(10.0, (loudness - measured) / 20);
        const double toCeiling = std::pow(10.0, -std::abs(ceilingDecibels) / 20) / peak;
        const auto scale = static_cast<float>(std::min(toLoudness, toCeiling));
        for (float& value : samples.values)
            value *= scale;
    }
    return samples;
}

// A state of 0 would stay 0 forever, which is why MakeClip counts its seeds from 1. The top 24
// bits, which a float holds exactly, are scaled to run from -1 up to just below 1.
float SoundNoise::Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const uint64_t mixed = state * 0x2545F4914F6CDD1Dull;
    return static_cast<float>(mixed >> 40) / static_cast<float>(1 << 23) - 1;
}

// Rises to 1, decays to sustain, and falls along a squared curve once heldFor is over: halfway
// through the release a quarter of the level is left. A note let go during its attack fades from
// the level it had reached. An attack or decay of 0 is skipped, not divided by.
float Envelope::At(double time, double heldFor) const {
    const auto level = [&](double t) -> double {
        if (t < attack)
            return t / attack;
        if (t < attack + decay)
            return 1 - (1 - sustain) * (t - attack) / decay;
        return sustain;
    };
    if (time < 0)
        return 0;
    if (time < heldFor)
        return static_cast<float>(level(time));
    const double released = (time - heldFor) / std::max(release, 1e-4f);
    return released >= 1 ? 0 : static_cast<float>(level(heldFor) * (1 - released) * (1 - released));
}

float OnePole::Lowpass(float input, float cutoff) {
    const float k = 1 - std::exp(-twoPi * cutoff / static_cast<float>(rate));
    state += k * (input - state);
    return state;
}

// Advances the same state as Lowpass, so use one OnePole for one signal and call one of the two
// once per sample.
float OnePole::Highpass(float input, float cutoff) {
    return input - Lowpass(input, cutoff);
}

float Biquad::Run(float input, Kind kind, float cutoff, float resonance) {
    // Keeps the cutoff below half the sample rate, beyond which the formulas no longer hold. The
    // coefficients are worked out anew for each sample, so callers can sweep the cutoff.
    const float w = twoPi * std::clamp(cutoff, 20.0f, static_cast<float>(rate) * 0.45f) / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2 * std::max(resonance, 0.1f));
    const float cosine = std::cos(w);
    float b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
    case Kind::Lowpass:
        b1 = 1 - cosine;
        b0 = b2 = b1 / 2;
        break;
    case Kind::Highpass:
        b1 = -(1 + cosine);
        b0 = b2 = -b1 / 2;
        break;
    case Kind::Bandpass:
        b0 = alpha;
        b2 = -alpha;
        break;
    }
    const float a0 = 1 + alpha, a1 = -2 * cosine, a2 = 1 - alpha;
    const float output = (b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    // The older value has to be saved before the newer one overwrites it.
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = output;
    return output;
}

void Play(Track& track, double at, const Tone& tone, SoundNoise& noise) {
    const int64_t start = SampleOf(at);
    const int64_t length = SampleOf(tone.envelope.Length(tone.seconds));
    double phase = 0, modulatorPhase = 0;
    Biquad filter;
    for (int64_t i = 0; i < length; ++i) {
        const double time = static_cast<double>(i) / rate;
        // Reaches 1 when the hold ends, so pitch and filter glides are complete before the
        // release.
        const double progress = time / std::max(static_cast<double>(tone.seconds), 1e-4);
        double hertz = Glide(tone.from, tone.to, progress);
        if (tone.vibratoDepth > 0)
            hertz *= std::pow(2.0, tone.vibratoDepth / 12 * std::sin(twoPi * tone.vibratoRate * time));
        // The modulator bends the frequency, and its depth follows the envelope, so the strike is
        // bright and the tail mellows. At depth 0.15 a 440 Hz note swings between 374 and 506 at
        // most.
        if (tone.modulatorRatio > 0) {
            const float envelope = tone.envelope.At(time, tone.seconds);
            hertz *= 1 + tone.modulatorDepth * envelope * std::sin(twoPi * static_cast<float>(modulatorPhase));
            modulatorPhase = std::fmod(modulatorPhase + hertz / rate * tone.modulatorRatio, 1.0);
        }
        // A depth above 1 could turn the frequency negative; the phase must still move forward and
        // stay within 0 to 1 for PolyBlep.
        const double step = std::abs(hertz) / rate;
        float sample = WaveAt(tone.wave, phase, step, noise);
        // Adds up step by step instead of being computed from the time, so the wave stays unbroken
        // while the pitch moves.
        phase = std::fmod(phase + step, 1.0);
        if (tone.lowpass > 0)
            sample = filter.Run(sample, Biquad::Kind::Lowpass, Glide(tone.lowpass, tone.lowpassTo, progress),
                                tone.resonance);
        track.Add(start + i, sample * tone.gain * tone.envelope.At(time, tone.seconds), tone.pan);
    }
}

void Pluck(Track& track, double at, float hertz, double seconds, float gain, SoundNoise& noise, float brightness,
           float pan) {
    // The string is one cycle long in whole samples, so high notes are tuned more coarsely than
    // low ones. At least 2 samples give each one a neighbour to be averaged with.
    const auto period = static_cast<size_t>(std::max(2.0, rate / hertz));
    std::vector<float> string(period);
    OnePole soften;
    // The pluck itself is a cycle of softened noise: brightness 0.4 puts the cutoff at 4600 Hz.
    for (float& value : string)
        value = soften.Lowpass(noise.Next(), 1000 + 9000 * brightness);
    const int64_t start = SampleOf(at);
    const int64_t length = SampleOf(seconds);
    const int64_t fade = SampleOf(0.03);
    for (int64_t i = 0; i < length; ++i) {
        const size_t here = static_cast<size_t>(i) % period, next = (here + 1) % period;
        const float sample = string[here];
        // Each pass averages neighbours and loses a little, so high overtones die first and the
        // noise settles into a tone.
        string[here] = 0.996f * 0.5f * (string[here] + string[next]);
        // The string may still be ringing when its time is up, so the last 30 ms fade out.
        const float tail = i > length - fade ? static_cast<float>(length - i) / static_cast<float>(fade) : 1;
        track.Add(start + i, sample * gain * tail, pan);
    }
}

void Play(Track& track, double at, const Burst& burst, SoundNoise& noise) {
    const int64_t start = SampleOf(at);
    const int64_t length = SampleOf(burst.envelope.Length(burst.seconds));
    Biquad filter;
    for (int64_t i = 0; i < length; ++i) {
        const double time = static_cast<double>(i) / rate;
        const float cutoff = Glide(burst.cutoff, burst.cutoffTo, time / burst.seconds);
        const float sample = filter.Run(noise.Next(), burst.kind, cutoff, burst.resonance);
        track.Add(start + i, sample * burst.gain * burst.envelope.At(time, burst.seconds), burst.pan);
    }
}

void Play(Track& track, double at, const Vowel& vowel, SoundNoise& noise) {
    const int64_t start = SampleOf(at);
    const int64_t length = SampleOf(vowel.envelope.Length(vowel.seconds));
    // One filter for each formant, as each must remember its own past samples. All three hear the
    // same source and are summed, the upper two at 60%.
    Biquad formants[3];
    double phase = 0;
    for (int64_t i = 0; i < length; ++i) {
        const double time = static_cast<double>(i) / rate;
        const double progress = time / vowel.seconds;
        const double hertz = Glide(vowel.pitchFrom, vowel.pitchTo, progress) *
                             (1 + 0.01 * std::sin(twoPi * 5.5 * time)); // A little wobble keeps it human.
        const double step = hertz / rate;
        // A breathy buzz, like a throat's.
        const float source = WaveAt(Wave::Saw, phase, step, noise) + 0.08f * noise.Next();
        phase = std::fmod(phase + step, 1.0);
        float sample = 0;
        for (int f = 0; f < 3; ++f) {
            const float centre = Glide(vowel.formantsFrom[f], vowel.formantsTo[f], progress);
            sample += formants[f].Run(source, Biquad::Kind::Bandpass, centre, 8) * (f == 0 ? 1.0f : 0.6f);
        }
        track.Add(start + i, sample * vowel.gain * vowel.envelope.At(time, vowel.seconds), vowel.pan);
    }
}

double Hertz(int midiNote) {
    // Note 69 is 440 Hz, and 12 semitones double it, so 81 is 880.
    return 440 * std::pow(2.0, (midiNote - 69) / 12.0);
}

namespace {

// "C4" is 60, "F#3" 54, "Bb2" 46.
int NoteNumber(std::string_view name) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A to G.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("not a note: " + std::string(name));
    int note = semitones[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b')
        note += name[at++] == '#' ? 1 : -1;
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8')
        throw std::invalid_argument("not a note: " + std::string(name));
    // "F#3" is 5 + 1 + 12 * 4 = 54. The octave goes by the letter, so "Cb4" is 59, the same as
    // "B3".
    return note + 12 * (name[at] - '0' + 1);
}

} // namespace

// Tokens are parted by spaces and take one step each: a note, "." for silence, or "-" to hold the
// note before it. Repeated spaces add no step.
void Sequence(std::string_view steps, double at, double stepSeconds,
              const std::function<void(double start, int midiNote, double seconds)>& play) {
    std::vector<std::string_view> tokens;
    for (size_t begin = 0; begin < steps.size();) {
        const size_t end = std::min(steps.find(' ', begin), steps.size());
        if (end > begin)
            tokens.push_back(steps.substr(begin, end - begin));
        begin = end + 1;
    }
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "." || tokens[i] == "-")
            continue;
        // Counts the dashes that follow: "E5 - - ." with steps of 0.3 seconds is held for 0.9.
        size_t held = 1;
        while (i + held < tokens.size() && tokens[i + held] == "-")
            ++held;
        const std::string_view chord = tokens[i];
        // Notes joined by "+" start together and share one length, with a call to play for each.
        for (size_t begin = 0; begin < chord.size();) {
            const size_t end = std::min(chord.find('+', begin), chord.size());
            play(at + static_cast<double>(i) * stepSeconds, NoteNumber(chord.substr(begin, end - begin)),
                 static_cast<double>(held) * stepSeconds);
            begin = end + 1;
        }
    }
}
