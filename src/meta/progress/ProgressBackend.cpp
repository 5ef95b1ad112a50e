/*
 * Exchanges the player's progress with the backend, which holds it as texts under named keys.
 * Pushing sends the present values of the properties. Merging takes the better or the union of
 * both sides into the properties and records, stores the result, and then reloads the lists and
 * records from the settings so that all the copies agree. A push is held back until the account is
 * logged in and merged.
 */
#include "meta/progress/Progress.h"

#include "core/settings/Prefs.h"
#include "meta/account/Account.h"
#include "meta/account/BackendExt.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/data/JsonMapping.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

#include <algorithm>
#include <utility>

namespace {

// A value of the backend's copy; one that is absent or cannot be read is none.
std::optional<int> BackendInt(const std::map<std::string, std::string>& userData, const std::string& key) {
    const auto found = userData.find(key);
    const std::optional<int64_t> value = found == userData.end() ? std::nullopt : ParseInt64(found->second);
    // Parsed in 64 bits first, so "3000000000" is recognised as too large for an int and dropped
    // instead of wrapping.
    return value && std::in_range<int>(*value) ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// The pointer leads into `userData` and is valid only as long as that map. A key with an empty
// text is present, not null.
const std::string* BackendText(const std::map<std::string, std::string>& userData, const std::string& key) {
    const auto found = userData.find(key);
    return found == userData.end() ? nullptr : &found->second;
}

} // namespace

std::map<std::string, std::string> Progress::BackendUserData() const {
    // MergePrefsAndBackend reads these same names, so a key has to be renamed in both places.
    return {
        {"Experience", std::to_string(Experience.Value())},
        {"Coins", std::to_string(Coins.Value())},
        {"FirstPlaceWins", std::to_string(FirstPlaceWins.Value())},
        {"AdsWatched", std::to_string(AdsWatched.Value())},
        {"ConsecutiveDaysPlayed", std::to_string(ConsecutiveDaysPlayed.Value())},
        {"LongestConsecutiveDaysPlayedStreak", std::to_string(LongestConsecutiveDaysPlayedStreak.Value())},
        {"StageInventory", StageInventory.Value()},
        {"StageRecords", StageRecordsText.Value()},
        {"PowerUpLevels", PowerUpLevelsText.Value()},
    };
}

void Progress::UpdateBackendUserData(Handler<const EmptyAnswer&> result, Handler<const BackendError&> error) {
    LogInfo("Pushing the progress to the backend");
    // Before the merge this may be a fresh install's progress, which would overwrite what the backend keeps.
    if (!*Account::isLoggedIn || !*Account::hasMergedProgress)
        return;
    if (!error)
        error = [](const BackendError& failure) {
            LogWarning("The progress was not pushed: {}", BackendExt::GetFormattedError(failure));
        };
    // The values are collected at this moment; a change made while the request is under way waits
    // for the next push.
    Engine::Get<BackendClient>().Send(BackendCall::WriteUserData{.data = BackendUserData()}, std::move(result),
                                      std::move(error));
}

void Progress::SetStatistic(int value, const std::string& statisticName) {
    if (!*Account::isLoggedIn)
        return;
    const Json update = Json::Object{{"StatisticName", statisticName}, {"Value", value}};
    // The function takes a list of updates, here with a single one. The handler copies the name
    // because the caller's string may be gone when the answer arrives.
    Engine::Get<BackendClient>().Send(
        BackendCall::RunFunction{.function = "UpdatePlayerStatistic", .argument = Json::Array{update}},
        [statisticName](const FunctionAnswer& answer) {
            if (answer.scriptError)
                LogWarning("The statistic {} was not set: {}", statisticName, *answer.scriptError);
        },
        [](const BackendError& failure) { LogWarning("{}", BackendExt::GetDetailedError(failure)); });
}

void Progress::MergePrefsAndBackend(const std::map<std::string, std::string>& userData) {
    // Takes the higher side: 50 here and 80 there give 80. A value that is absent or unreadable
    // leaves the property alone.
    const auto raise = [&](ReactiveProperty<int>& property, const std::string& key) {
        if (const auto backend = BackendInt(userData, key))
            property.Set(std::max(property.Value(), *backend));
    };
    // With 20 coins left here after spending and 90 in the backend's copy, a later merge would
    // bring the spent coins back.
    if (*IsFirstInstall || !Prefs::HasKey("HasFirstBackendLogin"))
        raise(Coins, "Coins");
    raise(Experience, "Experience");
    raise(FirstPlaceWins, "FirstPlaceWins");
    raise(AdsWatched, "AdsWatched");
    raise(ConsecutiveDaysPlayed, "ConsecutiveDaysPlayed");
    raise(LongestConsecutiveDaysPlayedStreak, "LongestConsecutiveDaysPlayedStreak");

    // Every stage owned on either side stays owned.
    if (const std::string* backend = BackendText(userData, "StageInventory")) {
        // Split keeps empty pieces, so an empty text is not split, as it would add a stage without
        // a name. "A,B" here and "B,C" there give "A,B,C".
        std::vector<std::string> stages;
        if (!StageInventory.Value().empty())
            stages = Split(StageInventory.Value(), ',');
        for (const std::string& stage : Split(*backend, ','))
            if (!stage.empty() && std::ranges::find(stages, stage) == stages.end())
                stages.push_back(stage);
        StageInventory.Set(Join(stages, ","));
    }

    // Each field of a record keeps the better of both.
    if (const std::string* backend = BackendText(userData, "StageRecords"))
        if (const auto held = TryFromJsonText<StageRecords>(*backend))
            for (size_t i = 0; i < std::min(held->stagesList.size(), held->recordsList.size()); ++i) {
                // The two lists are paired by index, and the shorter one sets the end, so an entry
                // without its partner is ignored.
                const StageRecord& theirs = held->recordsList[i];
                StageRecord merged = theirs;
                // A score of 500 at completion 0.4 and one of 300 at 0.9 merge to 500 and 0.9,
                // which need not come from one run. A stage that only the backend has is taken as
                // it stands.
                if (const StageRecord* ours = stageRecords.Find(held->stagesList[i]))
                    merged = {std::max(ours->score, theirs.score), std::max(ours->completion, theirs.completion)};
                stageRecords.Set(held->stagesList[i], merged);
            }
    StageRecordsText.Set(GetStageRecordJson());

    if (const std::string* backend = BackendText(userData, "PowerUpLevels")) {
        const PowerUpLevels theirs = PowerUpLevels::FromJsonText(*backend);
        PowerUpLevels levels = GetPowerUpLevels();
        // The values are matched by position and all are ints, so a wrong order would compile and
        // silently swap levels; keep it the same as in PowerUpLevels.
        levels = {std::max(levels.healthdrop, theirs.healthdrop),
                  std::max(levels.x2Coins, theirs.x2Coins),
                  std::max(levels.x2Score, theirs.x2Score),
                  std::max(levels.tidalWave, theirs.tidalWave),
                  std::max(levels.invincibility, theirs.invincibility),
                  std::max(levels.extraTime, theirs.extraTime),
                  std::max(levels.Magnet, theirs.Magnet)};
        SetPowerUpLevels(levels);
    }

    // Both saves have to come before both loads, since the loads replace the lists and records
    // with what is stored and would otherwise undo the merge.
    SaveStats();
    SaveStageRecords(stageRecords);
    LoadInventoryFromPrefs();
    LoadStageRecordsFromPrefs();
    // Rewards that the merged statistics have reached are granted at the next load.
    achievements = GetAchievementsFromStats();
}

void Progress::MergeBackendInventory(const std::vector<std::string>& itemIds) {
    // Only adds: a product that the backend does not list stays owned. Each new one goes through
    // AddInventoryItem, so its event is raised, and an id listed twice is added once.
    for (const std::string& id : itemIds)
        if (std::ranges::find(*InventoryIds, id) == InventoryIds->end())
            AddInventoryItem(id);
    SaveInventoryToPrefs();
}
