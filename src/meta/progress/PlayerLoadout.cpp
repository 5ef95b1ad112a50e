/*
 * Looks up a power-up's level, strength and next price for a run. The level comes from the
 * player's record and the numbers from the configured table, and the two may disagree, so each
 * lookup checks the bounds itself.
 */
#include "meta/progress/PlayerLoadout.h"

#include <algorithm>

namespace {

// The level field of a type, const or not as the record is.
template <class Levels>
auto LevelOf(Levels& levels, PowerUpType type) -> decltype(&levels.x2Score) {
    switch (type) {
    case PowerUpType::ScoreMult:
        return &levels.x2Score;
    case PowerUpType::CoinMult:
        return &levels.x2Coins;
    case PowerUpType::Invulnerability:
        return &levels.invincibility;
    case PowerUpType::HealthDrop:
        return &levels.healthdrop;
    case PowerUpType::Magnet:
        return &levels.Magnet;
    case PowerUpType::TsunamiWave:
        return &levels.tidalWave;
    case PowerUpType::ExtraTime:
        return &levels.extraTime;
    }
    // Reached only by a value outside the enum; the callers turn it into -1 or ignore the write.
    return nullptr;
}

} // namespace

const std::vector<PowUpLevelInfo>* PlayerLoadout::StatsOf(PowerUpType type) const {
    const auto found = powUpData.info.find(type);
    // An empty table counts as a missing one, so `last` below is never negative.
    return found == powUpData.info.end() || found->second.stats.empty() ? nullptr : &found->second.stats;
}

int PlayerLoadout::GetPowerUpLevel(PowerUpType type) const {
    const int* level = LevelOf(powerUpLevels, type);
    return level ? *level : -1;
}

void PlayerLoadout::SetPowerUpLevel(PowerUpType type, int level) {
    if (int* held = LevelOf(powerUpLevels, type))
        *held = level;
}

float PlayerLoadout::GetPowerUpStat(PowerUpType type) const {
    const auto* stats = StatsOf(type);
    if (!stats)
        return 0;
    const int last = static_cast<int>(stats->size()) - 1;
    // With four entries, level 9 reads entry 3 and level -1 reads entry 0.
    return (*stats)[std::clamp(GetPowerUpLevel(type), 0, last)].stat;
}

float PlayerLoadout::GetPowerUpLvlPrice(PowerUpType type) const {
    const auto* stats = StatsOf(type);
    // With four entries, level 2 gives the price of entry 3, while level 3 gives -1.
    const int next = std::max(GetPowerUpLevel(type), 0) + 1;
    if (!stats || next >= static_cast<int>(stats->size()))
        return -1;
    return static_cast<float>((*stats)[next].price);
}
