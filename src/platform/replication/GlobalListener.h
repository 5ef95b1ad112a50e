#pragma once

#include "platform/replication/Connection.h"
#include "platform/scene/SceneObject.h"

class NetEntity;
class Session;

// A scene component that hears the moments of a session, and its global events through EventListener<E>. It joins
// the session that is set before it wakes, or else the game's own (Session::Main), while it is enabled.
class GlobalListener : public Component {
public:
    Session* session = nullptr;

    virtual void NetworkStartBegin() {}
    // On a later step than the start.
    virtual void NetworkStartDone() {}
    virtual void NetworkShutdownBegin() {}
    // Host: a guest asks to join; refuse it here or it is accepted.
    virtual void ConnectRequest(ConnectionRequest& request) {}
    virtual void Connected(Connection& connection) {}
    virtual void Disconnected(Connection& connection) {}
    // Guest: the host refused, or the connection failed; the session has stopped.
    virtual void ConnectRefused(std::string_view reason) {}
    virtual void ConnectFailed(std::string_view reason) {}
    // The relay could not be reached, or could not open or find the room.
    virtual void SessionConnectFailed(std::string_view reason) {}
    virtual void SessionListUpdated(const std::vector<SessionInfo>& sessions) {}
    virtual void EntityAttached(NetEntity& entity) {}
    virtual void EntityDetached(NetEntity& entity) {}
    // Guest: a copy of a host entity has arrived and attached.
    virtual void EntityReceived(NetEntity& entity) {}
    virtual void ControlOfEntityGained(NetEntity& entity) {}
    virtual void ControlOfEntityLost(NetEntity& entity) {}
    virtual void SceneLoadLocalBegin(std::string_view scene) {}
    virtual void SceneLoadLocalDone(std::string_view scene) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Session> joined;
};

// Listener classes that the library adds by itself when a session starts, by role and scene.
enum class ListenerRole { Any, HostOnly, ClientOnly };

struct GlobalListenerClass {
    std::function<void(SceneObject&, Session&)> add;
    ListenerRole role = ListenerRole::Any;
    std::string scene; // Empty for any scene.

    template <std::derived_from<GlobalListener> T>
    static GlobalListenerClass Of(ListenerRole role, std::string scene = {}) {
        return {
            [](SceneObject& object, Session& session) { object.AddWith<T>([&](T& made) { made.session = &session; }); },
            role, std::move(scene)};
    }
};
