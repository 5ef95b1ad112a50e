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
// For tests: loses this share of the datagrams that arrive at `host`, chosen at random from the seed, as a poor
// network would; the connections make up for it where they must. The host's own thread may service it.
void LoseIncomingDatagrams(ENetHost& host, double share, uint32_t seed);
// Before the host is destroyed, so that another at its address starts with no losses.
void ForgetLosses(ENetHost& host);
