/*
 * Registers parts under their exact runtime type, where GetComp looks for them, and gathers their
 * bits for HasComp.
 */
#include "core/entities/Entity.h"

#include "platform/scene/SceneObject.h"

namespace Qeld::ECS {

void Entity::AddComp(TarskComponent& component) {
    const auto [place, isNew] = components.try_emplace(typeid(component), component);
    // try_emplace leaves the existing entry alone, so a refused part changes neither the map nor
    // the bits.
    if (!isNew)
        throw std::invalid_argument(fmt::format("{} cannot register a second {}", Path(), TypeName(typeid(component))));
    component.Attach(*this);
    componentIdFlags = componentIdFlags | component.componentId;
}

void Entity::OnWake() {
    instanceId = Object().Id();
    // A failure ends the wake here, leaving the parts before it registered.
    for (TarskComponent* component : Object().FindAll<TarskComponent>())
        AddComp(*component);
    // Added after the parts, so a throw above leaves the object unmarked.
    Object().Add<Qeld::RegisterEntity>().Attach(*this);
    OnAwake();
}

} // namespace Qeld::ECS
