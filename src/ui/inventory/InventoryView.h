#pragma once

#include "meta/progress/BackendInventory.h"
#include "platform/events/ReactiveProperty.h"
#include "platform/scene/Component.h"

#include <memory>

class StatWithProgressBar;

namespace Qeld {
class Inventory;
}

// Browses the owned items of one class, showing the stats of the one in view. For developers: no screen of the game
// has one.
class InventoryView : public Component {
public:
    Handle<Qeld::Inventory> inventory;
    Qeld::BackendInventory::ItemClass itemClass = Qeld::BackendInventory::ItemClass::Empty;
    std::vector<Handle<StatWithProgressBar>> components;

    // Empty until Initialize.
    std::vector<Qeld::BackendInventory::ItemInstance> itemGroup;
    std::shared_ptr<ReactiveProperty<Qeld::BackendInventory::ItemId>> currentItem;

    // Takes the inventory's items of the class, puts the first in view and binds every stat row to it. With no item of
    // the class there is nothing to show, and nothing is bound.
    void Initialize();
    // Step through the ids, round from the last to the first, to the next one in the group. With an empty group they
    // do nothing.
    void NextItem();
    void PrevItem();

private:
    void StepItem(int step);
};
