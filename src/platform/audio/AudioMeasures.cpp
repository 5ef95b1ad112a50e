/*
 * Turns samples into figures for peak, loudness and the smoothness of a loop's join. The measures
 * read through Channel, which either wraps frame numbers round the loop or gives silence outside
 * the sound, so they can ask for frames beyond either end. The peak search resamples between
 * frames, loudness filters the sound and gates blocks of its power, and MeasureJoin compares the
 * two sides of a frame in time and, through BandsFrom and Fft, in frequency. Nothing is kept
 * between calls.
 */
#include "platform/audio/AudioMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

constexpr double rate = audioSampleRate;
constexpr double pi = std::numbers::pi;

// Reads one channel as a loop or as a sound with silence on either side.
struct Channel {
    const AudioSamples& samples;
    int channel;
    bool loops;

    int64_t Frames() const { return static_cast<int64_t>(samples.values.size()) / samples.channels; }

    double operator[](int64_t frame) const {
        const int64_t frames = Frames();
        // The remainder of a negative frame is negative or zero, so the length is added before a
        // second remainder: frame -1 of 10 becomes 9. An empty loop falls through to silence.
        if (loops && frames > 0)
            frame = ((frame % frames) + frames) % frames;
        else if (frame < 0 || frame >= frames)
            return 0;
        return samples.values[static_cast<size_t>(frame * samples.channels + channel)];
    }
};

