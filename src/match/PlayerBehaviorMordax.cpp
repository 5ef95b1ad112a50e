#include "match/PlayerBehavior.h"

#include "core/io/Log.h"
#include "flow/config/GameMode.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/GameLogic.h"
#include "match/MatchTiming.h"
#include "match/SceneReferences.h"
#include "match/host/ServerCallbacks.h"
#include "match/input/OnscreenJoyStick.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "ui/match/FollowCam.h"
#include "ui/match/hud/ActionButton.h"
#include "ui/match/hud/ActionSliderPanel.h"
#include "ui/match/hud/MatchHud.h"

#include <algorithm>

// Who is Mordax. The host names the first one (the boat that sinks the opening shark, or the shark-only avatar) and
// hands the role on to each boat that lands a kill shot; every device then turns its copies when IsShark changes.

namespace {

constexpr float mordaxSelectSeconds = 2.5f;
constexpr float huntMordaxSeconds = 4;

void ShakeCameraHeavily() {
    SceneReferences* refs = GameLogic::sceneRefs.Get();
    if (refs && refs->FollowCam())
        refs->FollowCam()->TriggerHeavyCamShake();
}

// The hunt's banners suit matches in which the role changes hands; a device without a launcher is a guest's, which
// only private rooms have.
bool ShowsHandOvers(const PlayerBehavior& player) {
    if (!player.match)
        return true;
    const Matchmaking* matchmaking = Service::GetMatchmaking();
    const GameMode mode = matchmaking ? matchmaking->SelectedGameMode() : GameMode::Classic;
    return mode == GameMode::Classic || mode == GameMode::PrivateClassic;
}

void MarkRow(PlayerBehavior& player, bool isShark) {
    if (PlayerInfo* row = player.ScoreRow())
        row->IsShark = isShark;
}

// The host's claim of the role for `player`: the record names it, and so do its state and its row.
void Crown(PlayerBehavior& player, SharkInfo& shark) {
    PlayerInfo& info = player.State().PlayerInfo;
    shark.IsSharkAvailable = false;
    info.IsShark = true;
    shark.PlayerName = info.PlayerName.Get();
    shark.PlayerNickname = info.PlayerNickname.Get();
    MarkRow(player, true);
}

// A double tap fires the heavy shot as a boat and dashes as Mordax: one of them, once.
void BindDoubleTap(PlayerBehavior& player, bool isShark) {
    MatchHud* hud = player.playerCanvas.Get();
    if (!player.joyStick || !hud || !hud->action)
        return;
    ActionButton& button = *hud->action;
    auto& doubleTapped = player.joyStick->DoubleTapped;
    doubleTapped.Remove(&button, &ActionButton::BoatActionShoot);
    doubleTapped.Remove(&button, &ActionButton::SharkActionBoost);
    if (isShark)
        doubleTapped.Add(&button, &ActionButton::SharkActionBoost);
    else
        doubleTapped.Add(&button, &ActionButton::BoatActionShoot);
    if (player.actionSlider)
        player.actionSlider->ResetFill(isShark, button.actionPoints);
    if (button.boatAction.holder && button.sharkAction.holder)
        button.ShowActionsOf(isShark);
}

} // namespace

void PlayerBehavior::SetFirstShark() {
    GameState* game = GameLogic::MatchState();
    if (!Entity().IsOwner() || !game || !game->SharkData.IsSharkAvailable)
        return;
    Crown(*this, game->SharkData);
}

void PlayerBehavior::StartSharkOnly() {
    SetFirstShark();
    GameState* game = GameLogic::MatchState();
    if (!Entity().IsOwner() || !game)
        return;
    // The role is this avatar's whether or not the match had opened it yet.
    Crown(*this, game->SharkData);
    Object().SetPosition({});
}

