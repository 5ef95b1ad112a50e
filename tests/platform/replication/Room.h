/*
 * Runs a host and its guests in one engine, with a shared in-memory network that takes its time
 * from the engine's clock. AddPeer makes a session and a recorder bound to it; Open starts the
 * first peer as host, names its room, and joins the guests one by one. The first peer must
 * therefore be the host, and guests are counted from the second.
 */
#pragma once

#include "TestSchema.h"
#include "platform/transport/MemoryLink.h"
#include "support/EngineTest.h"

namespace ReplicationTests {

// A host and its guests in one process, over the in-memory link, each with a recorder of its moments.
class Room : public EngineTest {
protected:
    struct Peer {
        std::unique_ptr<Session> session;
        Recorder* recorder = nullptr;
    };

    Room() {
        network.clock = [] { return Time::RealNow(); };
        AddBoatTemplate();
    }
    // The sessions go first, while the engine and the network that their transports came from
    // still exist.
    ~Room() override {
        peers.clear();
        engine.reset();
    }

    Peer& AddPeer() {
        // Adding a peer may move the others within the vector, so a Peer& holds only until the
        // next AddPeer. A Session& stays good, since the session is owned through a pointer.
        Peer& peer = peers.emplace_back();
        peer.session = std::make_unique<Session>();
        peer.session->log.RemoveAll();
        peer.session->environment.setup = RegisterTestSchema;
        // Looks up the room's makeTransport when the session asks for a link, so a test may
        // replace it after the peer is added.
        peer.session->makeTransport = [this] { return makeTransport(); };
        Session* session = peer.session.get();
        SceneObject& holder = SceneObject::Create("Recorder");
        holder.MakePersistent(); // So that a scene that the peers load together leaves it be.
        peer.recorder = &holder.AddWith<Recorder>([&](Recorder& made) { made.session = session; });
        peer.session->environment.sceneIndex = [](std::string_view name) -> std::optional<int32_t> {
            return name == "Arena" ? std::optional(3) : std::nullopt;
        };
        peer.session->environment.sceneName = [](int32_t index) -> std::optional<std::string> {
            return index == 3 ? std::optional<std::string>("Arena") : std::nullopt;
        };
        return peer;
    }

    Session& Host() { return *peers.at(0).session; }
    Session& Guest(size_t index) { return *peers.at(index + 1).session; }
    Recorder& RecorderOf(const Session& session) {
        for (Peer& peer : peers)
            if (peer.session.get() == &session)
                return *peer.recorder;
        throw std::logic_error("not a peer of this room");
    }

    // Opens the room and lets `guests` guests in.
    void Open(int guests) {
        AddPeer();
        Host().StartHost();
        Step(2);
        Host().SetSessionInfo("Room", nullptr);
        Step(2);
        for (int index = 0; index < guests; ++index)
            Join(AddPeer());
        ASSERT_TRUE(RunUntil([&] { return static_cast<int>(Host().Clients().size()) == guests; }, 30));
        // The host counting a guest does not yet mean that the guest knows its server, so both
        // sides are awaited.
        ASSERT_TRUE(RunUntil(
            [&] {
                return std::ranges::all_of(
                    peers, [](const Peer& peer) { return peer.session->IsServer() || peer.session->Server(); });
            },
            30));
    }

    void Join(Peer& peer) {
        peer.session->StartClient();
        ASSERT_TRUE(RunUntil([&] { return !peer.session->Sessions().empty(); }, 30));
        peer.session->Connect(peer.session->Sessions().front(), nullptr);
    }

    NetEntity& CopyOn(Session& session, const NetEntity& original) {
        NetEntity* copy = session.FindEntity(original.NetId());
        if (!copy)
            throw std::logic_error("no copy yet");
        return *copy;
    }

    MemoryNetwork network;
    // Each peer's own way to the others; the in-memory link unless a test puts another here.
    std::function<std::unique_ptr<Transport>()> makeTransport = [this] { return network.MakeLink(); };
    std::vector<Peer> peers;
};

} // namespace ReplicationTests
