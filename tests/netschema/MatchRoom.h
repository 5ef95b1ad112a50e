/*
 * Builds a whole match in one process for the tests: a host, its guests, the templates they
 * instantiate and the in-memory network between them. A test calls Open first, which starts the
 * host, publishes the room and waits until both sides see the connection. After that, Host, Guest,
 * GuestAvatar and CopyOn give the sessions and entities to act on, and RunUntil lets time pass
 * until a change has crossed. What arrived is read from the recorders: TestAvatar for entity
 * events and commands, HeardEvents for global events, ErrorLines for refusals.
 */
#pragma once

#include "netschema/ConnectionTokens.h"
#include "netschema/EntityEventListener.h"
#include "netschema/GlobalEventListener.h"
#include "netschema/NetSchemaRegistry.h"
#include "netschema/NetTemplateIds.h"
#include "netschema/PlayerCommand.h"
#include "netschema/PlayerState.h"
#include "netschema/SharkState.h"
#include "platform/transport/MemoryLink.h"
#include "support/EngineTest.h"

// An avatar that steers by `steering` and keeps the entity events and commands that reached it.
class TestAvatar : public EntityEventListener<IPlayerState> {
public:
    Vec3 steering;
    std::vector<Vec3> executed; // The owner's view of each command's direction, in order.
    std::vector<int32_t> experience;
    int boosts = 0;
    std::vector<std::string> winners;

    // Ties the replicated transform to the scene object, so that moving the object on the owner
    // moves the copies.
    void Attached() override { State().PlayerTransform.Bind(Object()); }
    void SimulateController() override {
        // Create hands back the input part of a new command. It is filled first, and Command()
        // then leads from it to the whole command that gets queued.
        PlayerCommandInput& input = PlayerCommand::Create(*Entity().Owner());
        input.MoveDirection = steering;
        Entity().QueueInput(input.Command());
    }
    void ExecuteCommand(NetCommand& command, bool resetState) override {
        // Calls with resetState set are left out, and so are calls on a peer that doesn't own the
        // entity. The cast is unchecked, so nothing but a PlayerCommand may be queued for this
        // avatar.
        if (!resetState && Entity().IsOwner())
            executed.push_back(static_cast<PlayerCommand&>(command).Input.MoveDirection);
    }
    void OnEvent(GiveExperienceEvent& event) override { experience.push_back(event.Experience); }
    void OnEvent(BoostMordaxEvent&) override { ++boosts; }
    void OnEvent(GameEndEvent& event) override { winners.push_back(event.WinnerName); }
};

// The global events that a peer heard, by name, in order.
class HeardEvents : public GlobalEventListener {
public:
    std::vector<std::string> heard;

    // The whole text is kept, so a test compares an event's fields along with its name. Event
    // types without an override here leave no entry, so an empty list doesn't show that nothing
    // was sent.
    void OnEvent(GameEndEvent& event) override { heard.push_back(event.ToString()); }
    void OnEvent(ServerSharkSelection& event) override { heard.push_back(event.ToString()); }
    void OnEvent(Matchmaking_ClientIsLoaded& event) override { heard.push_back(event.ToString()); }
};

// Keeps the lines that a session logs as errors: refused writes among them.
struct ErrorLines {
    // Shared, so that Peer::errors and the writer given to the log see the same lines, even
    // through a copy of this struct.
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
    void Info(std::string_view) {}
    void Debug(std::string_view) {}
    void Warn(std::string_view) {}
    void Error(std::string_view line) { lines->emplace_back(line); }
    void Dispose() {}
};

// A host and its guests over the in-memory link, each with the game's schema and tokens.
class MatchRoom : public EngineTest {
protected:
    // The session sits behind a pointer because the setup function, the listener and the tests
    // keep its address while `peers` grows. A Peer& has no such protection: the next AddPeer may
    // move the Peer and leave the reference dangling.
    struct Peer {
        std::unique_ptr<Session> session;
        HeardEvents* listener = nullptr;
        std::shared_ptr<std::vector<std::string>> errors;
    };

    MatchRoom() {
        network.clock = [] { return Time::RealNow(); };
        // An id has to be listed before a session instantiates it. The state type set on the
        // entity is what StateAs is later asked for.
        NetTemplates::Add(NetTemplateIds::Player, Template("Player", [](SceneObject& avatar) {
                              avatar.Add<NetEntity>().stateType = &TypeFactory<PlayerState>::Instance();
                              avatar.Add<TestAvatar>();
                          }));
        NetTemplates::Add(NetTemplateIds::SharkTarget, Template("SharkTarget", [](SceneObject& shark) {
                              shark.Add<NetEntity>().stateType = &TypeFactory<SharkState>::Instance();
                          }));
        NetTemplates::Add(NetTemplateIds::GameData, Template("GameData", [](SceneObject& data) {
                              data.Add<NetEntity>().stateType = &TypeFactory<GameState>::Instance();
                          }));
    }
    ~MatchRoom() override {
        // The sessions go first, while the engine and the network still exist. Their makeTransport
        // functions hold `this` and reach into `network`.
        peers.clear();
        engine.reset();
    }

