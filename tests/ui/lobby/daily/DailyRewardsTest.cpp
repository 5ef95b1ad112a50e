/*
 * Tests the login calendar, the daily challenges and the sunken chest on one lobby canvas, with
 * the real services behind them and the calendar set to a chosen moment. Claims go through the
 * buttons or the methods these lead to, and are then judged by the coins, the inventory, the
 * stored keys and the windows left open. What unites the tests is that a prize pays once: a second
 * press, a second opening or a change of day must not pay again or touch another feature's stamp.
 */
#include "content/screens/ChallengesWindow.h"
#include "content/screens/ChestWindow.h"
#include "content/screens/LobbyMenu.h"
#include "content/screens/LoginCalendar.h"
#include "content/sounds/Sounds.h"
#include "core/settings/Prefs.h"
#include "flow/services/GameServices.h"
#include "flow/services/Service.h"
#include "meta/challenges/DailyChallengeTracker.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/common/NotificationPip.h"
#include "ui/lobby/daily/DailyChallengeMenuController.h"
#include "ui/lobby/daily/DailyChallengeMenuView.h"
#include "ui/lobby/daily/DailyChallengePanelView.h"
#include "ui/lobby/daily/DailyRewardSplashView.h"
#include "ui/lobby/daily/DailyRewardView.h"
#include "ui/lobby/daily/SunkenChestLobby.h"
#include "ui/lobby/daily/SunkenChestWindow.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Boots the services in the constructor; Build adds the screens later, so a test can first store a
// chest or set up the challenges.
class DailyRewards : public EngineTest {
protected:
    DailyRewards() {
        // The date is fixed before the services start, so what they work out from today already
        // rests on it.
        Calendar::Set(DateTime(2026, 12, 30, 10));
        Prefs::SetInt("LobbyOnboardingComplete", 1);
        Scenes::Register("Boot", [](Scene& scene) { AddServicesInitializer(scene); });
        Scenes::Load("Boot");
        // The services come up with the Boot scene, so it has to be loaded and stepped before
        // progress() can be reached in the next statement.
        Step(2);
        progress().InitializeGameData();
    }

    // Stored dates keep whole seconds.
    static bool IsNow(std::optional<DateTime> stored, TimeSpan ahead = {}) {
        // An empty date is never now. The parameter ahead moves the expected moment, for instance
        // by two hours for the end of a boost.
        return stored && std::abs((*stored - (DateTime::Now() + ahead)).count()) < 1;
    }

    static Progress& progress() { return *Service::GetProgress(); }
    static int Coins() { return progress().Coins.Value(); }

    // The lobby's canvas with the side buttons and the three daily screens.
    void Build() {
        canvas = Spawn("canvas", [this](SceneObject& root) {
            // The menu comes first, because the challenges and the chest are tied to it. The
            // calendar needs the canvas alone.
            const LobbyMenu menu = AddLobbyMenu(root);
            calendar = AddLoginCalendar(root);
            challenges = AddChallengesWindow(root, menu);
            chest = AddChestWindow(root, menu);
        });
        Step();
    }

    Handle<SceneObject> canvas;
    Handle<DailyRewardView> calendar;
    Handle<DailyChallengeMenuController> challenges;
    Handle<SunkenChestLobby> chest;
};

TEST_F(DailyRewards, TheCalendarPaysTodayOnceAndOffersNothingMoreThatDay) {
    Build();
    calendar->Init();
    ASSERT_TRUE(calendar->Object().IsActive()) << "no stamp: the first lobby of the day opens it";
    const auto& days = calendar->DailyButtons;
    EXPECT_TRUE(days[0]->interactable);
    for (size_t i = 1; i < days.size(); ++i)
        EXPECT_FALSE(days[i]->interactable) << i;

    const int before = Coins();
    days[0]->clicked.Invoke();
    // A second press in the same frame, before anything has had time to close, must not pay again.
    days[0]->clicked.Invoke();
    EXPECT_EQ(Coins(), before + 50) << "the first day's 50 coins, once";
    EXPECT_FALSE(days[0]->interactable);
    EXPECT_TRUE(calendar->RewardSplash().Object().IsActive());
    // Days count from 0, so after the first day the next one to collect is 1.
    EXPECT_EQ(Prefs::GetInt("DayToCollect"), 1);
    EXPECT_TRUE(IsNow(Prefs::GetDate("DailyRewardCollectedStamp")));
    EXPECT_FALSE(DailyRewardView::CanShowDailyLoginRewards());

    // The same day of the year, a year before, is another day.
    Prefs::SetDate("DailyRewardCollectedStamp", DateTime(2025, 12, 30, 9));
    EXPECT_TRUE(DailyRewardView::CanShowDailyLoginRewards());
    Prefs::SetDate("DailyRewardCollectedStamp", DateTime(2026, 12, 30, 0));
    // Now is 10:00 and the stamp midnight of the same date: the calendar day decides and not the
    // hours passed.
    EXPECT_FALSE(DailyRewardView::CanShowDailyLoginRewards());
}

