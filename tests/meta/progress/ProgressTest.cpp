/*
 * Tests the player's progress against the stored settings: the first run, coins and experience,
 * boosts, day streaks, stage records, power-up levels and the merge with data pushed to the
 * backend. Launch imitates a new process by rebuilding the service and resetting static state
 * while Prefs lives on, so what a later launch knows has come through Prefs. InitializeGameData
 * then loads the stored values, or writes the starting ones on a fresh device. The fixture fixes
 * the calendar, and the boost and streak tests move it themselves, so results do not hang on the
 * real date.
 */
#include "meta/progress/Progress.h"

#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "platform/base/DateTime.h"
#include "support/EngineTest.h"

#include <limits>

class ProgressTest : public EngineTest {
protected:
    // Noon leaves the boost test room to advance three hours without crossing midnight.
    ProgressTest() { Calendar::Set(DateTime(2026, 6, 15, 12)); }

    // The service as a new process starts it, over the stored settings of the last.
    Progress& Launch() {
        // Ends the previous service, so a Progress reference from an earlier Launch must not be
        // used after this.
        if (services)
            DestroyNow(*services);
        // Static members outlive the destroyed object. Without this reset, ids from the previous
        // launch would still be in memory and could hide a value that was never stored.
        Progress::InventoryIds->clear();
        Progress::StageInventoryIds->clear();
        Progress::IsFirstInstall = true;
        services = &Spawn("Services", [](SceneObject& object) { object.Add<Progress>(); });
        Service::SetProgress(services->Get<Progress>());
        return services->Get<Progress>();
    }

    SceneObject* services = nullptr;
};

TEST_F(ProgressTest, TheFirstRunMarksTheDeviceAndStoresZerosAndTheNextLoadsThemBack) {
    Progress& first = Launch();
    first.InitializeGameData();
    EXPECT_TRUE(Prefs::GetBool("CompletedFirstLogin"));
    // Still true although the mark has just been stored: the flag describes how this run began.
    // The second launch below starts with the mark in place and gets false.
    EXPECT_TRUE(*Progress::IsFirstInstall);
    for (const char* key : {"Experience", "Coins", "FirstPlaceWins", "AdsWatched", "ConsecutiveDaysPlayed",
                            "LongestConsecutiveDaysPlayedStreak"}) {
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        // The fallback of -1 differs from the expected 0, so a missing key cannot pass for a
        // stored zero.
        EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
    }
    // The stage list is stored as an empty text, which the fallback tells apart from a missing
    // key. The item list is not written at all.
    EXPECT_EQ(Prefs::GetString("StageInventory", "absent"), "");
    EXPECT_EQ(Prefs::GetString("PowerUpLevels"), R"({"healthdrop":0,"x2Coins":0,"x2Score":0,"tidalWave":0,)"
                                                 R"("invincibility":0,"extraTime":0,"Magnet":0})");
    EXPECT_FALSE(Prefs::HasKey("Inventory"));

    first.UpdateCoins(30);
    // Below the first experience achievement, whose product a load would otherwise own.
    first.UpdateExperienceWithScore(90);
    first.SaveStageRecords(StageType::Japan, 900, 75.5f);

    // A second launch has no "Inventory" key: the list holds one empty id, written back as a leading comma.
    Progress& second = Launch();
    second.InitializeGameData();
    EXPECT_FALSE(*Progress::IsFirstInstall);
    EXPECT_EQ(second.Coins.Value(), 30);
    EXPECT_EQ(second.Experience.Value(), 90);
    EXPECT_EQ(second.Records().records.at(0).second, (StageRecord{900, 75.5f}));
    EXPECT_EQ(*Progress::InventoryIds, std::vector<std::string>{""});
    Progress::AddInventoryItem("03454_boatskin01_motor_tier01");
    EXPECT_EQ(Prefs::GetString("Inventory"), ",03454_boatskin01_motor_tier01");
    EXPECT_FALSE(Progress::PurchasedNoAds());
    // The answer follows the list of owned ids, so adding this one is enough and no reload is
    // needed.
    Progress::AddInventoryItem(std::string(Progress::NoAdsItemId));
    EXPECT_TRUE(Progress::PurchasedNoAds());
}

TEST_F(ProgressTest, WhatPaysBeforeTheMenuFirstLoadsAddsToWhatIsStored) {
    Launch().InitializeGameData();
    Launch().UpdateCoins(40);

    // The tutorial run pays before any menu load of this process; the menu's load then keeps it.
    Progress& progress = Launch();
    // The 40 from the previous launch must already count here. Starting from zero would store 10
    // and lose them.
    progress.UpdateCoins(10);
    EXPECT_EQ(progress.Coins.Value(), 50);
    progress.InitializeGameData();
    // The load must neither add the 10 a second time nor fall back to the 40 of the previous
    // launch.
    EXPECT_EQ(progress.Coins.Value(), 50);
    EXPECT_EQ(Prefs::GetInt("Coins"), 50);

    // Waking alone never marks a fresh device as having run.
    Prefs::DeleteAll();
    Launch();
    EXPECT_FALSE(Prefs::HasKey("CompletedFirstLogin"));
}

