#pragma once

#include "platform/replication/NetIds.h"
#include "platform/scene/Template.h"

#include <map>

// The templates that the library can make entities of, by id. They live as long as the game.
namespace NetTemplates {
void Add(TemplateId id, Template source);
// An empty template for an id that is not listed.
Template Find(TemplateId id);
} // namespace NetTemplates

// Makes and releases the scene objects of network entities, on the host when game code creates one and on the other
// peers when its creation arrives. The game may install one of its own.
class TemplatePool {
public:
    virtual ~TemplatePool() = default;
    virtual Template LoadTemplate(TemplateId id);
    // A copy of the template at this place, its network entity enabled. Throws for an id that is not listed.
    virtual SceneObject& Instantiate(TemplateId id, Vec3 position, Quat rotation);
    virtual void Destroy(SceneObject& object);
};
