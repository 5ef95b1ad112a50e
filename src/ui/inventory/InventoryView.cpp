/*
 * Keeps the items of one class and a shared current id. The stat rows are given that same
 * property, so setting a new id is all that stepping has to do to refresh them. Initialize has to
 * succeed before NextItem and PrevItem have any effect.
 */
#include "ui/inventory/InventoryView.h"

#include "meta/progress/BackendIds.h"
#include "meta/progress/Inventory.h"
#include "ui/inventory/StatWithProgressBar.h"

#include <algorithm>

using Qeld::BackendInventory::ItemId;

void InventoryView::Initialize() {
    itemGroup = inventory->GetGroupFromItems(itemClass);
    LogInfo("BEGIN!!!");
    const std::optional<ItemId> first =
        itemGroup.empty() ? std::nullopt : Qeld::ParseBackendId<ItemId>(itemGroup.front().itemId);
    // An empty group and a first item whose id names no ItemId both end here, before any row is
    // bound.
    if (!first) {
        LogWarning("The inventory holds no item of the class {} to show", itemClass);
        return;
    }
    currentItem = std::make_shared<ReactiveProperty<ItemId>>(*first);
    for (const Handle<StatWithProgressBar>& row : components)
        row->Init(currentItem);
}

void InventoryView::NextItem() {
    StepItem(1);
}

void InventoryView::PrevItem() {
    StepItem(-1);
}

void InventoryView::StepItem(int step) {
    if (itemGroup.empty() || !currentItem)
        return;
    // Stepping by the size of the group meets every id from 0 to one below it.
    const int size = static_cast<int>(itemGroup.size());
    int value = static_cast<int>(currentItem->Value());
    // The number of tries is bounded by the group's size, so the search ends even when no id
    // matches, and the current item then stays.
    for (int tried = 0; tried < size; ++tried) {
        // Adding size before the second remainder keeps the value from going negative: in a group
        // of 5, stepping back from 0 gives -1, then 4.
        value = ((value + step) % size + size) % size;
        const std::string name = EnumName(static_cast<ItemId>(value));
        if (std::ranges::find(itemGroup, name, &Qeld::BackendInventory::ItemInstance::itemId) != itemGroup.end()) {
            currentItem->Set(static_cast<ItemId>(value));
            return;
        }
    }
}
