/*
 * Runs a real relay server on a loopback port, in a thread of its own, and lets game-side
 * transports talk to it over the network. A Player wraps a transport and keeps what it hears;
 * Until polls the players it is given until a condition holds or time runs out, and nearly every
 * check waits that way because answers take time. Meet brings a host and a guest into one room,
 * from where most tests start. The last test needs no relay and checks how addresses and ports are
 * read.
 */
#include "platform/data/DataFile.h"
#include "platform/relay/RelayConnector.h"
#include "platform/relay/RelayServer.h"
#include "platform/relay/RelayTransport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace TransportEvents;
using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;

const std::string application = "5b7c9d1e-2f3a-4b5c-8d6e-7f8091a2b3c4";

// A game's end of the relay, and all that it has heard.
struct Player {
    explicit Player(std::unique_ptr<Transport> transport) : transport(std::move(transport)) {}
    explicit Player(uint16_t port)
        : transport(std::make_unique<RelayTransport>(RelayAddress{.port = port}, application)) {}

    void Poll() {
        // Sends what is waiting before it reads. The transport must still be there: a test that
        // resets it has to leave that player out of later calls to Until.
        transport->Flush();
        for (TransportEvent& event : transport->Poll())
            heard.push_back(std::move(event));
    }

    // Searches from the newest event back through the whole history. The pointer leads into heard
    // and may dangle after the next Poll, so it is asked for anew each time.
    template <class Event>
    const Event* Last() const {
        for (auto at = heard.rbegin(); at != heard.rend(); ++at)
            if (const auto* event = std::get_if<Event>(&*at))
                return event;
        return nullptr;
    }

    std::vector<Received> Messages() const {
        std::vector<Received> messages;
        for (const TransportEvent& event : heard)
            if (const auto* received = std::get_if<Received>(&event))
                messages.push_back(*received);
        return messages;
    }

    std::unique_ptr<Transport> transport;
    std::vector<TransportEvent> heard;
};

