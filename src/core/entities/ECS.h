#pragma once

#include "core/entities/EntityInterfaces.h"
#include "core/extensions/Motion.h"
#include "platform/physics/LayerTable.h"

#include <string>

class SceneObject;

// Fluent set-up of an entity's object, and the streams of entities that an object's moments raise. Every setter
// returns the entity it was given.
namespace Qeld::ECS {

Entity& WithPosition(Entity& entity, Motion::Point position);
Entity& WithLocalPosition(Entity& entity, Motion::Point position);
Entity& WithScale(Entity& entity, Motion::Point scale);
Entity& WithRotation(Entity& entity, Quat rotation);
Entity& WithActiveFlag(Entity& entity, bool active);
Entity& WithName(Entity& entity, std::string name);
// Keeps its placement in the world.
Entity& WithParent(Entity& entity, Handle<SceneObject> parent);
// The mask's value taken as the layer's number, as SceneObjectExt::WithLayer does.
Entity& WithLayer(Entity& entity, LayerMask mask);

Motion::Point GetPos(const Entity& entity);
Quat GetRot(const Entity& entity);

// Each adds the object's stream component of that kind when it has none, so that every caller on one object shares
// one. A missing object gives a stream that yields nothing.
EntityStream OnEntityTriggerEnterAsObservable(SceneObject* object);
EntityStream OnEntityTriggerExitAsObservable(SceneObject* object);
// Once a step for each entity in contact.
EntityStream OnEntityTriggerStayAsObservable(SceneObject* object);
// The object's own entity, each time the object is enabled or disabled after the call.
EntityStream OnEntityEnableAsObservable(SceneObject* object);
EntityStream OnEntityDisableAsObservable(SceneObject* object);

} // namespace Qeld::ECS
