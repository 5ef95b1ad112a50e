#include "core/io/Log.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/PlayerObject.h"
#include "match/SceneReferences.h"
#include "match/host/ServerCallbacks.h"
#include "match/input/OnscreenJoyStick.h"
#include "match/pickups/PickUpContainerConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/SceneObject.h"
#include "ui/match/FollowCam.h"
#include "ui/match/hud/UIGuidingArrow.h"

#include <fmt/format.h>

namespace {

void Play(AudioSource* source) {
    if (source)
        source->Play();
}

} // namespace

void ServerCallbacks::OnEvent(ServerPickedUpEvent& event) {
    GameLogic::RemovePickUp(event.InstanceId);
}

void ServerCallbacks::OnEvent(SpawnPickupOnCollision& event) {
    GameLogic::SpawnPickup(event);
}

void ServerCallbacks::OnEvent(ServerDisablePlayer& event) {
    PlayerBehavior* avatar = GameLogic::DisablePlayer(event, true, config->gameData.Match, *this);
    if (!avatar)
        return;
    PlayerInfo& info = avatar->State().PlayerInfo;
    info.IsDisabled = true;
    avatar->UseKnockedOutSpeed(config->gameData.Match);
    if (avatar->radar)
        avatar->radar->SetEnabled(false);
}

void ServerCallbacks::OnEvent(ServerGrowSharkEvent& event) {
    GameLogic::GrowShark(event, *this);
}

void ServerCallbacks::OnEvent(ServerSharkSelection& event) {
    PlayerBehavior* avatar = GameLogic::SwitchToMordax(event, *this);
    if (!avatar)
        return;
    Start(GameLogic::TurnOnTrail(*avatar, event.Size));
    if (NetEntity* mordax = event.EntityToTransform.Get(); mordax && sharkPointer)
        sharkPointer->SetTarget(mordax->Object());
    GameState* state = GameLogic::MatchState();
    if (!state)
        return;
    avatar->UseMordaxSpeed(config->gameData.Match);
    state->SharkData.CurrentHealth = GameLogic::gameData->growingData.SharkGrowth()
                                         .at(static_cast<size_t>(state->SharkData.SharkLevel.Get()))
                                         .Health();
    if (avatar->Entity().HasControl() && GameLogic::sceneRefs)
        if (FollowCam* camera = GameLogic::sceneRefs->FollowCam())
            camera->AddToOffset(0, 0, -20); // Mordax sees further.
}

void ServerCallbacks::OnEvent(CreatePickUpEvent& event) {
    if (!container)
        return;
    SceneObject* copy = GameLogic::CreatePickUp(event, *container);
    if (!copy)
        return; // A name that this scene's container does not hold makes nothing.
    ++spawnedAmount;
    spawnedPickups.push_back(*copy);
}

void ServerCallbacks::OnEvent(Matchmaking_ServerBeganMatch&) {
    SceneReferences* refs = GameLogic::sceneRefs.Get();
    Matchmaking* matchmaking = Service::GetMatchmaking();
    if (!refs || !matchmaking)
        return;
    if (matchmaking->SelectedGameMode() == GameMode::SharkOnly) {
        Play(refs->MusicMordax());
        return;
    }
    // The approach music is silent until an avatar comes near Mordax.
    if (AudioSource* approach = refs->MusicMordaxProx())
        approach->volume = 0;
    Play(refs->MusicHumans());
    Play(refs->MusicMordaxProx());
}

void ServerCallbacks::ControlOfEntityGained(NetEntity& entity) {
    SceneReferences* refs = GameLogic::sceneRefs.Get();
    if (refs && refs->FollowCam())
        refs->FollowCam()->TargettoFollow(entity.Object());
    joystick = refs ? refs->JoyStick() : nullptr;
    if (PlayerBehavior* avatar = GameLogic::FindPlayer(&entity); avatar && joystick)
        joystick->JoyStickMoved.Add(avatar, &PlayerBehavior::OnJoystickMoved);
    if (GameLogic::gameData)
        GameLogic::gameData->myPlayer = entity;
}

void ServerCallbacks::Disconnected(Connection& connection) {
    Log::Message("We have to do something here");
    // The host's own end takes every connection with it, and the match with them.
    if (Net().IsShuttingDown() || !Net().IsRunning())
        return;
    // A guest whose game quit or went silent never says goodbye; an avatar in play goes on as a bot all the same (the
    // matchmaking's word, when it comes as well, only restarts the bot). Before the countdown ends and once the clock
    // has run out, the avatar may not move, and no bot is started here.
    const std::shared_ptr<PlayerObject> record = PlayerObjectRegistry::GetPlayer(&connection);
    const PlayerBehavior* avatar = record ? GameLogic::FindPlayer(record->character.Get()) : nullptr;
    if (avatar && avatar->State().CanMove)
        OnPlayerDisconnected(connection, {});
}

void ServerCallbacks::OnPlayerDisconnected(Connection& connection, const std::string&) {
    const std::shared_ptr<PlayerObject> record = PlayerObjectRegistry::GetPlayer(&connection);
    if (!record || !record->character)
        return; // Not seated in this match.
    record->character->RevokeControl();
    // Before the countdown ends, the clock's start sets this avatar going with the other bots; after the clock has
    // run out, nobody moves again.
    if (!GameLogic::gameData || !GameLogic::gameData->IsClockRunning())
        return;
    if (PlayerBehavior* avatar = GameLogic::FindPlayer(record->character.Get())) {
        avatar->StartBot();
        const PlayerInfo* row = avatar->ScoreRow();
        Log::Message(fmt::format("{} has gone: a bot plays its seat", row ? row->PlayerName.Get() : "A guest"));
    }
}
