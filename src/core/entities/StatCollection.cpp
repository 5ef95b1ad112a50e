/*
 * Turns each entity handed in into a gain, by way of its kind's row and the modifiers, and adds
 * that to a running total that subscribers follow.
 */
#include "core/entities/StatCollection.h"

#include "core/entities/Entity.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Qeld {

Observable<float> StatCollection::AmountChanged() {
    // Captures a handle instead of this, so subscribing once the collection is gone gives an empty
    // Subscription.
    return Observable<float>([self = ::Handle<StatCollection>(this)](Handler<const float&> observer) {
        return self ? self->amount.Subscribe(std::move(observer)) : Subscription();
    });
}

void StatCollection::Handle(ECS::Entity& entity) {
    if (!config)
        throw std::logic_error(fmt::format("{} has no table of values", Path()));
    const auto row = config->Values.find(entity.entityId);
    if (row == config->Values.end())
        return;
    // A row of 2 and one modifier that doubles it take a total of 10 to 14.
    const float gain = Skills::ApplyMods(CollectionMods, Pair(&entity, row->second)).second;
    amount.Set(amount.Value() + gain);
}

} // namespace Qeld
