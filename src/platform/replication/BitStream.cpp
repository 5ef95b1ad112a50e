#include "platform/replication/BitStream.h"

#include <bit>
#include <cstring>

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
    bitCount = static_cast<int>(bytes.size()) * 8;
}

std::vector<uint8_t> BitWriter::Take() {
    bitCount = 0;
    return std::exchange(bytes, {});
}

uint32_t BitReader::Bits(int count) {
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

std::string BitReader::String() {
    const size_t count = UInt8() | static_cast<size_t>(UInt8()) << 8;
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
    if (value >= limit)
        failed = true;
    return failed ? 0 : value;
}

void BitReader::Align() {
    position = std::min((position + 7) / 8 * 8, bytes.size() * 8);
}

bool IsValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at]);
        int follow = 0;
        uint32_t point = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            follow = 1, point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            follow = 2, point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            follow = 3, point = lead & 0x07;
        } else {
            return false;
        }
        if (at + static_cast<size_t>(follow) >= text.size())
            return false;
        for (int next = 1; next <= follow; ++next) {
            const auto byte = static_cast<uint8_t>(text[at + static_cast<size_t>(next)]);
            if ((byte & 0xC0) != 0x80)
                return false;
            point = point << 6 | (byte & 0x3F);
        }
        // Overlong forms, surrogates and points past the last one are not UTF-8.
        constexpr uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (point < least[follow] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        at += static_cast<size_t>(follow) + 1;
    }
    return true;
}
