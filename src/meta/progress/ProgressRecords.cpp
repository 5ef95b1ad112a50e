/*
 * Finds and updates stage results by linear search, and turns stage results and power-up levels
 * into JSON text and the levels back again.
 */
#include "meta/progress/ProgressRecords.h"

#include "platform/data/JsonMapping.h"

StageRecord* StageRecords::Find(StageType stage) {
    for (auto& [held, record] : records)
        if (held == stage)
            return &record;
    return nullptr;
}

void StageRecords::Set(StageType stage, StageRecord record) {
    if (StageRecord* held = Find(stage))
        *held = record;
    else
        records.emplace_back(stage, record);
}

std::string StageRecords::ToJsonText() {
    // ToJson reads the described fields, which are the two lists and not `records`. Both are
    // filled in one pass, so index i means the same stage in each.
    for (const auto& [stage, record] : records) {
        stagesList.push_back(stage);
        recordsList.push_back(record);
    }
    std::string text = ToJson(*this).Dump();
    stagesList.clear();
    recordsList.clear();
    return text;
}

std::string PowerUpLevels::ToJsonText() const {
    return ToJson(*this).Dump();
}

PowerUpLevels PowerUpLevels::FromJsonText(std::string_view text) {
    return TryFromJsonText<PowerUpLevels>(text).value_or(PowerUpLevels{});
}