    Peer& AddPeer(std::function<void(NetRegistry&)> setup = NetSchemaRegistry::EnvironmentSetup) {
        Peer& peer = peers.emplace_back();
        peer.session = std::make_unique<Session>();
        Session& session = *peer.session;
        session.environment = NetSchemaRegistry::Environment();
        // `setup` is captured by value because the parameter is gone by the time this runs. The
        // session is captured by reference, which its fixed address allows. The tokens are
        // registered per session, after the schema.
        session.environment.setup = [&session, setup](NetRegistry& registry) {
            setup(registry);
            RegisterConnectionTokens(session.tokens);
        };
        // Clears the writers already there, so ErrorLines is the one writer left and Errors()
        // gives the session's error lines.
        session.log.RemoveAll();
        ErrorLines errors;
        peer.errors = errors.lines;
        session.log.Add(errors);
        session.makeTransport = [this] { return network.MakeLink(); };
        // Several sessions share the process, so the listener has to be told which one it belongs
        // to.
        peer.listener =
            &SceneObject::Create("Listener").AddWith<HeardEvents>([&](HeardEvents& made) { made.session = &session; });
        return peer;
    }

    Session& Host() { return *peers.at(0).session; }
    // Peer 0 is the host, so Guest(0) is peers[1]. This holds as long as the host is added first,
    // as Open does.
    Session& Guest(size_t index = 0) { return *peers.at(index + 1).session; }
    Peer& PeerOf(const Session& session) {
        for (Peer& peer : peers)
            if (peer.session.get() == &session)
                return peer;
        throw std::logic_error("not a peer of this room");
    }
    std::vector<std::string>& Heard(const Session& session) { return PeerOf(session).listener->heard; }
    std::vector<std::string>& Errors(const Session& session) { return *PeerOf(session).errors; }

    // Opens the room and lets the guests in; each guest may bring a setup of its own.
    void Open(int guests, std::function<void(NetRegistry&)> guestSetup = NetSchemaRegistry::EnvironmentSetup) {
        AddPeer();
        Host().StartHost();
        Step(2);
        RoomProtocolToken room;
        room.status = "quickmatch";
        // Makes the room known with its token. The guests below wait until it turns up in their
        // Sessions() before they connect.
        Host().SetSessionInfo("Room", &room);
        Step(2);
        for (int index = 0; index < guests; ++index) {
            Peer& peer = AddPeer(guestSetup);
            peer.session->StartClient();
            ASSERT_TRUE(RunUntil([&] { return !peer.session->Sessions().empty(); }, 30));
            peer.session->Connect(peer.session->Sessions().front(), nullptr);
        }
        // Being connected is checked from both ends, since one side can know of the link before
        // the other. The host has no Server() and passes through IsServer(). With no guests both
        // waits hold at once, as 0 == 0.
        ASSERT_TRUE(RunUntil([&] { return static_cast<int>(Host().Clients().size()) == guests; }, 30));
        ASSERT_TRUE(RunUntil(
            [&] {
                return std::ranges::all_of(
                    peers, [](const Peer& peer) { return peer.session->IsServer() || peer.session->Server(); });
            },
            30));
    }

    // An avatar on the host, steered by the first guest, once the guest has its copy.
    NetEntity& GuestAvatar() {
        // Needs at least one guest in the room, or at(0) below throws.
        PlayerLoadoutToken loadout;
        loadout.pName = "Guest";
        NetEntity& avatar = Host().Instantiate(NetTemplateIds::Player, &loadout);
        avatar.AssignControl(*Host().Clients().at(0));
        // Control can arrive later than the copy itself, so both are waited for. An ASSERT can't
        // be used here because it needs a function that returns void.
        EXPECT_TRUE(RunUntil([&] {
            NetEntity* copy = Guest().FindEntity(avatar.NetId());
            return copy && copy->HasControl();
        }));
        return avatar;
    }

    // Finds the entity by its network id, which is the same on every peer. It throws when there is
    // no copy yet, so a test waits for the entity first.
    NetEntity& CopyOn(Session& session, const NetEntity& original) {
        NetEntity* copy = session.FindEntity(original.NetId());
        if (!copy)
            throw std::logic_error("no copy yet");
        return *copy;
    }

    MemoryNetwork network;
    std::vector<Peer> peers;
};
