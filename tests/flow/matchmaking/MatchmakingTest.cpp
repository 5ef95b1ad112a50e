#include "MatchmakingFixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

using MatchmakingTest = MatchmakingFixture;

TEST_F(MatchmakingTest, QuickPlayStartsASinglePlayerSessionAndIsReadyOnceItIsUp) {
    Prefs::SetString("Nickname", "");
    Device& device = AddDevice();
    device.matchmaking->SinglePlayer(GameMode::BoatOnly, true);

    EXPECT_EQ(device.ready, 0); // Not before the session reports its start done.
    ASSERT_TRUE(RunUntil([&] { return device.ready > 0; }));
    Step(5);
    EXPECT_EQ(device.ready, 1);
    EXPECT_TRUE(device.session->IsSinglePlayer());
    EXPECT_EQ(device.matchmaking->SelectedConnectionMode(), ConnectionMode::SinglePlayer);
    EXPECT_EQ(device.matchmaking->SelectedGameMode(), GameMode::BoatOnly);
    // Empty stored skins give the defaults; an empty nickname stays empty.
    const PlayerLoadoutToken& loadout = device.matchmaking->MyPlayerLoadoutToken();
    EXPECT_EQ(loadout.sharkSkin, "Mordax");
    EXPECT_EQ(loadout.boatSkin, "RedFishingBoat");
    EXPECT_EQ(loadout.pName, "");
    EXPECT_FALSE(Prefs::HasKey("LobbyTimeStamp"));
}

// A kill stops the session and drops every subscriber but those waiting for the shutdown; with nothing running it
// drops nothing, and a second kill while the first shuts down does nothing.
TEST_F(MatchmakingTest, AKillDropsTheSubscribersOfARunningSessionOnly) {
    Device& device = AddDevice();
    Matchmaking& matchmaking = *device.matchmaking;
    int finished = 0;
    matchmaking.NetworkFinishedShuttingDown.Add([&] { ++finished; });

    matchmaking.KillMatchmaking();
    EXPECT_FALSE(matchmaking.ReadyToLaunchGame.IsEmpty());

    matchmaking.SinglePlayer(GameMode::Classic, true);
    ASSERT_TRUE(RunUntil([&] { return device.ready == 1; }));
    matchmaking.KillMatchmaking();
    EXPECT_TRUE(matchmaking.IsBeingShutDown());
    matchmaking.KillMatchmaking();
    for (bool isEmpty : {matchmaking.StatusUpdated.IsEmpty(), matchmaking.GuestJoined.IsEmpty(),
                         matchmaking.GuestDisconnected.IsEmpty(), matchmaking.ReadyToLaunchGame.IsEmpty(),
                         matchmaking.UnreadyToLaunchGame.IsEmpty(), matchmaking.AllGuestsLoaded.IsEmpty(),
                         matchmaking.ConnectedToServer.IsEmpty(), matchmaking.DisconnectedFromServer.IsEmpty(),
                         matchmaking.ServerLaunchedGame.IsEmpty(), matchmaking.MatchStarting.IsEmpty()})
        EXPECT_TRUE(isEmpty);
    Step();
    EXPECT_FALSE(device.session->IsRunning());
    EXPECT_FALSE(matchmaking.IsBeingShutDown());
    EXPECT_EQ(finished, 1);
}

// So a quick-play start that replaces a running session launches only when its caller listens again afterwards.
TEST_F(MatchmakingTest, AStartThatStopsARunningSessionDropsWhoListenedBeforeIt) {
    Device& device = AddDevice();
    device.matchmaking->SinglePlayer(GameMode::Classic, true);
    ASSERT_TRUE(RunUntil([&] { return device.ready == 1; }));

    device.matchmaking->SinglePlayer(GameMode::SharkOnly, true);
    RunFor(0.5);
    EXPECT_EQ(device.ready, 1);
    EXPECT_TRUE(device.session->IsSinglePlayer());
}

