/*
 * Converts type keys between their 16 bytes and their text of 32 hex digits. FromHex takes either
 * letter case and ToHex writes lower case, so text with capitals does not come back unchanged.
 */
#include "platform/replication/NetIds.h"

#include <fmt/format.h>

#include <stdexcept>

TypeKey TypeKey::FromHex(std::string_view hex) {
    const auto digit = [&](char letter) {
        if (letter >= '0' && letter <= '9')
            return letter - '0';
        if (letter >= 'a' && letter <= 'f')
            return letter - 'a' + 10;
        if (letter >= 'A' && letter <= 'F')
            return letter - 'A' + 10;
        throw std::invalid_argument(fmt::format("a type key is 32 hex digits, not \"{}\"", hex));
    };
    if (hex.size() != 32)
        throw std::invalid_argument(fmt::format("a type key is 32 hex digits, not \"{}\"", hex));
    TypeKey key;
    // The first digit of each pair is the high half: "95" gives 9 << 4 | 5 = 149.
    for (size_t at = 0; at < 16; ++at)
        key.bytes[at] = static_cast<uint8_t>(digit(hex[2 * at]) << 4 | digit(hex[2 * at + 1]));
    return key;
}

std::string TypeKey::ToHex() const {
    std::string hex;
    for (const uint8_t byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}
