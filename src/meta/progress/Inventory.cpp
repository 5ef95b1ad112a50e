/*
 * Sends the player's inventory requests to the backend and mirrors the answers in three maps, one
 * for each id type. A fetch files the owned instances by the catalogue's type, a purchase sets the
 * bought instance, and a level-up rewrites one entry of the custom data. The maps change only in
 * the answer handlers, so between a request and its answer they still show the earlier state. Each
 * handler ends by reporting success or failure on the stream of its kind, which is where callers
 * learn the outcome.
 */
#include "meta/progress/Inventory.h"

#include "meta/progress/BackendIds.h"
#include "platform/base/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

namespace Qeld {
namespace {

using namespace BackendInventory;

// The argument of the backend function that stores custom data. ToJson builds it from the
// described fields, so a change to them changes what that function receives.
struct CustomDataObject {
    std::string ItemId;
    TextMap Data;
};
DESCRIBE_FIELDS(CustomDataObject, ItemId, Data)

template <class Id>
std::vector<ItemInstance> GroupOf(const ReactiveMap<Id, ItemInstance>& map, ItemClass itemClass) {
    // An instance carries its class as text, so the enumerator's name has to match the backend's
    // spelling exactly; an instance of another class lands in no group.
    const std::string className = EnumName(itemClass);
    std::vector<ItemInstance> group;
    for (const auto& [id, instance] : map)
        if (instance.itemClass == className)
            group.push_back(instance);
    return group;
}

template <class Id>
void File(ReactiveMap<Id, ItemInstance>& map, const ItemInstance& instance) {
    // The map holds one instance for each id, so of two owned instances with the same item id the
    // later one stays.
    if (const auto id = ParseBackendId<Id>(instance.itemId))
        map.Set(*id, instance);
}

int LevelOf(const ItemInstance& instance, const std::string& statName) {
    const auto found = instance.customData.find(statName);
    if (found == instance.customData.end())
        return 1;
    // A text that is there but cannot be parsed is an error rather than level 1; otherwise a
    // level-up would overwrite it with "2".
    const std::optional<int> level = ParseInt(found->second);
    if (!level)
        throw std::invalid_argument(
            fmt::format("The level \"{}\" of \"{}\" is no whole number", found->second, instance.itemId));
    return *level;
}

} // namespace

std::vector<ItemInstance> Inventory::GetGroupFromItems(ItemClass itemClass) const {
    return GroupOf(items, itemClass);
}

std::vector<ItemInstance> Inventory::GetGroupFromBundles(ItemClass itemClass) const {
    return GroupOf(bundles, itemClass);
}

std::vector<ItemInstance> Inventory::GetGroupFromContainers(ItemClass itemClass) const {
    return GroupOf(containers, itemClass);
}

void Inventory::FetchBackendInventory(std::vector<CatalogEntry> catalogue) {
    // The catalogue moves into the handler because the answer may come after this call has
    // returned.
    Engine::Get<BackendClient>().Send(BackendCall::ReadInventory{},
                                      {this, [this, catalogue = std::move(catalogue)](
                                                 const InventoryAnswer& answer) { OnInventory(catalogue, answer); }},
                                      {this, [this](const BackendError& error) { fetched.Fail(error.Report()); }});
}

void Inventory::OnInventory(const std::vector<CatalogEntry>& catalogue, const InventoryAnswer& answer) {
    for (const ItemInstance& instance : answer.items)
        for (const CatalogEntry& entry : catalogue) {
            if (entry.id != instance.itemId)
                continue;
            // The type picks the map, and with it the id enum that the item id is parsed as.
            switch (entry.type) {
            case ItemType::Item:
                File(items, instance);
                break;
            case ItemType::Bundle:
                File(bundles, instance);
                break;
            case ItemType::Container:
                File(containers, instance);
                break;
            }
        }
    // Sent after the last instance is filed, so an observer can read the filled maps; the signal
    // itself carries no data.
    fetched.Signal({});
}

void Inventory::PurchaseItem(ItemId id, int cost, BackendCurrency::CurrencyCode currency) {
    Purchase(&Inventory::items, id, cost, currency);
}

void Inventory::PurchaseBundle(BundleId id, int cost, BackendCurrency::CurrencyCode currency) {
    Purchase(&Inventory::bundles, id, cost, currency);
}

void Inventory::PurchaseContainer(ContainerId id, int cost, BackendCurrency::CurrencyCode currency) {
    Purchase(&Inventory::containers, id, cost, currency);
}

// `into` points to a member, not to a map, so one body serves the three kinds and finds the map
// through `this` when the answer arrives. `Id` ties the id to the map of the same key type.
template <class Id>
void Inventory::Purchase(ReactiveMap<Id, ItemInstance> Inventory::* into, Id id, int cost,
                         BackendCurrency::CurrencyCode currency) {
    Engine::Get<BackendClient>().Send(
        BackendCall::BuyItem{.itemId = EnumName(id), .currency = EnumName(currency), .price = cost},
        {this,
         [this, into, id](const PurchaseAnswer& answer) {
             // The bought item comes first, before whatever its bundle held.
             (this->*into).Set(id, answer.items.at(0));
             // The three kinds share this stream, so the signal does not tell which purchase it
             // belongs to.
             purchased.Signal({});
         }},
        {this, [this](const BackendError& error) { purchased.Fail(error.Report()); }});
}

void Inventory::LevelUpItem(ItemId id, const std::string& statName) {
    const ItemInstance& instance = items.At(id);
    // Read before anything is sent, so a level that cannot be parsed throws without a request.
    const int level = LevelOf(instance, statName);
    // A stored "3" gives 3 and 4; an item without the entry gives 1 and 2.
    LevelUpData levelUp{.itemInstance = instance, .oldLevel = level, .newLevel = level + 1};
    // The new level is sent as an absolute value under this one stat name, not as an increment.
    const CustomDataObject update{.ItemId = instance.itemId, .Data = {{statName, fmt::format("{}", level + 1)}}};
    Engine::Get<BackendClient>().Send(
        BackendCall::RunFunction{.function = "UpdateItemCustomData", .argument = ToJson(update)},
        {this,
         [this, id, levelUp, statName](const FunctionAnswer& answer) {
             // The call can succeed while the function it ran failed; the map then keeps the old
             // level.
             if (answer.scriptError) {
                 levelledUp.Fail(*answer.scriptError);
                 return;
             }
             const std::string newLevel = fmt::format("{}", levelUp.newLevel);
             LevelUpData done = levelUp;
             done.itemInstance.customData[statName] = newLevel;
             // The backend holds the new level now; without it here, a second level-up would ask for the same one.
             if (const ItemInstance* held = items.Find(id)) {
                 // Starts from the instance held now rather than the one captured at the request,
                 // so that other changes made in between are kept.
                 ItemInstance updated = *held;
                 updated.customData[statName] = newLevel;
                 items.Set(id, std::move(updated));
             }
             levelledUp.Signal(std::move(done));
         }},
        {this, [this](const BackendError& error) { levelledUp.Fail(error.Report()); }});
}

} // namespace Qeld
