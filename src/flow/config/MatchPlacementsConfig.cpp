/*
 * Requires a rank entry for each seat; a longer list passes too.
 */
#include "flow/config/MatchPlacementsConfig.h"

void MatchPlacementsConfig::Check(const JsonPlace& place) const {
    place.Require(placementPoints.size() >= seats, "placementPoints", "an entry for each of the 8 seats");
}
