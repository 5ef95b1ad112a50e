/*
 * Reads the table of stages from stages.json, refuses one that is incomplete, and answers which
 * stages a finished run unlocks. The table is a vector of pairs searched from the front, which
 * keeps the file's order; Find serves both outside lookups and the checks made while reading.
 */
#include "mordaxmode/run/StageUnlocksConfig.h"

#include "platform/data/DataFile.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<StageType>& stages, StageType stage) {
    return std::ranges::find(stages, stage) != stages.end();
}

} // namespace

const StageData* StageUnlocksConfig::Find(StageType stage) const {
    const auto entry = std::ranges::find(scoreUnlockThresholds, stage, &std::pair<StageType, StageData>::first);
    return entry == scoreUnlockThresholds.end() ? nullptr : &entry->second;
}

std::vector<StageType> StageUnlocksConfig::UnlockedBy(StageType played, int32_t score,
                                                      const std::vector<StageType>& owned) const {
    std::vector<StageType> unlocked;
    // The score must be made on the required stage itself, and reaching the threshold is enough:
    // with 500 needed, 500 unlocks and 499 does not. A stage unlocked here does not unlock further
    // ones in the same call.
    for (const auto& [stage, data] : scoreUnlockThresholds)
        if (data.requiredStage == played && score >= data.scoreToUnlock && !Holds(owned, stage) &&
            !Holds(unlocked, stage))
            unlocked.push_back(stage);
    return unlocked;
}

StageUnlocksConfig StageUnlocksConfig::Load() {
    StageUnlocksConfig config;
    ReadJsonFile(ContentFolder() / "stages.json", [&](const JsonPlace& place) { ReadJson(place, config); });
    return config;
}

void ReadJson(const JsonPlace& place, StageUnlocksConfig& target) {
    place.RefuseKeysOtherThan({"stageSelectList", "scoreUnlockThresholds"});
    ReadJson(place.At("stageSelectList"), target.stageSelectList);
    const JsonPlace table = place.At("scoreUnlockThresholds");
    // Starts from an empty table, so that reading into a used config does not report its old
    // entries as duplicates.
    target.scoreUnlockThresholds.clear();
    for (const Json::Member& member : table.Object()) {
        StageType stage{};
        // The key is wrapped as a JSON string, so the enum's own reader turns the name into a
        // stage and reports an unknown one at this key.
        ReadJson(table.For(member.key, Json(member.key)), stage);
        // Must come before the entry is added, or each stage would find itself.
        if (target.Find(stage))
            table.At(member.key).Fail("one entry for each stage");
        StageData data;
        ReadJson(table.At(member.key), data);
        target.scoreUnlockThresholds.emplace_back(stage, std::move(data));
    }
    // The stats view shows the picture of every stage that can be played.
    for (const auto& enumerator : enumerators<StageType>) {
        const StageData* data = target.Find(enumerator.value);
        // None may be left out of the table, as it cannot be played. A stage added to the enum
        // needs an entry here before the file loads again.
        if (enumerator.value != StageType::None && (!data || data->stageImage.empty()))
            table.At(enumerator.name).Fail("an entry with a picture for each stage");
    }
    // Goes by index so that the error can point at the offending element.
    for (size_t i = 0; i < target.stageSelectList.size(); ++i) {
        const StageType stage = target.stageSelectList[i];
        if (stage == StageType::None)
            place.At("stageSelectList").At(i).Fail("a stage that can be played");
    }
}
