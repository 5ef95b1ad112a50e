#include "platform/base/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/base/ServerConsole.h"
#include "platform/base/Strings.h"
#include "platform/relay/RelayServer.h"

#include <cstdio>

int main(int argumentCount, char** arguments) {
    std::string listen = "127.0.0.1", port = "7777";
    CommandLine options("mordax-relay: the relay that the players of a private room meet on.");
    options.Option("--listen", listen, "The address to listen on (default: 127.0.0.1, this machine alone)");
    options.Option("--port", port, "The UDP port to listen on (default: 7777)");
    if (const std::optional<int> exitCode = options.Parse(argumentCount, arguments))
        return *exitCode;

    const std::optional<uint16_t> portNumber = ParsePort(port);
    if (!portNumber) {
        std::fprintf(stderr, "mordax-relay: --port: expected a number from 0 to 65535\n");
        return 2;
    }

    // Rooms opening and peers being dropped are worth seeing on a server.
    const ServerConsole console;
    try {
        RelayServer server({.host = listen, .port = *portNumber});
        const std::atomic<bool>& stopping = StopOnSignals();
        LogInfo("Relay: listening on {}:{}", listen, server.Port());
        server.Run(stopping);
        LogInfo("Relay: stopped");
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mordax-relay: %s\n", failure.what());
        return 1;
    }
}