TEST_F(ProgressTest, BoostsDoubleGainsUntilTheirEndAndAreThenCleared) {
    Progress& progress = Launch();
    progress.InitializeGameData();
    // The boost runs until 14:00 on the fixed clock. Until then 50 coins count as 100, and the
    // last gain is recorded as the doubled amount.
    Prefs::SetDate("CoinsBoostEnd", DateTime::Now() + std::chrono::hours(2));
    progress.UpdateCoins(50);
    EXPECT_EQ(progress.Coins.Value(), 100);
    EXPECT_EQ(Prefs::GetInt("LastCoinsGained"), 100);
    // Boosts are told apart by name: one on coins leaves experience at a factor of 1.
    EXPECT_EQ(Progress::BoostMod("Exp"), 1);

    // At 15:00 the boost is over, so the next 50 count once: 100 + 50 = 150.
    Calendar::Advance(std::chrono::hours(3));
    progress.UpdateCoins(50);
    EXPECT_EQ(progress.Coins.Value(), 150);
    // An ended boost is reset to the default DateTime, and its key stays in the store.
    EXPECT_EQ(Prefs::GetString("CoinsBoostEnd"), DateTime().ToString());

    // A score of 0 still saves, and an end time that cannot be read is no boost.
    Prefs::SetString("ExpBoostEnd", "soon");
    // The 9 stands for an earlier gain and makes the write visible: a gain of 0 has to replace it.
    Prefs::SetInt("LastSPGained", 9);
    progress.UpdateExperienceWithScore(0);
    EXPECT_EQ(Prefs::GetInt("LastSPGained", -1), 0);
    progress.UpdateExperienceWithScore(7);
    EXPECT_EQ(progress.Experience.Value(), 7);
}

TEST_F(ProgressTest, ExperienceAndCoinsSaturate) {
    Progress& progress = Launch();
    progress.InitializeGameData();
    Prefs::SetDate("ExpBoostEnd", DateTime::Now() + std::chrono::hours(1));
    // The boost doubles a score that is already the largest int. Both the doubling and the later
    // additions must stop at the limit, since overflow of a signed int is undefined behaviour.
    progress.UpdateExperienceWithScore(std::numeric_limits<int>::max());
    EXPECT_EQ(progress.Experience.Value(), std::numeric_limits<int>::max());
    progress.UpdateExperienceWithScore(5);
    EXPECT_EQ(progress.Experience.Value(), std::numeric_limits<int>::max());
    // No boost is set on coins, so here it is the sum of two largest gains that has to stop at the
    // limit.
    progress.UpdateCoins(std::numeric_limits<int>::max());
    progress.UpdateCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(progress.Coins.Value(), std::numeric_limits<int>::max());
}

