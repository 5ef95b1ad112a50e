#include "platform/replication/GameRelay.h"
#include "Room.h"
#include "platform/data/DataFile.h"
#include "platform/device/Settings.h"
#include "platform/relay/RelayServer.h"
#include "platform/relay/RelayTransport.h"

#include <thread>

using namespace ReplicationTests;

namespace {

using GameRelayTest = Room;

// A port on loopback that nothing listens on.
uint16_t FreePort() {
    return RelayServer(RelayAddress{.port = 0}).Port();
}

// With no relay set, the game's session hosts on the relay that the game runs itself, at the port of its settings, and
// a guest from elsewhere finds the room there.
TEST_F(GameRelayTest, TheGamesSessionHostsOnTheRelayOfItsSettings) {
    const uint16_t port = FreePort();
    auto& settings = Engine::Get<Settings>();
    settings.Set("relay", "");
    settings.Set("relayPort", std::to_string(port));
    const std::string application = settings.Get("relayApplicationId");

    Session& host = Session::Main();
    host.log.RemoveAll();
    host.environment.setup = RegisterTestSchema;
    host.StartHost();
    host.SetSessionInfo("Harbour", nullptr);
    EXPECT_TRUE(Engine::Get<GameRelay>().RunsRelay());

    makeTransport = [&] { return std::make_unique<RelayTransport>(RelayAddress{.port = port}, application); };
    Session& guest = *AddPeer().session;
    guest.StartClient();
    // The relay serves on its own thread, in real time: a bounded number of steps, each with a pause.
    for (int step = 0; step < 2000 && guest.Sessions().empty(); ++step) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(guest.Sessions().size(), 1u);
    EXPECT_EQ(guest.Sessions().front().hostName, "Harbour");
}

TEST_F(GameRelayTest, ABadRelaySettingIsReportedWhenTheRelayIsMade) {
    Engine::Get<Settings>().Set("relay", "harbour:port");
    EXPECT_THROW(Engine::Get<GameRelay>(), DataError);
}

} // namespace
