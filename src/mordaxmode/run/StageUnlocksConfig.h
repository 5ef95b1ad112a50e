#pragma once

#include "mordaxmode/run/StageType.h"
#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// How a stage is unlocked and shown. The picture and the toast are named here and made by the content.
struct StageData {
    int32_t scoreToUnlock = 0;                 // run score that unlocks the stage
    StageType requiredStage = StageType::None; // the stage on which that score must be made
    std::string stageImage;                    // picture for the stats view and the stage selection
    std::string unlockToast;                   // the lobby's toast once the stage is unlocked
    float toastDuration = 0;                   // seconds

    int32_t ScoreToUnlock() const { return scoreToUnlock; }
    StageType RequiredStage() const { return requiredStage; }
    const std::string& StageImage() const { return stageImage; }
    const std::string& UnlockToast() const { return unlockToast; }
    float ToastDuration() const { return toastDuration; }
};
DESCRIBE_FIELDS(StageData, scoreToUnlock, requiredStage, stageImage, unlockToast, toastDuration)

struct StageUnlocksConfig {
    std::vector<StageType> stageSelectList; // in the stage selection's order
    // Kept in the order of the file, since a run unlocks stages in that order. One entry for each playable stage.
    std::vector<std::pair<StageType, StageData>> scoreUnlockThresholds;

    const std::vector<StageType>& StageSelectList() const { return stageSelectList; }
    const std::vector<std::pair<StageType, StageData>>& ScoreUnlockThresholds() const { return scoreUnlockThresholds; }

    // Null for a stage without an entry: it has no picture and no run unlocks it.
    const StageData* Find(StageType stage) const;
    // The stages that a run of `score` on `played` unlocks, in the table's order, leaving out those already owned.
    std::vector<StageType> UnlockedBy(StageType played, int32_t score, const std::vector<StageType>& owned) const;

    // Throws a DataError naming the file and the key.
    static StageUnlocksConfig Load();
};

// Read as an object keyed by stage name, so that the entries keep their order.
void ReadJson(const JsonPlace& place, StageUnlocksConfig& target);
