/*
 * Takes a destroyed avatar out of play and brings it back. DisablePlayer does the immediate part
 * and starts three routines: DisableDelayed hides the shark after a second, SpawnShipWreck shows a
 * wreck for five seconds, and EnableEntity counts down the respawn time and then restores the
 * avatar. The routines share the avatar's state with the turn into Mordax, which can happen while
 * they wait, so they read IsShark again after waiting. Camera, slider and arrow change only where
 * the avatar is controlled, and EnableEntity undoes there what DisablePlayer did.
 */
#include <fmt/format.h>

#include "core/events/ObservableCollider.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/ShipWreck.h"
#include "meta/services/Vibrations.h"
#include "netschema/NetEvents.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Trail.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/hud/ActionSliderPanel.h"
#include "ui/match/hud/MatchHud.h"

#include <algorithm>

namespace {

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// The stage that SetBoatEvolution shows for the level: 0, 1 or 2.
int BoatStage(int boatLevel, const MatchConfig& config) {
    // Both limits are exclusive: with limits of 3 and 6, levels up to 3 give stage 0, levels 4 to
    // 6 give 1, and 7 gives 2. The result matches SetBoatEvolution as long as the second limit is
    // not below the first.
    if (boatLevel > config.secondBoatEvolution)
        return 2;
    return boatLevel > config.firstBoatEvolution ? 1 : 0;
}

} // namespace

PlayerBehavior* GameLogic::DisablePlayer(ServerDisablePlayer& event, bool isServer, const MatchConfig& matchConfig,
                                         Component& routineOwner) {
    NetEntity* entity = event.EntityToDisable.Get();
    const bool controlled = entity && entity->HasControl();
    if (controlled)
        Vibrations::FailureVibration();
    PlayerBehavior* player = FindPlayer(entity);
    if (!player)
        return nullptr;

    if (player->sharkFoamTrail) {
        player->sharkFoamTrail->Clear();
        player->sharkFoamTrail->SetEnabled(false);
    }
    // The mouth is shut at once, so it takes in nothing more; DisableDelayed opens it again.
    if (player->sharkMouth)
        player->sharkMouth->Object().SetActive(false);
    routineOwner.Start(DisableDelayed(player));

    SetActive(player->ships, false);
    SetActive(player->fisherman, false);
    if (!controlled)
        SetActive(player->infoDisplay, false);

    if (controlled) {
        if (player->actionSlider)
            player->actionSlider->HideSlider();
        if (Camera* camera = Camera::Main())
            camera->fieldOfView = 65;
        MatchHud* hud = player->playerCanvas.Get();
        if (hud && hud->blood)
            hud->blood->alpha = 0;
        // While it waits, a shark-only avatar is shown as a shadow and any other as a paddle boat.
        // EnableEntity hides both.
        SetActive(player->paddleBoat, !player->sharkOnly);
        SetActive(player->sharkShadow, player->sharkOnly);
        if (player->arrowBase && player->paddleBoat)
            player->arrowBase->SetLocalScale(player->paddleBoat->LocalScale());
        if (player->arrow)
            player->arrow->SetLocalPosition(player->arrowBoatPos);
        if (hud && !event.FinalSeconds)
            hud->StartAnimation(event.Eaten ? UiEvents::Eaten : UiEvents::Shipwrecked, matchConfig.respawnTimer);
    }

    // Stage and scale are read now and handed over as values, so the wreck keeps the look of the
    // boat at the moment it was lost. Without a ships object the wreck has scale 1.
    const int stage = BoatStage(player->State().PlayerInfo.BoatLevel, matchConfig);
    const float size = player->ships ? player->ships->LocalScale().x : 1.0f;
    routineOwner.Start(
        SpawnShipWreck(player->shipWreck, player->Object().Position(), player->Object().Rotation(), stage, size));
    if (player->healthBar)
        player->healthBar->Object().SetActive(false);
    if (controlled && player->playerCanvas)
        player->playerCanvas->StartAnimation(event.FinalSeconds ? UiEvents::LastSeconds : UiEvents::RespawnIn, 3);

    routineOwner.Start(EnableEntity(player->Entity(), isServer, matchConfig));
    return player;
}

// The wait leaves time for a turn into Mordax, so IsShark is read after it. The mouth is switched
// back on in either case, since DisablePlayer has switched it off.
Routine GameLogic::DisableDelayed(Handle<PlayerBehavior> player) {
    co_await Seconds(1);
    if (!player)
        co_return;
    // An avatar that has become Mordax within the second keeps its shark.
    if (!player->State().PlayerInfo.IsShark)
        SetActive(player->shark, false);
    if (player->sharkMouth)
        player->sharkMouth->Object().SetActive(true);
}

