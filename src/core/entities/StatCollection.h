#pragma once

#include "core/entities/EntityInterfaces.h"
#include "core/entities/KindTable.h"
#include "core/entities/Skills.h"
#include "core/entities/TarskComponent.h"
#include "platform/events/ReactiveProperty.h"

#include <utility>

namespace Qeld {

// The values that a stat collection adds up, one for each kind of entity.
class StatCollectionConfig : public KindTable {
protected:
    StatCollectionConfig() = default;
};

// Adds up a value for each entity it is handed, looked up by the entity's kind and passed through its modifiers.
// A scene places a subclass.
class StatCollection : public ECS::TarskComponent, public ECS::IEntityHandler {
public:
    using Pair = std::pair<ECS::Entity*, float>;

    std::shared_ptr<const StatCollectionConfig> config;
    // Only the float that comes out counts: the row was looked up by the entity that went in.
    Skills::ModList<Pair> CollectionMods;

    // Gives the total on subscribing, and each new one.
    Observable<float> AmountChanged();

    // An entity of a kind without a row changes nothing. A failing modifier leaves the total as it was, and so does a
    // missing table, which throws.
    void Handle(ECS::Entity& entity) override;

protected:
    StatCollection() = default;

private:
    ReactiveProperty<float> amount{0};
};

} // namespace Qeld
