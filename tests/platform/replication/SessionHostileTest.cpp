/*
 * Sends handmade bytes to a host and checks what it does with them. SetUp opens a room with one
 * honest guest, then ConnectRaw joins a bare transport to it and writes the hello itself, so that
 * a test can send any item or message from there. Each bad message must cost its sender the
 * connection, while the honest guest goes on receiving state. After a drop the raw link is used
 * up, and ConnectRaw must run again before the next message.
 */
#include "Room.h"
#include "platform/replication/Wire.h"

using namespace ReplicationTests;

// A guest that speaks the wire by hand, to send what no session would.
class Hostile : public Room {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Open(1));
        ConnectRaw();
    }

    void ConnectRaw() {
        // Each connection gets a boat of its own, since the loop over the bad messages destroys
        // the boat at the end of each round.
        boat = &Host().Instantiate(boatTemplate);
        hasLeft = false;
        raw = network.MakeLink();
        // The name must be the one that Open gave the room.
        raw->Join("Room");
        BitWriter hello;
        hello.UInt16(protocolVersion);
        hello.UInt16(60);
        hello.UInt32(0);
        hello.UInt32(0);
        hello.UInt8(0);
        Send(Item::Hello, hello.Data());
        // Two clients: the honest guest and this one.
        ASSERT_TRUE(RunUntil([&] { return Host().Clients().size() == 2; }));
    }

    void Send(Item item, std::span<const uint8_t> payload, Delivery delivery = Delivery::Reliable) {
        std::vector<uint8_t> message;
        AppendItem(message, item, payload);
        raw->Send(hostPeer, message, delivery);
    }

    // Polls the link and remembers the departure in hasLeft, so the answer stays true when a later
    // poll brings nothing.
    bool IsDropped() {
        for (TransportEvent& event : raw->Poll())
            if (const auto* left = std::get_if<TransportEvents::PeerLeft>(&event); left && left->peer == hostPeer)
                hasLeft = true;
        return hasLeft;
    }

    static std::vector<uint8_t> NoteOn(NetworkId entity, std::string_view text, float weight) {
        BitWriter note;
        note.VarUInt(Note::typeId);
        note.UInt8(static_cast<uint8_t>(EventTargets::Everyone));
        note.Bool(false); // Unreliable.
        note.VarUInt(entity);
        note.VarUInt(2), note.VarUInt(4), note.VarUInt(0); // 1 and 2 zig-zagged, and no entity.
        // The length takes two bytes, the low one first. The high one is fixed at 0, so the text
        // must be shorter than 256 bytes.
        note.UInt8(static_cast<uint8_t>(text.size())), note.UInt8(0);
        for (const char letter : text)
            note.UInt8(static_cast<uint8_t>(letter));
        note.Float(weight);
        // Fills up the last byte, since an item's payload is counted in whole bytes.
        note.Align();
        return note.Take();
    }

    NetEntity* boat = nullptr;
    std::unique_ptr<Transport> raw;
    bool hasLeft = false;
};

// The baseline for the next test: the handmade hello and note are accepted as they are, so a drop
// there comes from what the case changes.
TEST_F(Hostile, AGuestThatSpeaksTheWireCorrectlyIsKept) {
    Send(Item::Event, NoteOn(boat->NetId(), "fine", 1));
    RunFor(1);
    EXPECT_FALSE(IsDropped());
    EXPECT_EQ(boat->Object().Get<Boat>().notes.size(), 1u);
}

