#include "match/growth/BotDifficulty.h"

void BotDifficulty::Check(const JsonPlace& place) const {
    place.Require(!settings.empty(), "settings", "at least one band");
    for (size_t i = 1; i < settings.size(); ++i)
        if (settings[i].pointsNeeded <= settings[i - 1].pointsNeeded)
            place.At("settings").At(i).At("pointsNeeded").Fail("more points than the band before");
}