TEST_F(ProgressTest, DayStreaksFollowTheCalendar) {
    // The state as stored, the day of the launch, and what must come out. The last two fields
    // count events: grew fires when the longest streak gets longer, so going from 1 to 2 under a
    // longest of 5 counts the day but fires nothing.
    struct Case {
        const char* name;
        DateTime lastPlayed, today;
        int streak, longest;
        int expectedStreak, expectedLongest, grew, broken;
    };
    // A gap of more than one day drops the streak to 0, not 1, and keeps the longest. A clock set
    // back is treated like the same day.
    const Case cases[] = {
        {"next day, longest grows", DateTime(2026, 6, 14, 23), DateTime(2026, 6, 15, 0, 5), 3, 3, 4, 4, 1, 0},
        {"next day, under the longest", DateTime(2026, 6, 14), DateTime(2026, 6, 15, 9), 1, 5, 2, 5, 0, 0},
        {"across the year's end", DateTime(2026, 12, 31, 22), DateTime(2027, 1, 1, 1), 2, 2, 3, 3, 1, 0},
        {"three days away", DateTime(2026, 6, 12), DateTime(2026, 6, 15), 4, 6, 0, 6, 0, 1},
        {"same day", DateTime(2026, 6, 15, 1), DateTime(2026, 6, 15, 23), 4, 6, 4, 6, 0, 0},
        {"clock set back", DateTime(2027, 1, 3), DateTime(2026, 12, 30), 4, 6, 4, 6, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Prefs::DeleteAll();
        Prefs::SetInt("ConsecutiveDaysPlayed", test.streak);
        Prefs::SetInt("LongestConsecutiveDaysPlayedStreak", test.longest);
        Prefs::SetBool("CompletedFirstLogin", true);
        // Only the date is stored, so hours do not matter: 23:00 to 00:05 is the next day, 01:00
        // to 23:00 is the same one.
        Prefs::SetDate("LastDayPlayed", test.lastPlayed.Date());
        // The clock is set before Launch, so the service already starts on the day under test.
        Calendar::Set(test.today);
        Progress& progress = Launch();
        int grew = 0, broken = 0, pushes = 0;
        // The events belong to the Progress just launched, so the handlers are added anew for each
        // row, and before the call that may fire them.
        progress.daysStreakGrew.Add([&] { ++grew; });
        progress.daysStreakBroken.Add([&] { ++broken; });
        progress.backendPushWanted.Add([&] { ++pushes; });

        progress.GetConsecutiveDays();
        EXPECT_EQ(progress.ConsecutiveDaysPlayed.Value(), test.expectedStreak);
        EXPECT_EQ(Prefs::GetInt("ConsecutiveDaysPlayed"), test.expectedStreak);
        EXPECT_EQ(progress.LongestConsecutiveDaysPlayedStreak.Value(), test.expectedLongest);
        EXPECT_EQ(Prefs::GetInt("LongestConsecutiveDaysPlayedStreak"), test.expectedLongest);
        EXPECT_EQ(grew, test.grew);
        EXPECT_EQ(broken, test.broken);
        // Moving to a later date asks for one push and stores the new day, even when the streak
        // broke. If the clock went back, the later stored day stays.
        const bool moved = test.today.Date() > test.lastPlayed.Date();
        EXPECT_EQ(pushes, moved ? 1 : 0);
        EXPECT_EQ(*Prefs::GetDate("LastDayPlayed"), moved ? test.today.Date() : test.lastPlayed.Date());
    }

    // Without a readable last day, today becomes the first and nothing is counted.
    Prefs::SetString("LastDayPlayed", "31.12.2026");
    // The clock still stands where the last row left it, and that is the day expected below.
    Progress& progress = Launch();
    progress.GetConsecutiveDays();
    EXPECT_EQ(*Prefs::GetDate("LastDayPlayed"), DateTime::Now().Date());
}

TEST_F(ProgressTest, StageRecordsAreReplacedAndTheirTextIsStable) {
    Progress& progress = Launch();
    progress.InitializeGameData();
    progress.SaveStageRecords(StageType::Mediterranean, 500, 90.5f);
    progress.SaveStageRecords(StageType::Corvale, 200, 10.0f);
    // Saving replaces the record even with a worse run: 500 and 90.5 give way to 100 and 40.0.
    // Picking the better values is left to the backend merge.
    progress.SaveStageRecords(StageType::Mediterranean, 100, 40.0f);
    EXPECT_EQ(Prefs::GetInt("HighScore_Mediterranean_MordaxMode"), 100);
    EXPECT_EQ(Prefs::GetFloat("BestCompletion_Mediterranean_MordaxMode"), 40.0f);

    const std::string text = progress.GetStageRecordJson();
    // Two parallel lists: the stage at a position owns the record at the same position.
    // Mediterranean, number 1, was saved first and so stands before Corvale, number 0.
    EXPECT_EQ(text, R"({"stagesList":[1,0],"recordsList":[{"score":100,"completion":40.0},)"
                    R"({"score":200,"completion":10.0}]})");
    EXPECT_EQ(progress.GetStageRecordJson(), text);
    // The two lists are filled only for writing the text and are empty again afterwards. Entries
    // left in them could turn up twice in the next text.
    EXPECT_TRUE(progress.Records().stagesList.empty());
    EXPECT_TRUE(progress.Records().recordsList.empty());

    // Loaded again, the stages come in their own order.
    Progress& again = Launch();
    again.InitializeGameData();
    EXPECT_EQ(again.StageRecordsText.Value(), R"({"stagesList":[0,1],"recordsList":[{"score":200,"completion":10.0},)"
                                              R"({"score":100,"completion":40.0}]})");
}

TEST_F(ProgressTest, StagesAndPowerUpLevelsAreStoredAndAnUnreadableTextIsNoUpgrade) {
    Progress& progress = Launch();
    progress.InitializeGameData();
    Progress::AddStageItem("Japan");
    EXPECT_EQ(progress.StageInventory.Value(), "Japan");
    EXPECT_EQ(Prefs::GetString("StageInventory"), "Japan");

    PowerUpLevels levels;
    levels.Magnet = 3;
    levels.x2Coins = 1;
    progress.SetPowerUpLevels(levels);
    EXPECT_EQ(Progress::GetPowerUpLevels(), levels);

    Prefs::SetString("PowerUpLevels", "{\"Magnet\":");
    EXPECT_EQ(Progress::GetPowerUpLevels(), PowerUpLevels{});
    // This text is valid JSON with a word where a number belongs. The readable x2Score of 2 is
    // dropped along with it: the levels are taken as a whole or not at all.
    Prefs::SetString("PowerUpLevels", R"({"Magnet":"many","x2Score":2})");
    EXPECT_EQ(Progress::GetPowerUpLevels(), PowerUpLevels{});
    Progress& again = Launch();
    again.InitializeGameData();
    EXPECT_EQ(again.PowerUpLevelsText.Value(), PowerUpLevels{}.ToJsonText());
}

TEST_F(ProgressTest, ADeviceThatLostItsSettingsGetsBackWhatWasLastPushed) {
    Progress& old = Launch();
    old.InitializeGameData();
    old.UpdateExperienceWithScore(700);
    old.UpdateCoins(900);
    Progress::AddStageItem("Mediterranean");
    Progress::AddStageItem("Japan");
    old.SaveStageRecords(StageType::Japan, 1000, 20.5f);
    old.SetPowerUpLevels({.x2Coins = 2, .Magnet = 3});
    // Taken before the wipe, this is all that remains of the old device when the merge runs.
    const auto pushed = old.BackendUserData();
    EXPECT_EQ(pushed.size(), 9u);

    // The reinstall starts offline and pays a little before its first login.
    Prefs::DeleteAll();
    Progress& fresh = Launch();
    fresh.InitializeGameData();
    fresh.UpdateCoins(10);
    Progress::AddStageItem("Corvale");
    // Neither side is better throughout: this record has the lower score but the higher
    // completion, and the levels below have the higher x2Coins but the lower Magnet. Taking one
    // side wholesale would therefore fail.
    fresh.SaveStageRecords(StageType::Japan, 800, 60.0f);
    fresh.SetPowerUpLevels({.x2Coins = 4, .Magnet = 1});
    Launch().InitializeGameData(); // The menu loads again before the login answers.
    // The extra launch destroyed the service behind fresh, so the current one is fetched again.
    Progress& progress = *Service::GetProgress();
    std::vector<std::string> added;
    Progress::AddedNewEntry->Add([&](const std::string& id) { added.push_back(id); });

    // Has to run before HasFirstBackendLogin is set, because that flag makes the device's coins
    // win. Here the pushed 900 replaces the local 10, and the two are not added up.
    progress.MergePrefsAndBackend(pushed);
    Prefs::SetBool("HasFirstBackendLogin", true);
    progress.MergeBackendInventory({"03454_sharkskin_tiger", "03454_sharkskin_tiger"});

    EXPECT_EQ(progress.Experience.Value(), 700);
    EXPECT_EQ(progress.Coins.Value(), 900);
    // The stage lists are united: the device's own entries come first, then the pushed ones in
    // their order.
    EXPECT_EQ(Prefs::GetString("StageInventory"), "Corvale,Mediterranean,Japan");
    EXPECT_EQ(*Progress::StageInventoryIds, (std::vector<std::string>{"Corvale", "Mediterranean", "Japan"}));
    // Each field is settled by itself and the higher value wins: 1000 over 800 for the score, 60.0
    // over 20.5 for the completion. The power-up levels below follow the same rule.
    EXPECT_EQ(progress.Records().records.at(0).second, (StageRecord{1000, 60.0f}));
    EXPECT_EQ(Prefs::GetInt("HighScore_Japan_MordaxMode"), 1000);
    EXPECT_EQ(Progress::GetPowerUpLevels(), (PowerUpLevels{.x2Coins = 4, .Magnet = 3}));
    // The id came twice in one list but is announced once.
    EXPECT_EQ(added, std::vector<std::string>{"03454_sharkskin_tiger"});

    // Once a login has succeeded, the device's coins are the ones that count; unreadable values change nothing.
    progress.UpdateCoins(-850);
    // The 900 is what the backend held before 850 were spent, and taking it would hand the spent
    // coins back. The "[]" parses but is no set of levels, and the empty stage list must not erase
    // the owned stages.
    progress.MergePrefsAndBackend({{"Coins", "900"},
                                   {"Experience", "lots"},
                                   {"StageRecords", "{"},
                                   {"PowerUpLevels", "[]"},
                                   {"StageInventory", ""}});
    EXPECT_EQ(progress.Coins.Value(), 50);
    EXPECT_EQ(progress.Experience.Value(), 700);
    EXPECT_EQ(progress.Records().records.size(), 1u);
    EXPECT_EQ(Progress::GetPowerUpLevels(), (PowerUpLevels{.x2Coins = 4, .Magnet = 3}));
    EXPECT_EQ(progress.StageInventory.Value(), "Corvale,Mediterranean,Japan");
}
