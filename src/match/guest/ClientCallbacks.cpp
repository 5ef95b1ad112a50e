#include "match/guest/ClientCallbacks.h"

#include "core/io/Log.h"
#include "flow/launcher/Match.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/SceneReferences.h"
#include "match/input/OnscreenJoyStick.h"
#include "match/pickups/PickUpContainerConfig.h"
#include "match/pickups/PickUpID.h"
#include "netschema/ConnectionTokens.h"
#include "netschema/SharkState.h"
#include "platform/audio/AudioSource.h"
#include "platform/replication/Connection.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/Session.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "ui/match/FollowCam.h"
#include "ui/match/hud/UIGuidingArrow.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr float mordaxZoom = -20; // How far the camera moves out for the guest who becomes Mordax.

// The boats' music from the top, with the proximity music silent until Mordax comes near.
void StartMatchMusic() {
    SceneReferences* refs = GameLogic::sceneRefs.Get();
    if (!refs)
        return;
    AudioSource* proximity = refs->MusicMordaxProx();
    if (proximity)
        proximity->volume = 0;
    if (AudioSource* humans = refs->MusicHumans())
        humans->Play();
    if (proximity)
        proximity->Play();
}

Session& SessionOf(const GlobalListener& listener) {
    return listener.session ? *listener.session : Session::Main();
}

} // namespace

void ClientCallbacks::OnStart() {
    if (Matchmaking* matchmaking = Service::GetMatchmaking()) {
        matchmaking->DisconnectedFromServer.Add(this, &ClientCallbacks::OnDisconnectedFromServer);
        subscribedTo = *matchmaking;
    }
}

void ClientCallbacks::OnEnd() {
    if (Matchmaking* matchmaking = subscribedTo.Get())
        matchmaking->DisconnectedFromServer.Remove(this, &ClientCallbacks::OnDisconnectedFromServer);
}

void ClientCallbacks::Dress(NetEntity& entity, PlayerBehavior& avatar) {
    if (!match)
        match = Scenes::Find<Match>();
    if (!match)
        throw std::logic_error("a guest's avatar arrived without a match launcher to dress it");
    auto* loadout = dynamic_cast<PlayerLoadoutToken*>(entity.AttachToken());
    GameLogic::InitializePlayerBehavior(match->SkinModelsOf(loadout), avatar);
}

void ClientCallbacks::ControlOfEntityGained(NetEntity& entity) {
    Log::Message("<color=blue>Recived control of entity</color>");
    StartMatchMusic();
    PlayerBehavior* avatar = GameLogic::FindPlayer(&entity);
    if (!avatar)
        return;
    localPlayer = *avatar;

    SceneReferences* refs = GameLogic::sceneRefs.Get();
    if (refs) {
        container = refs->templateContainer;
        sharkPointer = refs->offScreenPointer;
        if (FollowCam* camera = refs->FollowCam())
            camera->TargettoFollow(entity.Object());
        joystick = refs->joyStick;
        if (joystick)
            joystick->JoyStickMoved.Add(avatar, &PlayerBehavior::OnJoystickMoved);
    }
    // The host's level-ups change the own Mordax's speed; the guest follows them to predict alike.
    if (GameLogic::gameData)
        GameLogic::gameData->SharkLevelAction.Add(avatar, &PlayerBehavior::FollowMordaxLevel);
    match = Scenes::Find<Match>();
    Dress(entity, *avatar);
    // The host counts this guest as loaded; control of its avatar comes once.
    Matchmaking_ClientIsLoaded::Create(SessionOf(*this)).Send();
}

void ClientCallbacks::EntityReceived(NetEntity& entity) {
    Log::Message("<color=blue>Recived Entity</color>");
    // The pointer shows the opening shark until the first Mordax, as the host's does.
    if (dynamic_cast<const SharkState*>(&entity.State())) {
        SceneReferences* refs = GameLogic::sceneRefs.Get();
        if (!sharkPointer && refs)
            sharkPointer = refs->offScreenPointer;
        if (sharkPointer)
            sharkPointer->SetTarget(entity.Object());
    }
    PlayerBehavior* avatar = GameLogic::FindPlayer(&entity);
    // The game state, the opening shark and the bonus boat wear nothing, and the own avatar dressed with its control.
    if (!avatar || avatar == localPlayer.Get())
        return;
    behavior = *avatar;
    Dress(entity, *avatar);
}

