#pragma once

#include "platform/events/Event.h"
#include "platform/replication/Properties.h"

#include <map>
#include <memory>
#include <span>

class Connection;
class NetFactory;

// Anything of the schema that has properties. States, commands and events are roots and keep their values in a
// store of their own; a group keeps its values in its root's store.
class NetObject {
public:
    NetObject() = default;
    NetObject(const NetObject&) = delete;
    NetObject& operator=(const NetObject&) = delete;
    virtual ~NetObject() = default;

    const NetFactory& Factory() const { return *factory; }
    PropertyStore& Properties() const { return *store; }

private:
    friend class NetFactory;

    const NetFactory* factory = nullptr;
    std::unique_ptr<PropertyStore> store;
};

// A nested group of properties, or one half of a command.
class NetGroup {
public:
    NetGroup() = default;
    NetGroup(const NetGroup&) = delete;
    NetGroup& operator=(const NetGroup&) = delete;

    // The state, command or event that holds it.
    NetObject& Root() const { return *root; }

private:
    template <class T>
    friend class Layout;

    NetObject* root = nullptr;
};

// What a property callback is told: the state, the path it was registered on, and for a path inside an array the
// element that changed ("PlayerScores[]" gives the slot).
struct PropertyChange {
    class NetState& state;
    const std::string& path;
    std::span<const int> arrayIndices;
};

// The replicated state of one entity.
class NetState : public NetObject {
public:
    // Missing until the state belongs to an entity.
    NetEntity* Entity() const { return Properties().entity.Get(); }

    // Runs after the network tick on every peer where a property under `path` changed, once for each tick and path.
    // The handler may also take no arguments.
    Subscription AddCallback(const std::string& path, Handler<const PropertyChange&> callback);
    void RemoveCallbacks(const std::string& path) { callbacks.erase(path); }
    bool HasCallbacks(const std::string& path) const { return callbacks.contains(path); }

    // For the library, after each tick: calls the callbacks of what changed since the last call.
    void RunCallbacks(const std::vector<int>& changed);

private:
    std::map<std::string, Event<const PropertyChange&>, std::less<>> callbacks;
};

// A moment that peers tell each other about. Made by Session::CreateEvent (through the schema's creation functions),
// filled through its accessors and sent with Send; the library then delivers it to the listeners of every peer that
// its targets name, this one too when they include it.
class NetEvent : public NetObject {
public:
    EventTargets targets = EventTargets::GlobalEveryone;
    Reliability reliability = Reliability::ReliableOrdered;
    // Entity events: the entity it is about. Global events with GlobalOnlyConnection: the connection it goes to.
    Handle<NetEntity> entity;
    Handle<Connection> targetConnection;

    bool IsGlobal() const { return (static_cast<int>(targets) & 1) == 0; }
    // The connection that it came from; missing when this peer raised it, and the host's connection for anything that
    // reached a guest.
    Connection* RaisedBy() const { return raisedBy.Get(); }
    bool IsFromSelf() const { return isFromSelf; }

    // Queues it. It is delivered, here as everywhere, when the library next dispatches its queue.
    void Send();

    // "[GameEndEvent WinnerName=Player_3]"
    std::string ToString() const;

private:
    friend class Session;

    Session* session = nullptr;
    Handle<Connection> raisedBy;
    bool isFromSelf = true;
};

// The input of a controlled entity for one tick, and its outcome. The controller runs it at once and sends it; the
// owner runs it too and sends back the result, with which the controller is corrected.
class NetCommand : public NetObject {
public:
    // Rises by one for each command that an entity's controller queues.
    uint32_t Sequence() const { return sequence; }
    // False when the controller runs it again after a correction.
    bool IsFirstExecution() const { return isFirstExecution; }

private:
    friend class Session;
    friend class NetEntity;

    uint32_t sequence = 0;
    bool isFirstExecution = true;
};
