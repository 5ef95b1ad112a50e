#include "core/entities/ProvideForHandlers.h"

#include "core/entities/Entity.h"
#include "core/entities/EntityInterfaces.h"
#include "platform/base/Log.h"

namespace Qeld {

namespace {

// Null, with an error, for a missing component or one that does not play the part.
template <class Interface>
Interface* As(const Handle<Component>& component, const Component& wiring, std::string_view part) {
    auto* found = dynamic_cast<Interface*>(component.Get());
    if (!found)
        LogError("{} lists {} as an entity {}, which it is not", wiring.Path(),
                 component ? component->Path() : std::string("a missing component"), part);
    return found;
}

} // namespace

void ProvideForHandlers::OnWake() {
    std::vector<std::pair<Component*, ECS::IEntityHandler*>> takers;
    for (const Handle<Component>& component : handlers)
        if (auto* handler = As<ECS::IEntityHandler>(component, *this, "handler"))
            takers.emplace_back(component.Get(), handler);

    for (const Handle<Component>& component : providers) {
        auto* provider = As<ECS::IEntityProvider>(component, *this, "provider");
        if (!provider)
            continue;
        // Each handler owns its subscription, so that it is dropped once the handler ends. A provider may raise a
        // missing entity, which no handler can take.
        for (auto [owner, handler] : takers)
            provider->ObserveEntity().Subscribe(owner, [handler](ECS::Entity* entity) {
                if (entity)
                    handler->Handle(*entity);
            });
    }
}

} // namespace Qeld
