/*
 * Checks that the bands rise strictly and finds the one that holds a given number of points.
 */
#include "match/growth/BotDifficulty.h"

#include <stdexcept>

void BotDifficulty::Check(const JsonPlace& place) const {
    place.Require(!settings.empty(), "settings", "at least one band");
    for (size_t i = 1; i < settings.size(); ++i)
        if (settings[i].pointsNeeded <= settings[i - 1].pointsNeeded)
            place.At("settings").At(i).At("pointsNeeded").Fail("more points than the band before");
}

const DifficultySettings& BotDifficulty::GetDifficultySettings(int points) const {
    // With bands from 0, 100 and 300, 150 points give the second; 300 matches no pair and falls
    // through to the last. Writing i + 1 avoids size() - 1, which would wrap on an empty list.
    for (size_t i = 0; i + 1 < settings.size(); ++i)
        if (settings[i].pointsNeeded <= points && points < settings[i + 1].pointsNeeded)
            return settings[i];
    if (settings.empty())
        throw std::logic_error("bot difficulty has no bands");
    return settings.back();
}