// The two stages of K-weighting, a shelf that lifts what is above about 1.5 kHz by 4 dB and a high pass below about
// 38 Hz, worked out for our sample rate from their analogue forms.
class KWeighting {
public:
    KWeighting() {
        const double shelfK = std::tan(pi * 1681.974450955533 / rate);
        const double shelfQ = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
        // In the order b0, b1, b2, a1, a2, each divided by the stage's a0. The sample history that
        // follows them starts at zero.
        shelf = {(vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - vh) / shelfA0,
                 (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - 1) / shelfA0,
                 (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
        const double passK = std::tan(pi * 38.13547087602444 / rate);
        const double passQ = 0.5003270373238773;
        const double passA0 = 1 + passK / passQ + passK * passK;
        pass = {1, -2, 1, 2 * (passK * passK - 1) / passA0, (1 - passK / passQ + passK * passK) / passA0};
    }

    double Run(double input) { return pass.Run(shelf.Run(input)); }

private:
    // A second-order filter that remembers its last two inputs and outputs. Samples must therefore
    // arrive in order, and each channel needs a KWeighting of its own.
    struct Stage {
        double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

        double Run(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };
    Stage shelf, pass;
};

// Zero has no logarithm, so silence gets -100 outright.
double LoudnessOfPower(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -100;
}

// Transforms in place, without scaling. The size must be a power of two, since both the index
// reversal and the doubling lengths rely on it.
void Fft(std::vector<std::complex<double>>& values) {
    const size_t n = values.size();
    // Moves each value to the index with its bits reversed, with j counting from the top bit down:
    // for n = 8, i = 1, 2, 3 give j = 4, 2, 6. The test i < j keeps a pair from being swapped
    // back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * pi / static_cast<double>(length));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const std::complex<double> even = values[start + k], odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

constexpr int fftFrames = 4096; // 93 ms.
constexpr int octaveBands = 9;  // Centred on 63 Hz to 16 kHz.

// The power of each octave band of the channels' mean over `fftFrames` from `from`, Hann-windowed.
std::array<double, octaveBands> BandsFrom(const AudioSamples& samples, int64_t from) {
    std::vector<std::complex<double>> values(fftFrames);
    for (int i = 0; i < fftFrames; ++i) {
        double sum = 0;
        for (int channel = 0; channel < samples.channels; ++channel)
            sum += Channel{samples, channel, true}[from + i];
        const double window = 0.5 - 0.5 * std::cos(2 * pi * i / (fftFrames - 1));
        values[static_cast<size_t>(i)] = sum / samples.channels * window;
    }
    Fft(values);
    std::array<double, octaveBands> bands{};
    // Bin 0 is the constant offset and is left out; for real input the upper half only mirrors the
    // lower.
    for (int bin = 1; bin < fftFrames / 2; ++bin) {
        const double hertz = bin * rate / fftFrames;
        // Rounds to the nearest centre in octaves: 1000 Hz gives log2(16) = 4, so band 4. The
        // floor matters below the first band: 40 Hz gives about -0.14, which has to become -1 and
        // be skipped, where a plain cast would make it 0.
        const auto band = static_cast<int>(std::floor(std::log2(hertz / 62.5) + 0.5));
        if (band >= 0 && band < octaveBands)
            bands[static_cast<size_t>(band)] += std::norm(values[static_cast<size_t>(bin)]);
    }
    return bands;
}

} // namespace

double DecibelsOf(double level) {
    // 1e-5 is exactly -100 dB, so the scale has no step where it meets its floor.
    return level > 1e-5 ? 20 * std::log10(level) : -100;
}

double TruePeakDecibels(const AudioSamples& samples, bool loops) {
    // A windowed sinc reaching eight samples either side finds a peak between samples to within a fraction of a dB.
    constexpr int64_t reach = 8;
    constexpr size_t taps = 2 * reach, phases = 4;
    std::array<std::array<double, taps>, phases> kernels{};
    for (size_t phase = 0; phase < phases; ++phase) {
        for (size_t tap = 0; tap < taps; ++tap) {
            // The distance in frames from this tap to the wanted point. Tap 7 is the frame itself
            // and tap 8 the next, so phase 2 sees them at 0.5 and -0.5.
            const double t =
                static_cast<double>(phase) / phases - static_cast<double>(static_cast<int64_t>(tap) - reach + 1);
            const double sinc = std::abs(t) < 1e-9 ? 1 : std::sin(pi * t) / (pi * t);
            const double window = 0.5 + 0.5 * std::cos(pi * t / reach);
            kernels[phase][tap] = sinc * window;
        }
    }
    double peak = 0;
    for (int channel = 0; channel < samples.channels; ++channel) {
        // The channel with what comes before and after it, so that the kernels run over plain samples.
        const Channel values{samples, channel, loops};
        const int64_t frames = values.Frames();
        std::vector<double> padded;
        padded.reserve(static_cast<size_t>(frames + 4 * reach));
        for (int64_t frame = -2 * reach; frame < frames + 2 * reach; ++frame)
            padded.push_back(values[frame]);
        // A sound that does not loop also rings into the silence either side of it.
        const auto first = static_cast<size_t>(loops ? 2 * reach : reach), last = padded.size() - first;
        // Index 16 of `padded` is frame 0. The kernels reach 7 back and 8 ahead, so 16 frames of
        // padding keep even the outermost points of a sound that does not loop within the array.
        for (size_t at = first; at < last; ++at) {
            peak = std::max(peak, std::abs(padded[at]));
            const size_t from = at - static_cast<size_t>(reach) + 1;
            for (size_t phase = 1; phase < phases; ++phase) {
                double sum = 0;
                for (size_t tap = 0; tap < taps; ++tap)
                    sum += padded[from + tap] * kernels[phase][tap];
                peak = std::max(peak, std::abs(sum));
            }
        }
    }
    return DecibelsOf(peak);
}

double LoudnessOf(const AudioSamples& samples, bool loops, double blockSeconds) {
    const int64_t frames = Channel{samples, 0, loops}.Frames();
    const auto block = std::max<int64_t>(4, std::llround(blockSeconds * rate));
    if (frames == 0)
        return -100;

    // The weighted power of each frame, all channels together; a loop's filters first run once round to settle.
    std::vector<double> power(static_cast<size_t>(frames));
    for (int channel = 0; channel < samples.channels; ++channel) {
        const Channel values{samples, channel, loops};
        KWeighting weighting;
        if (loops)
            for (int64_t frame = 0; frame < frames; ++frame)
                weighting.Run(values[frame]);
        for (int64_t frame = 0; frame < frames; ++frame) {
            const double weighted = weighting.Run(values[frame]);
            power[static_cast<size_t>(frame)] += weighted * weighted;
        }
    }
    // sums[k] is the power of all frames before k, so a span costs one subtraction however long it
    // is.
    std::vector<double> sums(static_cast<size_t>(frames) + 1);
    for (size_t frame = 0; frame < power.size(); ++frame)
        sums[frame + 1] = sums[frame] + power[frame];
    // Sums from a frame within the sound, going round on a loop and through silence past the end otherwise.
    const auto sumOver = [&](int64_t from, int64_t to) {
        if (!loops)
            return sums[static_cast<size_t>(std::min(to, frames))] - sums[static_cast<size_t>(from)];
        double sum = 0;
        // Takes whole rounds first. With 10 frames, 8 to 31 makes two rounds and leaves `to` at
        // 11, and the last line then adds frames 8, 9 and 0: 23 in all.
        for (; to - from >= frames; to -= frames)
            sum += sums.back();
        if (to <= frames)
            return sum + sums[static_cast<size_t>(to)] - sums[static_cast<size_t>(from)];
        return sum + sums.back() - sums[static_cast<size_t>(from)] + sums[static_cast<size_t>(to - frames)];
    };

    const int64_t hop = std::max<int64_t>(1, block / 4);
    // A sound shorter than a block gets a single one, still divided by the full block length: a
    // steady 0.1 s in a block of 0.4 s reads about 6 dB lower.
    const int64_t lastStart = loops ? frames - 1 : std::max<int64_t>(0, frames - block);
    std::vector<double> blocks;
    for (int64_t start = 0; start <= lastStart; start += hop)
        blocks.push_back(sumOver(start, start + block) / static_cast<double>(block));

    // Averages powers, not decibels, and gives 0 when no block passes.
    const auto gatedMean = [&](double threshold) {
        double sum = 0;
        int count = 0;
        for (double meanSquare : blocks)
            if (LoudnessOfPower(meanSquare) > threshold) {
                sum += meanSquare;
                ++count;
            }
        return count ? sum / count : 0.0;
    };
    // The first pass sets the gate for the second: a mean of -20 puts it at -30. For total silence
    // it lands at -110, which lets the blocks at -100 through, and the result is -100.
    const double relativeGate = LoudnessOfPower(gatedMean(-70)) - 10;
    return LoudnessOfPower(gatedMean(relativeGate));
}

JoinMeasure MeasureJoin(const AudioSamples& samples, int64_t frame) {
    constexpr int64_t nearby = audioSampleRate / 200;     // 5 ms.
    constexpr int64_t levelFrames = audioSampleRate / 20; // 50 ms.
    JoinMeasure measure;
    double before = 0, after = 0;
    for (int channel = 0; channel < samples.channels; ++channel) {
        const Channel x{samples, channel, true};
        const auto step = [&](int64_t at) { return std::abs(x[at] - x[at - 1]); };
        const auto bend = [&](int64_t at) { return std::abs(x[at + 1] - 2 * x[at] + x[at - 1]); };
        // Only one step crosses the join, but two bends do, at `frame` and `frame - 1`, since each
        // spans three samples. The loop below leaves out the same ones, so that the nearby figures
        // show what the sound does without the join.
        measure.valueStep = std::max(measure.valueStep, step(frame));
        measure.slopeStep = std::max({measure.slopeStep, bend(frame), bend(frame - 1)});
        for (int64_t offset = -nearby; offset <= nearby; ++offset) {
            if (offset != 0)
                measure.nearbyValueStep = std::max(measure.nearbyValueStep, step(frame + offset));
            if (offset != 0 && offset != -1)
                measure.nearbySlopeStep = std::max(measure.nearbySlopeStep, bend(frame + offset));
        }
        for (int64_t i = 0; i < levelFrames; ++i) {
            before += x[frame - 1 - i] * x[frame - 1 - i];
            after += x[frame + i] * x[frame + i];
        }
    }
    // A pause is a pause, however deep: below -60 dB nothing more is heard over the rest of a game.
    const auto levelOf = [&](double sum) {
        // So -90 against -70 is no jump, and -20 against silence is one of 40.
        return std::max(DecibelsOf(std::sqrt(sum / static_cast<double>(levelFrames * samples.channels))), -60.0);
    };
    measure.levelJump = std::abs(levelOf(before) - levelOf(after));

    const auto bandsBefore = BandsFrom(samples, frame - fftFrames), bandsAfter = BandsFrom(samples, frame);
    // Bands more than 60 dB below the strongest on either side differ by nothing worth hearing.
    const auto level = [](double power) { return 10 * std::log10(power + 1e-30); };
    // The tiny addend puts an empty band at -300, where `strongest` starts too, so two silent
    // sides differ by 0. The transform's lack of scaling drops out, as only differences count.
    double strongest = -300;
    for (size_t band = 0; band < octaveBands; ++band)
        strongest = std::max({strongest, level(bandsBefore[band]), level(bandsAfter[band])});
    double squares = 0;
    for (size_t band = 0; band < octaveBands; ++band) {
        const double difference =
            std::max(level(bandsBefore[band]), strongest - 60) - std::max(level(bandsAfter[band]), strongest - 60);
        squares += difference * difference;
    }
    measure.spectrumJump = std::sqrt(squares / octaveBands);
    return measure;
}
