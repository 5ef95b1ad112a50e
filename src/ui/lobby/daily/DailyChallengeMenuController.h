#pragma once

#include "meta/challenges/DailyChallengeProgress.h"
#include "meta/challenges/DailyRewardConfig.h"
#include "platform/base/DateTime.h"
#include "platform/scene/Component.h"

#include <string>

class DailyChallengeMenuView;
class DailyChallengePanelView;
class DailyChallengeTracker;
class NotificationPip;

// Shows the daily challenge tracker's challenges in the menu, pays and marks their claims, counts down to the next
// day and keeps the lobby's pip on while a reward waits. It stays active while the menu is closed, so the countdown
// goes on.
class DailyChallengeMenuController : public Component {
public:
    Handle<DailyChallengeMenuView> ui;
    Handle<NotificationPip> notifPip;

    void OnStart() override;

    void ShowMenu();
    void UpdateNotificationBadgeStatus();
    void ActivateCountDownTimer();
    // Pays coins or shark points; other kinds pay nothing here.
    static void ClaimReward(DailyRewardType rewardType, int amount);
    static std::string GetLocalizedDescription(const DailyChallengeInfo& info);

    // "3h 5m", or under an hour "59m 59s".
    static std::string CountDownText(TimeSpan left);

private:
    void SetUpChallenges();
    void SetUpDaily(ChallengeTier tier, DailyChallengePanelView& panel);
    void SetUpTotal();
    void ClaimDaily(ChallengeTier tier);
    void ClaimTotal();
    Routine CountDown(TimeSpan span);

    static DailyChallengeTracker* Tracker();

    RoutineHandle countDownRoutine;
    // Fixed at each set-up; the claims pay these.
    DailyRewardConfig totalReward;
};
