/*
 * Runs the life of a network session: starting in a role, opening or joining a room, creating and
 * destroying entities, raising events, loading scenes and shutting down. Most calls here do not
 * talk to the network themselves; they append items to a guest's list or to the list for the
 * server, which are sent later. Ending has two steps: Shutdown raises a flag, and ShutdownPhase
 * does the work through Finish. Entities and listeners are held by handles, because either may be
 * destroyed while the session still lists them.
 */
#include "platform/replication/SessionImpl.h"

#include "platform/animation/Animator.h"

#include "platform/replication/EntityBehaviour.h"
#include "platform/replication/GameRelay.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

#include <fmt/format.h>

namespace {

// The game's own session is a system of the engine, made on first use. Its rooms meet on the game's relay, made
// first so that it ends after the session and the session's goodbyes still reach the guests.
struct MainSession {
    MainSession() {
        Engine::Get<GameRelay>();
        // Called on each hosted or joined start, so every such session opens its own transport on
        // the one relay.
        session.makeTransport = [] { return Engine::Get<GameRelay>().Open(); };
    }
    Session session;
};

} // namespace

Session::Session() : impl(std::make_unique<Impl>(*this)), templatePool(std::make_unique<TemplatePool>()) {
    log.Add(GameLogWriter());
    // Without an engine nothing subscribes to the phases, so whoever owns the session has to call
    // its steps directly.
    if (Engine::Exists()) {
        Engine::On(Phase::NetworkReceive).Add({this, [this] { Receive(); }});
        Engine::On(Phase::NetworkTick).Add({this, [this] { Tick(); }});
        Engine::On(Phase::NetworkShutdown).Add({this, [this] { ShutdownPhase(); }});
        Engine::On(Phase::NetworkSend).Add({this, [this] { SendPhase(); }});
        Scenes::Loaded().Add({this, [this](const std::string& name) {
                                  // Scenes loaded by anything other than this session's last
                                  // networked load are ignored.
                                  if (impl->loadingScene != name)
                                      return;
                                  // Cleared before the listeners are told, so that a listener
                                  // which starts the next load from this callback does not have
                                  // its new name wiped.
                                  impl->loadingScene.clear();
                                  impl->Tell([&](GlobalListener& listener) { listener.SceneLoadLocalDone(name); });
                              }});
    }
}

// Entities can outlive the session, so their pointers back to it are cleared. This is not a
// Detach: no behaviour or listener hears of it.
Session::~Session() {
    for (const Handle<NetEntity>& held : impl->entities)
        if (NetEntity* entity = held.Get()) {
            entity->isAttached = false;
            entity->session = nullptr;
            if (entity->state)
                entity->state->Properties().session = nullptr;
        }
}

Session& Session::Main() {
    return Engine::Get<MainSession>().session;
}

// A client is connected once it holds a server connection, a host only while it has at least one
// guest. A host alone in its room therefore reads as not connected.
bool Session::IsConnected() const {
    return IsClient() ? impl->server != nullptr : !impl->order.empty();
}

// --- Starting and stopping

namespace {

void Begin(Session& session, SessionRole role, Session::Impl& impl, SessionRole& current, uint32_t& ticks) {
    // Starting over a running session ends the old one on the spot: Shutdown raises the flag,
    // unless it is already up, and ShutdownPhase finishes without waiting for the engine's phase.
    // Only then is the role set, because Finish resets it to None.
    if (current != SessionRole::None) {
        session.Shutdown();
        session.ShutdownPhase();
    }
    current = role;
    ticks = 0;
    ++impl.generation;
    impl.startStep = Engine::Exists() ? Time::StepCount() : 0;
    impl.isStartDue = role == SessionRole::SinglePlayer;
    // Ids begin at 1, since 0 is the id of an empty EntityRef.
    impl.nextId = 1;
    impl.shownTick = -1;
    impl.newestTick = 0;
    impl.sent = {};
    impl.received = {};
    impl.startedAt = Engine::Exists() ? Time::RealNow() : 0;
}

} // namespace

void Session::StartSinglePlayer() {
    StartAs(SessionRole::SinglePlayer);
}

void Session::StartHost() {
    StartAs(SessionRole::Host);
}

void Session::StartClient() {
    StartAs(SessionRole::Client);
}

