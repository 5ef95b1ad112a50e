#pragma once

#include "platform/replication/NetObject.h"

#include <typeindex>
#include <vector>

class Tracked;

// The meta of one schema type: its id, key and properties, and a pool of its instances. There is one for each type,
// made on first use and kept for the process; see TypeFactory.
class NetFactory {
public:
    NetFactory(NetTypeId typeId, TypeKey typeKey, std::string name, NetKind kind, std::type_index typeObject);
    NetFactory(const NetFactory&) = delete;
    virtual ~NetFactory() = default;

    NetTypeId TypeId() const { return typeId; }
    const TypeKey& Key() const { return typeKey; }
    const std::string& Name() const { return name; }
    NetKind Kind() const { return kind; }
    // What the library matches instances against: the type, or the interface that the schema names for it.
    std::type_index TypeObject() const { return typeObject; }
    const TypeLayout& Layout() const { return layout; }

    // An instance from the pool, its values at their defaults. Roots only; groups live inside their root.
    std::unique_ptr<NetObject> Create() const;
    // Takes back an instance of this type.
    void Return(std::unique_ptr<NetObject> instance) const;

    // Events: calls the target's OnEvent when it listens for this type, and does nothing otherwise.
    virtual void Dispatch(NetEvent& event, Tracked& target) const {}

protected:
    virtual std::unique_ptr<NetObject> Make() const = 0;
    TypeLayout layout;

private:
    NetTypeId typeId;
    TypeKey typeKey;
    std::string name;
    NetKind kind;
    std::type_index typeObject;
    mutable std::vector<std::unique_ptr<NetObject>> pool;
};

// What a listener implements to hear one event type: `class ClientCallbacks : public EventListener<GameEndEvent>`.
template <class E>
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void OnEvent(E& event) = 0;
};

// The factory of a schema type T, which declares itself once:
//
//     class SharkState : public NetState {
//     public:
//         static constexpr NetTypeId typeId = 18;
//         static constexpr std::string_view typeKey = "95da4b29a132d9448dfa92e01fb528b1";
//         static constexpr std::string_view typeName = "SharkState";
//         static constexpr NetKind kind = NetKind::State;
//         using Interface = ISharkState; // Optional: what TypeObject gives.
//
//         TransformProperty SharkTransform;
//         Property<int32_t> Health;
//         static void Describe(Layout<SharkState>& layout) { ... }
//     };
//
//     registry.Register(TypeFactory<SharkState>::Instance());
template <class T>
class TypeFactory final : public NetFactory {
public:
    static const TypeFactory& Instance() {
        static const TypeFactory made;
        return made;
    }

    void Dispatch(NetEvent& event, Tracked& target) const override {
        if constexpr (std::derived_from<T, NetEvent>)
            if (auto* listener = dynamic_cast<EventListener<T>*>(&target))
                listener->OnEvent(static_cast<T&>(event));
    }

private:
    static std::type_index ObjectOf() {
        if constexpr (requires { typename T::Interface; })
            return typeid(typename T::Interface);
        else
            return typeid(T);
    }

    TypeFactory() : NetFactory(T::typeId, TypeKey::FromHex(T::typeKey), std::string(T::typeName), T::kind, ObjectOf()) {
        if constexpr (std::derived_from<T, NetObject>) {
            ::Layout<T> builder(layout, [](NetObject& root) -> T& { return static_cast<T&>(root); }, "", {}, {}, false);
            T::Describe(builder);
        } else {
            // A group on its own: its layout as if it were a root, for the schema's tables.
            ::Layout<T> builder(
                layout, [](NetObject&) -> T& { throw std::logic_error("a group has no instance"); }, "", {}, {}, false);
            T::Describe(builder);
        }
    }

    std::unique_ptr<NetObject> Make() const override {
        if constexpr (std::derived_from<T, NetObject>)
            return std::make_unique<T>();
        else
            throw std::logic_error(Name() + " lives only inside a state, command or event");
    }
};

// The factories of one session, in the order of their registration, found by id, key or type object.
class NetRegistry {
public:
    // A second factory with the same id, key or type object throws.
    void Register(const NetFactory& factory);
    const NetFactory* Find(NetTypeId typeId) const;
    const NetFactory* Find(const TypeKey& key) const;
    const NetFactory* Find(std::type_index typeObject) const;
    template <class T>
    const NetFactory* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    const std::vector<const NetFactory*>& Factories() const { return factories; }
    void Clear() { factories.clear(); }

private:
    std::vector<const NetFactory*> factories;
};
