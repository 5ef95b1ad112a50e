#pragma once

#include "meta/achievements/AchievementsConfig.h"
#include "meta/progress/ColorSwaps.h"
#include "meta/progress/ProgressRecords.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendError.h"
#include "platform/base/Resettable.h"
#include "platform/events/Event.h"
#include "platform/events/ReactiveProperty.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The player's lasting state, kept in the device's stored settings. It lives on the "Services" object for the whole
// process. The owned products and stages are shared by the whole process, so that they can be read without the service.
class Progress : public Component {
public:
    static constexpr std::string_view NoAdsItemId = "03454_adremoval_micro_tier03";

    // Raised with each product id added to the owned list.
    static inline Resettable<Event<const std::string&>> AddedNewEntry;
    static inline Resettable<std::vector<std::string>> InventoryIds;
    static inline Resettable<std::vector<std::string>> StageInventoryIds;
    // False once a load finds that this device has run the game before.
    static inline Resettable<bool> IsFirstInstall{true};

    static bool PurchasedNoAds();
    static void AddInventoryItem(const std::string& id);
    static void SaveInventoryToPrefs();
    static void AddStageItem(const std::string& name);
    // Writes every record of the holder to its two keys.
    static void SaveStageRecords(const StageRecords& holder);
    // The two stored keys of a stage's record.
    static std::string HighScoreKey(StageType stage);
    static std::string CompletionKey(StageType stage);

    ReactiveProperty<int> Experience;
    ReactiveProperty<int> Coins;
    ReactiveProperty<int> AdsWatched;
    ReactiveProperty<int> FirstPlaceWins;
    ReactiveProperty<int> ConsecutiveDaysPlayed;
    ReactiveProperty<int> LongestConsecutiveDaysPlayedStreak;
    ReactiveProperty<std::string> StageInventory;
    ReactiveProperty<std::string> StageRecordsText;
    ReactiveProperty<std::string> PowerUpLevelsText{PowerUpLevels{}.ToJsonText()};

    // The achievements follow these: the boosted experience of each gain, a longer longest streak, a broken streak.
    Event<int> scoreGained;
    Event<> daysStreakGrew;
    Event<> daysStreakBroken;
    // The colour slots that exist, set before the service starts; and those the player owns, kept on this device only.
    ColorSwapConfig colSwapConfig;
    SkinColorSwaps colorSwapInventory;

    // Progress toward each achievement but None, rebuilt from the statistics at every load; the achievement tracker
    // advances it while the game runs.
    std::map<AchievementId, AchievementProgress> achievements;
    AchievementsConfig achievementsConfig = AchievementsConfig::Load();

    // The state is loaded as soon as the service wakes, so that whatever pays before the menu first loads adds to
    // what is stored rather than to zeros.
    void OnWake() override;
    // Reads the owned colours, or gives every configured skin its default colour.
    void OnStart() override;

    // At every menu load. The first run on a device marks it and stores zeros.
    void InitializeGameData();
    void SaveStats();
    void LoadInventoryFromPrefs();
    void LoadStageRecordsFromPrefs();

    void UpdateExperienceWithScore(int score);
    void UpdateCoins(int amount);
    // 2 while the boost of the type word ("Exp", "Coins") runs, otherwise 1.
    static int BoostMod(std::string_view type);

    // Replaces the stage's record; the caller passes the best values.
    void SaveStageRecords(StageType stage, int score, float completion);
    std::string GetStageRecordJson();
    const StageRecords& Records() const { return stageRecords; }

    void SetPowerUpLevels(const PowerUpLevels& levels);
    static PowerUpLevels GetPowerUpLevels();

    // Once per lobby wake: advances, keeps or breaks the streak of days played.
    void GetConsecutiveDays();

    // Adds a colour to a skin, starting its list when it has none, and stores the inventory.
    void AddColorSwap(SharkSkinType skin, ColorSwapSlotId slot);
    void SaveColorSwapInventory();
    // False when the stored text cannot be read.
    bool ReadColorSwapInventory();

    // Every achievement unreached.
    static std::map<AchievementId, AchievementProgress> WriteDefaultAchievements();
    // From the statistics that each family counts, so that a reached achievement is claimed after every load.
    std::map<AchievementId, AchievementProgress> GetAchievementsFromStats() const;
    // Owns the product of each claimed achievement, in case its grant was lost.
    void CheckForMissingAchievementRewards();
    AchievementProgress GetProgress(AchievementId id, int value) const;
    // Claimed by `alt`; the amount is `value` until then.
    AchievementProgress GetProgressAlt(AchievementId id, int value, int alt) const;

    // The nine keys of the backend's copy, with the values of this moment.
    std::map<std::string, std::string> BackendUserData() const;
    // Sends those keys while logged in, once the login's answer has been merged. Otherwise nothing is sent and neither
    // handler runs. Without an error handler a failure is logged as a warning.
    void UpdateBackendUserData(Handler<const EmptyAnswer&> result = {}, Handler<const BackendError&> error = {});
    // Sets one of the backend's player statistics while logged in.
    static void SetStatistic(int value, const std::string& statisticName);
    // Folds the backend's copy into this one without losing anything on either side. Coins come from the backend only
    // until this device's first login has succeeded, since a device's coins go down as well as up.
    void MergePrefsAndBackend(const std::map<std::string, std::string>& userData);
    // Owns every product of the backend's inventory.
    void MergeBackendInventory(const std::vector<std::string>& itemIds);

    // Sums that stay inside the stored integer's range.
    static int SaturatingAdd(int value, long long amount);

private:
    void LoadStats();

    StageRecords stageRecords;
    bool isLoaded = false;
};
