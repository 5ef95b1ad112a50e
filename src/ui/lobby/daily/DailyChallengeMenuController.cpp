/*
 * Runs the daily challenge menu: it fills three tier panels and a total panel from the shared
 * tracker, pays claims, and counts down to the reset. A press on a tier panel marks the tracker's
 * record, pays through ClaimReward and redraws through ClaimDaily; the total goes through
 * ClaimTotal, which also shows a toast. The badge is worked out again after each of these changes.
 * When the countdown ends, the menu closes and the tracker brings in new challenges, which the
 * panels take up at the next ShowMenu.
 */
#include "ui/lobby/daily/DailyChallengeMenuController.h"

#include "core/behaviours/Waits.h"
#include "flow/services/Service.h"
#include "meta/challenges/DailyChallengeEvents.h"
#include "meta/challenges/DailyChallengeTracker.h"
#include "meta/progress/Progress.h"
#include "meta/services/RewardedAdManager.h"
#include "platform/base/Describe.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/NotificationPip.h"
#include "ui/lobby/daily/DailyChallengeMenuView.h"
#include "ui/lobby/daily/DailyChallengePanelView.h"
#include "ui/lobby/daily/DailyRewardSplashView.h"
#include "ui/lobby/daily/DailyRewardView.h"

#include <cmath>
#include <fmt/format.h>

namespace {

// The search goes on behind the inserted text, so a replacement that contains the mark is not
// replaced again. The mark must not be empty, since an empty one matches everywhere and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view mark, const std::string& with) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
    return text;
}

DailyChallengePanelView& PanelOf(DailyChallengeMenuView& view, ChallengeTier tier) {
    switch (tier) {
    case ChallengeTier::Easy:
        return *view.easyChallengeView;
    case ChallengeTier::Medium:
        return *view.mediumChallengeView;
    default:
        return *view.hardChallengeView;
    }
}

} // namespace

DailyChallengeTracker* DailyChallengeMenuController::Tracker() {
    return Service::GetDailyChallengeTracker();
}

void DailyChallengeMenuController::OnStart() {
    SetUpChallenges();
}

void DailyChallengeMenuController::ShowMenu() {
    ActivateCountDownTimer();
    UpdateNotificationBadgeStatus();
    // The panels are filled again at each opening, because progress and even the challenges may
    // have changed since the last one.
    SetUpChallenges();
    ui->Show();
}

void DailyChallengeMenuController::UpdateNotificationBadgeStatus() {
    const DailyChallengeTracker* tracker = Tracker();
    const bool waiting =
        tracker &&
        (tracker->easyChallenge.IsCompletedAndUnclaimed() || tracker->mediumChallenge.IsCompletedAndUnclaimed() ||
         tracker->hardChallenge.IsCompletedAndUnclaimed() || tracker->totalChallenge.IsCompletedAndUnclaimed());
    if (waiting)
        notifPip->Show();
    else
        notifPip->Hide();
}

void DailyChallengeMenuController::ActivateCountDownTimer() {
    // Reopening the menu would otherwise leave the earlier countdown running beside the new one,
    // both writing the same text.
    countDownRoutine.Stop();
    if (const DailyChallengeTracker* tracker = Tracker())
        countDownRoutine = Start(CountDown(tracker->TimeUntilReset()));
}

void DailyChallengeMenuController::ClaimReward(DailyRewardType rewardType, int amount) {
    Progress* progress = Service::GetProgress();
    const RewardedAdManager* ads = Service::GetRewardedAdManager();
    // The cast drops any fraction, so a multiplied reward of 37.5 pays 37. Without an ad manager
    // the plain amount is paid.
    const auto multiplied =
        static_cast<int>(ads ? ads->GetMultipliedReward(static_cast<float>(amount)) : static_cast<float>(amount));
    if (progress && rewardType == DailyRewardType::SharkPoints)
        progress->UpdateExperienceWithScore(multiplied);
    else if (progress && rewardType == DailyRewardType::Coins)
        progress->UpdateCoins(multiplied);
    // Counts on the caller having marked a daily claim already; otherwise the last of the three
    // would not be seen here.
    if (const DailyChallengeTracker* tracker = Tracker(); tracker && tracker->AllDailyChallengesClaimed())
        Progress::SetStatistic(1, "AllDailyQuestsCleared");
}

std::string DailyChallengeMenuController::GetLocalizedDescription(const DailyChallengeInfo& info) {
    const std::string term = Translate(fmt::format("DailyQuest/Txt_{}", EnumName(info.type)));
    const std::string goal =
        info.type == DailyChallengeType::SurviveTimeGoal ? MinutesAndSeconds(info.goal) : std::to_string(info.goal);
    // Every capital X in the translated term gives way to the goal, so a translation must not use
    // that letter for anything else.
    return ReplaceAll(term, "X", goal);
}

// Shows the two largest units that matter: 3725 seconds give "1h 2m", 125 give "2m 5s". Hours are
// taken modulo 24, so the span is expected to be shorter than a day.
std::string DailyChallengeMenuController::CountDownText(TimeSpan left) {
    const auto seconds = static_cast<long long>(left.count());
    const long long hours = seconds / 3600 % 24;
    const long long minutes = seconds / 60 % 60;
    if (hours > 0)
        return fmt::format("{}h {}m", hours, minutes);
    return fmt::format("{}m {}s", minutes, seconds % 60);
}

