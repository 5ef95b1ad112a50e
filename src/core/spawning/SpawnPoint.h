#pragma once

#include "core/entities/EntityIds.h"
#include "core/extensions/Motion.h"
#include "platform/scene/SceneObject.h"

namespace Qeld {

// A place that a scene marks for spawning, with the kind of entity it is for.
class SpawnPoint : public Component {
public:
    ECS::EntityId id{};

    Motion::Point Position() const { return Object().Position(); }
};

} // namespace Qeld