// Polls every player until the condition holds, for at most a few seconds.
[[nodiscard]] bool Until(std::initializer_list<Player*> players, const std::function<bool()>& holds) {
    // The condition is tested after a round of polling, so it may rest on events that have just
    // come in. Players who are not listed stand still, neither sending nor hearing.
    for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
        for (Player* player : players)
            player->Poll();
        if (holds())
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// A relay on a free loopback port, served on a thread of its own as the game serves its own.
class RelayLoopbackTest : public testing::Test {
protected:
    // Port 0 lets the system choose a free port, and Port tells which. Members are built in the
    // order declared, so server has to stay above port; the thread starts last, when the rest is
    // ready.
    RelayLoopbackTest() : server(std::in_place, RelayAddress{.port = 0}), port(server->Port()) {
        serving = std::thread([this] { server->Run(stopping); });
    }
    ~RelayLoopbackTest() override { StopRelay(); }

    void StopRelay() {
        // The thread runs inside the server, so it is joined before the server is destroyed. A
        // second call finds nothing to join and does no harm, which lets a test stop the relay
        // ahead of the destructor.
        stopping = true;
        if (serving.joinable())
            serving.join();
        server.reset();
    }

    // A host with its room open, and a guest who found it in the list and joined it.
    void Meet(Player& host, Player& guest, const std::string& room) {
        host.transport->Host(room, Bytes{1, 2});
        ASSERT_TRUE(Until({&host}, [&] { return host.Last<Opened>() != nullptr; }));
        // The guest may first get a list without the room, hence the wait for one that is not
        // empty.
        ASSERT_TRUE(Until({&host, &guest}, [&] {
            const RoomList* list = guest.Last<RoomList>();
            return list != nullptr && !list->rooms.empty();
        }));
        EXPECT_THAT(guest.Last<RoomList>()->rooms, testing::ElementsAre(RoomListing{room, {1, 2}, 1}));
        guest.transport->Join(room);
        ASSERT_TRUE(Until({&host, &guest}, [&] { return guest.Last<Opened>() && host.Last<PeerJoined>(); }));
    }

    std::atomic<bool> stopping = false;
    std::optional<RelayServer> server;
    uint16_t port = 0;
    std::thread serving;
};

TEST_F(RelayLoopbackTest, AHostAndItsGuestTalkBothWays) {
    Player host(port), guest(port);
    Meet(host, guest, "PrivateMatchPrivateClassicRoom4821");
    EXPECT_EQ(host.Last<PeerJoined>()->peer, 1u);

    guest.transport->Send(hostPeer, Bytes{1, 2, 3}, Delivery::Reliable);
    guest.transport->Send(hostPeer, Bytes{4}, Delivery::Unreliable);
    host.transport->Send(1, Bytes{5}, Delivery::Reliable);
    ASSERT_TRUE(Until({&host, &guest}, [&] { return host.Messages().size() == 2 && guest.Messages().size() == 1; }));
    EXPECT_EQ(host.Messages()[0].from, 1u);
    EXPECT_EQ(host.Messages()[0].message, (Bytes{1, 2, 3}));
    EXPECT_EQ(host.Messages()[1].delivery, Delivery::Unreliable);
    EXPECT_EQ(guest.Messages()[0].from, hostPeer);
    EXPECT_EQ(guest.Messages()[0].message, Bytes{5});

    guest.transport->Close();
    // The guest is polled as well, so that its farewell can go out.
    ASSERT_TRUE(Until({&host, &guest}, [&] { return host.Last<PeerLeft>() != nullptr; }));
    EXPECT_EQ(host.Last<PeerLeft>()->peer, 1u);
    EXPECT_EQ(guest.Last<Failed>(), nullptr); // Leaving is no failure.
}

// Reliable messages arrive once and in order through a lossy network; unreliable ones are lost for good.
void ExpectReliableDeliveryThroughLoss(Player& host, Player& guest) {
    constexpr int count = 200;
    // The numbers run to 199 and fit in a byte, so no two reliable messages look the same. The
    // unreliable ones carry a second byte.
    for (int i = 0; i < count; ++i) {
        guest.transport->Send(hostPeer, Bytes{uint8_t(i)}, Delivery::Reliable);
        guest.transport->Send(hostPeer, Bytes{uint8_t(i), 0}, Delivery::Unreliable);
        guest.Poll();
    }
    ASSERT_TRUE(Until({&host, &guest}, [&] {
        return std::ranges::count(host.Messages(), Delivery::Reliable, &Received::delivery) == count;
    }));
    int next = 0;
    int unreliable = 0;
    for (const Received& received : host.Messages()) {
        // The messages are counted off as they come: one delivered twice or out of turn would
        // differ from next.
        if (received.delivery == Delivery::Reliable)
            EXPECT_EQ(received.message, Bytes{uint8_t(next++)});
        else
            ++unreliable;
    }
    EXPECT_LT(unreliable, count); // Some were lost, and nothing made up for them.
}

TEST_F(RelayLoopbackTest, ReliableMessagesArriveOnceAndInOrderThroughALossyNetwork) {
    Player host(port), guest(port);
    Meet(host, guest, "Harbour");
    // Loss begins after the meeting and on both sides, so what the host sends back to the guest is
    // hit too. The cast holds because a Player made from a port has a RelayTransport.
    static_cast<RelayTransport&>(*host.transport).LoseIncoming(0.3, 1);
    static_cast<RelayTransport&>(*guest.transport).LoseIncoming(0.3, 2);
    ExpectReliableDeliveryThroughLoss(host, guest);
}

TEST_F(RelayLoopbackTest, ARelayThatLosesWhatArrivesStillDeliversWhatWasSentReliably) {
    StopRelay();
    // StopRelay has set this, and the new server would take it as an order to stop. The loss is
    // set before the thread starts, and the port is read again because the system chooses a new
    // one.
    stopping = false;
    server.emplace(RelayAddress{.port = 0});
    server->LoseIncoming(0.2, 3);
    port = server->Port();
    serving = std::thread([this] { server->Run(stopping); });

    Player host(port), guest(port);
    Meet(host, guest, "Harbour"); // The greetings and the room list are sent again where they are lost.
    ExpectReliableDeliveryThroughLoss(host, guest);
}

TEST_F(RelayLoopbackTest, RefusalsReachThePeerWithTheirReasonAndSpareTheOthers) {
    Player host(port), guest(port), rival(port), bystander(port);
    Meet(host, guest, "Harbour");
    rival.transport->Host("Harbour", {});
    ASSERT_TRUE(Until({&rival}, [&] { return rival.Last<Failed>() != nullptr; }));
    EXPECT_THAT(rival.Last<Failed>()->reason, testing::HasSubstr("open already"));

    bystander.transport->Join("Harbour");
    ASSERT_TRUE(Until({&host, &bystander}, [&] { return bystander.Last<Opened>() != nullptr; }));

    // An oversized message ends its sender's connection, as the relay would, and the room plays on.
    guest.transport->Send(hostPeer, Bytes(guest.transport->MaxMessageSize() + 1, 0), Delivery::Reliable);
    ASSERT_TRUE(Until({&host, &guest}, [&] { return guest.Last<Failed>() != nullptr; }));
    EXPECT_THAT(guest.Last<Failed>()->reason, testing::HasSubstr("larger"));
    // The host learns of it as of an ordinary departure.
    ASSERT_TRUE(Until({&host}, [&] { return host.Last<PeerLeft>() != nullptr; }));
    EXPECT_EQ(host.Last<PeerLeft>()->peer, 1u);

    bystander.transport->Send(hostPeer, Bytes{9}, Delivery::Reliable);
    ASSERT_TRUE(Until({&host, &bystander}, [&] { return !host.Messages().empty(); }));
    // The bystander joined second, and keeps the number 2 now that guest 1 is gone.
    EXPECT_EQ(host.Messages()[0].from, 2u);
}

TEST_F(RelayLoopbackTest, AHostLeavingEndsTheRoomForItsGuest) {
    Player host(port), guest(port);
    Meet(host, guest, "Harbour");
    host.transport.reset(); // As when the game quits.
    // The host has no transport left to poll, so the guest waits alone.
    ASSERT_TRUE(Until({&guest}, [&] { return guest.Last<PeerLeft>() != nullptr; }));
    EXPECT_EQ(guest.Last<PeerLeft>()->peer, hostPeer);
}

TEST_F(RelayLoopbackTest, StoppingTheRelayTellsEveryPeer) {
    Player host(port);
    host.transport->Host("Harbour", {});
    ASSERT_TRUE(Until({&host}, [&] { return host.Last<Opened>() != nullptr; }));
    // Stopping happens on another thread so that the host is still polled while the relay says
    // goodbye. The thread is joined before the ASSERT, since leaving the test with it unjoined
    // would terminate the program.
    std::thread stopper([this] { StopRelay(); });
    const bool isTold = Until({&host}, [&] { return host.Last<Failed>() != nullptr; });
    stopper.join();
    ASSERT_TRUE(isTold);
    EXPECT_THAT(host.Last<Failed>()->reason, testing::HasSubstr("shutting down"));
}

TEST_F(RelayLoopbackTest, TheFirstGameRunsTheMachinesRelayAndTheNextUsesIt) {
    // A port the system has just handed out; stopping the relay frees it for the connectors.
    const std::string free = std::to_string(port);
    StopRelay();
    auto first = std::make_unique<RelayConnector>("", application, free);
    RelayConnector second("", application, free);
    // The order counts: the first Open starts the relay, and the second finds it there.
    Player host(first->Open()), guest(second.Open());
    EXPECT_TRUE(first->RunsRelay());
    EXPECT_FALSE(second.RunsRelay());
    Meet(host, guest, "Harbour");

    // The relay stops with the game that runs it.
    host.transport.reset();
    first.reset();
    ASSERT_TRUE(Until({&guest}, [&] { return guest.Last<Failed>() != nullptr; }));

    // A configured relay is used as it is, and none is started.
    RelayConnector configured(fmt::format("127.0.0.1:{}", free), application, "7777");
    // Nothing serves this address any more, yet the connector does not start a relay in its place.
    Player lost(configured.Open());
    EXPECT_FALSE(configured.RunsRelay());
}

TEST(RelaySettings, AddressesAreReadOrRefused) {
    struct Case {
        const char* text;
        std::optional<std::string> address;
    };
    // A missing port becomes 7777 and blanks around the text are dropped. Ports run from 1 to
    // 65535 in plain digits, so 0, 65536 and +80 are refused, as are a colon with nothing before
    // or after it and a blank inside the name.
    for (const Case& test : std::initializer_list<Case>{
             {"relay.example", "relay.example:7777"},
             {" 10.0.0.2:9000 ", "10.0.0.2:9000"},
             {"relay.example:0", std::nullopt},
             {"relay.example:65536", std::nullopt},
             {"relay.example:+80", std::nullopt},
             {"relay.example:", std::nullopt},
             {":80", std::nullopt},
             {"two words", std::nullopt},
         }) {
        const std::optional<RelayAddress> address = RelayAddress::Parse(test.text, 7777);
        EXPECT_EQ(address ? std::optional(address->Text()) : std::nullopt, test.address) << test.text;
    }
    // Bad settings throw from the constructor, before Open is called.
    EXPECT_THROW(RelayConnector("relay.example:x", application, "7777"), DataError);
    EXPECT_THROW(RelayConnector("", application, "seventy"), DataError);
    EXPECT_THROW(RelayConnector("", "", "7777"), DataError);
}

} // namespace
