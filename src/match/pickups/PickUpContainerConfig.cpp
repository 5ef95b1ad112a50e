/*
 * Keeps a table of pickup templates by name and draws from it by weight. GeneratePickUpList has to
 * run before Find or SelectPickUp can give a result, since both read the table it builds.
 */
#include "match/pickups/PickUpContainerConfig.h"

#include "match/pickups/PickUpID.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

const Template* PickUpContainerConfig::Find(const std::string& name) const {
    const auto found = std::ranges::find(pickUps, name, &std::pair<std::string, Template>::first);
    return found == pickUps.end() ? nullptr : &found->second;
}

void PickUpContainerConfig::GeneratePickUpList() {
    // Clearing ends the life of the entries, so a pointer that Find returned earlier must not be
    // kept across a rebuild.
    pickUps.clear();
    for (const Template& pickUp : pickUpGameObjs)
        if (!Find(pickUp.Name()))
            pickUps.emplace_back(pickUp.Name(), pickUp);
}

std::string PickUpContainerConfig::SelectPickUp(int origGameTime, float gameTime) const {
    // With a match of 180 seconds and 150.5 left, 29.5 have elapsed, and a window of 20 to 40 lets
    // the template in.
    const float elapsed = static_cast<float>(origGameTime) - gameTime;
    std::vector<std::pair<const std::string*, int>> candidates;
    int total = 0;
    for (const auto& [name, pickUp] : pickUps) {
        const PickUpID* id = pickUp.Prototype().FindInParents<PickUpID>();
        if (!id)
            throw std::logic_error(fmt::format("the pickup template \"{}\" carries no PickUpID", name));
        if (elapsed < id->spawnWindow.x || elapsed > id->spawnWindow.y)
            continue;
        candidates.emplace_back(&name, id->spawnWeight);
        total += id->spawnWeight;
    }
    if (total <= 0)
        return {};
    // Weights 3, 0 and 2 give a total of 5: rolls 1 to 3 take the first template, 4 and 5 the
    // third. The roll starts at 1 so that a leading weight of 0 is not drawn.
    const int roll = GameRandom().Int(1, total + 1);
    int sum = 0;
    for (const auto& [name, weight] : candidates) {
        sum += weight;
        if (sum >= roll)
            return *name;
    }
    return {};
}
