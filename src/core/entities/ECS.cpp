/*
 * Forwards the set-up and reading of an entity to the SceneObjectExt helpers, which work on the
 * entity's object, and hands out entity streams from components on an object. The setters return
 * the reference they were given, so calls can be chained. The stream functions share one template
 * and differ only in the component type they ask for.
 */
#include "core/entities/ECS.h"

#include "core/entities/Entity.h"
#include "core/entities/EntityStreams.h"
#include "core/extensions/SceneObjectExt.h"

namespace Qeld::ECS {

Entity& WithPosition(Entity& entity, Motion::Point position) {
    SceneObjectExt::WithPosition(entity.Object(), position);
    return entity;
}

Entity& WithLocalPosition(Entity& entity, Motion::Point position) {
    SceneObjectExt::WithLocalPosition(entity.Object(), position);
    return entity;
}

Entity& WithScale(Entity& entity, Motion::Point scale) {
    SceneObjectExt::WithScale(entity.Object(), scale);
    return entity;
}

Entity& WithRotation(Entity& entity, Quat rotation) {
    SceneObjectExt::WithRotation(entity.Object(), rotation);
    return entity;
}

Entity& WithActiveFlag(Entity& entity, bool active) {
    SceneObjectExt::WithActiveFlag(entity.Object(), active);
    return entity;
}

Entity& WithName(Entity& entity, std::string name) {
    SceneObjectExt::WithName(entity.Object(), std::move(name));
    return entity;
}

// As the world placement is kept, the local position changes with the parent. Call
// WithLocalPosition after this one to place the entity relative to its new parent.
Entity& WithParent(Entity& entity, Handle<SceneObject> parent) {
    SceneObjectExt::WithParent(entity.Object(), parent);
    return entity;
}

// A mask holding 8 selects layer 8, not layer 3, whose bit has that value.
Entity& WithLayer(Entity& entity, LayerMask mask) {
    SceneObjectExt::WithLayer(entity.Object(), mask);
    return entity;
}

Motion::Point GetPos(const Entity& entity) {
    return SceneObjectExt::GetPos(entity.Object());
}

Quat GetRot(const Entity& entity) {
    return SceneObjectExt::GetRot(entity.Object());
}

namespace {

template <class StreamComponent>
EntityStream StreamOf(SceneObject* object) {
    // ObserveEntity also makes the component's subject, so moments before the first call reach no
    // one.
    return object ? SceneObjectExt::GetOrAddComponent<StreamComponent>(*object).ObserveEntity() : EntityStream();
}

} // namespace

EntityStream OnEntityTriggerEnterAsObservable(SceneObject* object) {
    return StreamOf<ObservableEntityOnTriggerEnter>(object);
}

EntityStream OnEntityTriggerExitAsObservable(SceneObject* object) {
    return StreamOf<ObservableEntityOnTriggerExit>(object);
}

EntityStream OnEntityTriggerStayAsObservable(SceneObject* object) {
    return StreamOf<ObservableEntityOnTriggerStay>(object);
}

// If this call adds the component and that enables it at once, the subject does not exist yet, so
// that first enabling is not raised.
EntityStream OnEntityEnableAsObservable(SceneObject* object) {
    return StreamOf<ObservableEntityOnEnable>(object);
}

EntityStream OnEntityDisableAsObservable(SceneObject* object) {
    return StreamOf<ObservableEntityOnDisable>(object);
}

} // namespace Qeld::ECS