// Every start registers the schema afresh and tells the listeners; only a hosted or joined session has a transport.
void Session::StartAs(SessionRole starting) {
    // The order matters. Begin sets the role that the library listeners are chosen by, and the
    // schema is registered before any listener hears of the start. The transport comes last, so a
    // SetSessionInfo or Connect called from NetworkStartBegin returns without effect.
    Begin(*this, starting, *impl, role, tickCount);
    registry.Clear();
    if (environment.setup)
        environment.setup(registry);
    impl->AddLibraryListeners();
    impl->Tell([](GlobalListener& listener) { listener.NetworkStartBegin(); });
    if (starting == SessionRole::SinglePlayer)
        return;
    if (!makeTransport)
        throw NetError(starting == SessionRole::Host ? "a hosted session needs a transport"
                                                     : "a joined session needs a transport");
    impl->transport = makeTransport();
}

void Session::Shutdown() {
    // A second call during the same shutdown does nothing, so the listeners hear of it once.
    // Entities and peers stay in place until ShutdownPhase, which lets game code call this from
    // within a callback.
    if (!IsRunning() || isShuttingDown)
        return;
    isShuttingDown = true;
    impl->Tell([](GlobalListener& listener) { listener.NetworkShutdownBegin(); });
}

void Session::ShutdownPhase() {
    // Runs at each shutdown phase of the engine and does nothing unless Shutdown was called before
    // it.
    if (isShuttingDown)
        impl->Finish();
}

void Session::Impl::AddLibraryListeners() {
    for (const GlobalListenerClass& kind : self.environment.listeners) {
        const bool fitsRole = kind.role == ListenerRole::Any ||
                              (kind.role == ListenerRole::HostOnly && self.IsServer()) ||
                              (kind.role == ListenerRole::ClientOnly && self.IsClient());
        // An empty scene name fits anywhere. A named one is compared with the scene active at the
        // start, so a later scene change does not add the listener.
        const bool fitsScene = kind.scene.empty() || (Engine::Exists() && Scenes::ActiveName() == kind.scene);
        if (!fitsRole || !fitsScene)
            continue;
        SceneObject& holder = SceneObject::Create("NetworkListener");
        kind.add(holder, self);
        // Kept so that Finish can destroy the objects made here; listeners that joined by
        // themselves are not in this list.
        madeListeners.emplace_back(holder);
    }
}

// Takes the session down from the outside in: queued items go out while the peers still exist,
// entities detach while the library's listeners can still hear it, and the role falls to None only
// after both.
void Session::Impl::Finish() {
    // What arrived is delivered, and what is still to go is handed to the transport, which sends it after closing.
    DeliverEvents();
    if (transport) {
        const double seconds = (Engine::Exists() ? Time::RealNow() : 0) - startedAt;
        self.log.Info(
            fmt::format("In {:.0f} s this session sent {} B: {}", seconds, sent.TotalBytes(), sent.Describe()));
        self.log.Info(fmt::format("In {:.0f} s this session took in {} B: {}", seconds, received.TotalBytes(),
                                  received.Describe()));
        if (self.role == SessionRole::Host) {
            FlushAll();
            for (const PeerId peer : order)
                SendItems(peer, peers.at(peer).items);
        } else if (server) {
            SendItems(hostPeer, toServer);
        }
        transport->Close();
        // The transport is parked with a time five seconds ahead on the real clock. Moving it out
        // also leaves the member empty, which Connect and SetSessionInfo test before they act.
        closing.emplace_back(std::move(transport), (Engine::Exists() ? Time::RealNow() : 0) + 5);
    }
    // Walks a copy, because Detach calls game code, and a Destroy from there would erase from the
    // list during the loop.
    for (const Handle<NetEntity>& held : std::vector(entities))
        if (NetEntity* entity = held.Get())
            Detach(*entity);
    entities.clear();
    byId.clear();
    endedHere.clear();
    peers.clear();
    order.clear();
    server.reset();
    connectToken.reset();
    toServer.clear();
    isJoining = isInRoom = isStartDue = isTransportUp = isRoomOpen = false;
    roomName.clear();
    // Whatever was created but never sent is still owned here and goes back to its factory.
    for (auto& event : made)
        event->Factory().Return(std::move(event));
    made.clear();
    for (const Handle<SceneObject>& holder : madeListeners)
        ::Destroy(holder);
    madeListeners.clear();

    self.role = SessionRole::None;
    self.isShuttingDown = false;
    self.sessions.clear();
    self.registry.Clear();
    self.tokens.Clear();
    if (self.environment.reset)
        self.environment.reset();
    // The list is emptied before the calls, and the role is already None. A callback may therefore
    // start a new session, and an action it adds waits for the next shutdown.
    for (const Action& done : std::exchange(self.shutdownDone, {}))
        done();
}

