#pragma once

#include "platform/scene/Component.h"

class DailyChallengePanelView;
class DailyRewardView;
class TextWidget;
class ViewTransitionEvents;

// The challenge menu's window: the day's three challenges, the total quest, and the time to the next day.
class DailyChallengeMenuView : public Component {
public:
    Handle<DailyChallengePanelView> easyChallengeView, mediumChallengeView, hardChallengeView, totalChallengeView;
    Handle<DailyRewardView> rewardToastView; // pays nothing: it only shows the total quest's prize
    Handle<TextWidget> timeTxt;
    Handle<ViewTransitionEvents> transitionEvents;

    void Show();
    void Hide();
};
