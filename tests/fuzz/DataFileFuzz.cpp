// Hands each of the game's loaders a data file of the fuzzer's making. The input is the file's name under data/ on
// its first line, then its text; "player/" names a file of the player's data folder instead. A loader of data/ may
// refuse the file, but only with a DataError that names what is wrong: any other exception, a crash or undefined
// behaviour is a fault.

#include "content/backend/ProductCatalogue.h"
#include "content/templates/StageLayouts.h"
#include "flow/config/GameConfig.h"
#include "flow/config/MatchPlacementsConfig.h"
#include "match/growth/BotNamesConfig.h"
#include "match/growth/GrowingThresholds.h"
#include "match/growth/PlayerColorConfig.h"
#include "meta/achievements/AchievementsConfig.h"
#include "meta/challenges/DailyChallengesConfig.h"
#include "meta/challenges/DailyRewardConfig.h"
#include "meta/progress/ColorSwaps.h"
#include "meta/progress/PowerUpData.h"
#include "meta/progress/RankConfig.h"
#include "meta/progress/SkinsConfig.h"
#include "meta/services/RewardedAdManager.h"
#include "meta/store/Purchasing.h"
#include "mordaxmode/actors/SharkGrowthConfig.h"
#include "mordaxmode/run/InitialPoolsConfig.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "mordaxmode/run/SunkenChestConfig.h"
#include "mordaxmode/run/SunkenChestRewardsConfig.h"
#include "mordaxmode/run/ThreatLevelSpawnsConfig.h"
#include "mordaxmode/run/ThreatLevelsConfig.h"
#include "platform/base/Paths.h"
#include "platform/data/DataFile.h"
#include "platform/device/Settings.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"
#include "platform/services/LocalStore.h"
#include "ui/loading/LoadingMessages.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Settings, the scene, the log and the answers of services, for the loaders that use them; kept for the whole run.
Engine& Game() {
    static Engine* engine = new Engine();
    return *engine;
}

// What the game does with each file, as it does it.
const std::map<std::string, std::function<void()>, std::less<>>& Loaders() {
    static const std::map<std::string, std::function<void()>, std::less<>> loaders{
        {"achievements.json", [] { (void)AchievementsConfig::Load(); }},
        {"bot_names.json", [] { (void)BotNamesConfig::Load(); }},
        {"chest_prizes.json", [] { (void)SunkenChestRewardsConfig::Load(); }},
        {"colorswaps.json", [] { (void)LoadDataFile<ColorSwapConfig>("colorswaps.json"); }},
        {"daily_challenges.json", [] { (void)DailyChallengesConfig::Load(); }},
        {"daily_login.json", [] { (void)DailyLoginConfig::Load(); }},
        {"game_config.json", [] { (void)LoadDataFile<GameConfig>("game_config.json"); }},
        {"growth.json", [] { (void)GrowingThresholds::Load(); }},
        {"loading_messages.json", [] { (void)LoadingMessages::Load(); }},
        {"match_placements.json", [] { (void)LoadDataFile<MatchPlacementsConfig>("match_placements.json"); }},
        {"player_colors.json", [] { (void)PlayerColorConfig::Load(); }},
        {"pools.json", [] { (void)InitialPoolsConfig::Load(); }},
        {"powerups.json", [] { (void)LoadDataFile<PowerUpDataConfig>("powerups.json"); }},
        {"products.json",
         [] {
             (void)LoadProductCatalogue();
             (void)Purchasing::LoadProductTable();
         }},
        {"ranks.json", [] { (void)LoadDataFile<RankConfig>("ranks.json"); }},
        {"rewarded_ads.json",
         [] {
             SceneObject& holder =
                 Template("Ads", [](SceneObject& root) { root.Add<RewardedAdManager>(); }).Instantiate();
             auto& manager = holder.Get<RewardedAdManager>();
             try {
                 ReadJsonFile(ContentFolder() / "rewarded_ads.json",
                              [&](const JsonPlace& place) { ReadJson(place, manager); });
                 (void)manager.GetReward(RewardMode::RandomRange);
             } catch (...) {
                 DestroyNow(holder);
                 throw;
             }
             DestroyNow(holder);
         }},
        {"settings.json", [] { Settings settings; }},
        {"shark_levels.json", [] { (void)SharkGrowthConfig::Load(); }},
        {"skins.json", [] { (void)LoadDataFile<SkinsConfig>("skins.json"); }},
        // Its own loader keeps the first that it reads for the process; this is what it reads.
        {"stage_layouts.json", [] { (void)LoadDataFile<StageLayouts>("stage_layouts.json"); }},
        {"stages.json", [] { (void)StageUnlocksConfig::Load(); }},
        {"sunken_chests.json", [] { (void)SunkenChestConfig::Load(); }},
        {"threat_levels.json", [] { (void)ThreatLevelsConfig::Load(); }},
        {"threat_spawns.json", [] { (void)ThreatLevelSpawnsConfig::Load(); }},
    };
    return loaders;
}

// The files of the player's data folder that the game reads, each from a path of its own.
const std::map<std::string, std::function<void(const fs::path&)>, std::less<>>& PlayerFileLoaders() {
    static const std::map<std::string, std::function<void(const fs::path&)>, std::less<>> loaders{
        {"player/settings.json", [](const fs::path& file) { Settings().Override(file); }},
        {"player/store-receipts.json",
         [](const fs::path& file) {
             LocalStore store(file);
             store.Initialize({{.id = "noads", .priceCents = 99}}, {});
             (void)store.Recognises("receipt");
             Game().Step(); // Its answer.
         }},
    };
    return loaders;
}

// A copy of data/, whose files the fuzzer overwrites one at a time and puts back.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("mordax-data-fuzz-" + std::to_string(getpid()));

    Folder() {
        const fs::path real = ContentFolder();
        fs::remove_all(path);
        fs::copy(real, path, fs::copy_options::recursive);
        SetContentFolder(path);
    }
    ~Folder() {
        SetContentFolder({});
        fs::remove_all(path);
    }
};

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Write(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Game();
    static Folder* folder = new Folder();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos)
        return 0;
    const std::string_view name = input.substr(0, lineEnd);
    if (name.find('\0') != std::string_view::npos)
        return 0;
    const std::string_view text = input.substr(lineEnd + 1);

    if (const auto player = PlayerFileLoaders().find(name); player != PlayerFileLoaders().end()) {
        const fs::path file = folder->path.parent_path() / (folder->path.filename().string() + "-player.json");
        Write(file, text);
        try {
            player->second(file);
        } catch (const DataError&) {
        }
        fs::remove(file);
        return 0;
    }

    const bool isTranslation = name.starts_with("translations/en/") && name.ends_with(".json") &&
                               name.find('/', 16) == std::string_view::npos && name.size() > 21;
    const auto loader = Loaders().find(name);
    if (loader == Loaders().end() && !isTranslation)
        return 0;
    const fs::path file = folder->path / name;
    if (!fs::is_regular_file(file))
        return 0; // A translation file is only ever one that the game has.
    const std::string original = Contents(file);
    Write(file, text);
    try {
        if (isTranslation)
            Localization translations;
        else
            loader->second();
    } catch (const DataError&) {
        // Refused, and said why: what a bad file should do.
    }
    Write(file, original);
    return 0;
}