TEST_F(DailyRewards, ACollectedPrizeSoundsAsItsSplashOpensAndNotBefore) {
    Build();
    calendar->Init();
    // The sound sits on the splash itself, so it is looked for there and not on the calendar. It
    // has to exist silent before the press.
    const AudioSource* sound = calendar->RewardSplash().Object().Find<AudioSource>();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->clip, ClipOf(Sound::Claim));
    EXPECT_FALSE(sound->IsPlaying());
    calendar->DailyButtons[0]->clicked.Invoke();
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(DailyRewards, TheLastDayOfAWeekStartsTheNextOrTheLoopingWeek) {
    Build();
    const int weeks = static_cast<int>(calendar->config->WeeklyRewardSets().size());
    struct Case {
        int week;
        int storedWeek;
    };
    // The seventh day of week 0 leads to week 1. After the last week there is no next one, so the
    // config's looping week is stored instead of a number past the end.
    for (const Case c : {Case{0, 1}, Case{weeks - 1, calendar->config->LoopingWeek()}}) {
        SCOPED_TRACE(c.week);
        // Puts the calendar on the last day by hand, index 6 of 0 to 6. The fields and the
        // arguments of Show have to name the same day.
        calendar->currWeek = c.week;
        calendar->currDay = 6;
        calendar->Show(c.week, 6);
        calendar->DailyButtons[6]->clicked.Invoke();
        EXPECT_EQ(Prefs::GetInt("DayToCollect"), 0);
        EXPECT_EQ(Prefs::GetInt("RewardsWeek"), c.storedWeek);
    }
}

TEST_F(DailyRewards, APrizeWithoutACalendarGrantsItsOwnColourAndLeavesTheCalendarAlone) {
    Build();
    // The chest window uses the same reward view as the calendar, but with no calendar behind it.
    // The window is closed, so the search includes inactive objects.
    DailyRewardView& toast = *canvas->FindInChildren<SunkenChestWindow>(Inactive::Include)->rewardView;
    toast.ClaimReward({.localizationTag = "ColorSwap",
                       .rewardType = DailyRewardType::ColorSwap,
                       .rewardAmount = 1,
                       .shark = SharkSkinType::Hammerhead,
                       .colorId = ColorSwapSlotId::Color_3});
    EXPECT_TRUE(progress().colorSwapInventory.Owns(SharkSkinType::Hammerhead, ColorSwapSlotId::Color_3));
    // A prize from elsewhere must not move the calendar on or stamp the day as collected, or the
    // player would lose the login reward.
    EXPECT_FALSE(Prefs::HasKey("DayToCollect"));
    EXPECT_FALSE(Prefs::HasKey("DailyRewardCollectedStamp"));

    toast.ClaimReward({.localizationTag = "CoinBoost", .rewardType = DailyRewardType::CoinBoost, .rewardAmount = 2});
    // The amount of a coin boost counts hours: 2 makes it end two hours from now.
    EXPECT_TRUE(IsNow(Prefs::GetDate("CoinsBoostEnd"), hours(2)));
}

TEST_F(DailyRewards, AChallengePaysOnceAndTheCountdownLeavesTheLoginRewardAlone) {
    DailyChallengeTracker& tracker = *Service::GetDailyChallengeTracker();
    // Goal first, then progress, both in seconds here: 150 reads as 2m 30s and 65 as 1m 5s. The
    // medium challenge stands at 5 of 5 and can be claimed.
    tracker.easyChallenge = {{DailyChallengeType::SurviveTimeGoal, 150}, 65};
    tracker.mediumChallenge = {{DailyChallengeType::CollectCoins, 5}, 5};
    Build();
    DailyChallengeMenuView& menu = *challenges->ui;
    challenges->ShowMenu();
    EXPECT_EQ(menu.easyChallengeView->description->text, "Stay alive for 2m 30s in one run");
    EXPECT_EQ(menu.easyChallengeView->progressTxt->text, "1m 5s / 2m 30s");
    // The pip is lit by the finished medium challenge, and goes out below once that is claimed,
    // the easy one being unfinished.
    EXPECT_TRUE(challenges->notifPip->pip->Object().IsActive());

    const int before = Coins();
    const int pays = tracker.GetReward(ChallengeTier::Medium).RewardAmount();
    menu.mediumChallengeView->claimButton->clicked.Invoke();
    menu.mediumChallengeView->claimButton->clicked.Invoke();
    EXPECT_EQ(Coins(), before + pays);
    EXPECT_TRUE(tracker.mediumChallenge.claimed);
    EXPECT_FALSE(menu.mediumChallengeView->claimButton->interactable);
    // A claimed challenge counts one step towards the total challenge, and the second press must
    // not add another.
    EXPECT_EQ(tracker.totalChallenge.progress, 1);
    EXPECT_FALSE(challenges->notifPip->pip->Object().IsActive());

    // At midnight the menu closes and a new day is drawn, without taking the new day's login reward.
    Calendar::Set(tracker.nextDay - seconds(2));
    challenges->ShowMenu();
    RunFor(4);
    EXPECT_FALSE(menu.Object().IsActive());
    EXPECT_FALSE(tracker.mediumChallenge.claimed);
    EXPECT_FALSE(Prefs::HasKey("DailyRewardCollectedStamp"));
}

