/*
 * Keeps the player's statistics in reactive properties and mirrors them in the stored settings.
 * Waking loads the state if the first-login mark exists; otherwise the first menu load sets the
 * mark and stores what has been gained so far. Later gains change the property first and then
 * save. Stage records, power-up levels and owned colours are each kept under keys of their own,
 * and the lists of owned products and stages are static, with the stages held a second time in a
 * property that has to follow the list.
 */
#include "meta/progress/Progress.h"

#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/data/JsonMapping.h"

#include <algorithm>
#include <limits>

namespace {

// Only the presence of this key is tested here, not its value.
constexpr std::string_view firstLoginKey = "CompletedFirstLogin";
constexpr std::string_view lastDayKey = "LastDayPlayed";
constexpr std::string_view colorSwapsKey = "AvailableColorSwaps";

// Writes the property and its key together, so the day count lasts without a full SaveStats.
void SetAndStore(ReactiveProperty<int>& property, std::string_view key, int value) {
    property.Set(value);
    Prefs::SetInt(key, value);
}

} // namespace

bool Progress::PurchasedNoAds() {
    return std::ranges::find(*InventoryIds, NoAdsItemId) != InventoryIds->end();
}

// Does not look for duplicates; the merge and the reward check search the list before they call
// this. The list is stored before the event, so a handler that reads the settings already finds
// the new product.
void Progress::AddInventoryItem(const std::string& id) {
    InventoryIds->push_back(id);
    LogInfo("((((((((((((((((((((((((((((((( Added Item {} )))))))))))))))))))))))))))", id);
    SaveInventoryToPrefs();
    AddedNewEntry->Invoke(id);
}

void Progress::SaveInventoryToPrefs() {
    // The comma is the separator, so an id that contained one would load as two products.
    Prefs::SetString("Inventory", Join(InventoryIds, ","));
}

void Progress::AddStageItem(const std::string& name) {
    LogInfo("STAGE WAS ADDED TO INVENTORY!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! = {}", name);
    StageInventoryIds->push_back(name);
    const std::string text = Join(StageInventoryIds, ",");
    Prefs::SetString("StageInventory", text);
    // SaveStats writes the stage list from this property. Left behind, it would overwrite the
    // stage just stored at the next save.
    if (Progress* service = Service::GetProgress())
        service->StageInventory.Set(text);
}

std::string Progress::HighScoreKey(StageType stage) {
    // The enumerator's name is part of the key, as in "HighScore_Corvale_MordaxMode", so renaming
    // a stage would lose its stored record.
    return fmt::format("HighScore_{}_MordaxMode", EnumName(stage));
}

std::string Progress::CompletionKey(StageType stage) {
    return fmt::format("BestCompletion_{}_MordaxMode", EnumName(stage));
}

void Progress::SaveStageRecords(const StageRecords& holder) {
    for (const auto& [stage, record] : holder.records) {
        Prefs::SetInt(HighScoreKey(stage), record.score);
        Prefs::SetFloat(CompletionKey(stage), record.completion);
    }
}

void Progress::OnWake() {
    if (Prefs::HasKey(firstLoginKey))
        LoadStats();
    else
        achievements = WriteDefaultAchievements();
}

void Progress::InitializeGameData() {
    if (Prefs::HasKey(firstLoginKey)) {
        LoadStats();
        return;
    }
    Prefs::SetBool(firstLoginKey, true);
    // Keeps whatever advanced since the service woke.
    achievements.merge(WriteDefaultAchievements());
    LogInfo(" <color=green><<<<<<<<<<<<<<<<<< THIS RAN >>>>>>>>>>>>>> </color>");
    SaveStats();
}

