#include "Room.h"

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

} // namespace
