#pragma once

#include "platform/transport/Transport.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

// Reads what the relay sends to a game, into what its transport reports. The relay is trusted no more than anyone
// else: a packet that breaks the rules fails the read, and the transport then ends the connection.
class RelayClientReader {
public:
    enum class Role { None, Host, Guest };

    // The transport asked to host or to join.
    void Asked(Role role) { asked = role; }

    // Appends what the packet means to `events`; false if it makes no sense.
    [[nodiscard]] bool Read(std::span<const uint8_t> packet, Delivery delivery, std::vector<TransportEvent>& events);
    // Reports the room list if it changed since it was last reported. Room changes come in bursts, and one list
    // for each burst is enough.
    void FinishList(std::vector<TransportEvent>& events);

    bool IsWelcomed() const { return isWelcomed; }
    bool IsOpen() const { return isOpen; }
    size_t MaxMessageSize() const { return maxMessageSize; }

private:
    bool ReadListed(std::span<const uint8_t> body);
    bool ReadUnlisted(std::span<const uint8_t> body);

    Role asked = Role::None;
    bool isWelcomed = false;
    bool isListComplete = false;
    bool isListChanged = false;
    bool isOpen = false;
    size_t maxMessageSize = 0;
    std::map<std::string, RoomListing> rooms; // By name.
    std::optional<std::vector<RoomListing>> reported;
    std::set<PeerId> present; // The peers that this one may hear from.
};
