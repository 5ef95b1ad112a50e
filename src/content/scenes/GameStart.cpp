/*
 * Brings the game from a running engine to its first scene. StartGame installs the device, lays
 * the given settings over the stored ones, loads the data once to check it, and only then installs
 * services, registers entities and scenes and loads the boot scene. ParseSetting turns a KEY=VALUE
 * text into a pair of the kind that StartGame takes.
 */
#include "content/scenes/GameStart.h"

#include "content/scenes/GameScenes.h"
#include "content/scenes/OutsideServices.h"
#include "content/sounds/Sounds.h"
#include "content/templates/MatchEntities.h"
#include "content/templates/StageLayouts.h"
#include "flow/config/MatchTables.h"
#include "meta/challenges/DailyRewardConfig.h"
#include "mordaxmode/actors/SharkGrowthConfig.h"
#include "mordaxmode/run/InitialPoolsConfig.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "mordaxmode/run/SunkenChestConfig.h"
#include "mordaxmode/run/SunkenChestRewardsConfig.h"
#include "mordaxmode/run/ThreatLevelSpawnsConfig.h"
#include "mordaxmode/run/ThreatLevelsConfig.h"
#include "platform/base/LogFile.h"
#include "platform/data/DataFile.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/localization/Localization.h"
#include "platform/replication/GameRelay.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Fonts.h"

void StartGame(const GameStart& start) {
    auto& settings = Engine::Get<Settings>();
    if (start.dataFolder) {
        Engine::Install<Device>(*start.dataFolder);
        Engine::Install<LogFile>(*start.dataFolder / "mordax.log");
    } else {
        Engine::Install<Device>();
    }
    // After the device, so that these values win over those from the data folder, and before the
    // loads below, which may read them.
    for (const auto& [key, value] : start.settings)
        settings.Set(key, value);
    // Loaded now, so that a bad translation, a missing typeface, a bad table or a bad relay setting stops the game
    // before its first screen. The tables are read again where they are used.
    Engine::Get<Localization>();
    Engine::Get<GameRelay>();
    Engine::Get<Fonts>();
    // The results are dropped, as these calls are here for what they throw.
    MatchTables::Load();
    StageUnlocksConfig::Load();
    InitialPoolsConfig::Load();
    ThreatLevelsConfig::Load();
    ThreatLevelSpawnsConfig::Load();
    SunkenChestConfig::Load();
    SunkenChestRewardsConfig::Load();
    StageLayouts::Load();
    SharkGrowthConfig::Load();
    DailyLoginConfig::Load();

    InstallOutsideServices();
    PrepareSounds();
    MatchEntities::Register();
    RegisterGameScenes();
    // Must follow RegisterGameScenes, which makes this name known.
    Scenes::Load(bootScene);
}

std::pair<std::string, std::string> ParseSetting(const std::string& text) {
    // Only the first equals sign splits: "a=b=c" gives "a" and "b=c", and "a=" gives an empty
    // value. "a" and "=b" throw, as a key is required.
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0)
        throw DataError(fmt::format("\"{}\" is no setting: expected KEY=VALUE", text));
    return {text.substr(0, equals), text.substr(equals + 1)};
}
