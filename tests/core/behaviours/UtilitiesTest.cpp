/*
 * Runs the connection check against a real socket on the loopback and records which of its two
 * callbacks fired. Each case with a server binds it first, passes its address to the check, and
 * steps the engine until the routine ends. The server thread handles one connection and is joined
 * when its object leaves scope, so a check has to connect before then.
 */
#include "core/behaviours/Utilities.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// Answers one request on a port of the loopback with the status line given, then closes.
class OneAnswer {
public:
    explicit OneAnswer(std::string statusLine) {
        // The listener is bound here rather than in the thread, so Url already has its port when
        // the constructor returns and an early client waits in the backlog.
        listener = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system choose a free port, which getsockname reads back below.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("found no port on the loopback");
        port = ntohs(address.sin_port);
        server = std::thread([this, statusLine = std::move(statusLine)] {
            const int client = accept(listener, nullptr, nullptr);
            char request[1024];
            (void)recv(client, request, sizeof request, 0);
            const std::string answer = statusLine + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            (void)send(client, answer.data(), answer.size(), 0);
            close(client);
        });
    }
    ~OneAnswer() {
        // The thread may still be waiting in accept on the listener, so it is joined before that
        // socket is closed.
        server.join();
        close(listener);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port); }

private:
    int listener = -1;
    int port = 0;
    std::thread server;
};

class CheckConnection : public EngineTest {
protected:
    struct Probe : Component {};

    // The steps run on the wall clock too, to give the network its time.
    std::string Check(const std::string& url) {
        std::string outcome;
        Probe& probe = SceneObject::Create("Probe").Add<Probe>();
        const RoutineHandle check = probe.Start(Utilities::CheckConnection(url, {&probe, [&] { outcome = "success"; }},
                                                                           {&probe, [&] { outcome = "failed"; }}));
        // Gives up after 2000 rounds of at least 1 ms each. A check still running then leaves the
        // outcome empty, which matches neither expected word.
        for (int i = 0; i < 2000 && check.IsRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        EXPECT_TRUE(Logged("Finished trying to load"));
        return outcome;
    }
};

TEST_F(CheckConnection, AnAnswerIsASuccessAndAnErrorOrNoServerAFailure) {
    {
        const OneAnswer server("HTTP/1.1 200 OK");
        EXPECT_EQ(Check(server.Url()), "success");
    }
    {
        const OneAnswer server("HTTP/1.1 503 Service Unavailable");
        EXPECT_EQ(Check(server.Url()), "failed");
        EXPECT_TRUE(Logged("No Internet Connection"));
    }
    EXPECT_EQ(Check("http://127.0.0.1:1/"), "failed");
    // Only web pages are fetched, whatever the address asks for.
    EXPECT_EQ(Check("file:///etc/hostname"), "failed");
    EXPECT_TRUE(Logged("No Internet Connection"));
}

} // namespace
