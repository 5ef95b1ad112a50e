/*
 * Offers the day's login reward and pays daily prizes. Init reads the stored week and day, Show
 * wires today's button, and its press goes through ClaimReward, which pays by kind and then hands
 * over to RewardAccepted for the splash. Only an instance with a config goes on from there to move
 * the calendar and stamp the date. Init checks that stamp before it opens the calendar again,
 * while the stored week and day say which reward comes next.
 */
#include "ui/lobby/daily/DailyRewardView.h"

#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "flow/services/Service.h"
#include "meta/progress/Progress.h"
#include "meta/services/RewardedAdManager.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/daily/DailyRewardSplashView.h"
#include "ui/lobby/daily/RewardPicture.h"

#include <chrono>

namespace {

const Color collectedFrame = Color::Hex(0x5BD14B);
const Color todayFrame = Color::Hex(0xFFD23F);
const Color laterFrame = Color::white;

} // namespace

std::string DailyRewardTitle(const DailyRewardConfig& reward) {
    return reward.Title(Translate("DailyLogin/" + reward.TermId()));
}

DailyRewardSplashView& DailyRewardView::RewardSplash() const {
    return *rewardSplash;
}

void DailyRewardView::Init() {
    if (!Prefs::HasKey("LobbyOnboardingComplete") || !CanShowDailyLoginRewards())
        return;
    currWeek = Prefs::GetInt(weekKey);
    currDay = Prefs::GetInt(dayKey);
    Show(currWeek, currDay);
}

bool DailyRewardView::CanShowDailyLoginRewards() {
    // Whole dates, so that the same day of the year in another year is another day.
    const std::optional<DateTime> collected = Prefs::GetDate(collectedStampKey);
    // Collected at 23:50, the next reward is on offer ten minutes later: the date has to change,
    // 24 hours need not pass.
    return !collected || collected->Date() != DateTime::Now().Date();
}

void DailyRewardView::Show(int week, int day) {
    const auto& weeks = config->WeeklyRewardSets();
    // A stored week or day from a longer calendar falls back to the looping week's first day.
    if (week < 0 || static_cast<size_t>(week) >= weeks.size())
        week = config->LoopingWeek();
    const auto& rewards = weeks[static_cast<size_t>(week)].WeekRewards();
    // Stops at the shorter of the two lists, so buttons beyond the week's rewards are left as they
    // were.
    for (size_t i = 0; i < DailyButtons.size() && i < rewards.size(); ++i) {
        Button& button = *DailyButtons[i];
        auto& slot = button.Object().Get<DailyLoginRewardView>();
        const DailyRewardConfig& reward = rewards[i];
        slot.RewardName->text = DailyRewardTitle(reward);
        ShowRewardPicture(*slot.RewardIcon, reward.RewardSprite());

        const int index = static_cast<int>(i);
        button.clicked.Clear();
        // With day 2, slots 0 and 1 show as collected, slot 2 is on offer and the later ones wait
        // without a handler.
        slot.AvailableImage->SetActive(index == day);
        slot.CollectedIcon->SetActive(index < day);
        if (index == day) {
            button.interactable = true;
            slot.Frame->color = todayFrame;
            button.clicked.Add(this, [this, &button, &slot, reward] {
                // Today's slot pays once: it is spent before the reward is paid.
                button.clicked.Clear();
                button.interactable = false;
                slot.AvailableImage->SetActive(false);
                slot.CollectedIcon->SetActive(true);
                slot.Frame->color = collectedFrame;
                ClaimReward(reward);
            });
        } else {
            button.interactable = false;
            slot.Frame->color = index < day ? collectedFrame : laterFrame;
        }
    }
    Show();
}

void DailyRewardView::Show() {
    transitionEvents->PlayIntro();
}

void DailyRewardView::Hide() {
    // A closed calendar must not pay, so the claim handler goes before the outro plays.
    for (const Handle<Button>& button : DailyButtons)
        if (button)
            button->clicked.Clear();
    transitionEvents->PlayOutro();
}

// Without an ad manager the amount stays as it is. ClaimReward cuts the result to a whole number,
// so 37.5 pays 37.
float DailyRewardView::Multiplied(int amount) {
    const RewardedAdManager* ads = Service::GetRewardedAdManager();
    return ads ? ads->GetMultipliedReward(static_cast<float>(amount)) : static_cast<float>(amount);
}

void DailyRewardView::ClaimReward(const DailyRewardConfig& reward) {
    Progress* progress = Service::GetProgress();
    switch (reward.RewardType()) {
    case DailyRewardType::Coins:
        if (progress)
            progress->UpdateCoins(static_cast<int>(Multiplied(reward.RewardAmount())));
        break;
    case DailyRewardType::SharkPoints:
        if (progress)
            progress->UpdateExperienceWithScore(static_cast<int>(Multiplied(reward.RewardAmount())));
        break;
    case DailyRewardType::Skin:
        break; // The record names no product to own: only the splash shows.
    case DailyRewardType::ColorSwap:
        ColorSwapReward(reward.Shark(), reward.ColorId());
        break;
    case DailyRewardType::CoinBoost:
        BoostReward("Coins", reward.RewardAmount());
        break;
    case DailyRewardType::SharkPointBoost:
        BoostReward("Exp", reward.RewardAmount());
        break;
    // Another kind leaves before RewardAccepted, so it brings no splash and moves no calendar day.
    default:
        return;
    }
    RewardAccepted(reward);
}

void DailyRewardView::BoostReward(std::string_view type, int hours) {
    // Type "Exp" and 2 hours at 10:00 store 12:00 under "ExpBoostEnd". The end is written before
    // the event goes out, so a listener that reads it finds the new one.
    Prefs::SetDate(std::string(type) + "BoostEnd", DateTime::Now() + std::chrono::hours(hours));
    LobbyEvents::Publish(LobbyEvents::ActivateBoost{});
}

void DailyRewardView::ColorSwapReward(SharkSkinType shark, ColorSwapSlotId colorId) {
    if (Progress* progress = Service::GetProgress())
        progress->AddColorSwap(shark, colorId);
}

void DailyRewardView::RewardAccepted(const DailyRewardConfig& reward) {
    if (Progress* progress = Service::GetProgress())
        progress->UpdateBackendUserData();
    RewardSplash().Show(DailyRewardTitle(reward), reward.SplashSprite());
    // A toast or chest prize ends here; going on would use up the login reward of the day.
    if (!config)
        return;
    AdvanceCalendar();
    Prefs::SetDate(collectedStampKey, DateTime::Now());
    Progress::SetStatistic(1, "ClaimedDailyReward");
}

// Counts on from currWeek and currDay, not from the stored values, so these must hold the day on
// offer, as Init loads them.
void DailyRewardView::AdvanceCalendar() {
    if (++currDay >= static_cast<int>(WeeklyRewardsConfig::days)) {
        ++currWeek;
        currDay = 0;
    }
    Prefs::SetInt(dayKey, currDay);
    // With two weeks listed, the last day of week 1 leads to week 2, which is no index of the
    // list, so the looping week is stored instead.
    const bool listed = static_cast<size_t>(currWeek) < config->WeeklyRewardSets().size();
    Prefs::SetInt(weekKey, listed ? currWeek : config->LoopingWeek());
}

void DailyRewardView::SkipOneDay() {
    Prefs::SetDate(collectedStampKey, DateTime::Now() + std::chrono::hours(24));
}