// The lobby makes a new session manager at every game-mode change; one that wakes while a room is still open closes
// it, so the room does not stay open with nobody to run it, and quick play on the new copy launches at once.
TEST_F(MatchmakingTest, ANewCopyStopsASessionThatStillRuns) {
    Device& host = AddDevice();
    HostRoom(host);
    ASSERT_TRUE(host.session->IsServer());

    Destroy(Handle<SceneObject>(host.matchmaking->Object()));
    Session* session = host.session.get();
    Matchmaking& replacement =
        SceneObject::Create("Services").AddWith<Matchmaking>([&](Matchmaking& made) { made.session = session; });
    EXPECT_TRUE(session->IsShuttingDown());
    int launches = 0;
    replacement.ReadyToLaunchGame.Add([&] { ++launches; });
    replacement.SinglePlayer(GameMode::Classic, true);
    ASSERT_TRUE(RunUntil([&] { return launches > 0; }));
    EXPECT_TRUE(session->IsSinglePlayer());
}

TEST_F(MatchmakingTest, AHostedRoomIsPublishedUnderItsModeAndCode) {
    Device& host = AddDevice();
    const std::string code = HostRoom(host);

    const int number = std::stoi(code);
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9998);
    EXPECT_EQ(host.matchmaking->RoomId(), "PrivateMatchPrivateClassicRoom" + code);
    EXPECT_EQ(host.matchmaking->RoomToken().status, "private");
    // The code is given out only once the relay has opened the room.
    EXPECT_THAT(host.statuses, ElementsAre(Texts::Txt_AttemptingToConnectToServer(), Texts::Txt_ServerCreated(),
                                           Texts::Txt_WaitingForPlayers()));
    EXPECT_TRUE(Prefs::GetDate("LobbyTimeStamp").has_value());
}

// The whole road of a private room: the guest finds the room by its code, the host's start opens once it is in, the
// match begins on both once the guest has loaded, and later guests are refused.
TEST_F(MatchmakingTest, AGuestJoinsByCodeAndTheMatchBeginsOnceItHasLoaded) {
    Device& host = AddDevice();
    const std::string code = HostRoom(host);
    Prefs::SetString("Nickname", "Ahab");
    Device& guest = AddDevice();
    Join(guest, code);

    EXPECT_THAT(guest.statuses, ElementsAre(Texts::Txt_AttemptingToConnectToServer(), Texts::Txt_LookingForGame(),
                                            Texts::Txt_RoomFoundJoining(), Texts::Txt_WaitingForHostToStart()));
    ASSERT_TRUE(RunUntil([&] { return host.ready == 1; }));
    EXPECT_THAT(host.joined, ElementsAre("ahab"));
    EXPECT_EQ(host.statuses.back(), Texts::Txt_ReadyToBegin());
    EXPECT_FALSE(host.matchmaking->AllGuestsAreLoaded());

    host.matchmaking->didStart = true;
    Matchmaking_ServerLaunchedGame::Create(*host.session).Send();
    ASSERT_TRUE(RunUntil([&] { return guest.launched == 1; }));
    EXPECT_TRUE(guest.matchmaking->didStart);

    host.matchmaking->WaitUntilAllGuestsAreReady();
    RunFor(0.5);
    EXPECT_EQ(host.allLoaded, 0);
    Matchmaking_ClientIsLoaded::Create(*guest.session).Send();
    ASSERT_TRUE(RunUntil([&] { return host.allLoaded == 1 && guest.starting == 1; }));
    EXPECT_TRUE(guest.matchmaking->isPlaying);

    // Once the host has started, a guest who comes late is refused and plays on its own.
    Device& late = AddDevice();
    late.matchmaking->JoinPrivateGame(GameMode::PrivateClassic, code);
    ASSERT_TRUE(RunUntil([&] { return late.session->IsSinglePlayer(); }, 30));
    EXPECT_EQ(late.statuses.back(), Texts::Txt_ConnectionRefused());
    EXPECT_EQ(late.ready, 0); // What listened to the room is gone, so nothing launches.
    EXPECT_EQ(host.matchmaking->GuestPlayers().size(), 1u);
}

