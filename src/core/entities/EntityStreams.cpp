/*
 * Feeds entity streams from trigger, enable and disable callbacks. ObserveEntity makes the
 * subject, Raise passes entities to it and OnEnd clears it. The trigger streams resolve a collider
 * to its entity, while the enable and disable ones raise the entity of their own object.
 */
#include "core/entities/EntityStreams.h"

#include "core/entities/Entity.h"
#include "core/entities/EntityReference.h"
#include "platform/physics/Collider.h"

namespace Qeld {

ECS::EntityStream EntityStreamComponent::ObserveEntity() {
    if (!subject)
        subject = std::make_shared<Event<ECS::Entity* const&>>();
    return ECS::EntityStream::Of(subject);
}

void EntityStreamComponent::OnEnd() {
    // The member is already null while Clear runs, so IsObserved is false by then.
    if (subject)
        std::exchange(subject, nullptr)->Clear();
}

void EntityStreamComponent::Raise(ECS::Entity* entity) const {
    if (subject)
        subject->Invoke(entity);
}

Option<ECS::Entity*> ObservableEntityOnTriggerBase::GetEntity(const Collider& collider) {
    if (auto* entity = collider.Object().Find<ECS::Entity>())
        return Functional::Some(entity);
    if (const auto* reference = collider.Object().Find<EntityReference>())
        return Functional::Some(reference->entity.Get());
    return None;
}

void ObservableEntityOnTriggerBase::RaiseEntityOf(const Collider& collider) const {
    // Tested first, so an unobserved component does no lookup, and a reference that names no
    // entity does not throw.
    if (IsObserved())
        GetEntity(collider).Match([] {}, [this](ECS::Entity* entity) { Raise(entity); });
}

void ObservableEntityOnTriggerStay::OnTriggerBegin(Collider& other) {
    // Recorded even while unobserved, so a later subscriber still hears of contacts already under
    // way.
    touching.emplace_back(other);
}

void ObservableEntityOnTriggerStay::OnTriggerEnd(Collider& other) {
    // Removes one entry only: a collider recorded twice stays until its second end.
    if (const auto found = std::ranges::find(touching, Handle<Collider>(other)); found != touching.end())
        touching.erase(found);
}

void ObservableEntityOnTriggerStay::OnFrame() {
    // Drops colliders that have already ended; the test inside the loop catches those that end
    // while subscribers run.
    std::erase_if(touching, [](const Handle<Collider>& collider) { return !collider; });
    // A copy, since a subscriber may end a contact.
    for (const Handle<Collider>& collider : std::vector(touching))
        if (collider)
            RaiseEntityOf(*collider);
}

ECS::Entity* ObservableEntityOnEnableBase::EntityRef() {
    // True before the first successful lookup and again once the kept entity has ended, so a miss
    // is retried on the next call.
    if (!entity)
        entity = Object().Find<ECS::Entity>();
    return entity.Get();
}

} // namespace Qeld
