/*
 * Runs a relay server from the command line until a signal stops it. The options are read as text
 * and checked before the server is made, so a bad value ends the program with 2, while an
 * exception from the server ends it with 1. After that a single loop serves the network and
 * answers requests for traffic figures.
 */
#include "platform/base/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/base/ServerConsole.h"
#include "platform/base/Strings.h"
#include "platform/relay/RelayServer.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <random>

namespace {

// SIGUSR1 asks for the payload bytes that each guest has been sent so far, to measure what a match costs.
std::atomic<bool> isTrafficAsked = false;

// A signal handler may do very little, so it only raises the flag; the loop in main does the
// logging.
void AskForTraffic(int) {
    isTrafficAsked = true;
}

} // namespace

int main(int argumentCount, char** arguments) {
    std::string listen = "127.0.0.1", port = "7777", dropPercent = "0";
    CommandLine options("mordax-relay: the relay that the players of a private room meet on. SIGUSR1 logs the "
                        "payload bytes that each guest has been sent.");
    options.Option("--listen", listen, "The address to listen on (default: 127.0.0.1, this machine alone)");
    options.Option("--port", port, "The UDP port to listen on (default: 7777)");
    options.Option("--test-drop-percent", dropPercent,
                   "For tests: drops this share of the packets that arrive, at random, as a poor network would "
                   "(default: 0, none)");
    if (const std::optional<int> exitCode = options.Parse(argumentCount, arguments))
        return *exitCode;

    const std::optional<uint16_t> portNumber = ParsePort(port);
    if (!portNumber) {
        std::fprintf(stderr, "mordax-relay: --port: expected a number from 0 to 65535\n");
        return 2;
    }
    const std::optional<float> drop = ParseFloat(dropPercent);
    // The range is tested in the positive and then negated so that NaN, which fails both
    // comparisons, is refused as well.
    if (!drop || !(*drop >= 0 && *drop <= 100)) {
        std::fprintf(stderr, "mordax-relay: --test-drop-percent: expected a number from 0 to 100\n");
        return 2;
    }

    // Rooms opening and peers being dropped are worth seeing on a server.
    const ServerConsole console;
    try {
        RelayServer server({.host = listen, .port = *portNumber});
        if (*drop > 0) {
            server.LoseIncoming(*drop / 100, std::random_device{}());
            LogInfo("Relay: dropping {}% of the packets that arrive, for a test", *drop);
        }
        const std::atomic<bool>& stopping = StopOnSignals();
        std::signal(SIGUSR1, &AskForTraffic);
        // The port is asked of the server, not taken from the option: 0 is accepted, and by socket
        // convention leaves the choice to the system.
        LogInfo("Relay: listening on {}:{}", listen, server.Port());
        while (!stopping.load(std::memory_order_relaxed)) {
            server.Serve(std::chrono::milliseconds(20));
            // Reads and clears the flag in one step, so a signal that arrives during the report is
            // kept for the next turn.
            if (isTrafficAsked.exchange(false))
                for (const RelayCore::GuestTraffic& guest : server.Core().TrafficToGuests())
                    LogInfo("Relay: traffic: room {} guest {} was sent {} bytes", guest.room, guest.guest, guest.bytes);
        }
        LogInfo("Relay: stopped");
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mordax-relay: %s\n", failure.what());
        return 1;
    }
}