void ClientCallbacks::OnDisconnectedFromServer() {
    // A host that leaves once the match is over has nothing more to send.
    if (isEnding) {
        Finish();
        return;
    }
    Matchmaking* matchmaking = Service::GetMatchmaking();
    // A loss before the match began is the session manager's own business.
    if (!matchmaking || !matchmaking->isPlaying) {
        Log::Message("<color=green> Was not playing when server quit</color>");
        return;
    }
    Log::Message("<color=red> Was Playing when server quit</color>");
    if (SceneReferences* refs = GameLogic::sceneRefs.Get())
        if (SceneObject* dialog = refs->MatchLostConnectionToServerDialog())
            dialog->SetActive(true);
    matchmaking->RestartGame();
}

void ClientCallbacks::OnEvent(CreatePickUpEvent& event) {
    // Before control of the own avatar there are no templates to copy.
    if (container)
        GameLogic::CreatePickUp(event, *container);
}

void ClientCallbacks::OnEvent(SpawnPickupOnCollision& event) {
    GameLogic::SpawnPickup(event);
}

void ClientCallbacks::OnEvent(ServerPickedUpEvent& event) {
    GameLogic::RemovePickUp(event.InstanceId);
}

void ClientCallbacks::OnEvent(ServerGrowSharkEvent& event) {
    GameLogic::GrowShark(event, *this);
}

void ClientCallbacks::OnEvent(ServerDisablePlayer& event) {
    if (!config)
        throw std::logic_error("a guest's knock-out arrived before the match's tuning");
    const NetEntity* knockedOut = event.EntityToDisable.Get();
    const Connection* raisedBy = event.RaisedBy();
    const MatchConfig& tuning = config->gameData.Match;
    Log::Message(fmt::format("Config: {}", static_cast<const void*>(config.get())));
    Log::Message(fmt::format("Game data: {} s a match", tuning.matchTime));
    Log::Message(fmt::format("Match: respawn after {} s", tuning.respawnTimer));
    Log::Message("Event: " + event.ToString());
    Log::Message("Entity to disable: " + (knockedOut ? knockedOut->ToString() : std::string("none")));
    Log::Message("Raised by: " + (raisedBy ? raisedBy->Path() : std::string("this device")));
    // The host alone marks the avatar disabled; the speed is set alike here so that the guest predicts as the host
    // moves it.
    if (PlayerBehavior* avatar = GameLogic::DisablePlayer(event, false, tuning, *this))
        avatar->UseKnockedOutSpeed(tuning);
}

void ClientCallbacks::OnEvent(ServerSharkSelection& event) {
    PlayerBehavior* avatar = GameLogic::SwitchToMordax(event, *this);
    if (avatar) {
        Start(GameLogic::TurnOnTrail(*avatar, event.Size));
        // The host's speed, so that the guest's own Mordax predicts where the host moves it.
        if (config)
            avatar->UseMordaxSpeed(config->gameData.Match);
    }
    NetEntity* mordax = event.EntityToTransform.Get();
    if (!mordax)
        return;
    if (sharkPointer)
        sharkPointer->SetTarget(mordax->Object());
    if (mordax->HasControl())
        if (SceneReferences* refs = GameLogic::sceneRefs.Get(); refs && refs->FollowCam())
            refs->FollowCam()->AddToOffset(0, 0, mordaxZoom);
}

void ClientCallbacks::OnEvent(GameEndEvent&) {
    if (isEnding)
        return;
    isEnding = true;
    // The host sends the own avatar's result and experience before its end, on the same ordered stream, so they are
    // normally in by now; should they still be on their way, the networking stays up a little for them.
    if (HasOwnResult())
        Finish();
    else
        Start(FinishWhenResultIsIn());
}

bool ClientCallbacks::HasOwnResult() const {
    const PlayerBehavior* own = localPlayer.Get();
    return !own || (own->hasResult && own->tookExperience);
}

Routine ClientCallbacks::FinishWhenResultIsIn() {
    const double giveUpAt = Time::RealNow() + resultWaitSeconds;
    while (!hasFinished && !HasOwnResult() && Time::RealNow() < giveUpAt && SessionOf(*this).IsRunning())
        co_await NextFrame();
    Finish();
}

void ClientCallbacks::Finish() {
    if (hasFinished)
        return;
    hasFinished = true;
    if (Matchmaking* matchmaking = Service::GetMatchmaking())
        matchmaking->KillMatchmaking();
    else
        SessionOf(*this).Shutdown();
    GameFinished.Invoke();
}

void ClientCallbacks::OnEvent(Matchmaking_ServerBeganMatch&) {
    StartMatchMusic();
}
