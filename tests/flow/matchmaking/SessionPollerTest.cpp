/*
 * Checks, through the log, how a session poller reports rooms: first a room really hosted on the
 * fixture's in-memory network, then lists handed straight to its callback.
 */
#include "flow/matchmaking/SessionPoller.h"
#include "MatchmakingFixture.h"

namespace {

class SessionPollerTest : public MatchmakingFixture {
protected:
    SessionPoller& AddPoller() {
        // The same network the devices host on, so their rooms reach this session's list.
        poller.makeTransport = [this] { return network.MakeLink(); };
        return SceneObject::Create("poller").AddWith<SessionPoller>(
            [this](SessionPoller& made) { made.session = &poller; });
    }

    Session poller;
};

TEST_F(SessionPollerTest, ListsTheRelaysRoomsWithTheirStatus) {
    Device& host = AddDevice();
    const std::string code = HostRoom(host);
    AddPoller();
    Step();
    EXPECT_TRUE(poller.IsClient());
    EXPECT_TRUE(Logged("Registering token"));
    ASSERT_TRUE(RunUntil([&] { return Logged("Name: PrivateMatchPrivateClassicRoom" + code); }, 30));
    EXPECT_TRUE(Logged("Token null? - False"));
    // No guest has joined, so the 1 is the host itself.
    EXPECT_TRUE(Logged("Room: 1 / 8 - Name: PrivateMatchPrivateClassicRoom" + code + " - Available: private"));
}

TEST_F(SessionPollerTest, NamesWhatItCannotReadWithoutStopping) {
    SessionPoller& lister = AddPoller();
    lister.SessionListUpdated({});
    EXPECT_TRUE(Logged("Rooms available: 0 at "));
    // The count line reads "Rooms", so it cannot match this.
    EXPECT_FALSE(Logged("Room: "));

    // The second entry carries a loadout token, which is reported as null with a blank status; its
    // lines also show that the first entry did not end the listing.
    lister.SessionListUpdated({
        {.hostName = "elsewhere", .connections = 2, .isFromRelay = false},
        {.hostName = "odd", .connections = 3, .token = std::make_shared<PlayerLoadoutToken>()},
    });
    EXPECT_TRUE(Logged("elsewhere is not a room of the relay"));
    EXPECT_TRUE(Logged("Token null? - True"));
    EXPECT_TRUE(Logged("Room: 3 / 8 - Name: odd - Available: "));
}

} // namespace
