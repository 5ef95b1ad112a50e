#pragma once

#include "platform/backend/BackendCalls.h"
#include "platform/scene/Component.h"

// The backend's reward and data functions, each called once for the logged-in player. The running game calls none of
// them; the answers are not read.
class Rewards : public Component {
public:
    void GrantAdRewards(const std::vector<std::string>& bundleIds);
    void GrantQuestRewards(const std::vector<std::string>& rewardIds);
    void GrantLevelUpRewards(const std::vector<std::string>& rewardIds, int levelToClaim);
    void SetPlayerReadOnlyData(const TextMap& data);

private:
    // A function that refuses its argument has failed, and is logged as such.
    void Run(const std::string& function, Json argument, const std::string& successLine);
};
