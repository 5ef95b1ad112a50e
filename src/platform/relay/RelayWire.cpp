/*
 * Writes and reads the relay's packet fields, low byte first. The writer appends to a vector its
 * caller owns; the reader moves a view forward over bytes it does not own, so those must outlive
 * it. Reads go through Take, whose failure flag sticks.
 */
#include "platform/relay/RelayWire.h"

#include "platform/base/Strings.h"

void WireWriter::U16(uint16_t value) {
    bytes.push_back(uint8_t(value));
    bytes.push_back(uint8_t(value >> 8));
}

void WireWriter::U32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(uint8_t(value >> shift));
}

void WireWriter::ShortText(std::string_view text) {
    // The count is cut to one byte: 255 is the longest text that fits, and 256 would be written as
    // 0, so callers shorten first.
    U8(uint8_t(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void WireWriter::Bytes(std::span<const uint8_t> data) {
    U16(uint16_t(data.size()));
    Raw(data);
}

// A short read consumes nothing but marks the reader as failed for good.
bool WireReader::Take(size_t count, std::span<const uint8_t>& taken) {
    if (!isGood || rest.size() < count)
        return isGood = false;
    taken = rest.first(count);
    rest = rest.subspan(count);
    return true;
}

bool WireReader::U8(uint8_t& value) {
    std::span<const uint8_t> taken;
    if (!Take(1, taken))
        return false;
    value = taken[0];
    return true;
}

bool WireReader::U16(uint16_t& value) {
    std::span<const uint8_t> taken;
    if (!Take(2, taken))
        return false;
    // Bytes 34 12 give 0x1234.
    value = uint16_t(taken[0] | taken[1] << 8);
    return true;
}

bool WireReader::U32(uint32_t& value) {
    std::span<const uint8_t> taken;
    if (!Take(4, taken))
        return false;
    // Widened before shifting, so a top byte of 0x80 or more does not run into an int's sign bit.
    value = uint32_t(taken[0]) | uint32_t(taken[1]) << 8 | uint32_t(taken[2]) << 16 | uint32_t(taken[3]) << 24;
    return true;
}

bool WireReader::ShortText(std::string& text, size_t maxBytes) {
    uint8_t count = 0;
    std::span<const uint8_t> taken;
    if (!U8(count) || count == 0 || count > maxBytes || !Take(count, taken))
        return isGood = false;
    text.assign(taken.begin(), taken.end());
    return isGood = IsValidUtf8(text);
}

// Unlike ShortText, accepts a count of 0 and gives empty data.
bool WireReader::Bytes(std::vector<uint8_t>& data, size_t maxBytes) {
    uint16_t count = 0;
    std::span<const uint8_t> taken;
    if (!U16(count) || count > maxBytes || !Take(count, taken))
        return isGood = false;
    data.assign(taken.begin(), taken.end());
    return true;
}

// Empties the reader, so IsComplete holds afterwards if no read failed.
std::span<const uint8_t> WireReader::Rest() {
    const std::span<const uint8_t> taken = isGood ? rest : std::span<const uint8_t>();
    rest = {};
    return taken;
}