void Session::Impl::Detach(NetEntity& entity) {
    if (!entity.isAttached)
        return;
    // Lowered before the callbacks, so that a Detach reached again from one of them returns at
    // once. The control fields are cleared after them, so a behaviour can still see in Detached
    // who had control.
    entity.isAttached = false;
    TellBehaviours(entity, [](EntityBehaviour& behaviour) { behaviour.Detached(); });
    Tell([&](GlobalListener& listener) { listener.EntityDetached(entity); });
    entity.hasControl = false;
    entity.isControlledByGuest = false;
    entity.controller = nullptr;
    entity.commands.clear();
    entity.animatorTriggers.Cancel();
}

// Removes each trace of the entity by its id, including the record of which guests had it. Finish
// does not need this, as it clears the whole lists.
void Session::Impl::Forget(NetEntity& entity) {
    std::erase(entities, Handle<NetEntity>(entity));
    byId.erase(entity.id);
    for (auto& [id, peer] : peers)
        peer.had.erase(entity.id);
}

void Session::Impl::Attach(NetEntity& entity) {
    // Set before any callback, so that a behaviour can already raise events on its entity from
    // Attached.
    entity.isAttached = true;
    // The owner's own animator sets the triggers that it drives; the library reads them back and sends them.
    if (entity.isOwner)
        if (auto* animator = entity.Object().FindInChildren<Animator>(Inactive::Include))
            entity.animatorTriggers =
                animator->triggered.Add({&entity, [&entity](std::string_view name) {
                                             // The animator may still fire after the entity has
                                             // been detached; such triggers are dropped.
                                             if (!entity.isAttached)
                                                 return;
                                             PropertyStore& store = entity.State().Properties();
                                             for (const PropertyDescription& property : store.Layout().properties)
                                                 if (property.settings.kind == PropertyKind::Trigger &&
                                                     property.settings.animator == AnimatorDirection::FromAnimator &&
                                                     property.settings.name == name) {
                                                     auto& trigger =
                                                         static_cast<Trigger&>(property.member(entity.State()));
                                                     // A trigger is sent as a rising count: with 4 raises
                                                     // stored, this stores 5, which differs and so is
                                                     // marked for sending. Store is used because the
                                                     // library is reading the animator here, not game
                                                     // code writing.
                                                     store.Store(trigger.Index(), TriggerCount{trigger.Raises() + 1});
                                                     trigger.callback();
                                                 }
                                         }});
    TellBehaviours(entity, [](EntityBehaviour& behaviour) { behaviour.Attached(); });
    Tell([&](GlobalListener& listener) { listener.EntityAttached(entity); });
}

void Session::Join(GlobalListener& listener) {
    impl->listeners.emplace_back(listener);
}

// Removes every entry for this listener, so one call is enough even if it joined twice.
void Session::Leave(GlobalListener& listener) {
    std::erase(impl->listeners, Handle<GlobalListener>(listener));
}

// --- Rooms

void Session::SetSessionInfo(const std::string& roomName, const ProtocolToken* token) {
    if (role != SessionRole::Host || !impl->transport)
        return;
    // A null token still gives one byte, the id 0, so the transport is handed bytes in either
    // case.
    const std::vector<uint8_t> bytes = tokens.ToBytes(token);
    // A room is hosted once. Calling this twice with "Reef" hosts the room first and then only
    // replaces its token, even if the room has not opened yet. After it is open, the name passed
    // in no longer plays a part.
    if (impl->isRoomOpen || (!impl->roomName.empty() && impl->roomName == roomName)) {
        impl->transport->UpdateRoom(bytes);
    } else {
        impl->roomName = roomName;
        impl->transport->Host(roomName, bytes);
    }
}

