#pragma once

#include "core/settings/Prefs.h"
#include "flow/matchmaking/Matchmaking.h"
#include "platform/transport/MemoryLink.h"
#include "support/EngineTest.h"
#include "ui/common/ScriptLocalization.h"

#include <gmock/gmock.h>

namespace Texts = ScriptLocalization::LocalMultiplayer;

// Devices in one process, each with its session over the in-memory link and its session manager, and what each
// manager reported.
class MatchmakingFixture : public EngineTest {
protected:
    struct Device {
        std::unique_ptr<Session> session;
        Matchmaking* matchmaking = nullptr;
        std::vector<std::string> statuses;
        std::vector<std::string> joined, left; // Guest names, on a host.
        int ready = 0, unready = 0, allLoaded = 0, connected = 0, disconnected = 0, launched = 0, starting = 0;
    };

    MatchmakingFixture() {
        network.clock = [] { return Time::RealNow(); };
    }
    ~MatchmakingFixture() override {
        devices.clear();
        engine.reset();
    }

    // Over the in-memory network, or over a transport of the test's own.
    Device& AddDevice(std::function<std::unique_ptr<Transport>()> makeTransport = {}) {
        auto& device = *devices.emplace_back(std::make_unique<Device>());
        device.session = std::make_unique<Session>();
        device.session->makeTransport =
            makeTransport ? std::move(makeTransport) : std::function([this] { return network.MakeLink(); });
        Session* session = device.session.get();
        SceneObject& holder = SceneObject::Create("Services");
        holder.MakePersistent();
        device.matchmaking = &holder.AddWith<Matchmaking>([&](Matchmaking& made) { made.session = session; });
        Listen(device);
        return device;
    }

    // Counts the manager's events; a kill drops these, so a test listens again after one.
    static void Listen(Device& device) {
        Matchmaking& m = *device.matchmaking;
        m.StatusUpdated.Add([&device](const std::string& status) { device.statuses.push_back(status); });
        m.GuestJoined.Add([&device](Connection&, const std::string& name) { device.joined.push_back(name); });
        m.GuestDisconnected.Add([&device](Connection&, const std::string& name) { device.left.push_back(name); });
        m.ReadyToLaunchGame.Add([&device] { ++device.ready; });
        m.UnreadyToLaunchGame.Add([&device] { ++device.unready; });
        m.AllGuestsLoaded.Add([&device] { ++device.allLoaded; });
        m.ConnectedToServer.Add([&device] { ++device.connected; });
        m.DisconnectedFromServer.Add([&device] { ++device.disconnected; });
        m.ServerLaunchedGame.Add([&device] { ++device.launched; });
        m.MatchStarting.Add([&device] { ++device.starting; });
    }

    // Hosts a private classic room, and gives its code once the room is open.
    std::string HostRoom(Device& host) {
        const std::string code = host.matchmaking->HostPrivateGame(GameMode::PrivateClassic);
        EXPECT_TRUE(RunUntil([&] { return std::ranges::count(host.statuses, Texts::Txt_WaitingForPlayers()) > 0; }));
        return code;
    }

    void Join(Device& guest, const std::string& code) {
        guest.matchmaking->JoinPrivateGame(GameMode::PrivateClassic, code);
        EXPECT_TRUE(RunUntil([&] { return guest.connected > 0; }, 30));
    }

    MemoryNetwork network;
    std::vector<std::unique_ptr<Device>> devices;
};
