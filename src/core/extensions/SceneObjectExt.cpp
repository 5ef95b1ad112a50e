/*
 * Implements the chainable setters and the hierarchy helpers as thin calls on the scene object.
 * Setters change the object in place and hand back the same reference, so a chain works on one
 * object throughout and no copy is made.
 */
#include "core/extensions/SceneObjectExt.h"

#include "core/functional/Functional.h"
#include "platform/base/Log.h"

namespace Qeld::SceneObjectExt {

SceneObject& WithPosition(SceneObject& object, Motion::Point position) {
    object.SetPosition(position);
    return object;
}

SceneObject& WithLocalPosition(SceneObject& object, Motion::Point position) {
    object.SetLocalPosition(position);
    return object;
}

// Sets the local scale, so a scaled parent still affects the final size. The `Point` merely
// carries three factors here, not a place.
SceneObject& WithScale(SceneObject& object, Motion::Point scale) {
    object.SetLocalScale(scale.Value());
    return object;
}

SceneObject& WithRotation(SceneObject& object, Quat rotation) {
    object.SetRotation(rotation);
    return object;
}

SceneObject& WithActiveFlag(SceneObject& object, bool active) {
    object.SetActive(active);
    return object;
}

SceneObject& WithName(SceneObject& object, std::string name) {
    object.name = std::move(name);
    return object;
}

SceneObject& WithParent(SceneObject& object, Handle<SceneObject> parent) {
    object.SetParent(parent, Keep::World);
    return object;
}

SceneObject& WithLayer(SceneObject& object, LayerMask mask) {
    // The range test comes before the cast to int, so the cast only sees valid layer numbers. A
    // mask of 1 means layer 1, not layer 0, whose bit has the value 1. After a bad value the chain
    // still goes on, with the old layer.
    if (mask >= static_cast<LayerMask>(layerCount)) {
        LogError("{} cannot go to layer {}, which is no layer", object.Path(), mask);
        return object;
    }
    object.SetLayer(static_cast<int>(mask));
    return object;
}

SceneObject& Instantiate(const Template& source) {
    return source.Instantiate();
}

SceneObject& Instantiate(const Template& source, Motion::Point position, Quat rotation) {
    return source.Instantiate(position, rotation);
}

// The object is created first and moved afterwards, so it exists for a moment at its initial
// placement.
SceneObject& CreateSceneObjectAt(Motion::Point position) {
    return WithPosition(SceneObject::Create("Generated"), position);
}

Motion::Point GetPos(const SceneObject& object) {
    return object.Position();
}

Quat GetRot(const SceneObject& object) {
    return object.Rotation();
}

} // namespace Qeld::SceneObjectExt

namespace Qeld::TransformExt {

// Returns unit rather than the object, so unlike its namesake in `SceneObjectExt` it ends a chain.
Unit WithParent(SceneObject& object, Handle<SceneObject> parent) {
    object.SetParent(parent, Keep::World);
    return Functional::unit;
}

SceneObject& WithPosition(SceneObject& object, Motion::Point position) {
    return SceneObjectExt::WithPosition(object, position);
}

Motion::Point GetPos(const Component& component) {
    return component.Object().Position();
}

Quat GetRot(const Component& component) {
    return component.Object().Rotation();
}

// The children are only marked here and go at the end of the step, so code that runs right after
// this call can still find them.
void DestroyAllChildren(SceneObject* object) {
    if (object)
        for (SceneObject* child : object->Children())
            Destroy(*child);
}

void DestroyImmediateAllChildren(SceneObject* object) {
    if (object)
        for (SceneObject* child : object->Children())
            DestroyNow(*child);
}

} // namespace Qeld::TransformExt
