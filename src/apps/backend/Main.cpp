/*
 * Runs the players' backend as a program of its own: the command line fills the settings, the
 * service is built over the data file, and a server answers on a second thread while the main
 * thread waits for the signal to stop. Parsing has to come first, since the service and the server
 * take their values from it. A requested stop exits with 0, an exception caught here with 1 and an
 * unusable port with 2.
 */
#include "content/backend/GameBackend.h"
#include "content/backend/ProductCatalogue.h"
#include "platform/backend/BackendServer.h"
#include "platform/base/CommandLine.h"
#include "platform/base/Log.h"
#include "platform/base/ServerConsole.h"
#include "platform/base/Strings.h"

#include <cstdio>
#include <thread>

int main(int argumentCount, char** arguments) {
    std::string listen = "127.0.0.1", port = "8443", data = "mordax-backend.db", certificate, key;
    CommandLine options("mordax-backend: the accounts, progress and leaderboards of Mordax's players.");
    options.Option("--listen", listen, "The address to listen on (default: 127.0.0.1; any other needs TLS)");
    options.Option("--port", port, "The TCP port to listen on (default: 8443)");
    options.Option("--data", data, "The SQLite file that holds the players (default: mordax-backend.db)");
    options.Option("--cert", certificate, "A PEM certificate: with --key, the backend speaks HTTPS");
    options.Option("--key", key, "The PEM private key of --cert");
    GameBackendOptions gameOptions;
    options.Flag("--let-players-write-others", gameOptions.writesAnyPlayersData,
                 "Let WritePlayerUserData write into any player's user data, as the developer data tool needs "
                 "(off by default; for a test backend only)");
    // A value here ends the program before the data file or the port is touched.
    if (const std::optional<int> exitCode = options.Parse(argumentCount, arguments))
        return *exitCode;

    const std::optional<uint16_t> portNumber = ParsePort(port);
    if (!portNumber) {
        std::fprintf(stderr, "mordax-backend: --port: expected a number from 0 to 65535\n");
        return 2;
    }

    const ServerConsole console;
    try {
        BackendService service(GameBackendTitle(LoadProductCatalogue(), {}, gameOptions), data);
        // Declared after the service that it is given, so it is destroyed first.
        BackendServer server(service,
                             {.address = listen, .port = *portNumber, .certificate = certificate, .privateKey = key});
        const std::atomic<bool>& stopping = StopOnSignals();
        std::thread serving([&] { server.Run(); });
        LogInfo("Backend: listening on {} port {}{}", listen, server.Port(), certificate.empty() ? "" : " with TLS");
        if (gameOptions.writesAnyPlayersData)
            LogWarning("Backend: any player may write into any other player's user data");
        // Looked at ten times a second, so a stop is noticed within about 0.1 s.
        while (!stopping)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.Stop();
        // The thread holds the server by reference and has to end before the server goes out of
        // scope.
        serving.join();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mordax-backend: %s\n", error.what());
        return 1;
    }
    return 0;
}
