/*
 * Looks up sunken chests by key or at random, and checks the table that sunken_chests.json
 * supplies. GetChest returns a reference into the map, valid as long as the config keeps that
 * entry.
 */
#include "mordaxmode/run/SunkenChestConfig.h"

#include "platform/data/DataFile.h"
#include "platform/math/Random.h"

#include <stdexcept>

const SunkenChestData& SunkenChestConfig::GetChest(int32_t index) const {
    if (index == randomChest) {
        if (chests.empty())
            throw std::out_of_range("there are no chests to draw from");
        // Draws a position, not a key, so keys may have gaps: with keys 0, 4 and 7, position 1 is
        // chest 4.
        return std::next(chests.begin(), GameRandom().Int(0, static_cast<int>(chests.size())))->second;
    }
    const auto chest = chests.find(index);
    if (chest == chests.end())
        throw std::out_of_range("there is no chest " + std::to_string(index));
    return chest->second;
}

void SunkenChestConfig::Check(const JsonPlace& place) const {
    place.Require(!chests.empty(), "chests", "at least one chest");
    for (const auto& [key, chest] : chests) {
        // The key is turned back into text to name the entry as the file does.
        const JsonPlace entry = place.At("chests").At(std::to_string(key));
        if (key < 0)
            entry.Fail("a key of 0 or more");
        entry.Require(!chest.chestName.empty(), "chestName", "the chest's name");
        entry.Require(chest.time > 0, "time", "minutes above 0");
    }
}

SunkenChestConfig SunkenChestConfig::Load() {
    return LoadDataFile<SunkenChestConfig>("sunken_chests.json");
}