// Two guests who see the last free seat at once: the host seats one and refuses the ninth player, who may try again,
// on the same window, once a seat is free.
TEST_F(MatchmakingTest, ARoomSeatsEightAndTheOneRefusedCanTryAgain) {
    Device& host = AddDevice();
    const std::string code = HostRoom(host);
    std::vector<Device*> guests;
    for (int i = 0; i < Matchmaking::MaxPlayers - 2; ++i) {
        guests.push_back(&AddDevice());
        Join(*guests.back(), code);
    }
    Device& seventh = AddDevice();
    Device& ninth = AddDevice();
    seventh.matchmaking->JoinPrivateGame(GameMode::PrivateClassic, code);
    ninth.matchmaking->JoinPrivateGame(GameMode::PrivateClassic, code);
    const auto settled = [](const Device& guest) { return guest.connected > 0 || guest.session->IsSinglePlayer(); };
    ASSERT_TRUE(RunUntil([&] { return settled(seventh) && settled(ninth); }, 30));
    ASSERT_EQ(seventh.connected + ninth.connected, 1);
    Device& refused = seventh.connected ? ninth : seventh;
    EXPECT_EQ(refused.statuses.back(), Texts::Txt_ConnectionRefused());
    EXPECT_EQ(host.matchmaking->GuestPlayers().size(), static_cast<size_t>(Matchmaking::MaxPlayers - 1));

    guests.front()->matchmaking->KillMatchmaking();
    ASSERT_TRUE(RunUntil([&] { return host.left.size() == 1; }, 30));
    Listen(refused); // As the join window does at its second press.
    refused.statuses.clear();
    Join(refused, code);
    EXPECT_EQ(refused.statuses.back(), Texts::Txt_WaitingForHostToStart()) << "heard once, on the new try";
    EXPECT_EQ(std::ranges::count(refused.statuses, Texts::Txt_WaitingForHostToStart()), 1);
}

// A guest that never loads holds the others for 30 s at most; then it is sent away and the match begins.
TEST_F(MatchmakingTest, TheHostBeginsWithoutAGuestStillLoadingAfterThirtySeconds) {
    Device& host = AddDevice();
    const std::string code = HostRoom(host);
    Device& quick = AddDevice();
    Join(quick, code);
    Device& slow = AddDevice();
    Join(slow, code);
    ASSERT_TRUE(RunUntil([&] { return host.joined.size() == 2; }));

    host.matchmaking->didStart = true;
    host.matchmaking->WaitUntilAllGuestsAreReady();
    Matchmaking_ClientIsLoaded::Create(*quick.session).Send();
    RunFor(Matchmaking::guestLoadSeconds - 1);
    EXPECT_EQ(host.allLoaded, 0);
    EXPECT_TRUE(host.left.empty());
    RunFor(2);
    EXPECT_EQ(host.allLoaded, 1);
    EXPECT_EQ(host.left.size(), 1u);
    EXPECT_EQ(host.matchmaking->GuestPlayers().size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return quick.starting == 1 && slow.disconnected == 1; }));
    EXPECT_EQ(slow.starting, 0);
}

TEST_F(MatchmakingTest, TheHostsStartClosesAgainWhenTheLastGuestLeaves) {
    Device& host = AddDevice();
    const std::string code = HostRoom(host);
    Device& guest = AddDevice();
    Join(guest, code);
    ASSERT_TRUE(RunUntil([&] { return host.ready == 1; }));

    guest.matchmaking->KillMatchmaking();
    ASSERT_TRUE(RunUntil([&] { return host.unready == 1; }, 30));
    EXPECT_EQ(host.left.size(), 1u);
    EXPECT_EQ(host.statuses.back(), Texts::Txt_WaitingForPlayers());
    EXPECT_TRUE(host.matchmaking->AllGuestsAreLoaded()); // With no guests, nobody is waited for.
}

// A first nameless guest is "Player " with its blank, and a nameless guest who came third is "Player 3".
TEST_F(MatchmakingTest, NamelessGuestsAreNumberedByTheirArrival) {
    Device& host = AddDevice();
    const std::string code = HostRoom(host);
    for (const char* nickname : {"", "Bo", ""}) {
        Prefs::SetString("Nickname", nickname);
        const size_t before = host.joined.size();
        Join(AddDevice(), code);
        ASSERT_TRUE(RunUntil([&] { return host.joined.size() == before + 1; }));
    }
    EXPECT_THAT(host.joined, ElementsAre("Player ", "bo", "Player 3"));
}

TEST_F(MatchmakingTest, ACodeThatIsNotFourCharactersStartsNothing) {
    Device& guest = AddDevice();
    for (const char* code : {"", "123", "12345"}) {
        guest.matchmaking->JoinPrivateGame(GameMode::PrivateClassic, code);
        EXPECT_EQ(guest.statuses.back(), Texts::Txt_InvalidServerCode());
        EXPECT_FALSE(guest.session->IsRunning());
    }
}

