/*
 * Turns a relay setting into a host and port, and back; text after the last colon is the port.
 */
#include "platform/relay/RelayAddress.h"

#include "platform/base/Strings.h"

#include <fmt/format.h>

std::optional<RelayAddress> RelayAddress::Parse(std::string_view text, uint16_t defaultPort) {
    text = Trim(text);
    RelayAddress address{.port = defaultPort};
    const size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        const std::optional<int> port = ParseInt(text.substr(colon + 1));
        // Only digits count, so the sign in "+80" is refused whatever ParseInt makes of it.
        if (!port || *port < 1 || *port > 65535 ||
            text.substr(colon + 1).find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        address.port = uint16_t(*port);
        text = text.substr(0, colon);
    }
    // "::1" splits into host ":" and port 1, and is refused here.
    if (text.empty() || text.find_first_of(" \t:") != std::string_view::npos)
        return std::nullopt;
    address.host = std::string(text);
    return address;
}

std::string RelayAddress::Text() const {
    return fmt::format("{}:{}", host, port);
}
