#include "flow/services/GameServices.h"

#include "flow/config/GameConfig.h"
#include "flow/services/ServicesInitializer.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/Analytics.h"
#include "meta/services/RewardedAdManager.h"
#include "meta/services/SupportInstall.h"
#include "platform/data/DataFile.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AttributionService.h"
#include "ui/audio/AudioManager.h"

namespace {

std::vector<Template> StandaloneServices() {
    return {
        {"Ads", [](SceneObject& root) { root.Add<Ads>(); }},
        {"Attribution",
         [](SceneObject& root) {
             root.Add<Attribution>();
             root.Add<AttributionPurchase>();
         }},
        {"Analytics", [](SceneObject& root) { root.Add<Analytics>(); }},
        {"SupportInstall", [](SceneObject& root) { root.Add<SupportInstall>(); }},
        {"Progress",
         [](SceneObject& root) {
             root.AddWith<Progress>(
                 [](Progress& progress) { progress.colSwapConfig = LoadDataFile<ColorSwapConfig>("colorswaps.json"); });
         }},
        {"RewardedAdManager",
         [](SceneObject& root) {
             root.AddWith<RewardedAdManager>([](RewardedAdManager& manager) {
                 ReadJsonFile(ContentFolder() / "rewarded_ads.json",
                              [&](const JsonPlace& place) { ReadJson(place, manager); });
                 manager.gameConfig = std::make_shared<const GameConfig>(LoadDataFile<GameConfig>("game_config.json"));
             });
         }},
        {"AudioManager", [](SceneObject& root) { root.Add<AudioManager>(); }},
    };
}

} // namespace

void AddServicesInitializer(Scene& scene) {
    scene.Add("ServicesInitializer").AddWith<ServicesInitializer>([](ServicesInitializer& initializer) {
        initializer.standaloneServices = StandaloneServices();
    });
}
