#pragma once

#include "platform/base/Handle.h"
#include "platform/replication/TypeLayout.h"

#include <vector>

class NetEntity;
class NetObject;
class Session;

// The values of one state, command or event, kept by the library. Accessors read and write through it; the library
// packs what changed and stores what arrives.
class PropertyStore {
public:
    PropertyStore(const TypeLayout& layout, NetObject& owner);

    const TypeLayout& Layout() const { return *layout; }
    NetObject& Owner() const { return *owner; }
    const PropertyValue& Value(int index) const { return values.at(static_cast<size_t>(index)); }

    // A write by game code: the authority test of a state first (a refusal logs one line and stores nothing), then
    // the value, marked for sending and for its callbacks when it counts as a change. Returns whether it was stored.
    bool Write(int index, PropertyValue value);
    // What arrived from the owner, or what the library read from a bound transform or animator.
    void Store(int index, PropertyValue value);

    // Rises with each change, so that a sender can tell what a peer has not had yet.
    uint32_t Version(int index) const { return versions.at(static_cast<size_t>(index)); }
    // The properties changed since the last call, for their callbacks.
    std::vector<int> TakeChanged();
    void Reset();

    // The entity whose state this is; none for commands and events.
    Handle<NetEntity> entity;
    Session* session = nullptr;

private:
    void MarkChanged(int index);

    const TypeLayout* layout;
    NetObject* owner;
    std::vector<PropertyValue> values;
    std::vector<uint32_t> versions;
    std::vector<bool> changed;
    std::vector<int> changedOrder;
};
