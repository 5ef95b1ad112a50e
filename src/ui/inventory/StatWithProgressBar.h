#pragma once

#include "meta/progress/BackendInventory.h"
#include "platform/events/ReactiveProperty.h"
#include "platform/scene/Component.h"

#include <memory>

class Slider;
class TextWidget;

namespace Qeld {
class Inventory;
}

// One stat of the item in view: its name, value and level out of the maximum, with a bar for the level. An item keeps
// each stat in its custom data under the stat's key, with the key followed by "Value" and "MaxLevel" beside it.
class StatWithProgressBar : public Component {
public:
    Handle<Qeld::Inventory> inventory;
    std::string statKey;
    Handle<TextWidget> statName, statValue, statLevel, statMaxLevel;
    Handle<Slider> statProgress;

    // Follows the item in view, from its present one on.
    void Init(std::shared_ptr<ReactiveProperty<Qeld::BackendInventory::ItemId>> item);
    // Throws std::out_of_range when the item lacks one of the stat's values, and std::invalid_argument when a level is
    // no whole number.
    void UpdateStatFields(const Qeld::BackendInventory::ItemInstance& instance);

private:
    std::shared_ptr<ReactiveProperty<Qeld::BackendInventory::ItemId>> currentItem;
    Subscription following;
};