void PlayerBehavior::KillShot(PlayerBehavior& killer) {
    PlayerState& state = State();
    PlayerInfo& info = state.PlayerInfo;
    // A second lethal hit of the same moment finds the role gone already.
    if (!info.IsShark)
        return;
    state.DIED();
    info.IsShark = false;
    info.IsDisabled = true;
    if (server)
        server->HandleDisablePlayer(Entity(), false);
    // A shark-only avatar keeps the role through its knock-out and comes back as Mordax.
    if (!sharkOnly) {
        MarkRow(*this, false);
        killer.State().PlayerInfo.IsShark = true;
        const std::string& killerName = killer.State().PlayerInfo.PlayerName;
        if (IGameState* game = GameLogic::MatchState())
            for (PlayerInfo& row : game->PlayerScores)
                row.IsShark = row.PlayerName.Get() == killerName;
    }
    if (radar)
        radar->enemyShark = nullptr;
}

void PlayerBehavior::SharkTransform() {
    if (State().PlayerInfo.IsShark)
        TurnToShark();
    else
        TurnToBoat();
}

void PlayerBehavior::TurnToShark() {
    NetEntity& entity = Entity();
    PlayerInfo& info = State().PlayerInfo;
    const DateTime now = DateTime::UtcNow();
    if (entity.IsOwner()) {
        Log::Message("TURNING TO SHARK", this);
        if (server) {
            const auto& rows = growingData.SharkGrowth();
            const GameState* game = GameLogic::MatchState();
            const int level = game ? game->SharkData.SharkLevel.Get() : 0;
            const float size =
                rows.empty() ? 1.0f : rows[std::clamp<size_t>(std::max(level, 0), 0, rows.size() - 1)].Size();
            server->HandleSharkSelection(entity, size);
        }
        if (GameState* game = GameLogic::MatchState())
            game->SharkData.PlayerName = info.PlayerName.Get();
        if (!hasBeenMordax) {
            hasBeenMordax = true;
            timeFirstMordax = now - timeMatchStart;
        }
        timeAtMordaxLevelStart = now;
    }
    if (!entity.HasControl())
        return;

    ShakeCameraHeavily();
    BindDoubleTap(*this, true);
    if (sharkTransformVFX)
        sharkTransformVFX.Instantiate(Object().Position());
    ShakeCameraHeavily();
    if (playerCanvas && ShowsHandOvers(*this))
        playerCanvas->StartAnimation(UiEvents::MordaxSelect, mordaxSelectSeconds);
    timeAsMordaxStart = now;
    timeAsBoatEnd = now;
    timeAsBoat += RoundedSeconds(timeAsBoatStart, now);
    if (arrowBase && sharkArrowBase)
        arrowBase->SetLocalScale(sharkArrowBase->WorldScale());
    if (arrow)
        arrow->SetLocalPosition(arrowSharkPos);
}

void PlayerBehavior::TurnToBoat() {
    NetEntity& entity = Entity();
    if (entity.IsOwner() && playerCanvas && playerCanvas->blood)
        playerCanvas->blood->alpha = 0;
    if (!entity.HasControl())
        return;

    ShakeCameraHeavily();
    const DateTime now = DateTime::UtcNow();
    timeAsBoatStart = now;
    timeAsMordaxEnd = now;
    timeAsMordax += RoundedSeconds(timeAsMordaxStart, now);
    if (arrowBase && ships)
        arrowBase->SetLocalScale(ships->LocalScale());
    if (arrow)
        arrow->SetLocalPosition(arrowBoatPos);
    BindDoubleTap(*this, false);
}

void PlayerBehavior::NewMordaxAlert(const std::string& playerName, Color playerColor) {
    const PlayerInfo& info = State().PlayerInfo;
    if (!ShowsHandOvers(*this) || !Entity().HasControl() || info.IsShark || info.IsDisabled || !playerCanvas)
        return;
    playerCanvas->BecomeMordax(playerName, playerColor);
}

void PlayerBehavior::HuntMordax() {
    if (Entity().HasControl() && !State().PlayerInfo.IsShark && playerCanvas)
        playerCanvas->StartAnimation(UiEvents::HuntMordax, huntMordaxSeconds);
}
