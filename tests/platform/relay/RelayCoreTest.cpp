/*
 * Drives the relay's rules in memory, without sockets, threads or a real clock. The fixture is
 * itself the outlet that the core writes to: a packet goes in through Ask, and what the core
 * answers comes back through Send and End and is kept for the player concerned. A
 * RelayClientReader turns those bytes into events, which a test collects with Take. Most helpers
 * build on one another, from Connect to Host and Join to ExpectTalking, which shows that a room
 * still works after somebody else has misbehaved.
 */
#include "platform/relay/RelayCore.h"
#include "platform/relay/RelayClientReader.h"
#include "platform/relay/RelayWire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace TransportEvents {
// Stands in the namespace of the events so that argument-dependent lookup finds it from within
// GoogleTest's templates; in the unnamed namespace below it would not be seen there.
bool operator==(const Received& a, const Received& b) {
    return a.from == b.from && a.delivery == b.delivery && a.message == b.message;
}
} // namespace TransportEvents

namespace {

using RelayProtocol::Ask;
using RelayProtocol::Refusal;
using Bytes = std::vector<uint8_t>;
using namespace TransportEvents;

// The first byte names the kind and the fields follow, so a Drop is that byte and then the guest's
// number. Without fields the packet is the one byte; the check matters because calling an empty
// std::function throws.
Bytes Packet(Ask ask, const std::function<void(WireWriter&)>& fields = {}) {
    Bytes packet;
    WireWriter writer(packet);
    writer.U8(uint8_t(ask));
    if (fields)
        fields(writer);
    return packet;
}

Bytes Hello(const std::string& application) {
    return Packet(Ask::Hello, [&](WireWriter& writer) {
        writer.U32(RelayProtocol::magic);
        writer.U16(RelayProtocol::version);
        writer.ShortText(application);
    });
}

Bytes HostPacket(const std::string& name, const Bytes& token = {}) {
    return Packet(Ask::Host, [&](WireWriter& writer) {
        writer.ShortText(name);
        writer.Bytes(token);
    });
}

Bytes JoinPacket(const std::string& name) {
    return Packet(Ask::Join, [&](WireWriter& writer) { writer.ShortText(name); });
}

Bytes SendPacket(PeerId to, const Bytes& message) {
    return Packet(Ask::Send, [&](WireWriter& writer) {
        writer.U32(to);
        writer.Raw(message);
    });
}

// The relay's rules with players that read its answers as a game would.
class RelayCoreTest : public testing::Test, public RelayOutlet {
protected:
    // One connection as its owner sees it. Events pile up until Take empties them, ended stays
    // empty for as long as the relay keeps the connection, and isUnreadable, once set, stays set.
    struct Player {
        RelayClientReader reader;
        std::vector<TransportEvent> events;
        std::optional<Refusal> ended;
        bool isUnreadable = false;
    };

    void Send(ConnectionId to, Delivery delivery, std::span<const uint8_t> packet) override {
        // Throws for a connection that has no entry in players, so a test has to add the entry
        // before the core hears of the connection.
        Player& player = players.at(to);
        ASSERT_FALSE(player.ended) << "the relay wrote to a connection that it had ended";
        player.isUnreadable |= !player.reader.Read(packet, delivery, player.events);
    }

    void End(ConnectionId connection, Refusal why) override { players.at(connection).ended = why; }

    ConnectionId Connect(const std::string& application = "game") {
        const ConnectionId id = nextConnection++;
        // Makes the entry first, since the core may call Send or End for this id before Connect or
        // Receive returns.
        players[id];
        core.Connect(id, now);
        Ask(id, Hello(application));
        return id;
    }

    // Shares its name with the enum. Ask::Host still means the enum, because a lookup before ::
    // passes over functions.
    void Ask(ConnectionId id, const Bytes& packet, Delivery delivery = Delivery::Reliable) {
        core.Receive(id, delivery, packet, now);
    }

    ConnectionId Host(const std::string& name, const Bytes& token = {}, const std::string& application = "game") {
        const ConnectionId id = Connect(application);
        // The reader has to know the role before the packet goes out, as the relay may answer
        // before Ask returns.
        players[id].reader.Asked(RelayClientReader::Role::Host);
        Ask(id, HostPacket(name, token));
        return id;
    }

    ConnectionId Join(const std::string& name, const std::string& application = "game") {
        const ConnectionId id = Connect(application);
        players[id].reader.Asked(RelayClientReader::Role::Guest);
        Ask(id, JoinPacket(name));
        return id;
    }