void Session::Connect(const SessionInfo& room, const ProtocolToken* connectToken) {
    // Ignored unless this is a client with a transport, no join under way and no server yet, so
    // repeated calls do not queue a second hello.
    if (role != SessionRole::Client || !impl->transport || impl->isJoining || impl->server)
        return;
    impl->isJoining = true;
    BitWriter hello;
    // The fields have no names on the wire, so their order and widths are part of the protocol.
    // The tuning value goes as two halves, low one first: 0x0000000500000007 is written as 7, then
    // 5.
    hello.UInt16(protocolVersion);
    hello.UInt16(static_cast<uint16_t>(rules.tickRate));
    hello.UInt32(static_cast<uint32_t>(rules.matchTuning));
    hello.UInt32(static_cast<uint32_t>(rules.matchTuning >> 32));
    tokens.Write(hello, connectToken);
    hello.Align();
    std::vector<uint8_t> item;
    AppendItem(item, Item::Hello, hello.Data());
    // Queued before the join is asked for, so the hello is already waiting when the connection
    // comes up.
    impl->toServer.push_back(std::move(item));
    impl->transport->Join(room.hostName);
}

void Session::Disconnect(Connection& connection) {
    if (role == SessionRole::Host)
        impl->DropGuest(connection.Peer(), "sent away by the host", true);
}

std::vector<Connection*> Session::Connections() const {
    if (IsClient())
        return impl->server ? std::vector{impl->server.get()} : std::vector<Connection*>{};
    return Clients();
}

std::vector<Connection*> Session::Clients() const {
    std::vector<Connection*> clients;
    // Guests are listed in the sequence kept by order, not that of the map. The lookup throws for
    // a peer missing there, so the two must be changed together.
    for (const PeerId peer : impl->order)
        clients.push_back(impl->peers.at(peer).connection.get());
    return clients;
}

const Traffic& Session::SentTraffic() const {
    return impl->sent;
}

const Traffic& Session::ReceivedTraffic() const {
    return impl->received;
}

Connection* Session::Server() const {
    return impl->server.get();
}

std::string Connection::Path() const {
    return fmt::format("[Connection {}]", peer);
}

// --- Entities

NetEntity& Session::Instantiate(TemplateId id, const ProtocolToken* attachToken, Vec3 position, Quat rotation) {
    if (!IsServer())
        throw NetError("only the host can create entities");
    SceneObject& object = templatePool->Instantiate(id, position, rotation);
    auto* entity = object.Find<NetEntity>();
    // The template must bring both an entity and its state type. If not, the object goes back to
    // the pool before the throw, or it would be left standing in the scene.
    if (!entity || !entity->stateType) {
        templatePool->Destroy(object);
        throw NetError(fmt::format("network template {} has no network entity with a state type", id.value));
    }
    entity->session = this;
    // Ids only count up during a session, so that of a destroyed entity is not given out again
    // until the next start.
    entity->id = impl->nextId++;
    entity->templateId = id;
    entity->isOwner = true;
    if (attachToken) {
        // The token travels as its bytes, so the copy kept here is the one that every guest reads back.
        entity->attachToken = tokens.FromBytes(tokens.ToBytes(attachToken));
    }
    entity->state = entity->stateType->Create();
    // The store needs its entity for the authority test in Write and its session for logging
    // refusals. Both are set before Initialized, as is the ownership, so behaviours can write
    // state from there.
    entity->state->Properties().entity = *entity;
    entity->state->Properties().session = this;
    impl->entities.emplace_back(*entity);
    // Listed before the callbacks, so FindEntity already finds the entity from Initialized and
    // Attached.
    impl->byId[entity->id] = *entity;
    impl->TellBehaviours(*entity, [](EntityBehaviour& behaviour) { behaviour.Initialized(); });
    impl->Attach(*entity);
    return *entity;
}

void Session::Destroy(NetEntity& entity) {
    if (!entity.IsOwner() || entity.session != this)
        throw NetError("only the host can destroy an entity");
    if (entity.isAttached && role == SessionRole::Host) {
        // Flushed first, so that whatever the flush queues for a guest stands ahead of the destroy
        // item.
        impl->FlushAll();
        for (auto& [id, peer] : impl->peers)
            if (peer.had.contains(entity.id)) {
                BitWriter payload;
                payload.VarUInt(entity.id);
                std::vector<uint8_t> item;
                AppendItem(item, Item::Destroy, payload.Data());
                peer.items.push_back(std::move(item));
            }
    }
    // Detached callbacks can still look the entity up, as it is forgotten after them. The pool
    // comes last because Forget still reads the id.
    impl->Detach(entity);
    impl->Forget(entity);
    templatePool->Destroy(entity.Object());
}

