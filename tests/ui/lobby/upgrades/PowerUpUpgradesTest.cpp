/*
 * Plays the part of a player at the power-up upgrade window: the tests seed coins and stored
 * levels, build and open the window, invoke its button clicks and compare the row widgets with the
 * stored progress. The window and the expected values read one shared loadout, so prices and level
 * counts come from the same table. A level counts from zero in storage and from one on screen,
 * which is why many expectations differ by one. Build has to come before Open, Close, Row or a
 * click, because it is what fills the window handle.
 */
#include "content/screens/UpgradesWindow.h"
#include "core/settings/Prefs.h"
#include "meta/account/AccountFixture.h"
#include "meta/progress/PlayerLoadout.h"
#include "platform/data/DataFile.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/upgrades/PowerUpInfoView.h"
#include "ui/lobby/upgrades/PowerUpUpgradePanelView.h"
#include "ui/lobby/upgrades/PowerUpUpgradingView.h"

#include <algorithm>

namespace {

// The real upgrade window over the game's own backend, with the power-up table of the game's data.
class PowerUpUpgrades : public AccountTest {
protected:
    // The table is in place before Build hands the loadout to the window, and Price and Levels
    // read it even before a window exists.
    PowerUpUpgrades() { loadout->powUpData = LoadDataFile<PowerUpDataConfig>("powerups.json"); }

    // Leaves the window made but not yet opened. The first test relies on that gap to check what
    // building alone stores.
    void Build() {
        Spawn("canvas", [this](SceneObject& canvas) { window = AddUpgradesWindow(canvas, loadout); });
        Step();
    }
    void Open() {
        window->Object().Get<ViewTransitionEvents>().PlayIntro();
        Step();
    }
    // The wait lets the outro finish, so an Open that follows begins from a closed window and not
    // halfway through the exit.
    void Close() {
        window->Object().Get<ViewTransitionEvents>().PlayOutro();
        RunFor(0.2); // Its way out.
    }
    PowerUpUpgradePanelView& Row(PowerUpType type) const { return *window->upgradePanels.at(type); }
    // The price at index n is what it costs to reach level n, so going from level 0 to 1 costs
    // Price(type, 1). Asking for the price at Levels(type) throws, because the top level has no
    // successor.
    int Price(PowerUpType type, int level) const {
        return loadout->powUpData.info.at(type).stats.at(static_cast<size_t>(level)).price;
    }
    int Levels(PowerUpType type) const { return static_cast<int>(loadout->powUpData.info.at(type).stats.size()); }
    void SetCoins(int coins) const {
        progress->Coins.Set(coins);
        progress->SaveStats();
    }
    // Counts the writes begun so far in the test, whatever caused them. A test that cares about
    // new ones takes the number beforehand and compares against it.
    long Pushes() const { return std::ranges::count(CallsBegun(), std::string("WriteUserData")); }

