#pragma once

#include "platform/relay/RelayAddress.h"

#include <enet/enet.h>

#include <stdexcept>

// The network layer under the relay and its clients. Only the relay's sources include it.

struct RelayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Readies the library once for the process; safe from any thread.
void EnsureEnet();
// Throws RelayError for a host name that does not resolve.
ENetAddress ToEnetAddress(const RelayAddress& address);
// The library's own limits are for much larger packets than ours: a peer could make it hold 32 MB of each.
void LimitEnetHost(ENetHost& host, size_t maxMessageSize);
// A peer that says nothing for ten seconds is gone.
void LimitEnetPeer(ENetPeer& peer);
