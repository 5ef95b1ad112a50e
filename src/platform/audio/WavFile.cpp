/*
 * Writes the WAV header field by field, with the sizes worked out beforehand from the sample
 * count, then the samples as 16-bit integers. Stream failures are looked at once, after the last
 * byte, so a file that failed half-way may be left behind.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

// RIFF is little-endian whatever the machine.
template <typename Number>
void Put(std::ofstream& out, Number value) {
    // Lowest byte first: 0x1234 goes out as 0x34, then 0x12.
    for (size_t byte = 0; byte < sizeof(Number); ++byte)
        out.put(static_cast<char>((static_cast<uint64_t>(value) >> (8 * byte)) & 0xFF));
}

} // namespace

void WriteWav(const std::filesystem::path& path, const AudioSamples& samples) {
    if (samples.channels < 1)
        throw std::runtime_error("a sound needs at least one channel");
    constexpr uint16_t bytesPerSample = 2;
    const auto channels = static_cast<uint16_t>(samples.channels);
    const auto dataBytes = static_cast<uint32_t>(samples.values.size() * bytesPerSample);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // What follows this field: 36 bytes of header, then the samples, so two mono samples give 40.
    Put<uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 16);
    Put<uint16_t>(out, 1); // Integer PCM.
    Put<uint16_t>(out, channels);
    Put<uint32_t>(out, audioSampleRate);
    Put<uint32_t>(out, audioSampleRate * channels * bytesPerSample);
    Put<uint16_t>(out, static_cast<uint16_t>(channels * bytesPerSample));
    Put<uint16_t>(out, 8 * bytesPerSample);
    out.write("data", 4);
    Put<uint32_t>(out, dataBytes);
    for (const float value : samples.values)
        Put<uint16_t>(out,
                      static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767))));
    // Without the flush, a write that fails late would go unseen by the check below.
    out.flush();
    if (!out)
        throw std::runtime_error("could not write " + path.string());
}
