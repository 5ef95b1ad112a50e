#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Qeld {

// Wires entity providers to entity handlers when it wakes: each handler hears each provider on a stream of its own,
// for as long as both live.
class ProvideForHandlers : public Component {
public:
    // Components that are ECS::IEntityProvider and ECS::IEntityHandler; any other is an error in the scene.
    std::vector<Handle<Component>> providers;
    std::vector<Handle<Component>> handlers;

    void OnWake() override;
};

} // namespace Qeld
