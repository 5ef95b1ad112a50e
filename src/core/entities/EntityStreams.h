#pragma once

#include "core/entities/EntityInterfaces.h"
#include "core/functional/Option.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Qeld {

// Turns moments of its object into a stream of entities. The subject is made by the first ObserveEntity, so nothing
// is raised before someone asked; it lets its subscribers go when the component ends.
class EntityStreamComponent : public Component, public ECS::IEntityProvider {
public:
    ECS::EntityStream ObserveEntity() final;
    void OnEnd() override;

protected:
    EntityStreamComponent() = default;
    bool IsObserved() const { return subject != nullptr; }
    // Only once someone has asked.
    void Raise(ECS::Entity* entity) const;

private:
    std::shared_ptr<Event<ECS::Entity* const&>> subject;
};

// Raises the entities whose colliders meet its object's, and ignores colliders that belong to no entity.
class ObservableEntityOnTriggerBase : public EntityStreamComponent {
public:
    // The object's own entity, or the one its EntityReference names. Throws NullValue for a reference that names none.
    static Option<ECS::Entity*> GetEntity(const Collider& collider);

protected:
    ObservableEntityOnTriggerBase() = default;
    void RaiseEntityOf(const Collider& collider) const;
};

class ObservableEntityOnTriggerEnter final : public ObservableEntityOnTriggerBase {
public:
    void OnTriggerBegin(Collider& other) override { RaiseEntityOf(other); }
};

class ObservableEntityOnTriggerExit final : public ObservableEntityOnTriggerBase {
public:
    void OnTriggerEnd(Collider& other) override { RaiseEntityOf(other); }
};

// Once a step for each collider in contact, from the step it arrives in to the one before it leaves.
class ObservableEntityOnTriggerStay final : public ObservableEntityOnTriggerBase {
public:
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

private:
    void OnFrame() override;

    std::vector<Handle<Collider>> touching; // In the order they arrived. One may be there more than once.
};

// Raises its object's entity, which is null when the object carries none.
class ObservableEntityOnEnableBase : public EntityStreamComponent {
public:
    // Looked up until found, then kept.
    ECS::Entity* EntityRef();

protected:
    ObservableEntityOnEnableBase() = default;

private:
    Handle<ECS::Entity> entity;
};

class ObservableEntityOnEnable final : public ObservableEntityOnEnableBase {
public:
    void OnEnable() override { Raise(EntityRef()); }
};

class ObservableEntityOnDisable final : public ObservableEntityOnEnableBase {
public:
    void OnDisable() override { Raise(EntityRef()); }
};

} // namespace Qeld
