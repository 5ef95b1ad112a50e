/*
 * Dresses avatars, spawns the drops of wrecks and closes a match. GetSharkAndBoatSkin turns a
 * loadout token into a shark model name and a boat skin, falling back to defaults.
 * InitializePlayerBehavior copies the skin models under the avatar, hands their parts to the
 * PlayerBehavior and subscribes it to their colliders. SpawnPickup parses the host's text and
 * passes it on only when it is whole. WinHandler shows the closing banners, records the result and
 * stops the music; the banners and the music go through the shared sceneRefs, which may be empty.
 */
#include "core/events/ObservableCollider.h"
#include "core/io/Log.h"
#include "flow/config/GameMode.h"
#include "flow/services/Service.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/SceneReferences.h"
#include "match/pickups/PickUpID.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/progress/Progress.h"
#include "meta/progress/SkinsConfig.h"
#include "meta/services/Analytics.h"
#include "mordaxmode/actors/ArcSpawner.h"
#include "netschema/ConnectionTokens.h"
#include "netschema/NetEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Describe.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/services/RatingService.h"
#include "ui/match/SkinReferences.h"
#include "ui/match/hud/MatchHud.h"

#include <fmt/format.h>

#include <algorithm>

#include <optional>

namespace {

// A name that is no skin of its kind, as an old or foreign loadout may carry, dresses in the default.
template <class Skin>
Skin ParseSkin(std::string& name, std::string_view fallback) {
    // An empty name is overwritten in the caller's token, whereas an unknown one stays there and
    // only the returned skin is the default. The fallback must itself be a valid name, since its
    // result is used without a test.
    if (name.empty())
        name = fallback;
    if (const auto skin = ParseEnum<Skin>(name))
        return *skin;
    return *ParseEnum<Skin>(fallback);
}

void Banner(UiEvents banner) {
    if (GameLogic::sceneRefs && GameLogic::sceneRefs->MatchCanvas())
        GameLogic::sceneRefs->MatchCanvas()->StartAnimation(banner, 0);
}

void Stop(AudioSource* source) {
    if (source)
        source->Stop();
}

} // namespace

// A null token is replaced by a freshly made one. The returned boat pointer refers to the entry
// inside skinsConfig and must not be used after that config is gone.
std::pair<std::string, const BoatSkin*> GameLogic::GetSharkAndBoatSkin(PlayerLoadoutToken* skinToken,
                                                                       const SkinsConfig& skinsConfig) {
    PlayerLoadoutToken none;
    PlayerLoadoutToken& token = skinToken ? *skinToken : none;
    const auto sharkSkin = ParseSkin<SharkSkinType>(token.sharkSkin, defaultSharkSkin);
    const auto boatSkin = ParseSkin<BoatSkinType>(token.boatSkin, defaultBoatSkin);
    const BoatSkin* boat = &skinsConfig.Boat(boatSkin);
    return {skinsConfig.SharkModel(sharkSkin, Engine::Get<Device>().RunsOn()), boat};
}

void GameLogic::InitializePlayerBehavior(const SkinModels& models, PlayerBehavior& behavior) {
    // The avatar's state drives the first animator under the avatar: the avatar template carries none, so that it
    // is the shark's.
    SceneObject& shark = models.shark.Instantiate(behavior.Object());
    // The shark keeps the height its template gives it and sits 4 ahead on the avatar's local z
    // axis.
    shark.SetLocalPosition({0, shark.LocalPosition().y, 4});
    SceneObject& boats = models.boats.Instantiate(behavior.Object());
    boats.SetLocalPosition({0, 0, 0});

    behavior.shark = shark;
    // Skins are made showing; a boat keeps its shark hidden until it turns.
    const NetEntity& entity = behavior.Entity();
    // The state is read only once the entity is attached; until then the shark stays hidden.
    shark.SetActive(entity.IsAttached() && behavior.State().PlayerInfo.IsShark);
    // The shark has just been switched off unless the avatar is one already, so the search must
    // include inactive objects.
    if (auto* parts = shark.FindInChildren<SharkSkinReferences>(Inactive::Include)) {
        behavior.sharkBody = parts->sharkBody;
        behavior.sharkMouth = parts->sharkMouth;
        behavior.sharkArrowBase = parts->sharkArrowBase;
        behavior.sharkFoamTrail = parts->foamTrail;
        behavior.sharkAnims = parts->animator;
        behavior.biteVFX = parts->sharkBiteVFX;
        // The colour is this device's own choice, so other players' sharks wear it here as well.
        if (!models.colorSwap.empty() && !behavior.isBot)
            if (auto* renderer = parts->Object().FindInChildren<MeshRenderer>()) {
                auto& palette = renderer->OwnMaterial().palette;
                // Copies no more than the shorter of the two holds: with 6 colours for a palette
                // of 4, the last 2 are left out.
                std::copy_n(models.colorSwap.begin(), std::min(palette.size(), models.colorSwap.size()),
                            palette.begin());
            }
    }
    behavior.ships = boats;
    if (auto* parts = boats.FindInChildren<BoatSkinReferences>(Inactive::Include)) {
        behavior.boatBody = parts->boatBody;
        behavior.baseBoat = parts->baseBoat;
        behavior.secondBoat = parts->secondBoat;
        behavior.thirdBoat = parts->thirdBoat;
        behavior.boatFoamTrail = parts->boatTrail;
    }
    behavior.shipWreck = models.shipWreck;

    // The colliders come from the skin parts, so the handlers can be added only after the lookups
    // above. Mouth and boat body share one handler for eating; the shark's body has its own.
    if (behavior.sharkMouth)
        behavior.sharkMouth->OnTrigEnter.Add(&behavior, &PlayerBehavior::PickedUp);
    if (behavior.boatBody)
        behavior.boatBody->OnTrigEnter.Add(&behavior, &PlayerBehavior::PickedUp);
    if (behavior.sharkBody)
        behavior.sharkBody->OnTrigEnter.Add(&behavior, &PlayerBehavior::OnSharkBodyEnter);
}

