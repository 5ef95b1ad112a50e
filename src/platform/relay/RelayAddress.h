#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where a relay listens.
struct RelayAddress {
    std::string host = "127.0.0.1";
    uint16_t port = 0;

    // "HOST" or "HOST:PORT"; none for an empty host or a port that is not a number from 1 to 65535.
    static std::optional<RelayAddress> Parse(std::string_view text, uint16_t defaultPort);
    std::string Text() const;
};
