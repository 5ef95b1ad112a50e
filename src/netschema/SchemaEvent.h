#pragma once

#include "platform/replication/NetFactory.h"
#include "platform/replication/Session.h"

// Which creation functions an event type has: the global ones, which go to the global listeners of the peers that
// their targets name, the entity ones, which go to one entity's behaviours there, or both.
enum class EventForm { Global, Entity, Both };

// The creation functions of the schema's events, written once for all of them. E declares its id, key, name and
// properties; its Describe names who may raise each form it has (Layout::RaisedBy), and the session checks that
// here and again where the event arrives. A failed check throws NetError with its message, and no event is made.
//
//     ServerSharkSelection& chosen = ServerSharkSelection::Create();
//     chosen.EntityToTransform = &avatar;
//     chosen.Send();
//
// The global functions default to the game's session; a test names its own as the last argument.
template <class E, EventForm form>
class SchemaEvent : public NetEvent {
public:
    static constexpr NetKind kind = NetKind::Event;
    static constexpr bool hasGlobalForm = form != EventForm::Entity;
    static constexpr bool hasEntityForm = form != EventForm::Global;

    // --- Global: to everyone and reliable and ordered, unless told otherwise.

    static E& Create(EventTargets targets, Connection* connection, Reliability reliability,
                     Session& session = Session::Main())
        requires hasGlobalForm
    {
        return session.CreateEvent<E>(targets, reliability, connection);
    }
    static E& Create(Session& session = Session::Main())
        requires hasGlobalForm
    {
        return Create(EventTargets::GlobalEveryone, nullptr, Reliability::ReliableOrdered, session);
    }
    static E& Create(Reliability reliability, Session& session = Session::Main())
        requires hasGlobalForm
    {
        return Create(EventTargets::GlobalEveryone, nullptr, reliability, session);
    }
    static E& Create(EventTargets targets, Session& session = Session::Main())
        requires hasGlobalForm
    {
        return Create(targets, nullptr, Reliability::ReliableOrdered, session);
    }
    static E& Create(EventTargets targets, Reliability reliability, Session& session = Session::Main())
        requires hasGlobalForm
    {
        return Create(targets, nullptr, reliability, session);
    }
    // To that connection alone.
    static E& Create(Connection& connection, Session& session = Session::Main())
        requires hasGlobalForm
    {
        return Create(EventTargets::GlobalOnlyConnection, &connection, Reliability::ReliableOrdered, session);
    }
    static E& Create(Connection& connection, Reliability reliability, Session& session = Session::Main())
        requires hasGlobalForm
    {
        return Create(EventTargets::GlobalOnlyConnection, &connection, reliability, session);
    }

    // --- Entity: about that entity, in its own session, marked unreliable (every event is delivered reliably).

    static E& Create(Handle<NetEntity> entity, EventTargets targets = EventTargets::Everyone)
        requires hasEntityForm
    {
        NetEntity* about = entity.Get();
        if (!about)
            throw std::invalid_argument("entity");
        // An entity that no session has ever attached has no session to ask.
        if (!about->Owner())
            throw NetError("You can not raise events on entities which are not attached");
        return about->Owner()->template CreateEvent<E>(about, targets);
    }

    // The same as Create, under the other name that raisers may use.
    template <class... Arguments>
    static E& Raise(Arguments&&... arguments) {
        return Create(std::forward<Arguments>(arguments)...);
    }
};
