#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The relay's packets are little-endian fields with counted texts and byte strings. The reader trusts nothing: every
// read checks what is left, and one failed read fails all that follow, so a caller tests once at the end.

class WireWriter {
public:
    explicit WireWriter(std::vector<uint8_t>& bytes) : bytes(bytes) {}

    void U8(uint8_t value) { bytes.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    // A count of one byte, then the bytes. The caller keeps to the limits.
    void ShortText(std::string_view text);
    // A count of two bytes, then the bytes.
    void Bytes(std::span<const uint8_t> data);
    void Raw(std::span<const uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }

private:
    std::vector<uint8_t>& bytes;
};

class WireReader {
public:
    explicit WireReader(std::span<const uint8_t> bytes) : rest(bytes) {}

    bool U8(uint8_t& value);
    bool U16(uint16_t& value);
    bool U32(uint32_t& value);
    // Fails for an empty text, one longer than `maxBytes`, or one that is not UTF-8.
    bool ShortText(std::string& text, size_t maxBytes);
    bool Bytes(std::vector<uint8_t>& data, size_t maxBytes);
    // Everything that is left.
    std::span<const uint8_t> Rest();

    // Whether every read so far held and nothing is left over.
    bool IsComplete() const { return isGood && rest.empty(); }
    bool IsGood() const { return isGood; }

private:
    bool Take(size_t count, std::span<const uint8_t>& taken);

    std::span<const uint8_t> rest;
    bool isGood = true;
};