std::vector<NetEntity*> Session::Entities() const {
    std::vector<NetEntity*> live;
    for (const Handle<NetEntity>& held : impl->entities)
        if (NetEntity* entity = held.Get())
            live.push_back(entity);
    return live;
}

NetEntity* Session::FindEntity(NetworkId id) const {
    // Null is returned both for an unknown id and for one whose object has since gone.
    const auto found = impl->byId.find(id);
    return found == impl->byId.end() ? nullptr : found->second.Get();
}

// --- Commands and events

NetCommand& Session::CreateCommand(const NetFactory& type) {
    // This test is what makes the cast below valid. The session keeps ownership of the command;
    // the caller gets a reference only.
    if (type.Kind() != NetKind::Command)
        throw NetError(type.Name() + " is not a command");
    std::unique_ptr<NetObject> made = type.Create();
    made->Properties().session = this;
    auto& command = static_cast<NetCommand&>(*made);
    impl->made.push_back(std::move(made));
    return command;
}

namespace {

NetEvent& Prepare(Session& session, std::vector<std::unique_ptr<NetObject>>& made, const NetFactory& type) {
    if (type.Kind() != NetKind::Event)
        throw NetError(type.Name() + " is not an event");
    std::unique_ptr<NetObject> instance = type.Create();
    instance->Properties().session = &session;
    auto& event = static_cast<NetEvent&>(*instance);
    // Moving the pointer into the list does not move the event, so the reference taken above stays
    // good even when the list grows.
    made.push_back(std::move(instance));
    return event;
}

} // namespace

NetEvent& Session::CreateEvent(const NetFactory& type, EventTargets targets, Reliability reliability,
                               Connection* connection) {
    const Raiser raiser = type.Layout().globalRaiser;
    if (raiser == Raiser::Host && !IsServer())
        throw NetError("You are not the server of, you can not raise this event");
    if (raiser == Raiser::Client && !IsClient())
        throw NetError("You are not the a client, you can not raise this event");
    // The lowest bit of a target code tells the two families apart: even codes are global, odd
    // ones belong to entities. The range test is needed as well, because 0 is even and would
    // otherwise pass.
    if (!IsKnownTargets(static_cast<uint8_t>(targets)) || (static_cast<int>(targets) & 1) != 0)
        throw NetError("a global event needs global targets");
    NetEvent& event = Prepare(*this, impl->made, type);
    event.session = this;
    event.targets = targets;
    event.reliability = reliability;
    event.targetConnection = connection;
    return event;
}

NetEvent& Session::CreateEvent(const NetFactory& type, NetEntity* entity, EventTargets targets) {
    if (!entity)
        throw std::invalid_argument("entity");
    // An entity of another session is refused too, since its id would mean nothing to this one's
    // peers.
    if (!entity->IsAttached() || entity->session != this)
        throw NetError("You can not raise events on entities which are not attached");
    const Raiser raiser = type.Layout().entityRaiser;
    if (raiser == Raiser::Owner && !entity->IsOwner())
        throw NetError(fmt::format("You are not the owner of {}, you can not raise this event", entity->ToString()));
    if (raiser == Raiser::Controller && !entity->HasControl())
        throw NetError(
            fmt::format("You are not the controller of {}, you can not raise this event", entity->ToString()));
    if (!IsKnownTargets(static_cast<uint8_t>(targets)) || (static_cast<int>(targets) & 1) == 0)
        throw NetError("an entity event needs entity targets");
    NetEvent& event = Prepare(*this, impl->made, type);
    event.session = this;
    event.targets = targets;
    // Entity events take no reliability argument and go unreliably; only global events offer the
    // choice.
    event.reliability = Reliability::Unreliable;
    event.entity = *entity;
    return event;
}