    // What the player was told since it was last asked, with the room lists that the relay flushes out.
    std::vector<TransportEvent> Take(ConnectionId id) {
        // The flush comes first so that the lists it sends are in the reader when FinishList
        // closes them. It serves the other players as well, whose events wait for their own Take.
        core.Flush();
        Player& player = players.at(id);
        EXPECT_FALSE(player.isUnreadable);
        player.reader.FinishList(player.events);
        return std::exchange(player.events, {});
    }

    std::vector<Received> Messages(ConnectionId id) {
        // Events of other kinds are thrown away on the way, so a test that wants to see who joined
        // or left has to call Take before this.
        std::vector<Received> messages;
        for (TransportEvent& event : Take(id))
            if (auto* received = std::get_if<Received>(&event))
                messages.push_back(std::move(*received));
        return messages;
    }

    std::vector<RoomListing> LastList(ConnectionId id) {
        // The result is empty both when no list came and when the last list had no rooms.
        std::vector<RoomListing> last;
        for (TransportEvent& event : Take(id))
            if (auto* list = std::get_if<RoomList>(&event))
                last = list->rooms;
        return last;
    }

    std::optional<Refusal> Ended(ConnectionId id) const { return players.at(id).ended; }

    // Whether host and guest still hear each other.
    void ExpectTalking(ConnectionId host, ConnectionId guest, PeerId guestId) {
        // Clears what came earlier, so that the single message each way is the one sent here. An
        // ASSERT that fails below leaves this helper alone, and the calling test runs on.
        Take(host);
        Take(guest);
        Ask(guest, SendPacket(hostPeer, {1}));
        Ask(host, SendPacket(guestId, {2}));
        const std::vector<Received> atHost = Messages(host);
        const std::vector<Received> atGuest = Messages(guest);
        ASSERT_EQ(atHost.size(), 1u);
        EXPECT_EQ(atHost[0].from, guestId);
        ASSERT_EQ(atGuest.size(), 1u);
        EXPECT_EQ(atGuest[0].from, hostPeer);
    }

    // Time stands still unless a test adds to it, so packets sent in a row arrive at the same
    // instant.
    RelayClock::time_point now = RelayClock::time_point() + std::chrono::hours(1);
    RelayLimits limits;
    // Members are built in the order declared: limits has to stay above, since the core is given
    // it here. The players come after, so the core's constructor and destructor must not call Send
    // or End, which use them.
    RelayCore core{*this, limits};
    std::map<ConnectionId, Player> players;
    ConnectionId nextConnection = 1;
};

// The number of connections counts the host, so a room without guests has 1.
RoomListing Listing(std::string name, int connections, Bytes token = {}) {
    return {std::move(name), std::move(token), connections};
}

TEST_F(RelayCoreTest, TheFirstRoomListIsCompleteAndLaterOnesFollowTheRooms) {
    const ConnectionId harbour = Host("Harbour", {7});
    Host("Lagoon");
    Host("Harbour", {}, "another game");

    const ConnectionId browser = Connect();
    const std::vector<TransportEvent> first = Take(browser);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<Connected>(first[0]));
    // The other game's Harbour is left out, as a browser sees the rooms of its own application.
    EXPECT_THAT(std::get<RoomList>(first[1]).rooms,
                testing::ElementsAre(Listing("Harbour", 1, {7}), Listing("Lagoon", 1)));

    const ConnectionId guest = Join("Harbour");
    Take(guest);
    EXPECT_THAT(LastList(browser), testing::ElementsAre(Listing("Harbour", 2, {7}), Listing("Lagoon", 1)));

    Ask(harbour, Packet(Ask::Update, [](WireWriter& writer) { writer.Bytes(Bytes{8, 9}); }));
    EXPECT_THAT(LastList(browser), testing::ElementsAre(Listing("Harbour", 2, {8, 9}), Listing("Lagoon", 1)));

    core.Disconnect(guest);
    core.Disconnect(harbour);
    EXPECT_THAT(LastList(browser), testing::ElementsAre(Listing("Lagoon", 1)));
    // Those in a room hear nothing more of the list.
    EXPECT_TRUE(LastList(guest).empty());
}

TEST_F(RelayCoreTest, AWholeBurstOfChangesReachesABrowserAsOneList) {
    const ConnectionId browser = Connect();
    Take(browser);
    Host("Harbour");
    Join("Harbour");
    Join("Harbour");
    // Three changes wait for the one flush inside Take and come as a single list, in which 3
    // stands for the host and two guests.
    const std::vector<TransportEvent> events = Take(browser);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(std::get<RoomList>(events[0]).rooms, testing::ElementsAre(Listing("Harbour", 3)));
}

