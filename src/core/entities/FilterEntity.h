#pragma once

#include "core/entities/EntityInterfaces.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Qeld {

// Holds the settings of a filter between providers and handlers. It applies none of them yet: it takes entities and
// drops them, and provides none.
class FilterEntity : public Component, public ECS::IEntityHandler, public ECS::IEntityProvider {
public:
    std::vector<ECS::EntityId> filterByIds;
    ECS::Tag filterByTags{};
    std::vector<ECS::ComponentId> filterByComponents;

    void Handle(ECS::Entity& /*entity*/) override {}
    ECS::EntityStream ObserveEntity() override { return {}; }
};

} // namespace Qeld
