#pragma once

#include "platform/replication/Connection.h"
#include "platform/replication/GlobalListener.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/NetFactory.h"
#include "platform/replication/NetLog.h"
#include "platform/replication/TemplatePool.h"
#include "platform/transport/Transport.h"

#include <optional>

// What the game hands the library once: its types, its scenes and the listeners that the library adds by itself.
struct Traffic;

struct NetEnvironment {
    // Called at every start, with the session's empty registry; the session empties it again at shutdown.
    std::function<void(NetRegistry&)> setup;
    std::function<void()> reset;
    // Scene names that peers load together travel as these indexes.
    std::function<std::optional<int32_t>(std::string_view)> sceneIndex;
    std::function<std::optional<std::string>(int32_t)> sceneName;
    std::vector<GlobalListenerClass> listeners;
};

// What peers must share to play together; one that differs is refused when it connects.
struct SessionRules {
    int tickRate = 60;        // Network ticks a second: one for each step of the game.
    uint64_t matchTuning = 0; // A digest of the match's tuning, so that both sides play by the same numbers.
};

// One network session: single player, host or guest. A game has one (Session::Main) and a test may hold several, each
// over a transport of its own; the session joins the engine's network phases while the engine runs.
//
//     Session& session = Session::Main();
//     session.environment = MakeEnvironment();            // registers the schema at each start
//     session.makeTransport = [] { return MakeRelay(); };
//     session.StartHost();                               // NetworkStartDone follows on a later step
//     ...
//     NetEntity& avatar = session.Instantiate(playerTemplate, &loadout, seat, {});  // attached on return
//     avatar.AssignControl(*session.Clients()[0]);
//     auto& state = avatar.StateAs<PlayerState>();
//     state.CanMove = true;                              // reaches every guest in order, before later events
//     auto& ended = session.CreateEvent<GameEndEvent>(EventTargets::GlobalEveryone);
//     ended.Send();
//
// Everything that arrives is checked: a message that is cut, oversized or out of range drops its sender.
class Session final : public Tracked {
public:
    Session();
    ~Session() override;

    // The game's session, made on first use while an engine runs.
    static Session& Main();

    NetEnvironment environment;
    SessionRules rules;
    NetLog log;
    TokenRegistry tokens;
    // Makes the transport of a hosted or joined session; single player needs none. The game's session opens its
    // rooms through the game's relay (GameRelay) unless it is given another.
    std::function<std::unique_ptr<Transport>()> makeTransport;
    void SetTemplatePool(std::unique_ptr<TemplatePool> pool) { templatePool = std::move(pool); }
    TemplatePool& Templates() { return *templatePool; }

    // --- Starting and stopping. A start asked for while a session runs ends that one first.

    void StartSinglePlayer();
    void StartHost();
    void StartClient();
    // Takes effect in the network-shutdown phase of this step, after what has arrived has been delivered. What is
    // still to be sent goes out in the background; entities are detached but stay, their last state readable.
    void Shutdown();
    // Called once when the shutdown that is running, or the next, is complete.
    void OnShutdownDone(Action done) { shutdownDone.push_back(std::move(done)); }

    bool IsRunning() const { return role != SessionRole::None; }
    bool IsServer() const { return role == SessionRole::Host || role == SessionRole::SinglePlayer; }
    bool IsSinglePlayer() const { return role == SessionRole::SinglePlayer; }
    bool IsClient() const { return role == SessionRole::Client; }
    bool IsConnected() const;
    bool IsShuttingDown() const { return isShuttingDown; }
    SessionRole Role() const { return role; }
    const NetRegistry& Registry() const { return registry; }

    // --- Rooms

    // Host: publishes the room under this name, or updates what the room list shows of it.
    void SetSessionInfo(const std::string& roomName, const ProtocolToken* token);
    // Guest: the rooms of the last room list.
    const std::vector<SessionInfo>& Sessions() const { return sessions; }
    // Guest: joins that room, with a token for the host to judge.
    void Connect(const SessionInfo& room, const ProtocolToken* connectToken);
    // Host: takes the guest's connection away.
    void Disconnect(Connection& connection);

    std::vector<Connection*> Connections() const;
    std::vector<Connection*> Clients() const; // Host: the guests, in the order in which they connected.
    Connection* Server() const;               // Guest: the host.

    // --- Entities

    // Host: a copy of the template, attached before this returns, and sent to every guest.
    NetEntity& Instantiate(TemplateId id, const ProtocolToken* attachToken = nullptr, Vec3 position = {},
                           Quat rotation = {});
    // Host: removes it everywhere.
    void Destroy(NetEntity& entity);
    std::vector<NetEntity*> Entities() const;
    NetEntity* FindEntity(NetworkId id) const;

    // --- Commands and events

    template <std::derived_from<NetCommand> T>
    T& CreateCommand() {
        return static_cast<T&>(CreateCommand(TypeFactory<T>::Instance()));
    }
    NetCommand& CreateCommand(const NetFactory& type);

    // Checks that this peer may raise it (throwing NetError with the reason), then gives an event to fill and Send.
    template <std::derived_from<NetEvent> T>
    T& CreateEvent(EventTargets targets = EventTargets::GlobalEveryone,
                   Reliability reliability = Reliability::ReliableOrdered, Connection* connection = nullptr) {
        return static_cast<T&>(CreateEvent(TypeFactory<T>::Instance(), targets, reliability, connection));
    }
    template <std::derived_from<NetEvent> T>
    T& CreateEvent(NetEntity* entity, EventTargets targets = EventTargets::Everyone) {
        return static_cast<T&>(CreateEvent(TypeFactory<T>::Instance(), entity, targets));
    }
    NetEvent& CreateEvent(const NetFactory& type, EventTargets targets, Reliability reliability,
                          Connection* connection);
    NetEvent& CreateEvent(const NetFactory& type, NetEntity* entity, EventTargets targets);
    void Send(NetEvent& event);

    // --- Scenes

    // Host: loads the scene here and on every guest. While shutting down, or with no session, a plain local load.
    void LoadScene(const std::string& name);

    // --- The network phases, for the engine or a test that drives the session by hand.

    void Receive();
    void Tick();
    void ShutdownPhase();
    void SendPhase();

    // The count of ticks since the start.
    uint32_t TickCount() const { return tickCount; }
    // What went out and came in since the start, by item kind; also logged when the session ends.
    const Traffic& SentTraffic() const;
    const Traffic& ReceivedTraffic() const;
    // How long a silent peer is kept, in seconds of real time.
    static constexpr double silenceLimit = 10;

    struct Impl;

private:
    void StartAs(SessionRole starting);
    friend class GlobalListener;
    friend class NetEntity;
    friend class NetEvent;
    friend class PropertyStore;

    void Join(GlobalListener& listener);
    void Leave(GlobalListener& listener);

    std::unique_ptr<Impl> impl;
    std::unique_ptr<TemplatePool> templatePool;
    NetRegistry registry;
    std::vector<SessionInfo> sessions;
    std::vector<Action> shutdownDone;
    SessionRole role = SessionRole::None;
    bool isShuttingDown = false;
    uint32_t tickCount = 0;
};

// A refused raise, and other misuse of the library that the caller should have avoided.
struct NetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
