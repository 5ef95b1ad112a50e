#include "flow/lobby/LobbyBoostTimer.h"

#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "meta/progress/Progress.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/common/ViewTransitionEvents.h"

namespace {

using namespace std::chrono_literals;

const std::string noBoost = DateTime{}.ToString();

class LobbyBoostTimerTest : public EngineTest {
protected:
    LobbyBoostTimerTest() {
        LobbyEvents::Init();
        Calendar::Set(DateTime(2026, 12, 31, 23, 30));
    }

    // A timer on an object that stays active, over a panel that starts hidden.
    static Handle<LobbyBoostTimer> MakeTimer(const std::string& type) {
        return Spawn(type + "Timer",
                     [type](SceneObject& holder) {
                         SceneObject& panel = holder.AddChild("panel");
                         panel.SetActive(false);
                         auto& timer = holder.Add<LobbyBoostTimer>();
                         timer.boostType = type;
                         timer.transitionEvents = panel.Add<ViewTransitionEvents>();
                         timer.timerText = panel.Add<TextWidget>();
                     })
            .Get<LobbyBoostTimer>();
    }

    // As the daily reward grants a boost.
    static void Grant(const std::string& type, TimeSpan length) {
        Prefs::SetDate(type + "BoostEnd", DateTime::Now() + length);
        LobbyEvents::Publish(LobbyEvents::ActivateBoost{});
    }

    static bool IsShown(const Handle<LobbyBoostTimer>& timer) {
        return timer->transitionEvents->Object().IsActiveSelf();
    }
    static const std::string& Shown(const Handle<LobbyBoostTimer>& timer) { return timer->timerText->text; }
};

TEST(LobbyBoostTimerFormat, ShowsMinutesAndSecondsUnderAnHourAndOnlyTheHoursOfTheDayAbove) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {2h - 1ms, "1h 59m"},    {2h, "2h 0m"},       {1h, "1h 0m"}, {59min + 59s + 999ms, "59m 59s"},
        {25h + 10min, "1h 10m"}, {24h + 5s, "0m 5s"}, {1s, "0m 1s"},
    };
    for (const auto& [remaining, shown] : cases)
        EXPECT_EQ(LobbyBoostTimer::FormatRemaining(remaining), shown) << remaining.count();
}

TEST_F(LobbyBoostTimerTest, ABoostGrantedInTheLobbyCountsDownAcrossTheYearsEndAndThenEnds) {
    const auto timer = MakeTimer("Coins");
    Step();
    EXPECT_FALSE(IsShown(timer));

    // The end is stored to the second, so a little under two hours are left.
    Grant("Coins", 2h);
    EXPECT_TRUE(IsShown(timer));
    EXPECT_EQ(Shown(timer), "1h 59m");
    RunFor(1);
    EXPECT_EQ(Prefs::GetDate("CoinsBoostEnd")->Year(), 2027);
    EXPECT_EQ(Progress::BoostMod("Coins"), 2);

    // A short one granted meanwhile takes over, and only it runs: the first would otherwise still be counting.
    Grant("Coins", 3s);
    EXPECT_EQ(Shown(timer), "0m 2s");
    RunFor(1.05);
    EXPECT_EQ(Shown(timer), "0m 1s");
    RunFor(1);
    EXPECT_EQ(Prefs::GetString("CoinsBoostEnd"), noBoost);
    EXPECT_TRUE(IsShown(timer)) << "while its outro plays";
    RunFor(0.7);
    EXPECT_FALSE(IsShown(timer));
}

TEST_F(LobbyBoostTimerTest, AnEndThatPassedWhileTheGameWasClosedShowsNothingUntilTheNextBoost) {
    Prefs::SetDate("CoinsBoostEnd", DateTime(2026, 12, 31, 22, 0));
    const auto coins = MakeTimer("Coins");
    const auto exp = MakeTimer("Exp");
    Step();
    EXPECT_FALSE(IsShown(coins));
    EXPECT_EQ(Prefs::GetDate("CoinsBoostEnd"), DateTime(2026, 12, 31, 22, 0)); // The progress store resets it.

    // Every timer hears the boost, and each reads its own end.
    Grant("Coins", 1h);
    EXPECT_TRUE(IsShown(coins));
    EXPECT_EQ(Shown(coins), "59m 59s");
    EXPECT_FALSE(IsShown(exp));
    EXPECT_FALSE(Prefs::HasKey("ExpBoostEnd"));
}

TEST_F(LobbyBoostTimerTest, ABoostThatIsStillStoredIsNeverWiped) {
    Prefs::SetDate("ExpBoostEnd", DateTime::Now() + 3s);
    const auto timer = MakeTimer("Exp");
    Step();
    EXPECT_EQ(Shown(timer), "0m 2s");

    // The clock set back a minute leaves the boost a minute longer, as the progress store counts it.
    Calendar::Set(DateTime::Now() - 1min);
    RunFor(3.05);
    EXPECT_TRUE(IsShown(timer));
    EXPECT_THAT(Shown(timer), testing::AnyOf("1m 0s", "0m 59s"));
    EXPECT_EQ(Progress::BoostMod("Exp"), 2);

    // A boost stored without a word on the bus outlives the count-down too.
    RunFor(57);
    Prefs::SetDate("ExpBoostEnd", DateTime::Now() + 30min);
    RunFor(2.5);
    EXPECT_TRUE(IsShown(timer));
    EXPECT_THAT(Shown(timer), testing::AnyOf("29m 58s", "29m 57s"));
    EXPECT_EQ(Progress::BoostMod("Exp"), 2);
}

} // namespace
