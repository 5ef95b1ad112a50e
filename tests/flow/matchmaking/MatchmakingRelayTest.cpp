#include "MatchmakingFixture.h"
#include "platform/device/Settings.h"
#include "platform/relay/RelayServer.h"
#include "platform/relay/RelayTransport.h"
#include "platform/scene/Engine.h"

#include <thread>

namespace {

using MatchmakingRelayTest = MatchmakingFixture;

// A private room on the relay that the game runs itself on loopback: the game's session manager hosts it there, and a
// guest from another game finds it by its code and joins.
TEST_F(MatchmakingRelayTest, AGuestFindsAndJoinsARoomOnTheGamesOwnRelay) {
    const uint16_t port = RelayServer(RelayAddress{.port = 0}).Port();
    auto& settings = Engine::Get<Settings>();
    settings.Set("relay", "");
    settings.Set("relayPort", std::to_string(port));
    const std::string application = settings.Get("relayApplicationId");

    SceneObject& services = SceneObject::Create("Services");
    services.MakePersistent();
    Matchmaking& host = services.Add<Matchmaking>(); // On the game's own session and relay.
    std::vector<std::string> joined, hostStatuses;
    host.StatusUpdated.Add([&](const std::string& status) { hostStatuses.push_back(status); });
    host.GuestJoined.Add([&](Connection&, const std::string& name) { joined.push_back(name); });

    Prefs::SetString("Nickname", "Quint");
    const std::string code = host.HostPrivateGame(GameMode::PrivateClassic);
    Device& guest = AddDevice();
    guest.session->makeTransport = [&] {
        return std::make_unique<RelayTransport>(RelayAddress{.port = port}, application);
    };
    // The relay serves on a thread of its own, in real time: a bounded number of steps, each with a pause.
    const auto runUntil = [&](const std::function<bool()>& holds) {
        for (int step = 0; step < 3000 && !holds(); ++step) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return holds();
    };
    // Once the host is told that its room is open, the code finds it at the first try.
    ASSERT_TRUE(runUntil([&] { return std::ranges::count(hostStatuses, Texts::Txt_WaitingForPlayers()) > 0; }));
    EXPECT_THAT(hostStatuses, testing::ElementsAre(Texts::Txt_AttemptingToConnectToServer(), Texts::Txt_ServerCreated(),
                                                   Texts::Txt_WaitingForPlayers()));
    guest.matchmaking->JoinPrivateGame(GameMode::PrivateClassic, code);
    ASSERT_TRUE(runUntil([&] { return guest.connected == 1 && !joined.empty(); }));
    EXPECT_THAT(joined, testing::ElementsAre("quint"));
    EXPECT_EQ(guest.statuses.back(), Texts::Txt_WaitingForHostToStart());
}

} // namespace
