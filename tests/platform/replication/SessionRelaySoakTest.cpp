#include "Soak.h"
#include "platform/relay/RelayServer.h"
#include "platform/relay/RelayTransport.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace ReplicationTests;

namespace {

// The same session as on the in-memory link, with every peer on a transport of its own to a relay on loopback that
// serves on its own thread, as the game's does. A tenth of what arrives from the relay is lost at random, and the
// relay's connections make up for it as they would on a poor network. (The in-memory soak takes the 30% loss; here
// the connections' own resending backs off under it for longer than a bounded test can wait on a loaded machine.)
class RelaySoak : public Soak {
protected:
    RelaySoak() : relay(RelayAddress{.port = 0}) {
        serving = std::thread([this] { relay.Run(stopping); });
        makeTransport = [this] {
            auto transport = std::make_unique<RelayTransport>(RelayAddress{.port = relay.Port()}, "5b7c9d1e-soak-test");
            transport->LoseIncoming(0.1, ++seed);
            return transport;
        };
        // The relay's connections keep real time, and the session's clock is the steps': they run no faster than the
        // game's, so that what the wire takes to make up for its losses is what the session would wait in a game.
        Engine::On(Phase::Flush).Add([this] {
            stepped += std::chrono::microseconds(1'000'000 / 60);
            std::this_thread::sleep_until(started + stepped);
        });
    }
    ~RelaySoak() override {
        peers.clear();
        engine.reset();
        stopping = true;
        serving.join();
    }

    RelayServer relay;
    std::atomic<bool> stopping = false;
    std::thread serving;
    uint32_t seed = 0;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration stepped{};
};

TEST_F(RelaySoak, SevenGuestsThroughALossyRelayEndWithTheHostsStateAndEveryEventOnceInOrder) {
    ASSERT_NO_FATAL_FAILURE(PlaySevenGuests());
}

} // namespace
