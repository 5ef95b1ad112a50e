#pragma once

#include "core/entities/TarskComponent.h"
#include "core/functional/Option.h"
#include "platform/base/Describe.h"

#include <fmt/format.h>

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Qeld::ECS {

// What makes its object an entity: a kind, tag bits, and the parts registered with it. When it wakes it registers
// every TarskComponent already on its own object, in their order; parts added later register through AddComp.
// A scene places a subclass.
class Entity : public Component {
public:
    EntityId entityId{}; // Its kind, which keys the per-kind tables.

    // The life of its object, once it has woken.
    LifeId InstanceId() const { return instanceId; }

    Tag Tags() const { return tags; }
    bool HasTag(Tag tag) const { return Overlaps(tags, tag); }
    void AddTag(Tag tag) { tags = tags | tag; }
    void RemoveTag(Tag tag) { tags = tags & ~tag; }

    // Throws std::invalid_argument when a part of the same type is already registered, and then registers nothing.
    void AddComp(TarskComponent& component);
    // Only clears the bits: the part stays registered under its type.
    void RemoveComp(ComponentId id) { componentIdFlags = componentIdFlags & ~id; }
    bool HasComp(ComponentId id) const { return Overlaps(componentIdFlags, id); }

    // The part registered under exactly T (one registered as a subclass of T is not found). Throws std::out_of_range
    // when there is none. The id only documents the call.
    template <std::derived_from<TarskComponent> T>
    T& GetComp(ComponentId /*id*/ = {}) const {
        const auto found = components.find(typeid(T));
        if (found == components.end())
            throw std::out_of_range(fmt::format("{} has no {} registered", Path(), TypeName(typeid(T))));
        return static_cast<T&>(*found->second);
    }

    // Absent when nothing is registered under exactly T, or when it has ended.
    template <std::derived_from<TarskComponent> T>
    Option<T*> GetCompSafe() const {
        const auto found = components.find(typeid(T));
        if (found == components.end())
            return None;
        return static_cast<T*>(found->second.Get());
    }

    void OnWake() final;

protected:
    Entity() = default;

    // Runs last in the wake, once the parts are registered.
    virtual void OnAwake() {}

    ComponentId componentIdFlags{}; // The union of the registered parts' bits, and whatever it was given to start.

private:
    LifeId instanceId;
    Tag tags{};
    std::unordered_map<std::type_index, ::Handle<TarskComponent>> components; // The scene owns the parts.
};

} // namespace Qeld::ECS

namespace Qeld {

// Marks an object whose entity has woken.
class RegisterEntity : public Component {
public:
    void Attach(ECS::Entity& /*owner*/) {}
};

} // namespace Qeld

namespace ECS = Qeld::ECS;
