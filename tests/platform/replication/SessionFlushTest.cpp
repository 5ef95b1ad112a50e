#include "Room.h"
#include "platform/replication/Wire.h"

using namespace ReplicationTests;

namespace {

// The link, and a record of what the session asked of it.
class RecordedLink final : public Transport {
public:
    RecordedLink(std::unique_ptr<Transport> link, std::vector<std::string>& calls)
        : link(std::move(link)), calls(calls) {}

    void Host(const std::string& roomName, std::span<const uint8_t> roomToken) override {
        link->Host(roomName, roomToken);
    }
    void UpdateRoom(std::span<const uint8_t> roomToken) override { link->UpdateRoom(roomToken); }
    void Join(const std::string& roomName) override { link->Join(roomName); }
    size_t MaxMessageSize() const override { return link->MaxMessageSize(); }
    void Send(PeerId to, std::span<const uint8_t> message, Delivery delivery) override {
        calls.emplace_back("send");
        link->Send(to, message, delivery);
    }
    void Drop(PeerId peer) override { link->Drop(peer); }
    void Close() override { link->Close(); }
    void Flush() override { calls.emplace_back("flush"); }
    std::vector<TransportEvent> Poll() override {
        calls.emplace_back("poll");
        return link->Poll();
    }

private:
    std::unique_ptr<Transport> link;
    std::vector<std::string>& calls;
};

// What a step writes leaves in that step: the last that a host and a guest ask of their transports is to send it.
TEST_F(Room, EachStepEndsWithWhatItWroteSent) {
    std::vector<std::vector<std::string>> calls(2);
    makeTransport = [&, made = size_t{0}]() mutable {
        return std::make_unique<RecordedLink>(network.MakeLink(), calls.at(made++));
    };
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // The guest steers the boat, so that it too has commands to send in every step.
    Host().Instantiate(boatTemplate).AssignControl(*Host().Clients().front());
    ASSERT_TRUE(RunUntil([&] { return !Guest(0).Entities().empty() && Guest(0).Entities().front()->HasControl(); }));
    for (auto& peer : calls)
        peer.clear();
    Step();
    for (const auto& peer : calls) {
        ASSERT_THAT(peer, testing::Contains("send"));
        EXPECT_EQ(peer.back(), "flush");
    }
}

// A guest that steers one boat and watches another takes the other's transform 20 times a second, nothing of the one
// that it predicts itself, and the host's result of its commands each tick.
TEST_F(Room, AGuestTakesSnapshotsAtTheirRateAndResultsEachTick) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& own = Host().Instantiate(boatTemplate);
    own.AssignControl(*Host().Clients().front());
    NetEntity& other = Host().Instantiate(boatTemplate);
    ASSERT_TRUE(RunUntil([&] {
        const NetEntity* copy = Guest(0).FindEntity(own.NetId());
        return copy && copy->HasControl() && Guest(0).FindEntity(other.NetId());
    }));
    CopyOn(Guest(0), own).Object().Get<Boat>().steering = {1, 0, 0};
    Step(3);
    const Traffic before = Guest(0).ReceivedTraffic();
    for (int step = 0; step < 60; ++step) {
        other.Object().SetPosition({static_cast<float>(step) * 0.5f, 0, 20});
        Step();
    }
    const Traffic& after = Guest(0).ReceivedTraffic();
    const auto items = [&](Item item) {
        return static_cast<double>(after.items[static_cast<size_t>(item)] - before.items[static_cast<size_t>(item)]);
    };
    const auto bytes = [&](Item item) {
        return static_cast<double>(after.bytes[static_cast<size_t>(item)] - before.bytes[static_cast<size_t>(item)]);
    };
    EXPECT_NEAR(items(Item::Snapshot), 20, 1);
    EXPECT_NEAR(items(Item::Result), 60, 1);
    // Its header and one boat: the one that it steers would take 8 bytes more.
    EXPECT_LE(bytes(Item::Snapshot) / items(Item::Snapshot), 20);
}

} // namespace
