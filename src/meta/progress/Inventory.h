#pragma once

#include "core/functional/Unit.h"
#include "meta/progress/BackendCurrency.h"
#include "meta/progress/BackendInventory.h"
#include "meta/progress/BackendStream.h"
#include "meta/progress/Catalog.h"
#include "platform/events/ReactiveMap.h"
#include "platform/scene/Component.h"

struct BackendError;

namespace Qeld {

struct LevelUpData {
    BackendInventory::ItemInstance itemInstance; // As it is after the level-up.
    int oldLevel = 0;
    int newLevel = 0;
};

// What the player owns of the title's catalogue, as the backend last told it, with buying and levelling up. Nothing
// in the game fetches it yet; the owned products that the game uses are the progress store's.
class Inventory : public Component {
public:
    ReactiveMap<BackendInventory::ItemId, BackendInventory::ItemInstance> items;
    ReactiveMap<BackendInventory::BundleId, BackendInventory::ItemInstance> bundles;
    ReactiveMap<BackendInventory::ContainerId, BackendInventory::ItemInstance> containers;

    // One outcome for each request of the kind.
    Observable<BackendOutcome<LevelUpData>> ObserveLevelUp() { return levelledUp.Observe(); }
    Observable<BackendOutcome<Unit>> ObserveFetchInventory() { return fetched.Observe(); }
    Observable<BackendOutcome<Unit>> ObservePurchaseItem() { return purchased.Observe(); }

    // The instances of the map whose item class is the given one.
    std::vector<BackendInventory::ItemInstance> GetGroupFromItems(BackendInventory::ItemClass itemClass) const;
    std::vector<BackendInventory::ItemInstance> GetGroupFromBundles(BackendInventory::ItemClass itemClass) const;
    std::vector<BackendInventory::ItemInstance> GetGroupFromContainers(BackendInventory::ItemClass itemClass) const;

    // Files each owned instance under the type that the catalogue gives its id. An instance that the catalogue does
    // not list, or whose id the game does not know, is left out.
    void FetchBackendInventory(std::vector<CatalogEntry> catalogue);

    // Buy at the catalogue's price, in a currency of the backend.
    void PurchaseItem(BackendInventory::ItemId id, int cost, BackendCurrency::CurrencyCode currency);
    void PurchaseBundle(BackendInventory::BundleId id, int cost, BackendCurrency::CurrencyCode currency);
    void PurchaseContainer(BackendInventory::ContainerId id, int cost, BackendCurrency::CurrencyCode currency);

    // Raises the level kept under `statName` in the item's custom data by one; an item without one is at level 1.
    // Throws std::out_of_range for an item that is not in `items`, and std::invalid_argument for a level that is no
    // whole number.
    void LevelUpItem(BackendInventory::ItemId id, const std::string& statName);

private:
    template <class Id>
    void Purchase(ReactiveMap<Id, BackendInventory::ItemInstance> Inventory::* into, Id id, int cost,
                  BackendCurrency::CurrencyCode currency);
    void OnInventory(const std::vector<CatalogEntry>& catalogue, const InventoryAnswer& answer);

    BackendStream<LevelUpData> levelledUp;
    BackendStream<Unit> fetched;
    BackendStream<Unit> purchased;
};

} // namespace Qeld
