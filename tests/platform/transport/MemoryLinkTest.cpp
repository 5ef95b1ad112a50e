/*
 * Tests the in-memory network that joins transports without sockets, under loss, delay, jitter and
 * duplication. Time moves only through Advance, and what has arrived is collected by Poll, so a
 * test sends, advances and then polls. The fixture connects a host and a guest over a perfect
 * network, and the tests then set worse conditions. Reliable sending must hide those conditions,
 * while unreliable sending must show them.
 */
#include "platform/transport/MemoryLink.h"

#include <gtest/gtest.h>

namespace {

// Takes what Poll returns and keeps only the messages; events of other kinds from the same poll
// are lost, so a test that needs those polls for itself.
std::vector<TransportEvents::Received> Received(Transport& link) {
    std::vector<TransportEvents::Received> received;
    for (TransportEvent& event : link.Poll())
        if (auto* message = std::get_if<TransportEvents::Received>(&event))
            received.push_back(std::move(*message));
    return received;
}

} // namespace

class MemoryLinks : public testing::Test {
protected:
    // The room is hosted before the guest joins it. The last two polls throw away the events of
    // connecting, so that tests see only their own.
    void SetUp() override {
        host = network.MakeLink();
        guest = network.MakeLink();
        host->Host("Room", {});
        guest->Join("Room");
        network.Advance(1);
        host->Poll();
        guest->Poll();
    }

    MemoryNetwork network{3};
    std::unique_ptr<Transport> host, guest;
};

TEST_F(MemoryLinks, ReliableMessagesArriveOnceEachAndInOrderWhateverIsLost) {
    network.conditions = {.loss = 0.5, .delay = 0.2, .jitter = 0.1, .duplication = 0.5};
    // The 200 numbers fit in a uint8_t, so each message carries its own place in the order.
    for (uint8_t number = 0; number < 200; ++number)
        guest->Send(hostPeer, std::vector<uint8_t>{number}, Delivery::Reliable);
    std::vector<uint8_t> arrived;
    // 600 steps of a sixtieth are 10 seconds, which leaves time to send lost messages again.
    for (int step = 0; step < 600; ++step) {
        network.Advance(1.0 / 60);
        for (const auto& message : Received(*host)) {
            // The guest is peer 1 to the host, which is also the number that the host sends to in
            // the tests below.
            EXPECT_EQ(message.from, 1u);
            arrived.push_back(message.message[0]);
        }
    }
    ASSERT_EQ(arrived.size(), 200u);
    for (size_t at = 0; at < arrived.size(); ++at)
        EXPECT_EQ(arrived[at], at);
}

TEST_F(MemoryLinks, UnreliableMessagesMayBeLostDoubledAndReordered) {
    network.conditions = {.loss = 0.3, .delay = 0.1, .jitter = 0.2, .duplication = 0.3};
    // Messages leave 5 milliseconds apart while the jitter is 0.2 seconds, so a later one can
    // easily overtake an earlier one.
    for (uint8_t number = 0; number < 200; ++number) {
        host->Send(1, std::vector<uint8_t>{number}, Delivery::Unreliable);
        network.Advance(0.005);
    }
    // Longer than delay and jitter together, 0.3 seconds, so even the last message has had time to
    // land.
    network.Advance(1);
    std::vector<uint8_t> arrived;
    for (const auto& message : Received(*guest))
        arrived.push_back(message.message[0]);
    std::set<uint8_t> distinct(arrived.begin(), arrived.end());
    // Fewer distinct numbers than were sent shows loss, and more arrivals than distinct numbers
    // shows doubling.
    EXPECT_LT(distinct.size(), 190u);
    EXPECT_GT(arrived.size(), distinct.size());
    EXPECT_FALSE(std::ranges::is_sorted(arrived));
}

TEST_F(MemoryLinks, RoomsAreListedWithTheirHostAndTakenNamesFail) {
    auto other = network.MakeLink();
    network.Advance(0.1);
    std::vector<RoomListing> rooms;
    for (TransportEvent& event : other->Poll())
        if (auto* list = std::get_if<TransportEvents::RoomList>(&event))
            rooms = list->rooms;
    ASSERT_EQ(rooms.size(), 1u);
    // The host counts as a connection, so with one guest there are two.
    EXPECT_EQ(rooms[0].connections, 2);
    other->Host("Room", {});
    network.Advance(0.1);
    bool failed = false;
    // A taken name is reported by an event after time has passed, not by the call to Host.
    for (TransportEvent& event : other->Poll())
        failed = failed || std::holds_alternative<TransportEvents::Failed>(event);
    EXPECT_TRUE(failed);
}

TEST_F(MemoryLinks, ClosingDeliversWhatWasSentAndThenLeaves) {
    network.conditions = {.loss = 0.5, .delay = 0.2};
    host->Send(1, std::vector<uint8_t>{7}, Delivery::Reliable);
    // Closed straight after sending, with half of the traffic lost, so the link must go on
    // delivering after Close until the message is through.
    host->Close();
    network.Advance(5);
    std::vector<TransportEvent> events = guest->Poll();
    // Room lists may arrive at any point and would upset the count, so only the events about the
    // peer are kept.
    std::erase_if(events,
                  [](const TransportEvent& event) { return std::holds_alternative<TransportEvents::RoomList>(event); });
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<TransportEvents::Received>(events[0]));
    EXPECT_TRUE(std::holds_alternative<TransportEvents::PeerLeft>(events[1]));
}
