#pragma once

#include "platform/transport/Transport.h"

#include <functional>
#include <memory>

// Links between peers of one process, for tests: what is sent may be lost, delayed, doubled or reordered, on a clock
// that the test moves on. Rooms and room lists work as on the relay, so several sessions can meet in one process.
//
//     MemoryNetwork network;
//     network.conditions = {.loss = 0.3, .delay = 0.25, .jitter = 0.05, .duplication = 0.1};
//     host.makeTransport = [&] { return network.MakeLink(); };
//     ...
//     network.Advance(1.0 / 60); // Each step.
//
// Reliable messages are never lost or doubled: a lost one is sent again, later, and holds back those behind it, as a
// reliable link would.
class MemoryNetwork {
public:
    struct Conditions {
        double loss = 0;        // Chance that one sending is lost, 0 to 1.
        double delay = 0;       // Seconds on the way.
        double jitter = 0;      // Up to this many seconds more, at random, so unreliable messages overtake each other.
        double duplication = 0; // Chance that an unreliable message arrives twice.
        double resendAfter = 0.1;
        size_t maxMessageSize = 4096;
    };

    explicit MemoryNetwork(uint64_t seed = 1);
    ~MemoryNetwork();
    MemoryNetwork(const MemoryNetwork&) = delete;
    MemoryNetwork& operator=(const MemoryNetwork&) = delete;

    Conditions conditions;
    // Where time comes from; by default the network's own, which only Advance moves.
    std::function<double()> clock;

    std::unique_ptr<Transport> MakeLink();
    void Advance(double seconds);
    double Now() const;

    struct State;

private:
    std::shared_ptr<State> state;
};
