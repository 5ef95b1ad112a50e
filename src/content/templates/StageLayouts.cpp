/*
 * Checks the stage data entry by entry and hands out one shared copy of it with borrowed land
 * filled in. The checks on a kind and on a layout look at that entry alone, while the check on the
 * whole compares entries with each other and with the run's pickup pools. Load then copies land
 * between stages without testing the names it follows, so it relies on what the checks refuse.
 */
#include "content/templates/StageLayouts.h"

#include "content/models/BoatModels.h"
#include "content/models/StageLand.h"
#include "content/models/StageModels.h"
#include "meta/challenges/DailyChallengeProgress.h"
#include "mordaxmode/run/InitialPoolsConfig.h"
#include "platform/data/DataFile.h"

#include <algorithm>

namespace {

// The highest level index of the run's shark.
constexpr int32_t topLevel = 7;

void CheckOutline(const JsonPlace& place, const std::vector<Vec2>& outline) {
    if (outline.size() < 3)
        place.Fail("an outline of three points or more");
}

} // namespace

// Accepts the same looks that ModelOf can turn into a mesh: a stage model first, else a boat.
// Level indices run from 0 to 7, both included.
void PickupKind::Check(const JsonPlace& place) const {
    const bool isBoatLook = std::ranges::any_of(BoatLooks(), [&](const BoatLook& boat) { return boat.name == look; });
    place.Require(IsStageModel(look) || isBoatLook, "look", "the name of a stage model or a boat");
    place.Require(scale > 0, "scale", "a scale above zero");
    place.Require(levelRequirement >= 0 && levelRequirement <= topLevel, "levelRequirement", "a level index");
    place.Require(score >= 0, "score", "a score of zero or more");
    place.Require(startingHealth >= 1, "startingHealth", "a health of one or more");
    place.Require(completionWeight >= 0, "completionWeight", "a weight of zero or more");
    // An empty name passes, and MakePickup then adds no challenge actor.
    place.Require(challenge.empty() || ParseEnum<DailyChallengeType>(challenge).has_value(), "challenge",
                  "the name of a daily challenge type");
}

void StageLayout::Check(const JsonPlace& place) const {
    place.Require(StageLookNamed(look) != nullptr, "look", "the name of a stage look");
    // A layout that borrows may leave its coast and spawn points empty, since Load fills them in.
    // One with land of its own has nowhere else to take them from.
    if (sameLandAs.empty()) {
        CheckOutline(place.At("coast"), coast);
        place.Require(!spawnPoints.empty(), "spawnPoints", "at least one spawn point");
    }
    for (size_t i = 0; i < islands.size(); ++i)
        CheckOutline(place.At("islands").At(i), islands[i]);
    // The trail's mesh is built from pairs of neighbouring points and ends in a ring at the last
    // one, so it needs at least one pair.
    for (size_t i = 0; i < trails.size(); ++i)
        if (trails[i].size() < 2)
            place.At("trails").At(i).Fail("a trail of two points or more");
    for (size_t i = 0; i < standing.size(); ++i)
        if (standing[i].name.empty())
            place.At("standing").At(i).Fail("the name of a template");
}

void StageLayouts::Check(const JsonPlace& place) const {
    const InitialPoolsConfig pools = InitialPoolsConfig::Load();
    for (const auto& [name, boat] : boats)
        if (!name.starts_with("run/pickups/"))
            place.At("boats").At(name).Fail("a name in run/pickups/");
    const JsonPlace table = place.At("stages");
    for (const StageType stage : EnumValues<StageType>())
        if (stage != StageType::None)
            place.Require(stages.contains(stage), "stages", "a layout for " + EnumName(stage));
    for (const auto& [stage, layout] : stages) {
        const JsonPlace at = table.At(EnumName(stage));
        // Borrowing goes one step deep: the other stage must have a coast and must not borrow
        // itself. This refuses chains, and also a stage that names itself, because its own
        // sameLandAs is not empty. An unknown name ends up in the same failure.
        if (!layout.sameLandAs.empty()) {
            const auto other = ParseEnum<StageType>(layout.sameLandAs);
            const auto found = other ? stages.find(*other) : stages.end();
            if (found == stages.end() || found->second.coast.empty() || !found->second.sameLandAs.empty())
                at.At("sameLandAs").Fail("a stage that has land of its own");
        }
        // KindOf and StagePickups::Static look kinds up with at(), which would throw later without
        // naming the entry.
        for (size_t i = 0; i < layout.statics.size(); ++i)
            if (!kinds.contains(layout.statics[i].kind))
                at.At("statics").At(i).At("kind").Fail("one of the kinds");
        // What stands in the water at the start is of the kinds that the stage's pool holds for its spawners.
        const auto pool = pools.initialPools.find(stage);
        // A stage without a pool may have no standing placements at all; the test for the missing
        // pool comes first because the next one reads through it.
        for (size_t i = 0; i < layout.standing.size(); ++i)
            if (pool == pools.initialPools.end() ||
                std::ranges::find(pool->second.pickupList, layout.standing[i].name) == pool->second.pickupList.end())
                at.At("standing").At(i).At("name").Fail("a template of the stage's pickup pool");
    }
}

const StageLayouts& StageLayouts::Load() {
    static const StageLayouts loaded = [] {
        StageLayouts layouts = LoadDataFile<StageLayouts>("stage_layouts.json");
        for (auto& [stage, layout] : layouts.stages) {
            if (layout.sameLandAs.empty())
                continue;
            // The lender never borrows, so its lists don't change here and the order of the stages
            // doesn't matter. The reference stays valid because no stage is added to the map.
            const StageLayout& land = layouts.stages.at(*ParseEnum<StageType>(layout.sameLandAs));
            // Takes a list whole or not at all: one entry of its own is enough to keep the
            // lender's entries out. The look, isNight and seed are not borrowed.
            const auto borrow = [](auto& own, const auto& theirs) {
                if (own.empty())
                    own = theirs;
            };
            borrow(layout.coast, land.coast);
            borrow(layout.islands, land.islands);
            borrow(layout.statics, land.statics);
            borrow(layout.spawnPoints, land.spawnPoints);
            borrow(layout.trails, land.trails);
            borrow(layout.standing, land.standing);
        }
        return layouts;
    }();
    return loaded;
}
