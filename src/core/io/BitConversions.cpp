/*
 * Packs flags into bytes, writes bytes as Base64 text, and reverses both, with no state between
 * calls. Packing does not record how many flags there were, so unpacking 9 packed flags gives 16,
 * the last 7 of them false. Decoding throws on a wrong length or character and returns no partial
 * result.
 */
#include "core/io/BitConversions.h"

#include <stdexcept>

namespace BitConversions {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SixBitsOf(char symbol) {
    const size_t at = alphabet.find(symbol);
    if (at == std::string_view::npos)
        throw std::invalid_argument("the text is not Base64: it has a character outside the alphabet");
    return static_cast<int>(at);
}

} // namespace

std::vector<uint8_t> BitListToByteList(const std::vector<bool>& values) {
    // Rounds up, so 9 flags take 2 bytes. The bytes start at 0, which is why only the true flags
    // need writing.
    std::vector<uint8_t> bytes((values.size() + 7) / 8);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i])
            bytes[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    return bytes;
}

std::vector<bool> ByteListToBitList(const std::vector<uint8_t>& bytes) {
    std::vector<bool> values;
    values.reserve(bytes.size() * 8);
    for (const uint8_t byte : bytes)
        for (int bit = 0; bit < 8; ++bit)
            values.push_back((byte >> bit & 1) != 0);
    return values;
}

std::string ByteListToBase64(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (count > 1)
            group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (count > 2)
            group |= bytes[i + 2];
        // A group of count bytes gives count + 1 symbols and then padding: the single byte 0x4D
        // becomes "TQ==".
        for (size_t symbol = 0; symbol < 4; ++symbol)
            text += symbol <= count ? alphabet[group >> (18 - 6 * symbol) & 63] : '=';
    }
    return text;
}

std::vector<uint8_t> Base64ToByteList(std::string_view text) {
    if (text.size() % 4 != 0)
        throw std::invalid_argument("the text is not Base64: its length is not a multiple of four");
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < text.size(); i += 4) {
        const std::string_view group = text.substr(i, 4);
        const bool isLast = i + 4 == text.size();
        // Padding is recognised only at the end of the last group; an "=" elsewhere reaches
        // SixBitsOf and throws.
        const size_t padding = isLast && group.ends_with("==") ? 2 : isLast && group.ends_with('=') ? 1 : 0;
        uint32_t bits = 0;
        for (size_t symbol = 0; symbol < 4; ++symbol)
            bits = bits << 6 | (symbol < 4 - padding ? static_cast<uint32_t>(SixBitsOf(group[symbol])) : 0);
        // Padded places were shifted in as 0 and give no byte of their own: "TQ==" makes bits
        // 0x4D0000, of which only 0x4D is kept.
        for (size_t byte = 0; byte < 3 - padding; ++byte)
            bytes.push_back(static_cast<uint8_t>(bits >> (16 - 8 * byte)));
    }
    return bytes;
}

} // namespace BitConversions