// Four characters are searched for, digits or not; a room with no free seat is not joined.
TEST_F(MatchmakingTest, TheRoomSearchReportsARoomThatIsMissingOrFull) {
    Device& host = AddDevice();
    const std::string code = HostRoom(host);

    Device& guest = AddDevice();
    guest.matchmaking->JoinPrivateGame(GameMode::PrivateClassic, "12a4");
    ASSERT_TRUE(RunUntil([&] { return !guest.session->IsRunning(); }, 30));
    EXPECT_EQ(guest.statuses.back(), Texts::Txt_ServerNotFound() + ": 12a4");

    struct Case {
        int connections;
        std::string status;
    };
    for (const Case& room : {Case{8, Texts::Txt_LobbyFull() + ": " + code}, Case{7, Texts::Txt_RoomFoundJoining()}}) {
        Listen(guest);
        guest.matchmaking->JoinPrivateGame(GameMode::PrivateClassic, code);
        guest.matchmaking->SessionListUpdated(
            {{.hostName = "PrivateMatchPrivateClassicRoom" + code, .connections = room.connections}});
        EXPECT_EQ(guest.statuses.back(), room.status);
        EXPECT_EQ(guest.session->IsRunning() && !guest.session->IsShuttingDown(), room.connections < 8);
        Step();
    }
}

// A room that cannot open ends as a single-player session of the same mode, and what listened to the room launches
// nothing.
TEST_F(MatchmakingTest, ARoomThatCannotOpenFallsBackToPlayingAlone) {
    Device& first = AddDevice();
    SeedGameRandom(7);
    const std::string code = HostRoom(first);
    Device& second = AddDevice();
    SeedGameRandom(7); // The same code, so the same room name.
    EXPECT_EQ(second.matchmaking->HostPrivateGame(GameMode::PrivateClassic), code);

    ASSERT_TRUE(RunUntil([&] { return second.session->IsSinglePlayer(); }, 30));
    RunFor(0.5);
    EXPECT_EQ(second.matchmaking->SelectedGameMode(), GameMode::PrivateClassic);
    EXPECT_EQ(second.matchmaking->SelectedConnectionMode(), ConnectionMode::SinglePlayer);
    EXPECT_EQ(second.ready, 0);
    EXPECT_TRUE(Logged("Session Connection Failed as server"));
    EXPECT_EQ(second.statuses.back(), Texts::Txt_LostConnectionToServer()) << "not the room's last, hopeful, status";
    EXPECT_EQ(std::ranges::count(second.statuses, Texts::Txt_ServerCreated()), 0) << "a room that never opened";
}

// What reaches the relay until the relay fails, as one that dies does.
class BreakableLink : public Transport {
public:
    BreakableLink(std::unique_ptr<Transport> link, const bool& broken) : link(std::move(link)), broken(broken) {}

    void Host(const std::string& name, std::span<const uint8_t> token) override { link->Host(name, token); }
    void UpdateRoom(std::span<const uint8_t> token) override { link->UpdateRoom(token); }
    void Join(const std::string& name) override { link->Join(name); }
    size_t MaxMessageSize() const override { return link->MaxMessageSize(); }
    void Send(PeerId to, std::span<const uint8_t> message, Delivery delivery) override {
        if (!broken)
            link->Send(to, message, delivery);
    }
    void Drop(PeerId peer) override { link->Drop(peer); }
    void Close() override { link->Close(); }
    std::vector<TransportEvent> Poll() override {
        if (!broken)
            return link->Poll();
        if (std::exchange(told, true))
            return {};
        return {TransportEvents::Failed{"the relay is gone"}};
    }

private:
    std::unique_ptr<Transport> link;
    const bool& broken;
    bool told = false;
};

