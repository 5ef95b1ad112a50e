#pragma once

struct RankConfig;

// Gives each rank's icon path its badge: a medal of its tier's metal, five tiers of four, with a star and one pip
// for each step within the tier.
void RegisterRankBadges(const RankConfig& ranks);
