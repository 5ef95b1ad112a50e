/*
 * Each public method packs its arguments into one JSON value and hands it to Run, which sends it
 * to the backend as a named function call and logs the outcome. No result goes back to the caller,
 * so the log is where success or failure shows.
 */
#include "meta/account/Rewards.h"

#include "platform/base/Log.h"
#include "platform/data/JsonMapping.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

namespace {

struct LevelUpRewardsData {
    std::vector<std::string> RewardList;
    int LevelToClaim = 0;
};
DESCRIBE_FIELDS(LevelUpRewardsData, RewardList, LevelToClaim)

} // namespace

void Rewards::GrantAdRewards(const std::vector<std::string>& bundleIds) {
    Run("GrantAdRewards", ToJson(bundleIds), "Grant Bundle Called Successfully");
}

void Rewards::GrantQuestRewards(const std::vector<std::string>& rewardIds) {
    Run("GrantQuestRewards", ToJson(rewardIds), "Grant Quest Rewards Called Successfully");
}

// Run takes a single argument, so the ids and the level travel together in one record, where the
// other two grants send a bare list.
void Rewards::GrantLevelUpRewards(const std::vector<std::string>& rewardIds, int levelToClaim) {
    Run("GrantLevelUpRewards", ToJson(LevelUpRewardsData{rewardIds, levelToClaim}),
        "Grant Level Up Rewards Called Successfully");
}

void Rewards::SetPlayerReadOnlyData(const TextMap& data) {
    Run("UpdateReadOnlyData", ToJson(data), "Update Read Only Data Called Successfully");
}

void Rewards::Run(const std::string& function, Json argument, const std::string& successLine) {
    Engine::Get<BackendClient>().Send(BackendCall::RunFunction{.function = function, .argument = std::move(argument)},
                                      {this,
                                       [function, successLine](const FunctionAnswer& answer) {
                                           // An answer can still carry a script error: the call
                                           // got through but the function refused it. A call that
                                           // failed outright goes to the error handler below
                                           // instead.
                                           if (answer.scriptError)
                                               LogWarning("{} was refused: {}", function, *answer.scriptError);
                                           else
                                               LogInfo("{}", successLine);
                                       }},
                                      {this, [](const BackendError& error) { LogWarning("{}", error.Report()); }});
}