TEST_F(RelayCoreTest, ATakenNameIsRefusedAndTheRoomThatHasItGoesOn) {
    const ConnectionId first = Host("Harbour");
    const ConnectionId guest = Join("Harbour");
    const ConnectionId second = Host("Harbour");
    EXPECT_EQ(Ended(second), Refusal::NameTaken);
    EXPECT_EQ(Ended(first), std::nullopt);
    ExpectTalking(first, guest, 1);

    const ConnectionId elsewhere = Host("Harbour", {}, "another game");
    // Names are taken per application, so the same one is free in another game.
    EXPECT_EQ(Ended(elsewhere), std::nullopt);
}

TEST_F(RelayCoreTest, MessagesGoBetweenHostAndGuestsNamedByTheRelay) {
    const ConnectionId host = Host("Harbour");
    const ConnectionId first = Join("Harbour");
    const ConnectionId second = Join("Harbour");
    std::vector<PeerId> joined;
    for (const TransportEvent& event : Take(host))
        if (const auto* join = std::get_if<PeerJoined>(&event))
            joined.push_back(join->peer);
    EXPECT_THAT(joined, testing::ElementsAre(1, 2));
    Take(first);
    Take(second);

    // The guests write in the opposite order to their joining, so a relay that mixed up sender and
    // number would show it below.
    Ask(second, SendPacket(hostPeer, {5, 6}), Delivery::Unreliable);
    Ask(first, SendPacket(hostPeer, {7}));
    Ask(host, SendPacket(2, {8}));
    const std::vector<Received> atHost = Messages(host);
    ASSERT_EQ(atHost.size(), 2u);
    EXPECT_EQ(atHost[0], (Received{2, Delivery::Unreliable, {5, 6}}));
    EXPECT_EQ(atHost[1], (Received{1, Delivery::Reliable, {7}}));
    EXPECT_THAT(Messages(second), testing::ElementsAre(Received{hostPeer, Delivery::Reliable, {8}}));
    EXPECT_TRUE(Messages(first).empty());
    Ask(host, SendPacket(2, {10, 11, 12}), Delivery::Unreliable);
    std::vector<std::tuple<std::string, PeerId, uint64_t>> traffic;
    for (const RelayCore::GuestTraffic& guest : core.TrafficToGuests())
        traffic.emplace_back(guest.room, guest.guest, guest.bytes);
    // The second guest was sent one byte reliably and three unreliably, 4 together; what guests
    // send to the host does not count.
    EXPECT_THAT(traffic, testing::ElementsAre(std::tuple{"Harbour", 1, 0}, std::tuple{"Harbour", 2, 4}))
        << "the payloads that each guest was sent, headers aside";

    // A host's message for a guest who has left goes nowhere, and costs the host nothing.
    core.Disconnect(first);
    Ask(host, SendPacket(1, {9}));
    EXPECT_EQ(Ended(host), std::nullopt);
    // The second guest keeps the number 2 although the first has left.
    ExpectTalking(host, second, 2);
}

TEST_F(RelayCoreTest, AGuestWhoWritesToAnotherGuestIsDroppedAlone) {
    const ConnectionId host = Host("Harbour");
    const ConnectionId sneak = Join("Harbour");
    const ConnectionId other = Join("Harbour");
    // Empties the host's events of the two joins, so that the one event expected below can be the
    // departure.
    Take(host);
    // The sender is guest 1 and aims at guest 2; a guest may address the host alone.
    Ask(sneak, SendPacket(2, {1}));
    EXPECT_EQ(Ended(sneak), Refusal::Malformed);
    EXPECT_TRUE(Messages(other).empty());
    const std::vector<TransportEvent> atHost = Take(host);
    ASSERT_EQ(atHost.size(), 1u);
    EXPECT_EQ(std::get<PeerLeft>(atHost[0]).peer, 1u);
    ExpectTalking(host, other, 2);
}

