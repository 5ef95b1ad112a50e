/*
 * Packs values into bytes without gaps and reads them back in the same order. Everything goes
 * through the two Bits methods, so nothing needs to begin on a whole byte unless Align is called.
 * The stream holds no types or names: the reader must ask for the same widths in the same order,
 * and align where the writer did.
 */
#include "platform/replication/BitStream.h"

#include "platform/base/Strings.h"

#include <bit>
#include <cstring>
#include <utility>

// `count` is at most 32, and higher bits of the value are dropped. Writing 5 in three bits and
// then 1 in one bit gives the byte 13.
void BitWriter::Bits(uint32_t value, int count) {
    for (int bit = 0; bit < count; ++bit, ++bitCount) {
        if (bitCount % 8 == 0)
            bytes.push_back(0);
        if (value >> bit & 1)
            bytes.back() |= static_cast<uint8_t>(1 << (bitCount % 8));
    }
}

void BitWriter::Float(float value) {
    UInt32(std::bit_cast<uint32_t>(value));
}

void BitWriter::VarUInt(uint32_t value) {
    // Runs at least once, so zero still takes a group. 300 goes out as 44, a set bit, 2 and a
    // clear bit.
    do {
        Bits(value & 0x7F, 7);
        value >>= 7;
        Bool(value != 0);
    } while (value != 0);
}

bool BitWriter::String(std::string_view text) {
    if (text.size() > 0xFFFF)
        return false;
    UInt8(static_cast<uint8_t>(text.size() & 0xFF));
    UInt8(static_cast<uint8_t>(text.size() >> 8));
    for (const char letter : text)
        UInt8(static_cast<uint8_t>(letter));
    return true;
}

void BitWriter::Bytes(std::span<const uint8_t> data) {
    for (const uint8_t byte : data)
        UInt8(byte);
}

void BitWriter::Align() {
    // The bytes already exist, padded with zeros, so only the count moves: 11 bits become 16.
    bitCount = static_cast<int>(bytes.size()) * 8;
}

std::vector<uint8_t> BitWriter::Take() {
    bitCount = 0;
    return std::exchange(bytes, {});
}

uint32_t BitReader::Bits(int count) {
    // Checked before any bit is taken, so a failing read leaves the position where it was.
    if (failed || position + static_cast<size_t>(count) > bytes.size() * 8) {
        failed = true;
        return 0;
    }
    uint32_t value = 0;
    for (int bit = 0; bit < count; ++bit, ++position)
        if (bytes[position / 8] >> (position % 8) & 1)
            value |= 1u << bit;
    return value;
}

float BitReader::Float() {
    return std::bit_cast<float>(UInt32());
}

uint32_t BitReader::VarUInt() {
    uint32_t value = 0;
    for (int group = 0; group < 5; ++group) {
        const uint32_t bits = Bits(7);
        // The fifth group has room for the top four bits alone.
        if (group == 4 && bits > 0xF)
            break;
        value |= bits << (7 * group);
        if (!Bool())
            return failed ? 0 : value;
    }
    failed = true;
    return 0;
}

std::string BitReader::String() {
    const size_t count = UInt8() | static_cast<size_t>(UInt8()) << 8;
    // Checked before the string is made, so a false count cannot claim memory for text that is not
    // there.
    if (count * 8 > BitsLeft()) {
        failed = true;
        return {};
    }
    std::string text(count, '\0');
    for (char& letter : text)
        letter = static_cast<char>(UInt8());
    if (!IsValidUtf8(text)) {
        failed = true;
        return {};
    }
    return text;
}

std::vector<uint8_t> BitReader::Bytes(size_t count) {
    if (count * 8 > BitsLeft()) {
        failed = true;
        return {};
    }
    std::vector<uint8_t> read(count);
    for (uint8_t& byte : read)
        byte = UInt8();
    return read;
}

uint32_t BitReader::Index(int bitWidth, uint32_t limit) {
    const uint32_t value = Bits(bitWidth);
    // Three bits can hold 0 to 7; with a limit of 6, the values 6 and 7 fail.
    if (value >= limit)
        failed = true;
    return failed ? 0 : value;
}

void BitReader::Align() {
    position = std::min((position + 7) / 8 * 8, bytes.size() * 8);
}
