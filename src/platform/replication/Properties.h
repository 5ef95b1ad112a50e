#pragma once

#include "platform/events/Handler.h"
#include "platform/replication/PropertyStore.h"

class SceneObject;

// The accessors that a schema type is made of. Each reads and writes one property in the store of its root type, and
// gets its index when the library makes the instance.
class PropertyBase {
public:
    PropertyBase() = default;
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;
    virtual ~PropertyBase() = default;

    void Bind(PropertyStore& store, int index) {
        this->store = &store;
        this->index = index;
    }
    int Index() const { return index; }
    PropertyStore& Store() const { return *store; }

protected:
    PropertyStore* store = nullptr;
    int index = -1;
};

template <class T>
struct PropertyKindOf;
template <>
struct PropertyKindOf<float> : std::integral_constant<PropertyKind, PropertyKind::Float> {};
template <>
struct PropertyKindOf<int32_t> : std::integral_constant<PropertyKind, PropertyKind::Integer> {};
template <>
struct PropertyKindOf<bool> : std::integral_constant<PropertyKind, PropertyKind::Bool> {};
template <>
struct PropertyKindOf<std::string> : std::integral_constant<PropertyKind, PropertyKind::String> {};
template <>
struct PropertyKindOf<Color> : std::integral_constant<PropertyKind, PropertyKind::Color> {};
template <>
struct PropertyKindOf<Vec3> : std::integral_constant<PropertyKind, PropertyKind::Vector> {};
template <>
struct PropertyKindOf<Quat> : std::integral_constant<PropertyKind, PropertyKind::Quaternion> {};

// A value property: `state.GameTime = 30; float left = state.GameTime;`
template <class T>
class Property final : public PropertyBase {
public:
    static constexpr PropertyKind kind = PropertyKindOf<T>::value;
    static constexpr WriteRule defaultWriter = WriteRule::Owner;

    T Get() const { return std::get<T>(store->Value(index)); }
    // Refused writes log their line and change nothing; see PropertyStore::Write.
    bool Set(T value) { return store->Write(index, std::move(value)); }
    operator T() const { return Get(); }
    Property& operator=(T value) {
        Set(std::move(value));
        return *this;
    }
};

// A fire-once signal. `state.DIED()` raises it; `callback` runs on this peer whenever it fires here, and is never sent.
class Trigger final : public PropertyBase {
public:
    static constexpr PropertyKind kind = PropertyKind::Trigger;
    static constexpr WriteRule defaultWriter = WriteRule::OwnerOrController;

    Action callback;

    // Records a raise at the current tick, every time, also twice in one tick, and fires it here.
    bool operator()();
    uint32_t Raises() const { return std::get<TriggerCount>(store->Value(index)).raises; }
    // Sets the animator trigger of the same name, if it is bound, and calls the callback.
    void Fire() const;
};

// Position and rotation of a scene transform, in local space. The behaviour binds it when its entity attaches; from
// then on the library reads the owner's transform and moves the copies'.
class TransformProperty final : public PropertyBase {
public:
    static constexpr PropertyKind kind = PropertyKind::Transform;
    static constexpr WriteRule defaultWriter = WriteRule::Owner;

    void Bind(SceneObject& object);
    using PropertyBase::Bind;
    SceneObject* Bound() const { return bound.Get(); }
    TransformValue Get() const { return std::get<TransformValue>(store->Value(index)); }

private:
    Handle<SceneObject> bound;
};

// A reference to an entity of the same session; events only. Reads none once the entity is gone.
class EntityProperty final : public PropertyBase {
public:
    static constexpr PropertyKind kind = PropertyKind::Entity;
    static constexpr WriteRule defaultWriter = WriteRule::Anyone;

    NetEntity* Get() const;
    void Set(const NetEntity* entity);
    operator NetEntity*() const { return Get(); }
    EntityProperty& operator=(const NetEntity* entity) {
        Set(entity);
        return *this;
    }
};