// Each of these is sent by a guest of a room with another guest, or by a peer still looking for a room; it drops
// the sender, and the room plays on.
TEST_F(RelayCoreTest, BadPacketsDropTheirSenderAlone) {
    struct Case {
        const char* name;
        bool isGuest;
        Bytes packet;
        Refusal refusal;
        Delivery delivery = Delivery::Reliable;
    };
    // Round brackets matter: with braces this would be a vector of two bytes, 65 and 'a'.
    const Bytes longName(65, 'a');
    const std::vector<Case> cases = {
        {"empty", true, {}, Refusal::Malformed},
        {"unknown kind", true, {99}, Refusal::Malformed},
        {"cut message", true, {uint8_t(Ask::Send), 0, 0}, Refusal::Malformed},
        {"second hello", true, Hello("game"), Refusal::Malformed},
        {"host from a guest", true, HostPacket("Elsewhere"), Refusal::Malformed},
        {"update from a guest", true, Packet(Ask::Update, [](WireWriter& w) { w.Bytes({}); }), Refusal::Malformed},
        {"drop from a guest", true, Packet(Ask::Drop, [](WireWriter& w) { w.U32(2); }), Refusal::Malformed},
        {"oversized", true, SendPacket(hostPeer, Bytes(8193, 0)), Refusal::Oversized},
        {"control sent unreliably", false, HostPacket("Elsewhere"), Refusal::Malformed, Delivery::Unreliable},
        {"message before a room", false, SendPacket(hostPeer, {1}), Refusal::Malformed},
        {"no such room", false, JoinPacket("Nowhere"), Refusal::NoSuchRoom},
        {"trailing bytes", false,
         [] {
             // A valid request with one byte too many. No room in this test is called Harbour, so
             // the answer Malformed also shows that the packet is read to its end before the name
             // is looked up.
             Bytes p = JoinPacket("Harbour");
             p.push_back(0);
             return p;
         }(),
         Refusal::Malformed},
        {"name not UTF-8", false, HostPacket("\xff\xfe"), Refusal::Malformed},
        {"name too long", false, HostPacket(std::string(longName.begin(), longName.end())), Refusal::Malformed},
        {"empty name", false, Packet(Ask::Host, [](WireWriter& w) { w.U8(0), w.Bytes({}); }), Refusal::Malformed},
        {"token too long", false, HostPacket("Elsewhere", Bytes(257, 1)), Refusal::Malformed},
        {"count beyond the packet", false, Packet(Ask::Join, [](WireWriter& w) { w.U8(9), w.U8('a'); }),
         Refusal::Malformed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The last round's connections have ended or were disconnected, so the core has no cause
        // to write to them; if it did, players.at would throw. The numbering runs on, and no id is
        // used twice.
        players.clear();
        const std::string room = fmt::format("Room {}", nextConnection);
        const ConnectionId host = Host(room);
        const ConnectionId offender = test.isGuest ? Join(room) : Connect();
        const ConnectionId guest = Join(room);
        // The offender comes in before the guest. If it joined the room it holds number 1 and the
        // guest is 2; if it is still browsing, the guest is 1.
        const PeerId guestId = test.isGuest ? 2 : 1;
        Ask(offender, test.packet, test.delivery);
        EXPECT_EQ(Ended(offender), test.refusal);
        EXPECT_EQ(Ended(host), std::nullopt);
        EXPECT_EQ(Ended(guest), std::nullopt);
        ExpectTalking(host, guest, guestId);
        core.Disconnect(host);
        core.Disconnect(guest);
    }
    // The offenders were never disconnected by the test, so the core itself must forget a
    // connection when it ends it.
    EXPECT_EQ(core.ConnectionCount(), 0u);
}

TEST_F(RelayCoreTest, APeerBeforeItsHelloMaySayNothingElse) {
    // A request without a greeting, a greeting cut short, and one with the wrong magic. They are
    // connected by hand because Connect would send a proper Hello first.
    for (const Bytes& packet : {HostPacket("Harbour"), Bytes{uint8_t(Ask::Hello), 1, 2},
                                Packet(Ask::Hello, [](WireWriter& w) { w.U32(1), w.U16(1), w.ShortText("game"); })}) {
        const ConnectionId id = nextConnection++;
        players[id];
        core.Connect(id, now);
        Ask(id, packet);
        EXPECT_EQ(Ended(id), Refusal::Malformed);
    }
    const ConnectionId id = nextConnection++;
    players[id];
    core.Connect(id, now);
    // With the right magic and another version the reason is a different one, so a player can be
    // told that the versions do not match.
    Ask(id, Packet(Ask::Hello, [](WireWriter& w) {
            w.U32(RelayProtocol::magic), w.U16(RelayProtocol::version + 1), w.ShortText("game");
        }));
    EXPECT_EQ(Ended(id), Refusal::OtherVersion);
}

TEST_F(RelayCoreTest, ARoomSeatsEightAndTheNinthIsRefused) {
    const ConnectionId host = Host("Harbour");
    std::vector<ConnectionId> guests;
    // Seven guests and the host make eight.
    for (int i = 0; i < 7; ++i)
        guests.push_back(Join("Harbour"));
    const ConnectionId late = Join("Harbour");
    EXPECT_EQ(Ended(late), Refusal::RoomFull);
    for (const ConnectionId guest : guests)
        EXPECT_EQ(Ended(guest), std::nullopt);

    const ConnectionId browser = Connect();
    EXPECT_THAT(LastList(browser), testing::ElementsAre(Listing("Harbour", 8)));
    // A seat that frees up can be taken again.
    core.Disconnect(guests[3]);
    EXPECT_EQ(Ended(Join("Harbour")), std::nullopt);
    ExpectTalking(host, guests[0], 1);
}

TEST_F(RelayCoreTest, TheRelayHoldsAnUpperNumberOfRooms) {
    // The names differ so that no room is refused as NameTaken before the limit is reached.
    for (size_t i = 0; i < limits.maxRooms; ++i)
        ASSERT_EQ(Ended(Host(fmt::format("Room {}", i))), std::nullopt);
    EXPECT_EQ(Ended(Host("One too many")), Refusal::TooManyRooms);
    EXPECT_EQ(core.RoomCount(), limits.maxRooms);
}

TEST_F(RelayCoreTest, APeerThatSendsTooFastIsDroppedAlone) {
    const ConnectionId host = Host("Harbour");
    const ConnectionId steady = Join("Harbour");
    const ConnectionId flood = Join("Harbour");
    // A second's worth may come at once, and more as time passes.
    const int perSecond = int(limits.packetsPerSecond);
    for (int second = 0; second < 3; ++second) {
        // Ten short of the allowance, which leaves room in the first round for the Hello and Join
        // sent at the same instant. Over three rounds the total is well above one second's worth,
        // so the allowance must refill.
        for (int i = 0; i < perSecond - 10; ++i)
            Ask(steady, SendPacket(hostPeer, {}), Delivery::Unreliable);
        now += std::chrono::seconds(1);
    }
    EXPECT_EQ(Ended(steady), std::nullopt);

    // Sends one packet more than a second allows. The peer has been idle for three seconds by now,
    // so the refusal also shows that unused allowance does not pile up.
    for (int i = 0; i <= perSecond; ++i)
        Ask(flood, SendPacket(hostPeer, {}), Delivery::Unreliable);
    EXPECT_EQ(Ended(flood), Refusal::TooFast);

    // Bytes count too: two seconds' worth in large messages.
    const ConnectionId heavy = Join("Harbour");
    // No message is above the size limit, so the refusal has to be for speed and not Oversized.
    const Bytes large(limits.maxMessageSize, 1);
    for (double sent = 0; sent <= limits.bytesPerSecond && !Ended(heavy); sent += double(large.size()))
        Ask(heavy, SendPacket(hostPeer, large));
    EXPECT_EQ(Ended(heavy), Refusal::TooFast);
    ExpectTalking(host, steady, 1);
}

TEST_F(RelayCoreTest, AHostLeavingEndsItsRoomForItsGuests) {
    const ConnectionId host = Host("Harbour");
    const ConnectionId first = Join("Harbour");
    const ConnectionId second = Join("Harbour");
    Take(first);
    Take(second);
    core.Disconnect(host);
    for (const ConnectionId guest : {first, second}) {
        // The guests' connections stay open; they learn of the end through a PeerLeft that names
        // the host.
        const std::vector<TransportEvent> events = Take(guest);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(std::get<PeerLeft>(events[0]).peer, hostPeer);
        // What a guest sent before it heard is lost without a fault of its own.
        Ask(guest, SendPacket(hostPeer, {1}));
        EXPECT_EQ(Ended(guest), std::nullopt);
    }
    EXPECT_EQ(core.RoomCount(), 0u);
    const ConnectionId next = Host("Harbour");
    EXPECT_EQ(Ended(next), std::nullopt);
    // The name is free again, and what the old guests sent late does not turn up in the new room.
    EXPECT_TRUE(Messages(next).empty());
}

TEST_F(RelayCoreTest, AHostMaySendAGuestAway) {
    const ConnectionId host = Host("Harbour");
    const ConnectionId unwanted = Join("Harbour");
    const ConnectionId welcome = Join("Harbour");
    Take(host);
    Ask(host, Packet(Ask::Drop, [](WireWriter& writer) { writer.U32(1); }));
    EXPECT_EQ(Ended(unwanted), Refusal::SentAway);
    const std::vector<TransportEvent> events = Take(host);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<PeerLeft>(events[0]).peer, 1u);
    // Sending away one who is gone already does nothing.
    Ask(host, Packet(Ask::Drop, [](WireWriter& writer) { writer.U32(1); }));
    EXPECT_EQ(Ended(host), std::nullopt);
    // Dropping guest 1 twice has not moved the other guest, who is still number 2.
    ExpectTalking(host, welcome, 2);
}

} // namespace
