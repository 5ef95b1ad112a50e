#pragma once

#include "meta/challenges/DailyRewardConfig.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

class Button;
class DailyRewardSplashView;
class ImageWidget;
class TextWidget;
class ViewTransitionEvents;

// One day of the login calendar, on that day's button.
class DailyLoginRewardView : public Component {
public:
    Handle<TextWidget> RewardName;
    Handle<TextWidget> RewardIcon; // a glyph picture, see RewardPicture.h
    Handle<SceneObject> CollectedIcon;
    Handle<SceneObject> AvailableImage;
    Handle<ImageWidget> Frame;
};

// The lobby's one payer of daily prizes. With a login config it is the calendar that offers one reward a day; without
// one it only pays and shows the splash, for the challenge menu's toast and the sunken chest.
class DailyRewardView : public Component {
public:
    static constexpr std::string_view weekKey = "RewardsWeek";
    static constexpr std::string_view dayKey = "DayToCollect";
    static constexpr std::string_view collectedStampKey = "DailyRewardCollectedStamp";

    Handle<ViewTransitionEvents> transitionEvents;
    std::shared_ptr<const DailyLoginConfig> config; // absent on the toast and chest instances
    Handle<DailyRewardSplashView> rewardSplash;
    std::vector<Handle<Button>> DailyButtons; // one for each day, in order, each with a DailyLoginRewardView
    int currWeek = 0;
    int currDay = 0;

    DailyRewardSplashView& RewardSplash() const;

    // When the lobby wakes: opens the calendar on the first lobby of a day, once the lobby tutorial is done.
    void Init();
    // Whether nothing was collected yet on today's date.
    static bool CanShowDailyLoginRewards();

    void Show(int week, int day);
    void Show();
    void Hide();

    void ClaimReward(const DailyRewardConfig& reward);
    void BoostReward(std::string_view type, int hours);
    void RewardAccepted(const DailyRewardConfig& reward);
    static void ColorSwapReward(SharkSkinType shark, ColorSwapSlotId colorId);

    // For developers: makes tomorrow's lobby offer nothing, as if collected a day ahead.
    static void SkipOneDay();

private:
    void AdvanceCalendar();
    static float Multiplied(int amount);
};

// The title of a reward in the calendar and on its splash: the DailyLogin term, after the amount when it is large.
std::string DailyRewardTitle(const DailyRewardConfig& reward);