void DailyChallengeMenuController::SetUpChallenges() {
    // This test also covers SetUpDaily and SetUpTotal, which use the tracker without checking it.
    if (!Tracker())
        return;
    SetUpDaily(ChallengeTier::Easy, *ui->easyChallengeView);
    SetUpDaily(ChallengeTier::Medium, *ui->mediumChallengeView);
    SetUpDaily(ChallengeTier::Hard, *ui->hardChallengeView);
    SetUpTotal();
    UpdateNotificationBadgeStatus();
}

void DailyChallengeMenuController::SetUpDaily(ChallengeTier tier, DailyChallengePanelView& panel) {
    const DailyChallengeTracker& tracker = *Tracker();
    const DailyChallengeProgress& challenge = tracker.Challenge(tier);
    const DailyRewardConfig& reward = tracker.GetReward(tier);
    // The action keeps copies of the reward's type and amount, so a claim pays what the panel
    // showed. It holds the tier rather than the record, and looks the record up when pressed.
    panel.SetUp(GetLocalizedDescription(challenge.info), reward.RewardSprite(), std::to_string(reward.RewardAmount()),
                challenge.progress, challenge.info.goal,
                Action(this,
                       [this, tier, type = reward.RewardType(), amount = reward.RewardAmount()] {
                           // Only a finished, unclaimed challenge pays, and it is marked before the pay so that the
                           // test for all three sees this claim.
                           DailyChallengeProgress& record = Tracker()->Challenge(tier);
                           if (!record.IsCompletedAndUnclaimed())
                               return;
                           record.claimed = true;
                           ClaimReward(type, amount);
                           ClaimDaily(tier);
                       }),
                challenge.info.type == DailyChallengeType::SurviveTimeGoal);
    panel.Show(challenge.claimed);
}

void DailyChallengeMenuController::SetUpTotal() {
    const DailyChallengeTracker& tracker = *Tracker();
    // Kept in the member so that ClaimTotal pays the same reward that the panel displays.
    totalReward = tracker.GetRewardInfo();
    const TotalQuestChallenge& total = tracker.totalChallenge;
    ui->totalChallengeView->SetUp(Translate("DailyQuest/Txt_TotalQuest"), totalReward.RewardSprite(),
                                  std::to_string(totalReward.RewardAmount()), total.progress, total.goal,
                                  Action(this, &DailyChallengeMenuController::ClaimTotal), false);
    ui->totalChallengeView->Show(total.claimed);
}

void DailyChallengeMenuController::ClaimDaily(ChallengeTier tier) {
    PanelOf(*ui, tier).Show(true);
    DailyChallengeEvents::Publish(DailyChallengeEvents::FinishedAQuest{});
    // Read after the event is published, so that a change its handlers make to the total during
    // that call shows in the panel.
    const TotalQuestChallenge& total = Tracker()->totalChallenge;
    ui->totalChallengeView->UpdateProgress(total.progress, total.goal, false);
    ui->totalChallengeView->Show(total.claimed);
    UpdateNotificationBadgeStatus();
}

void DailyChallengeMenuController::ClaimTotal() {
    DailyChallengeTracker& tracker = *Tracker();
    // A press on an unfinished or already claimed total ends here and pays nothing.
    if (!tracker.totalChallenge.IsCompletedAndUnclaimed())
        return;
    // A copy, because SetUpTotal below overwrites `totalReward` while the toast must still show
    // what was paid.
    const DailyRewardConfig paid = totalReward;
    ClaimReward(paid.RewardType(), paid.RewardAmount());
    tracker.totalChallenge.claimed = true;
    tracker.ResetTotalQuestChallenge();
    // Comes after the reset, so the panel shows the total challenge as it stands for the next
    // round, with its reward.
    SetUpTotal();

    DailyRewardView& toast = *ui->rewardToastView;
    toast.Show();
    toast.RewardSplash().SetUp(Translate("DailyLogin/" + paid.TermId()), paid.RewardAmount(), paid.SplashSprite());
    toast.RewardSplash().Show();
    UpdateNotificationBadgeStatus();
}

Routine DailyChallengeMenuController::CountDown(TimeSpan span) {
    // `count` decides when to stop and `span` supplies the text, so both go down by one second
    // together. From 2 seconds the text reads "0m 2s", then "0m 1s", and the third pass ends the
    // day.
    auto count = static_cast<long long>(span.count());
    while (true) {
        if (count <= 0) {
            // The new day's challenges come in; the day's login reward is left for the calendar to offer.
            ui->Hide();
            if (DailyChallengeTracker* tracker = Tracker())
                tracker->RefreshDailyChallenges();
            UpdateNotificationBadgeStatus();
            // The routine does not start over for the new day; the next ActivateCountDownTimer
            // asks the tracker for a new span.
            co_return;
        }
        ui->timeTxt->text = CountDownText(span);
        co_await Seconds(1);
        --count;
        span -= std::chrono::seconds(1);
    }
}
