#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Packs values bit by bit, lowest bit first. Numbers travel as their raw bits, or as a VarUInt where they are mostly
// small: ids, counts, lengths and sequence numbers.
class BitWriter {
public:
    void Bits(uint32_t value, int count);
    void Bool(bool value) { Bits(value ? 1 : 0, 1); }
    void UInt8(uint8_t value) { Bits(value, 8); }
    void UInt16(uint16_t value) { Bits(value, 16); }
    void UInt32(uint32_t value) { Bits(value, 32); }
    void Int32(int32_t value) { Bits(static_cast<uint32_t>(value), 32); }
    void Float(float value);
    // Seven bits at a time, low ones first, each group followed by a bit that says whether another comes: 8 bits
    // below 128, 16 below 16,384, at most 40.
    void VarUInt(uint32_t value);
    // Its byte count in 16 bits, low byte first, then its UTF-8 bytes. Returns false, writing nothing, for a text of
    // 65,536 bytes or more, which could not be read back.
    [[nodiscard]] bool String(std::string_view text);
    void Bytes(std::span<const uint8_t> bytes);
    // Pads to a whole byte.
    void Align();

    int BitCount() const { return bitCount; }
    std::span<const uint8_t> Data() const { return bytes; }
    std::vector<uint8_t> Take();

private:
    std::vector<uint8_t> bytes;
    int bitCount = 0;
};

// Reads what a BitWriter wrote. Every read checks what is left: past the end, a read fails, gives zero and leaves the
// reader failed, so that a whole message can be judged once at its end.
class BitReader {
public:
    explicit BitReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    uint32_t Bits(int count);
    bool Bool() { return Bits(1) != 0; }
    uint8_t UInt8() { return static_cast<uint8_t>(Bits(8)); }
    uint16_t UInt16() { return static_cast<uint16_t>(Bits(16)); }
    uint32_t UInt32() { return Bits(32); }
    int32_t Int32() { return static_cast<int32_t>(Bits(32)); }
    float Float();
    // Fails on more than five groups, or five that hold more than 32 bits.
    uint32_t VarUInt();
    // Fails on a count beyond what is left and on text that is not UTF-8.
    std::string String();
    std::vector<uint8_t> Bytes(size_t count);
    // Fails unless a value is below `limit`.
    uint32_t Index(int bitWidth, uint32_t limit);
    void Align();
    void SkipRest() { position = bytes.size() * 8; }

    void Fail() { failed = true; }
    bool Failed() const { return failed; }
    bool IsAtEnd() const { return position >= bytes.size() * 8; }
    size_t BitsLeft() const { return failed ? 0 : bytes.size() * 8 - position; }

private:
    std::span<const uint8_t> bytes;
    size_t position = 0;
    bool failed = false;
};
