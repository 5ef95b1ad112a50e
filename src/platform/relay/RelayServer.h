#pragma once

#include "platform/relay/RelayAddress.h"
#include "platform/relay/RelayCore.h"

#include <atomic>
#include <chrono>
#include <memory>

// The relay on the network: RelayCore behind a UDP port. All its calls belong to one thread, Run's; only the stop
// flag that Run watches may be set from elsewhere, a signal handler included.
class RelayServer {
public:
    // Listens at once. Throws RelayError if the address is taken or is not one of this machine's.
    explicit RelayServer(const RelayAddress& address, RelayLimits limits = {});
    // Tells every peer that the relay is closing, and gives that a moment to go out.
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    uint16_t Port() const;
    // Serves until `stop` is set, and then says goodbye to every peer.
    void Run(const std::atomic<bool>& stop);
    // Serves what arrives within `wait`, and a little more if it keeps coming.
    void Serve(std::chrono::milliseconds wait);

    const RelayCore& Core() const;

    // For tests: loses this share of the datagrams that arrive, chosen at random from the seed, as a poor network
    // would. Whatever a peer sent reliably is sent again by its connection; the rest is gone. Call it before Run.
    void LoseIncoming(double share, uint32_t seed);

private:
    struct Edge;
    std::unique_ptr<Edge> edge;
};
