#pragma once

#include "core/extensions/Motion.h"
#include "core/functional/Option.h"
#include "core/functional/Unit.h"
#include "platform/physics/LayerTable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

#include <ranges>

// Fluent set-up of scene objects, and component lookups that answer with options. Every setter returns the object
// that it was given, so that chains go on with it.
namespace Qeld::SceneObjectExt {

SceneObject& WithPosition(SceneObject& object, Motion::Point position);
SceneObject& WithLocalPosition(SceneObject& object, Motion::Point position);
SceneObject& WithScale(SceneObject& object, Motion::Point scale);
SceneObject& WithRotation(SceneObject& object, Quat rotation);
SceneObject& WithActiveFlag(SceneObject& object, bool active);
SceneObject& WithName(SceneObject& object, std::string name);
// Keeps its placement in the world. A missing parent makes it a root.
SceneObject& WithParent(SceneObject& object, Handle<SceneObject> parent);
// The mask's value taken as the layer's number, not its bit. A value that is no layer is logged as an error and changes
// nothing.
SceneObject& WithLayer(SceneObject& object, LayerMask mask);

// At the template's own placement, with no parent.
SceneObject& Instantiate(const Template& source);
SceneObject& Instantiate(const Template& source, Motion::Point position, Quat rotation);
// An empty object named "Generated".
SceneObject& CreateSceneObjectAt(Motion::Point position);

Motion::Point GetPos(const SceneObject& object);
Quat GetRot(const SceneObject& object);

// Lazy: for each object, its component of type T or null.
template <class T, std::ranges::viewable_range Objects>
auto GetComponents(Objects&& objects) {
    return std::forward<Objects>(objects) |
           std::views::transform([](SceneObject* object) { return object->Find<T>(); });
}

template <class T>
Option<T*> GetComponentSafe(const SceneObject& object) {
    return object.Find<T>();
}

// T may be an interface; the first component that implements it.
template <class T>
Option<T*> GetInterface(const SceneObject& object) {
    return object.Find<T>();
}

template <class T>
T* GetInterfaceUnsafe(const SceneObject& object) {
    return object.Find<T>();
}

template <class T>
std::vector<T*> GetInterfacesUnsafe(const SceneObject& object) {
    return object.FindAll<T>();
}

// Its own when asked, then those of its active descendants, parents first. Each is listed once.
template <class T>
std::vector<T*> GetInterfacesInChildrenUnsafe(SceneObject& object, bool includeSelf) {
    std::vector<T*> found = includeSelf ? object.FindAll<T>() : std::vector<T*>();
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf())
            continue;
        for (T* match : child->FindAllInChildren<T>())
            found.push_back(match);
    }
    return found;
}

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    return object.GetOrAdd<T>();
}

} // namespace Qeld::SceneObjectExt

// The same for an object's placement in its hierarchy.
namespace Qeld::TransformExt {

// Keeps its placement in the world.
Unit WithParent(SceneObject& object, Handle<SceneObject> parent);
SceneObject& WithPosition(SceneObject& object, Motion::Point position);
// Of any component's object.
Motion::Point GetPos(const Component& component);
Quat GetRot(const Component& component);

// At the end of the step. Nothing for a missing object.
void DestroyAllChildren(SceneObject* object);
// Inside the call: the object has no children afterwards.
void DestroyImmediateAllChildren(SceneObject* object);

} // namespace Qeld::TransformExt

namespace Qeld::Strategy {

inline SceneObject& Instantiator(const Template& source) {
    return SceneObjectExt::Instantiate(source);
}

} // namespace Qeld::Strategy

namespace SceneObjectExt = Qeld::SceneObjectExt;
namespace TransformExt = Qeld::TransformExt;
namespace Strategy = Qeld::Strategy;
