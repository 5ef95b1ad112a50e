/*
 * Gives triggers, transforms and entity references their behaviour on top of the property store,
 * where each value lives under the accessor's index.
 */
#include "platform/replication/Properties.h"

#include "platform/animation/Animator.h"
#include "platform/replication/Session.h"

bool Trigger::operator()() {
    // A raise is stored as a count, so 4 becomes 5. If the store refuses the write, nothing fires.
    if (!store->Write(index, TriggerCount{Raises() + 1}))
        return false;
    Fire();
    return true;
}

void Trigger::Fire() const {
    const PropertySettings& settings = store->Layout().properties.at(static_cast<size_t>(index)).settings;
    if (settings.animator != AnimatorDirection::None)
        if (const NetEntity* entity = store->entity.Get())
            if (auto* animator = entity->Object().FindInChildren<Animator>(Inactive::Include))
                animator->SetTrigger(settings.name);
    callback();
}

void TransformProperty::Bind(SceneObject& object) {
    // Every peer keeps the binding, but just the owner seeds the store with the object's current
    // local transform.
    bound = object;
    if (const NetEntity* entity = store->entity.Get(); entity && entity->IsOwner())
        store->Store(index, TransformValue{object.LocalPosition(), object.LocalRotation()});
}

NetEntity* EntityProperty::Get() const {
    const NetworkId id = std::get<EntityRef>(store->Value(index)).id;
    // The store holds an id rather than a pointer, so the entity is looked up at each read.
    return id != 0 && store->session ? store->session->FindEntity(id) : nullptr;
}

void EntityProperty::Set(const NetEntity* entity) {
    store->Write(index, EntityRef{entity ? entity->NetId() : 0});
}
