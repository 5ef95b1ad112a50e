#pragma once

#include "mordaxmode/run/SunkenChestRewardsConfig.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>

class Button;
class DailyRewardView;
class SunkenChestLobby;
class TextWidget;
class ViewTransitionEvents;

// The chest's window: how long it still takes, and a video that opens it at once. Opening draws a prize and pays it
// through a reward view that has no calendar.
class SunkenChestWindow : public Component {
public:
    Handle<SunkenChestLobby> sunkenChestLobby;
    Handle<ViewTransitionEvents> sunkenChestRewards; // the panel that shows the prize
    Handle<DailyRewardView> rewardView;
    Handle<TextWidget> btnText;
    std::shared_ptr<const SunkenChestRewardsConfig> sunkenRewardConfig;
    Handle<Button> watchAdButton;

    void OnWake() override;
    void OnFrame() override;

    void WatchAdd();
    void CollectReward();
    void EnableAdButton();
    void RemoveSubscriptions();

private:
    int64_t time = 0; // the opening moment, in ticks
};