// The order matters: the achievements are computed from the properties set above them, and the
// reward check needs both those achievements and the owned products.
void Progress::LoadStats() {
    IsFirstInstall = false;
    LoadInventoryFromPrefs();
    LoadStageRecordsFromPrefs();
    Experience.Set(Prefs::GetInt("Experience"));
    Coins.Set(Prefs::GetInt("Coins"));
    FirstPlaceWins.Set(Prefs::GetInt("FirstPlaceWins"));
    AdsWatched.Set(Prefs::GetInt("AdsWatched"));
    ConsecutiveDaysPlayed.Set(Prefs::GetInt("ConsecutiveDaysPlayed"));
    LongestConsecutiveDaysPlayedStreak.Set(Prefs::GetInt("LongestConsecutiveDaysPlayedStreak"));
    // A stored text that cannot be read counts as no upgrades.
    PowerUpLevelsText.Set(GetPowerUpLevels().ToJsonText());
    achievements = GetAchievementsFromStats();
    CheckForMissingAchievementRewards();
}

void Progress::SaveStats() {
    Prefs::SetInt("Experience", Experience.Value());
    Prefs::SetInt("Coins", Coins.Value());
    Prefs::SetInt("FirstPlaceWins", FirstPlaceWins.Value());
    Prefs::SetInt("AdsWatched", AdsWatched.Value());
    Prefs::SetInt("ConsecutiveDaysPlayed", ConsecutiveDaysPlayed.Value());
    Prefs::SetInt("LongestConsecutiveDaysPlayedStreak", LongestConsecutiveDaysPlayedStreak.Value());
    Prefs::SetString("StageInventory", StageInventory.Value());
    Prefs::SetString("PowerUpLevels", PowerUpLevelsText.Value());
}

void Progress::LoadInventoryFromPrefs() {
    // Empty pieces are kept, as the stored lists have always had them.
    InventoryIds = Split(Prefs::GetString("Inventory"), ',');
    // Read once, so that the shared list and the property come from the same text.
    const std::string stages = Prefs::GetString("StageInventory");
    StageInventoryIds = Split(stages, ',');
    StageInventory.Set(stages);
}

void Progress::LoadStageRecordsFromPrefs() {
    stageRecords.records.clear();
    for (const auto& enumerator : enumerators<StageType>) {
        const StageType stage = enumerator.value;
        // The high score's key decides whether a stage has a record; a completion without it is
        // not loaded.
        if (Prefs::HasKey(HighScoreKey(stage)))
            stageRecords.Set(stage, {Prefs::GetInt(HighScoreKey(stage)), Prefs::GetFloat(CompletionKey(stage))});
    }
    StageRecordsText.Set(GetStageRecordJson());
}