void GameLogic::SpawnPickup(SpawnPickupOnCollision& event) {
    // The host sends three points, "(x, y, z)," each, and three ids; any other text is not a drop.
    std::string locations = event.Locations;
    // With the brackets gone, "(1, 2, 3),(4, 5, 6),(7, 8, 9)," splits at its commas into nine
    // numbers, and the blank piece after the last comma is skipped.
    std::erase(locations, '(');
    std::erase(locations, ')');
    std::vector<float> numbers;
    bool fits = true;
    for (const std::string& piece : Split(locations, ',')) {
        if (Trim(piece).empty())
            continue;
        const std::optional<float> number = ParseFloat(piece);
        // One piece that is no number spoils the whole drop, even if nine good numbers remain.
        fits = fits && number.has_value();
        if (number)
            numbers.push_back(*number);
    }
    const std::vector<std::string> ids = Split(event.InstanceId.Get(), ',');
    if (!fits || numbers.size() != 9 || ids.size() != 3) {
        Log::Warning(fmt::format("A wreck's drop at \"{}\" with the ids \"{}\" is ignored", event.Locations.Get(),
                                 event.InstanceId.Get()));
        return;
    }

    PlayerBehavior* player = FindPlayer(event.DestroyedPlayer.Get());
    if (!player || !player->pickupDropper)
        return;
    std::vector<Vec3> points;
    // The count has been checked to be nine, so i takes 0, 3 and 6 and i + 2 stays within the
    // vector.
    for (size_t i = 0; i < numbers.size(); i += 3)
        points.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
    player->pickupDropper->SpawnPickups(points, ids);
}

// A win shows the banner for the side it was won on, and either side earns the same achievement; a
// loss shows that time is up. The toast banner, the analytics entry and the silencing of the music
// follow in every case, while the rating service counts wins only.
void GameLogic::WinHandler(bool isWinner, bool isShark, int playerScore, GameMode gameMode) {
    AchievementTracker* achievements = Service::GetAchievementTracker();
    if (isWinner && !isShark) {
        Banner(UiEvents::WinBoat);
        if (achievements)
            achievements->RegisterAchievement(AchievementId::FinishFirst);
    } else if (isWinner) {
        Banner(UiEvents::WinShark);
        if (Progress* progress = Service::GetProgress())
            progress->FirstPlaceWins.Set(progress->FirstPlaceWins.Value() + 1);
        if (achievements)
            achievements->RegisterAchievement(AchievementId::FinishFirst);
    } else {
        Banner(UiEvents::TimesUp);
    }
    Banner(UiEvents::RewardedAdToast);
    if (isWinner)
        if (auto* rating = Engine::Find<RatingService>())
            rating->CountCustomEvent();
    Analytics::Match::End(Scenes::ActiveName(), EnumName(gameMode), isWinner ? "win" : "lose",
                          isShark ? "shark" : "boat", playerScore);
    // Which tracks are playing depends on the turns during the match, so all three are stopped.
    if (SceneReferences* refs = sceneRefs.Get()) {
        Stop(refs->MusicHumans());
        Stop(refs->MusicMordaxProx());
        Stop(refs->MusicMordax());
    }
}
