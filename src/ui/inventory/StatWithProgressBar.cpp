/*
 * Follows a shared item id and rewrites one stat's texts and bar from that item's custom data.
 * Init subscribes to the id; each id received is looked up in the inventory and passed to
 * UpdateStatFields, which takes its texts through StatOf and its numbers through LevelOf.
 */
#include "ui/inventory/StatWithProgressBar.h"

#include "meta/progress/Inventory.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"

namespace {

// Returns a reference into the instance's own data, so it must not outlive the instance. A missing
// key throws, with the item and the key in the message.
const std::string& StatOf(const Qeld::BackendInventory::ItemInstance& instance, const std::string& key) {
    const auto found = instance.customData.find(key);
    if (found == instance.customData.end())
        throw std::out_of_range(fmt::format("\"{}\" has no \"{}\" in its custom data", instance.itemId, key));
    return found->second;
}

int LevelOf(const Qeld::BackendInventory::ItemInstance& instance, const std::string& key) {
    const std::string& text = StatOf(instance, key);
    const std::optional<int> level = ParseInt(text);
    if (!level)
        throw std::invalid_argument(
            fmt::format("\"{}\" of \"{}\" is \"{}\", no whole number", key, instance.itemId, text));
    return *level;
}

} // namespace

void StatWithProgressBar::Init(std::shared_ptr<ReactiveProperty<Qeld::BackendInventory::ItemId>> item) {
    // Cancelling first means that a second Init cannot leave the row following the old property as
    // well as the new one.
    following.Cancel();
    currentItem = std::move(item);
    following = currentItem->Subscribe(
        this, [this](Qeld::BackendInventory::ItemId id) { UpdateStatFields(inventory->items.At(id)); });
    LogInfo("BIND AND UPDATE");
}

// The texts are written before the levels are parsed, so a level that is no whole number throws
// with the texts already changed and the bar still at its old value.
void StatWithProgressBar::UpdateStatFields(const Qeld::BackendInventory::ItemInstance& instance) {
    LogInfo("STATS UPDATED!!!");
    // A statKey of "Speed" reads three entries: "Speed", "SpeedValue" and "SpeedMaxLevel".
    const std::string maxLevelKey = statKey + "MaxLevel";
    statName->text = statKey;
    statLevel->text = StatOf(instance, statKey);
    statValue->text = StatOf(instance, statKey + "Value");
    statMaxLevel->text = StatOf(instance, maxLevelKey);
    // A stat that has no levels to climb shows an empty bar.
    const int level = LevelOf(instance, statKey), maxLevel = LevelOf(instance, maxLevelKey);
    // Level 3 of 12 sets 0.25. Without the casts, whole division would give 0 for every level
    // below the maximum, and the test for 0 keeps the division valid.
    statProgress->SetValue(maxLevel == 0 ? 0 : static_cast<float>(level) / static_cast<float>(maxLevel));
}
