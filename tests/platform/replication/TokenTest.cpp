/*
 * Checks how protocol tokens turn into bytes and back, then sends them through a real session. The
 * first three tests fix the byte form and what happens to broken or oversized input. The last one
 * follows a token on the room's listing, one on the connect request and one on a created entity,
 * with both sessions registering the same types in the same order.
 */
#include "Room.h"

using namespace ReplicationTests;

namespace {

struct Loadout : ProtocolToken {
    std::string sharkSkin, boatSkin, pName;
    void Write(BitWriter& packet) const override {
        (void)packet.String(sharkSkin);
        (void)packet.String(boatSkin);
        (void)packet.String(pName);
    }
    // The texts carry no names, so they must be read in the order Write puts them.
    void Read(BitReader& packet) override {
        sharkSkin = packet.String();
        boatSkin = packet.String();
        pName = packet.String();
    }
};

struct RoomToken : ProtocolToken {
    std::string status;
    void Write(BitWriter& packet) const override { (void)packet.String(status); }
    void Read(BitReader& packet) override { status = packet.String(); }
};

} // namespace

TEST(Tokens, WriteEachTextAsItsByteCountLowByteFirstAndItsBytes) {
    TokenRegistry registry;
    registry.Register<RoomToken>();
    registry.Register<Loadout>();
    Loadout loadout;
    loadout.sharkSkin = "a", loadout.pName = "bc";
    // The leading 2 is the token's number: types count from 1 in order of registration, and
    // Loadout came second. Then 1, 0 is the count for "a", 0, 0 the empty boatSkin, and 2, 0 the
    // count for "bc".
    EXPECT_EQ(registry.ToBytes(&loadout), (std::vector<uint8_t>{2, 1, 0, 'a', 0, 0, 2, 0, 'b', 'c'}));

    loadout.pName = "Åsa"; // Four bytes, three letters.
    auto read = registry.FromBytes(registry.ToBytes(&loadout));
    ASSERT_TRUE(dynamic_cast<Loadout*>(read.get()));
    EXPECT_EQ(static_cast<Loadout&>(*read).pName, "Åsa");
    // Byte 0 is the number, 1 to 3 hold "a" with its count, 4 and 5 the empty text, so 6 is the
    // low byte of pName's count.
    EXPECT_EQ(registry.ToBytes(&loadout)[6], 4);
}

TEST(Tokens, ACutOrUnknownTokenReadsAsNone) {
    TokenRegistry registry;
    registry.Register<Loadout>();
    // The count promises five bytes and only one follows. Below, 9 was never registered, and 0
    // stands for no token.
    EXPECT_EQ(registry.FromBytes(std::vector<uint8_t>{1, 5, 0, 'a'}), nullptr);
    EXPECT_EQ(registry.FromBytes(std::vector<uint8_t>{9}), nullptr);
    EXPECT_EQ(registry.FromBytes(std::vector<uint8_t>{0}), nullptr);
}

TEST(Tokens, ATextTooLongForItsCountIsNotWritten) {
    BitWriter packet;
    EXPECT_FALSE(packet.String(std::string(65536, 'x')));
    // The refused text leaves not even its count behind, so the packet stays usable.
    EXPECT_EQ(packet.BitCount(), 0);
    EXPECT_TRUE(packet.String(std::string(65535, 'x')));
}

TEST_F(Room, TokensRideOnTheRoomTheRequestAndTheCreation) {
    const auto registerTokens = [](Session& session) {
        session.tokens.Register<RoomToken>();
        session.tokens.Register<Loadout>();
    };
    ASSERT_NO_FATAL_FAILURE(Open(0));
    registerTokens(Host());
    RoomToken status;
    status.status = "private";
    Host().SetSessionInfo("Room", &status);
    Peer& guest = AddPeer();
    guest.session->StartClient();
    // Done before the room runs on, so the guest knows the types by the time the listing arrives.
    registerTokens(*guest.session);
    ASSERT_TRUE(RunUntil([&] {
        const auto& rooms = guest.session->Sessions();
        return !rooms.empty() && rooms[0].token;
    }));
    // A copy, since the session's own list may change while the room runs.
    const SessionInfo room = guest.session->Sessions()[0];
    EXPECT_EQ(room.connections, 1) << "the host counts";
    EXPECT_EQ(dynamic_cast<RoomToken&>(*room.token).status, "private");

    Loadout mine;
    mine.pName = "Quint";
    guest.session->Connect(room, &mine);
    ASSERT_TRUE(RunUntil([&] { return Host().Clients().size() == 1 && guest.session->Server(); }));
    EXPECT_EQ(dynamic_cast<Loadout&>(*Host().Clients()[0]->ConnectToken()).pName, "Quint");

    Loadout bot;
    bot.boatSkin = "Tug";
    NetEntity& boat = Host().Instantiate(boatTemplate, &bot);
    ASSERT_TRUE(RunUntil([&] { return guest.session->FindEntity(boat.NetId()); }));
    EXPECT_EQ(dynamic_cast<Loadout&>(*guest.session->FindEntity(boat.NetId())->AttachToken()).boatSkin, "Tug");
    // The creating side keeps the token on its own entity too.
    EXPECT_EQ(dynamic_cast<Loadout&>(*boat.AttachToken()).boatSkin, "Tug");
}