int Progress::SaturatingAdd(int value, long long amount) {
    // The sum is made in 64 bits and then clamped: 2147483647 plus 5 stays 2147483647 instead of
    // overflowing.
    return static_cast<int>(
        std::clamp<long long>(value + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Progress::UpdateExperienceWithScore(int score) {
    // A score of 300 gives 600 during a boost. It is widened before the multiplication, and adding
    // to 0 serves only to clamp the product to an int.
    const int gained = SaturatingAdd(0, static_cast<long long>(score) * BoostMod("Exp"));
    Prefs::SetInt("LastSPGained", gained);
    Experience.Set(SaturatingAdd(Experience.Value(), gained));
    SaveStats();
    // Raised last, so handlers see the new total already set and stored.
    scoreGained.Invoke(gained);
}

void Progress::UpdateCoins(int amount) {
    const int gained = SaturatingAdd(0, static_cast<long long>(amount) * BoostMod("Coins"));
    Prefs::SetInt("LastCoinsGained", gained);
    Coins.Set(SaturatingAdd(Coins.Value(), gained));
    SaveStats();
}

int Progress::BoostMod(std::string_view type) {
    // "Exp" reads "ExpBoostEnd". A default DateTime there means that no boost is set.
    const std::string key = std::string(type) + "BoostEnd";
    // An end time that cannot be read counts as no boost.
    const DateTime end = Prefs::GetDate(key).value_or(DateTime{});
    if (end == DateTime{})
        return 1;
    if (DateTime::Now() < end)
        return 2;
    // An expired end is reset to the default, so this query also writes; later calls then stop at
    // the first test.
    Prefs::SetDate(key, DateTime{});
    return 1;
}

void Progress::SaveStageRecords(StageType stage, int score, float completion) {
    stageRecords.Set(stage, {score, completion});
    // The text is what goes to the backend, so it has to follow each change of the records.
    StageRecordsText.Set(GetStageRecordJson());
    SaveStageRecords(stageRecords);
}

std::string Progress::GetStageRecordJson() {
    return stageRecords.ToJsonText();
}

void Progress::SetPowerUpLevels(const PowerUpLevels& levels) {
    PowerUpLevelsText.Set(levels.ToJsonText());
    Prefs::SetString("PowerUpLevels", PowerUpLevelsText.Value());
}

PowerUpLevels Progress::GetPowerUpLevels() {
    // Reads the settings rather than the property, so it works without a service.
    return PowerUpLevels::FromJsonText(Prefs::GetString("PowerUpLevels"));
}

void Progress::GetConsecutiveDays() {
    const DateTime today = DateTime::Now().Date();
    // A date that cannot be read (or none) starts the count again from today.
    const std::optional<DateTime> last = Prefs::GetDate(lastDayKey);
    if (!last) {
        Prefs::SetDate(lastDayKey, today);
        return;
    }
    // Both sides are dates without a time; rounding makes even a difference of 23 or 25 hours
    // count as one day.
    const auto days = std::chrono::round<std::chrono::days>(today - last->Date()).count();
    // The same day, or a clock set back, changes nothing and pushes nothing.
    if (days <= 0)
        return;
    if (days == 1) {
        SetAndStore(ConsecutiveDaysPlayed, "ConsecutiveDaysPlayed", SaturatingAdd(ConsecutiveDaysPlayed.Value(), 1));
        Prefs::SetDate(lastDayKey, today);
        // With both at 4, the streak becomes 5 and the longest follows to 5. While the longest is
        // below the streak, the event is raised at each step.
        if (LongestConsecutiveDaysPlayedStreak.Value() < ConsecutiveDaysPlayed.Value()) {
            SetAndStore(LongestConsecutiveDaysPlayedStreak, "LongestConsecutiveDaysPlayedStreak",
                        LongestConsecutiveDaysPlayedStreak.Value() + 1);
            daysStreakGrew.Invoke();
        }
    } else {
        // Raised before the reset, so handlers can still read the streak that ended.
        daysStreakBroken.Invoke();
        SetAndStore(ConsecutiveDaysPlayed, "ConsecutiveDaysPlayed", 0);
        Prefs::SetDate(lastDayKey, today);
    }
    UpdateBackendUserData();
}

void Progress::OnStart() {
    // A text that cannot be read counts as none, so that the default colours are owned again.
    if (Prefs::HasKey(colorSwapsKey) && ReadColorSwapInventory())
        return;
    colorSwapInventory.swaps.clear();
    for (const auto& [skin, slots] : colSwapConfig.colorSwaps)
        colorSwapInventory.swaps[skin] = {ColorSwapSlotId::Default};
    SaveColorSwapInventory();
}

void Progress::AddColorSwap(SharkSkinType skin, ColorSwapSlotId slot) {
    colorSwapInventory.swaps[skin].push_back(slot);
    SaveColorSwapInventory();
}

void Progress::SaveColorSwapInventory() {
    Prefs::SetString(colorSwapsKey, colorSwapInventory.ConvertToJSON());
}

bool Progress::ReadColorSwapInventory() {
    const auto stored = TryFromJsonText<SkinColorSwapsJSON>(Prefs::GetString(colorSwapsKey));
    if (!stored)
        return false;
    // Cleared only once the text has been parsed, so an unreadable one leaves the held colours as
    // they were.
    colorSwapInventory.swaps.clear();
    colorSwapInventory.ConvertFromJSON(*stored);
    return true;
}