void Session::Send(NetEvent& event) {
    const auto found = std::ranges::find_if(impl->made, [&](const auto& instance) { return instance.get() == &event; });
    if (found == impl->made.end())
        throw NetError("an event can be sent once, by the session that made it");
    // Ownership leaves the list here, which is why sending the same event again finds nothing and
    // throws.
    std::unique_ptr<NetObject> instance = std::move(*found);
    impl->made.erase(found);
    // An entity event whose entity has gone since it was created is dropped without an error, as
    // is any event sent during shutdown.
    if (!IsRunning() || isShuttingDown || (!event.IsGlobal() && !event.entity)) {
        instance->Factory().Return(std::move(instance));
        return;
    }
    log.Info("Raising " + event.ToString());
    const NetEntity* entity = event.entity.Get();
    // Asks whether the raiser itself is among the targets. It is the origin by definition, and
    // never its own target connection, hence the fixed true and false.
    const bool isHere = Reaches(event.targets, IsServer(), true, entity && entity->HasControl(), false);
    if (role == SessionRole::Host) {
        // A client passes on all events but those meant for itself alone, even when the targets
        // leave out the host, as GlobalAllClients does. Both branches read the event, so they must
        // come before it is handed back to its factory.
        impl->RouteFromHost(event, nullptr);
    } else if (role == SessionRole::Client && impl->server && event.targets != EventTargets::OnlySelf &&
               event.targets != EventTargets::GlobalOnlySelf) {
        BitWriter payload;
        impl->WriteEvent(payload, event, false);
        std::vector<uint8_t> item;
        AppendItem(item, Item::Event, payload.Data());
        impl->toServer.push_back(std::move(item));
    }
    // The local copy is queued rather than delivered, so the raiser's own callbacks do not run
    // inside Send.
    if (isHere)
        impl->due.push_back(std::move(instance));
    else
        instance->Factory().Return(std::move(instance));
}

// --- Scenes

void Session::LoadScene(const std::string& name) {
    // Anyone but a running host loads the scene locally, and no peer is told.
    if (role != SessionRole::Host || isShuttingDown) {
        Scenes::Load(name);
        return;
    }
    // Guests receive an index instead of a name. It is looked up before anything is queued, so a
    // scene without one throws and leaves the guests untouched.
    const std::optional<int32_t> index = environment.sceneIndex ? environment.sceneIndex(name) : std::nullopt;
    if (!index)
        throw NetError(fmt::format("the scene \"{}\" cannot be loaded over the network", name));
    impl->FlushAll();
    BitWriter payload;
    payload.Int32(*index);
    for (auto& [id, peer] : impl->peers) {
        std::vector<uint8_t> item;
        AppendItem(item, Item::SceneLoad, payload.Data());
        peer.items.push_back(std::move(item));
    }
    impl->Tell([&](GlobalListener& listener) { listener.SceneLoadLocalBegin(name); });
    // Set before the load begins, so the Loaded handler recognises the name even if the scene is
    // ready at once.
    impl->loadingScene = name;
    Scenes::Load(name);
}

// --- Targets

bool IsKnownTargets(uint8_t code) {
    // Also applied to codes cast from the enumeration, which can hold any number of its underlying
    // type.
    return code >= 1 && code <= 15;
}

// Answers for one peer at a time, described by the four flags. The host counts as the owner, so
// the owner targets test isHost. With EveryoneExceptController on an entity that a guest controls,
// the host and the other guests get true and that guest false.
bool Reaches(EventTargets targets, bool isHost, bool isOrigin, bool isController, bool isConnection) {
    switch (targets) {
    case EventTargets::Everyone:
    case EventTargets::GlobalEveryone:
        return true;
    case EventTargets::EveryoneExceptOwner:
        return !isHost;
    case EventTargets::EveryoneExceptController:
        return !isController;
    case EventTargets::OnlyController:
        return isController;
    case EventTargets::OnlyOwner:
    case EventTargets::GlobalOnlyServer:
        return isHost;
    case EventTargets::OnlySelf:
    case EventTargets::GlobalOnlySelf:
        return isOrigin;
    case EventTargets::EveryoneExceptOwnerAndController:
        return !isHost && !isController;
    case EventTargets::OnlyControllerAndOwner:
        return isHost || isController;
    case EventTargets::GlobalOthers:
        return !isOrigin;
    case EventTargets::GlobalAllClients:
        return !isHost;
    case EventTargets::GlobalOnlyConnection:
        return isConnection;
    }
    // A code that no case names reaches nobody.
    return false;
}