Routine GameLogic::SpawnShipWreck(Template shipWreck, Vec3 location, Quat rotation, int boat, float size) {
    if (!shipWreck)
        co_return;
    // Held through a handle because the wreck may be destroyed by something else during the five
    // seconds.
    Handle<SceneObject> wreck = shipWreck.Instantiate(location, rotation);
    wreck->SetLocalScale(size);
    if (auto* models = wreck->Find<ShipWreck>()) {
        SetActive(models->baseBoat, boat == 0);
        SetActive(models->secondBoat, boat == 1);
        SetActive(models->thirdBoat, boat == 2);
    }
    co_await Seconds(5);
    if (wreck)
        Destroy(wreck);
}

// The config is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine GameLogic::EnableEntity(Handle<NetEntity> entity, bool isServer, MatchConfig matchConfig) {
    Handle<PlayerBehavior> player = FindPlayer(entity.Get());
    if (!player)
        co_return;
    // A timer of 3 runs the body with 3, 2 and 1 and so waits three seconds; 2.5 also waits three.
    // Becoming a shark ends the countdown at the next check, and a timer of zero or less skips it.
    for (float remaining = matchConfig.respawnTimer; remaining > 0 && !player->State().PlayerInfo.IsShark;
         remaining -= 1) {
        // The host's HUD is also the playerCanvas of its guests' avatars; only the own avatar's digits belong there.
        if (entity->HasControl() && player->playerCanvas && player->playerCanvas->respawnTimer)
            player->playerCanvas->respawnTimer->text = fmt::format("{}", remaining);
        co_await Seconds(1);
        if (!player)
            co_return;
    }

    SetActive(player->infoDisplay, true);
    const bool controlled = entity->HasControl();
    if (controlled) {
        if (player->actionSlider)
            player->actionSlider->ShowSlider();
        SetActive(player->paddleBoat, false);
        SetActive(player->sharkShadow, false);
        if (player->arrowBase && player->ships)
            player->arrowBase->SetLocalScale(player->ships->LocalScale());
        if (player->arrow)
            player->arrow->SetLocalPosition(player->arrowBoatPos);
        if (player->radar)
            player->radar->CheckEntitiesInBounds();
        player->Start(LerpCameraBack());
    }

    // An avatar that became Mordax while it waited keeps its shark's models, fisherman and speed: the turn into
    // Mordax has set them. A shark-only avatar turns back into Mordax below, so it never shows its boat either.
    PlayerInfo& info = player->State().PlayerInfo;
    const bool isShark = info.IsShark || player->sharkOnly;
    if (!isShark) {
        SetActive(player->ships, !player->sharkOnly);
        // Must come before SetBoatEvolution, which hides the fisherman again once the boat has
        // outgrown its first stage.
        SetActive(player->fisherman, true);
        player->currentBoat = SetBoatEvolution(*player, matchConfig);
    }
    // Every device, so that a guest predicts its own boat at the host's speed.
    if (!isShark)
        player->SetSpeed(matchConfig.boat.SpeedAt(info.BoatLevel));
    // The host switches on the radar itself and clears IsDisabled in the shared state; other
    // devices only switch on the radar's sensor collider.
    if (isServer) {
        if (player->radar)
            player->radar->SetEnabled(true);
        info.IsDisabled = false;
    } else if (player->radar) {
        if (Collider* sensor = player->radar->SensorCollider())
            sensor->SetEnabled(true);
    }
    // Only the owner writes the flag. The change sets off the IsShark callback that Attached has
    // registered, which runs SharkTransform.
    if (player->sharkOnly && entity->IsOwner())
        info.IsShark = true;
}

Routine GameLogic::LerpCameraBack() {
    float elapsed = 0;
    while (Camera* camera = Camera::Main()) {
        if (camera->fieldOfView >= 80)
            break;
        camera->fieldOfView += (80 - camera->fieldOfView) * std::clamp(elapsed, 0.0f, 1.0f);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

// Shows exactly one boat model and returns it, for the caller to keep as currentBoat. The radar's
// evo becomes 2 or 3 with the larger boats and is left as it is for the first one.
SceneObject* GameLogic::SetBoatEvolution(PlayerBehavior& player, const MatchConfig& matchConfig) {
    const int level = player.State().PlayerInfo.BoatLevel;
    const bool grown = level > matchConfig.firstBoatEvolution;
    const bool full = level > matchConfig.secondBoatEvolution;
    SetActive(player.baseBoat, !grown);
    SetActive(player.secondBoat, grown && !full);
    SetActive(player.thirdBoat, grown && full);
    // A Mordax's boat grows on out of sight, and its fisherman stays out of sight with it.
    SetActive(player.fisherman, !grown && !player.State().PlayerInfo.IsShark);
    if (grown && full) {
        if (player.radar)
            player.radar->evo = 3;
        return player.thirdBoat.Get();
    }
    if (grown) {
        if (player.radar)
            player.radar->evo = 2;
        return player.secondBoat.Get();
    }
    return player.baseBoat.Get();
}
