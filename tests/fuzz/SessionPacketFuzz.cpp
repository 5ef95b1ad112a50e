// Feeds a host session and a guest session whatever bytes the fuzzer makes, as if a peer had sent them. A bad message
// must drop its sender and nothing else: no crash, no undefined behaviour, no leak. The guest is first sent what a
// real host sent a guest of its own, so that the fuzzer's states, snapshots and events find an entity to reach.

#include "platform/replication/TestSchema.h"
#include "platform/replication/Wire.h"
#include "platform/scene/Engine.h"
#include "platform/transport/MemoryLink.h"

using namespace ReplicationTests;

namespace {

struct Rig {
    Engine engine;
    MemoryNetwork network;
    Session host, guest;
    std::unique_ptr<Transport> rawGuest, rawHost;

    Rig() {
        network.clock = [] { return Time::RealNow(); };
        AddBoatTemplate();
        for (Session* session : {&host, &guest}) {
            session->log.RemoveAll();
            session->environment.setup = RegisterTestSchema;
            session->makeTransport = [this] { return network.MakeLink(); };
        }
        host.StartHost();
        StepUntil([&] { return host.IsConnected() || Time::StepCount() > 3; });
        host.SetSessionInfo("Room", nullptr);
        engine.Step();
        host.Instantiate(boatTemplate);
        ConnectRawGuest();
        for (int step = 0; step < 10; ++step) {
            engine.Step();
            for (TransportEvent& event : rawGuest->Poll())
                if (auto* received = std::get_if<TransportEvents::Received>(&event))
                    opening.push_back(std::move(*received));
        }
        rawHost = network.MakeLink();
        rawHost->Host("Fuzz", {});
    }

    void StepUntil(const std::function<bool()>& holds) {
        for (int step = 0; step < 30 && !holds(); ++step)
            engine.Step();
    }

    // A raw guest in the host's room, past the handshake.
    void ConnectRawGuest() {
        rawGuest = network.MakeLink();
        rawGuest->Join("Room");
        BitWriter hello;
        hello.UInt16(protocolVersion), hello.UInt16(60), hello.UInt32(0), hello.UInt32(0), hello.UInt8(0);
        std::vector<uint8_t> message;
        AppendItem(message, Item::Hello, hello.Data());
        rawGuest->Send(hostPeer, message, Delivery::Reliable);
        StepUntil([&] { return !host.Clients().empty(); });
    }

    // The guest session in the raw host's room, welcomed.
    void ConnectGuest() {
        guest.StartClient();
        StepUntil([&] { return !guest.Sessions().empty(); });
        for (const SessionInfo& room : guest.Sessions())
            if (room.hostName == "Fuzz")
                guest.Connect(room, nullptr);
        StepUntil([&] {
            for (TransportEvent& event : rawHost->Poll())
                if (std::holds_alternative<TransportEvents::Received>(event)) {
                    std::vector<uint8_t> welcome;
                    AppendItem(welcome, Item::Welcome, {});
                    rawHost->Send(1 + guestJoins, welcome, Delivery::Reliable);
                }
            return guest.Server() != nullptr;
        });
        ++guestJoins;
        for (const TransportEvents::Received& message : opening)
            rawHost->Send(guestJoins, message.message, message.delivery);
        engine.Step();
    }

    uint32_t guestJoins = 0;
    std::vector<TransportEvents::Received> opening; // What the host sent its raw guest at first.
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig* rig = new Rig(); // Kept for the whole run, as a long game would keep its session.
    if (size == 0)
        return 0;
    const bool toGuest = data[0] & 1;
    const Delivery delivery = data[0] & 2 ? Delivery::Unreliable : Delivery::Reliable;
    const std::span<const uint8_t> message(data + 1, size - 1);
    if (toGuest) {
        if (!rig->guest.Server())
            rig->ConnectGuest();
        rig->rawHost->Send(rig->guestJoins, message, delivery);
    } else {
        if (rig->host.Clients().empty())
            rig->ConnectRawGuest();
        if (rig->rawGuest)
            rig->rawGuest->Send(hostPeer, message, delivery);
    }
    rig->engine.Step();
    if (rig->rawGuest)
        rig->rawGuest->Poll();
    return 0;
}