    std::shared_ptr<PlayerLoadout> loadout = std::make_shared<PlayerLoadout>();
    Handle<PowerUpUpgradingView> window;
};

TEST_F(PowerUpUpgrades, AFirstVisitStoresLevelZeroAndShowsEveryRowAtItsFirstLevel) {
    progress->InitializeGameData();
    // Deleting the key after the progress is set up removes whatever that step may have stored, so
    // the text found after Build must have been written by the window.
    Prefs::DeleteKey("PowerUpLevels");
    Build();
    EXPECT_EQ(Prefs::GetString("PowerUpLevels"), PowerUpLevels{}.ToJsonText());
    Open();
    ASSERT_EQ(window->upgradePanels.size(), 7u) << "a row for every power-up";
    for (const auto& [type, row] : window->upgradePanels) {
        SCOPED_TRACE(EnumName(type));
        // Stored level 0 reads as "1 / n" and fills one unit of a bar whose maximum is n.
        EXPECT_EQ(row->completionNums->text, fmt::format("1 / {}", Levels(type)));
        EXPECT_EQ(row->completionBar->Value(), 1);
        EXPECT_EQ(row->completionBar->maxValue, static_cast<float>(Levels(type)));
        // The label carries the cost of the next level, index 1, not that of the level already
        // held.
        EXPECT_EQ(row->priceLbl->text, std::to_string(Price(type, 1)));
        EXPECT_FALSE(row->upgradeButton->interactable) << "no coins yet";
    }
    EXPECT_EQ(Row(PowerUpType::Magnet).title->text, ScriptLocalization::PowerUp::Txt_PowUp_Magnet());
}

TEST_F(PowerUpUpgrades, ExactCoinsBuyTheLevelStoreItAndTurnOffWhatIsNoLongerAffordable) {
    progress->InitializeGameData();
    const int price = Price(PowerUpType::ScoreMult, 1);
    // The balance equals the price to the coin, which pins the limit as inclusive: a comparison
    // with "greater than" would leave the button off.
    SetCoins(price);
    Build();
    Open();
    ASSERT_TRUE(Row(PowerUpType::ScoreMult).upgradeButton->interactable);

    Row(PowerUpType::ScoreMult).upgradeButton->clicked.Invoke();
    EXPECT_EQ(progress->Coins.Value(), 0);
    EXPECT_EQ(Prefs::GetInt("Coins"), 0) << "the coins are stored with the level";
    EXPECT_EQ(Progress::GetPowerUpLevels().x2Score, 1);
    EXPECT_EQ(loadout->GetPowerUpLevel(PowerUpType::ScoreMult), 1);
    EXPECT_EQ(Row(PowerUpType::ScoreMult).completionNums->text, fmt::format("2 / {}", Levels(PowerUpType::ScoreMult)));
    EXPECT_EQ(Row(PowerUpType::ScoreMult).completionBar->Value(), 2);
    EXPECT_EQ(Row(PowerUpType::ScoreMult).priceLbl->text, std::to_string(Price(PowerUpType::ScoreMult, 2)));
    // The purchase empties one balance that the rows share, so the other rows have to refresh too,
    // not just the one that was clicked.
    for (const auto& [type, row] : window->upgradePanels)
        EXPECT_FALSE(row->upgradeButton->interactable) << EnumName(type);

    // A click that gets past a button that is off buys nothing and takes no coins below zero.
    Row(PowerUpType::CoinMult).upgradeButton->clicked.Invoke();
    EXPECT_EQ(progress->Coins.Value(), 0);
    EXPECT_EQ(Progress::GetPowerUpLevels().x2Coins, 0);
}

TEST_F(PowerUpUpgrades, AtTheTopLevelThePriceSaysMaxedAndTheButtonStaysOff) {
    progress->InitializeGameData();
    PowerUpLevels levels;
    // The highest stored level is one below the number of table entries. With five entries, for
    // example, level 4 is the top and the row reads "5 / 5".
    levels.Magnet = Levels(PowerUpType::Magnet) - 1;
    progress->SetPowerUpLevels(levels);
    SetCoins(1'000'000);
    Build();
    Open();
    EXPECT_EQ(Row(PowerUpType::Magnet).priceLbl->text, ScriptLocalization::PowerUp::Txt_Maxed());
    EXPECT_EQ(Row(PowerUpType::Magnet).completionNums->text, fmt::format("{0} / {0}", Levels(PowerUpType::Magnet)));
    EXPECT_FALSE(Row(PowerUpType::Magnet).upgradeButton->interactable);
    // Another row stays buyable with the same million coins, so it is the level and not the
    // balance that turns the Magnet button off.
    EXPECT_TRUE(Row(PowerUpType::ExtraTime).upgradeButton->interactable);
}

TEST_F(PowerUpUpgrades, ABurstOfPurchasesReachesTheBackendOnceTwoSecondsAfterTheLast) {
    LogIn();
    SetCoins(1'000'000);
    Build();
    Open();
    // Lets the calls started by the login and the setup finish before the count is taken, or a
    // late one would be mistaken for the push of the purchases.
    Settle();
    const long before = Pushes();
    for (const PowerUpType type : {PowerUpType::ScoreMult, PowerUpType::Magnet, PowerUpType::ExtraTime}) {
        Row(type).upgradeButton->clicked.Invoke();
        // The purchases fall at 0, 0.5 and 1 s, and the loop ends 0.5 s after the last. Adding 1.4
        // s gives 1.9 s, just short of the delay, and another 0.2 s gives 2.1 s, just past it. A
        // delay counted from the first purchase would already have run out by the earlier check.
        RunFor(0.5);
    }
    RunFor(1.4);
    EXPECT_EQ(Pushes(), before) << "2 s have not passed since the last purchase";
    RunFor(0.2);
    Settle();
    EXPECT_EQ(Pushes(), before + 1);
    // A longer wait shows that the two earlier purchases left no timers of their own behind to
    // push again.
    RunFor(3);
    EXPECT_EQ(Pushes(), before + 1);
}

TEST_F(PowerUpUpgrades, ReopeningReadsTheStoredLevelsAndOnePressStillBuysOneLevel) {
    progress->InitializeGameData();
    SetCoins(1'000'000);
    Build();
    Open();
    Close();
    PowerUpLevels stored;
    stored.tidalWave = 2; // as a backend merge would leave them
    progress->SetPowerUpLevels(stored);
    Open();
    // The window is opened three times in total. If an opening added another click handler without
    // removing the old one, the single press below would buy several levels.
    Close();
    Open();
    EXPECT_EQ(loadout->GetPowerUpLevel(PowerUpType::TsunamiWave), 2);
    EXPECT_EQ(Row(PowerUpType::TsunamiWave).completionNums->text,
              fmt::format("3 / {}", Levels(PowerUpType::TsunamiWave)));

    // Going from stored level 2 to 3 costs the price at index 3, and the balance must drop by that
    // amount once.
    Row(PowerUpType::TsunamiWave).upgradeButton->clicked.Invoke();
    EXPECT_EQ(Progress::GetPowerUpLevels().tidalWave, 3);
    EXPECT_EQ(progress->Coins.Value(), 1'000'000 - Price(PowerUpType::TsunamiWave, 3));
}

TEST_F(PowerUpUpgrades, TheInfoButtonTellsWhatThePowerUpDoesUntilClosed) {
    progress->InitializeGameData();
    Build();
    Open();
    PowerUpInfoView& info = *window->infoView;
    Row(PowerUpType::HealthDrop).moreInfoButton->clicked.Invoke();
    // The info view gets a frame to come up before its state and texts are read.
    Step();
    EXPECT_TRUE(info.Object().IsActive());
    EXPECT_EQ(info.powUpNameLbl->text, ScriptLocalization::PowerUp::Txt_PowUp_HealthDrop());
    EXPECT_EQ(info.description->text, ScriptLocalization::PowerUp::Txt_PowUp_HealthDrop_Description());
    info.closeButton->clicked.Invoke();
    RunFor(0.2); // The window's way out.
    EXPECT_FALSE(info.Object().IsActive());
    EXPECT_TRUE(window->Object().IsActive()) << "the window under it stays open";
}

} // namespace