TEST_F(DailyRewards, TheCountdownsReadAsTheyShould) {
    // Shows the two largest units: hours and minutes from an hour up, minutes and seconds below
    // that.
    EXPECT_EQ(DailyChallengeMenuController::CountDownText(hours(3) + minutes(5)), "3h 5m");
    EXPECT_EQ(DailyChallengeMenuController::CountDownText(minutes(59) + seconds(59)), "59m 59s");
    // Minutes are rounded down, but the chest's label does not go below 0h 1m while the chest is
    // shut: 0.5 gives 0h 1m where the plain text gives 0h 0m. The lower limit does not touch
    // longer waits, so 120.5 reads 2h 0m in both.
    EXPECT_EQ(SunkenChestLobby::LabelFor(0.5, "Open!"), "0h 1m");
    EXPECT_EQ(HoursAndMinutes(0.5), "0h 0m");
    EXPECT_EQ(SunkenChestLobby::LabelFor(120.5, "Open!"), "2h 0m");
    EXPECT_EQ(HoursAndMinutes(120.5), "2h 0m");
    EXPECT_EQ(SunkenChestLobby::LabelFor(0, "Open!"), "0h 1m") << "not open before the moment has passed";
    EXPECT_EQ(SunkenChestLobby::LabelFor(-0.1, "Open!"), "Open!");
}

TEST_F(DailyRewards, AChestStoredAtEitherEndOfTheNumbersIsOpenOrFarOff) {
    // Taking the present from the smallest 64-bit number would overflow in whole numbers and could
    // turn a chest long open into one far off. The sign has to survive.
    EXPECT_LT(MinutesUntil(std::numeric_limits<int64_t>::min()), 0);
    // The bound is a thousand years in minutes, 525,600,000.
    EXPECT_GT(MinutesUntil(std::numeric_limits<int64_t>::max()), 60.0 * 24 * 365 * 1000);
}

TEST_F(DailyRewards, AChestThatCannotBeReadOpensAtOnceAndPaysOnce) {
    Prefs::SetString(SunkenChest::unlockKey, "not a time");
    Build();
    ASSERT_TRUE(chest->Object().IsActive());
    SunkenChestWindow& window = *chest->sunkenChestWindow;
    // A time that cannot be read counts as passed, so the press opens the chest directly instead
    // of showing the window, and removes the key with it.
    chest->ButtonClicked();
    EXPECT_FALSE(Prefs::HasKey(SunkenChest::unlockKey));
    EXPECT_FALSE(chest->Object().IsActive());
    EXPECT_TRUE(window.rewardView->RewardSplash().Object().IsActive());
    // Read after the first opening, so only a second payment could change it.
    const int coins = Coins();
    window.CollectReward();
    EXPECT_EQ(Coins(), coins) << "a second opening finds no chest";
}

TEST_F(DailyRewards, AWaitingChestOpensByVideoAndItsWindowClosesAfterward) {
    // The unlock moment is stored as ticks in a string, here one hour ahead.
    Prefs::SetString(SunkenChest::unlockKey, std::to_string((DateTime::Now() + hours(1)).Ticks()));
    Build();
    chest->ButtonClicked();
    SunkenChestWindow& window = *chest->sunkenChestWindow;
    ASSERT_TRUE(window.Object().IsActive()) << "not yet openable: the window opens";
    Step();
    // A step has passed since the hour was stored, so slightly less than 60 minutes remain, and
    // rounding down shows 59.
    EXPECT_EQ(window.btnText->text, "0h 59m");

    // No video to show, or one that fails: the button comes back and the chest stays shut.
    window.WatchAdd();
    EXPECT_TRUE(window.watchAdButton->interactable);
    Service::GetAds()->TestRewardedAdFailed();
    EXPECT_TRUE(window.watchAdButton->interactable);
    EXPECT_TRUE(Prefs::HasKey(SunkenChest::unlockKey));

    // What a closed video calls.
    window.CollectReward();
    EXPECT_FALSE(Prefs::HasKey(SunkenChest::unlockKey));
    RunFor(1);
    // The window closes by itself after the claim, but the splash with the prize has to stay up
    // beyond it.
    EXPECT_FALSE(window.Object().IsActive());
    EXPECT_TRUE(window.rewardView->RewardSplash().Object().IsActive());
}

} // namespace