// A relay that fails under a room that waits ends the room, and its window says so. Under a launched match it takes
// only the guests, who play on as bots, and the host's match goes on.
TEST_F(MatchmakingTest, ARelayThatFailsEndsAWaitingRoomButNotALaunchedMatch) {
    std::array<bool, 2> broken{};
    for (const bool launched : {false, true}) {
        SCOPED_TRACE(launched ? "launched" : "waiting");
        Device& host = AddDevice(
            [&, &cut = broken[launched]] { return std::make_unique<BreakableLink>(network.MakeLink(), cut); });
        const std::string code = HostRoom(host);
        Prefs::SetString("Nickname", "Queequeg");
        Join(AddDevice(), code);
        ASSERT_TRUE(RunUntil([&] { return host.joined.size() == 1; }));
        host.matchmaking->didStart = launched;
        broken[launched] = true;

        ASSERT_TRUE(RunUntil([&] { return !host.left.empty() || host.session->IsSinglePlayer(); }, 30));
        RunFor(0.5);
        if (launched) {
            EXPECT_THAT(host.left, ElementsAre("queequeg"));
            EXPECT_TRUE(host.session->IsServer() && !host.session->IsSinglePlayer()) << "the match's session goes on";
            EXPECT_NE(host.statuses.back(), Texts::Txt_LostConnectionToServer());
            EXPECT_TRUE(Logged("play on as bots"));
        } else {
            EXPECT_TRUE(host.session->IsSinglePlayer());
            EXPECT_EQ(host.statuses.back(), Texts::Txt_LostConnectionToServer());
        }
    }
}

TEST_F(MatchmakingTest, ARestartStopsTheSessionAndLoadsTheMenuAfterThreeSeconds) {
    Scenes::Register("Menu", [](Scene&) {});
    Device& device = AddDevice();
    device.matchmaking->SinglePlayer(GameMode::Classic, true);
    ASSERT_TRUE(RunUntil([&] { return device.ready == 1; }));

    device.matchmaking->RestartGame();
    RunFor(2.5);
    EXPECT_FALSE(device.session->IsRunning());
    EXPECT_NE(Scenes::ActiveName(), "Menu");
    RunFor(1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

// The quick match, which the lobby does not offer: a device that finds no open room of its mode in six room lists
// hosts one, keeps it open for the tuning's search time, and the next device of that mode joins it.
TEST_F(MatchmakingTest, AQuickMatchHostsAfterSixListsWithoutAnOpenRoomAndTheNextJoinsIt) {
    Device& first = AddDevice();
    first.matchmaking->LaunchQuickplayGame(GameMode::Classic);
    RunFor(0.5); // The first list, which has no room.
    ASSERT_TRUE(first.session->IsClient());
    // Full, or of another mode or kind: none is for it.
    const std::vector<SessionInfo> noneOpen{{.hostName = "QuickmatchClassicRoom1234", .connections = 8},
                                            {.hostName = "QuickmatchSharkOnlyRoom2345", .connections = 1},
                                            {.hostName = "PrivateMatchClassicRoom3456", .connections = 1}};
    for (int list = 2; list <= 5; ++list)
        first.matchmaking->SessionListUpdated(noneOpen);
    EXPECT_TRUE(first.session->IsClient());
    EXPECT_THAT(first.statuses, Not(Contains(Texts::Txt_RoomFoundJoining())));

    first.matchmaking->SessionListUpdated(noneOpen);
    ASSERT_TRUE(RunUntil([&] { return first.session->IsServer() && !first.session->IsShuttingDown(); }));
    EXPECT_THAT(first.matchmaking->RoomId(), StartsWith("QuickmatchClassicRoom"));
    EXPECT_EQ(first.matchmaking->RoomToken().status, "quickmatch");
    EXPECT_EQ(first.matchmaking->SelectedConnectionMode(), ConnectionMode::Quickmatch);
    Listen(first); // The switch to hosting killed the search, and its listeners with it.

    Device& second = AddDevice();
    second.matchmaking->LaunchQuickplayGame(GameMode::Classic);
    ASSERT_TRUE(RunUntil([&] { return second.connected == 1 && first.joined.size() == 1; }, 30));
    EXPECT_THAT(second.statuses, Contains(Texts::Txt_RoomFoundJoining()));

    // The host's wait counts the seconds left, then takes no more guests.
    auto tuning = std::make_shared<GameConfig>();
    tuning->gameData.MatchMaking.serverSearchTime = 2.5f;
    first.matchmaking->gameConfig = tuning;
    first.statuses.clear();
    first.matchmaking->Start(first.matchmaking->QuickServerRoutine());
    EXPECT_TRUE(first.matchmaking->AcceptsConnections());
    EXPECT_NE(first.matchmaking->Countdown(), nullptr);
    RunFor(3.5);
    EXPECT_THAT(first.statuses, ElementsAre("Time Left: 3", "Time Left: 2", "Time Left: 1"));
    EXPECT_FALSE(first.matchmaking->AcceptsConnections());
    EXPECT_EQ(first.matchmaking->Countdown(), nullptr);
}

} // namespace