TEST_F(Hostile, ABadMessageDropsItsSenderAndTheOthersPlayOn) {
    struct Case {
        std::string name;
        std::vector<uint8_t> message;
        Delivery delivery = Delivery::Reliable;
    };
    const auto item = [](Item kind, std::vector<uint8_t> payload) {
        std::vector<uint8_t> message;
        AppendItem(message, kind, payload);
        return message;
    };
    // Cases built with `item` have a correct frame, and what is wrong is the kind, the payload or
    // the delivery. Those spelled out as bytes break the frame itself: the cut item promises 40
    // bytes and brings 3, and the length 0xFF 0xFF 0x7F, at seven bits a byte, reads as 2097151.
    std::vector<Case> cases = {
        {"a cut item", {static_cast<uint8_t>(Item::Event), 40, 0, 1, 2}},
        {"a length and nothing", {static_cast<uint8_t>(Item::Event)}},
        {"an unknown item", item(static_cast<Item>(200), {})},
        {"what only a host may send", item(Item::Create, {1, 0, 0, 0, 3, 0, 0, 0, 20, 0, 0, 0, 0})},
        {"a second hello", item(Item::Hello, {1, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"an unknown event", item(Item::Event, {99, 2, 1})},
        {"unknown targets", item(Item::Event, {5, 77, 1})},
        // Announce to everyone, reliably, with a zero and no text.
        {"an event only the host may raise", item(Item::Event, {2, 2, 1, 0, 0, 0})},
        {"a length in too many bytes", {static_cast<uint8_t>(Item::Event), 0x80, 0x80, 0x80, 0x80, 0x01}},
        {"a length beyond what an item holds", {static_cast<uint8_t>(Item::Event), 0xFF, 0xFF, 0x7F}},
        {"text that is not UTF-8", item(Item::Event, NoteOn(1, "\xC3\x28", 1))},
        {"a number that is not finite", item(Item::Event, NoteOn(1, "", std::numeric_limits<float>::infinity()))},
        {"bytes left over",
         [&] {
             // The length in the second byte grows by the two bytes that are appended, so the
             // frame still fits and only the event inside it has bytes to spare.
             auto message = item(Item::Event, NoteOn(1, "", 1));
             message[1] += 2, message.push_back(0), message.push_back(0);
             return message;
         }()},
        {"an unreliable item sent reliably", item(Item::Ping, {})},
        {"a reliable item sent unreliably", item(Item::Event, NoteOn(1, "", 1)), Delivery::Unreliable},
        {"a message larger than the link takes", std::vector<uint8_t>(network.conditions.maxMessageSize + 1, 0)},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        if (!raw) {
            ConnectRaw();
            // A failed ASSERT in ConnectRaw leaves only that function, so the loop has to look for
            // it here.
            if (HasFatalFailure())
                return;
        }
        raw->Send(hostPeer, bad.message, bad.delivery);
        ASSERT_TRUE(RunUntil([&] { return IsDropped() || Host().Clients().size() < 2; }, 2));
        EXPECT_EQ(Host().Clients().size(), 1u);

        // The honest guest still hears the host.
        auto& score = boat->StateAs<BoatState>().Captain.Score;
        // A fresh change on the host, which the honest guest can show only if it is still being
        // served after the drop.
        score = score + 1;
        ASSERT_TRUE(RunUntil([&] {
            NetEntity* copy = Guest(0).FindEntity(boat->NetId());
            return copy && copy->StateAs<BoatState>().Captain.Score.Get() == score.Get();
        }));
        EXPECT_TRUE(Guest(0).IsConnected());
        // An empty `raw` tells the next round to connect again.
        raw.reset();
        hasLeft = false;
        Host().Destroy(*boat);
    }
}

// Nobody was given control of this boat. The host passes over the well-formed command, so the boat
// stays at zero, but it does not drop the sender for it.
TEST_F(Hostile, CommandsCountOnlyFromTheEntitysController) {
    BitWriter commands;
    commands.VarUInt(boat->NetId());
    commands.VarUInt(Steer::typeId);
    commands.UInt8(1);
    commands.VarUInt(1);
    commands.Float(1), commands.Float(0), commands.Float(0);
    commands.Align();
    Send(Item::Commands, commands.Data(), Delivery::Unreliable);
    RunFor(1);
    EXPECT_FALSE(IsDropped());
    EXPECT_EQ(boat->Object().Position(), Vec3::zero);
}
