/*
 * Reads the milestones from the achievement tracker and their ownership from the player's
 * inventory, keeping no state of its own. Band walks the list upward and stops at its first
 * target, so it depends on the order of All.
 */
#include "ui/common/ExperienceMilestones.h"

#include "flow/services/Service.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/progress/Progress.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace ExperienceMilestones {

std::vector<const Achievement*> All() {
    const AchievementTracker* tracker = Service::GetAchievementTracker();
    return tracker ? tracker->achieveConfig.GetExpAchievements() : std::vector<const Achievement*>{};
}

// Goes by the reward's id in the inventory alone; experience plays no part.
bool IsOwned(const Achievement& milestone) {
    const std::vector<std::string>& owned = *Progress::InventoryIds;
    return std::ranges::find(owned, milestone.GetRewardId()) != owned.end();
}

// Needs the exact amount, and gives null when no milestone has it.
const Achievement* WithAmount(int amount) {
    for (const Achievement* milestone : All())
        if (milestone->amount == amount)
            return milestone;
    return nullptr;
}

// With milestones at 100, 200 and 300, only the first owned, and 250 experience, 100 becomes the
// start, 200 is passed over because it is reached already, and 300 becomes the end.
SliderValues Band(int experience) {
    int start = 0, end = 0;
    for (const Achievement* milestone : All()) {
        const bool isOwned = IsOwned(*milestone);
        if (isOwned && experience >= milestone->amount)
            start = milestone->amount;
        if (experience >= milestone->amount || isOwned)
            continue;
        end = milestone->amount;
        break;
    }
    return {start, end};
}

void PlaceRewardModel(SceneObject& model, const Achievement& milestone) {
    // Boats keep this centred position, which also undoes the offset of a shark shown before;
    // sharks are moved again below.
    model.SetLocalPosition({});
    if (EnumName(milestone.reward).find("shark") != std::string::npos) {
        model.SetLocalScale(85);
        model.SetLocalRotation(Quat::Euler(20, -130, 15));
        model.SetLocalPosition({-20, 30, 0});
    } else {
        model.SetLocalScale(8);
        model.SetLocalRotation(Quat::Euler(20, -130, 33));
    }
}

int CurrentExperience() {
    const Progress* progress = Service::GetProgress();
    return progress ? progress->Experience.Value() : 0;
}

} // namespace ExperienceMilestones
