/*
 * Runs an avatar through its life on one device: OnWake enters it in GameLogic's shared player
 * map, Attached ties it to its replicated state, OnStart builds what surrounds it, and OnEnd
 * removes the detached crown and arrow base. Two roles decide what is done: the owner writes the
 * state and the score row, while the device in control takes the HUD, the audio listener and the
 * joystick. The nickname travels as an event, which OnStart sends and OnEvent checks, shortens and
 * stores.
 */
#include "match/PlayerBehavior.h"

#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "flow/launcher/MatchPeers.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/SceneReferences.h"
#include "match/host/ServerCallbacks.h"
#include "match/input/OnscreenJoyStick.h"
#include "match/visuals/BoatLineRenderer.h"
#include "platform/animation/Constraints.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Strings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/replication/Session.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/hud/ActionButton.h"
#include "ui/match/hud/ActionSliderPanel.h"
#include "ui/match/hud/LeaderBoardView.h"
#include "ui/match/hud/MatchHud.h"

namespace {

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

// Keyed by the scene object, so waking again with the same object replaces the entry instead of
// adding one.
void PlayerBehavior::OnWake() {
    (*GameLogic::currentPlayers)[Object()] = *this;
}

// Finds the row by PlayerName and returns a pointer into the game state's own scores, so writing
// through it changes the row. It is null without a match state or a matching row.
PlayerInfo* PlayerBehavior::ScoreRow() const {
    IGameState* game = GameLogic::MatchState();
    if (!game)
        return nullptr;
    const std::string& name = State().PlayerInfo.PlayerName;
    for (PlayerInfo& slot : game->PlayerScores)
        if (slot.PlayerName.Get() == name)
            return &slot;
    return nullptr;
}

// The nickname stored on this device wins; without one, the PlayerName stands in, so an avatar's
// own label is not blank just because no nickname was chosen.
std::string PlayerBehavior::FetchNickName() const {
    std::string stored = Prefs::GetString("Nickname");
    return stored.empty() ? State().PlayerInfo.PlayerName.Get() : stored;
}

void PlayerBehavior::InitializePlayerInfoDisplay(const std::string& name) {
    const PlayerInfo& info = State().PlayerInfo;
    if (playerNameText) {
        playerNameText->text = name;
        playerNameText->color = info.PlayerColor;
    }
    if (boatLevelText) {
        // Levels count from 0 in the state and from 1 on screen: level 0 is shown as 1.
        boatLevelText->text = std::to_string(info.BoatLevel + 1);
        boatLevelText->color = info.PlayerColor;
    }
}

void PlayerBehavior::ShowBoatAction() {
    if (!playerCanvas || !playerCanvas->action)
        return;
    ActionButton& button = *playerCanvas->action;
    SetActive(button.boatAction.holder, true);
    SetActive(button.sharkAction.holder, false);
}

void PlayerBehavior::FillOwnRow() {
    if (!playerCanvas || !playerCanvas->leaderboardPanel)
        return;
    const PlayerInfo& info = State().PlayerInfo;
    playerCanvas->leaderboardPanel->ShowOwnRow(info.PlayerName, FetchNickName(), info.PlayerScore, info.PlayerColor);
}

// Can be called repeatedly, as it sets the button's owner anew each time. Without scene references
// the canvas becomes null, and the two calls at the end then do nothing.
void PlayerBehavior::TakeHud() {
    SceneReferences* refs = GameLogic::sceneRefs.Get();
    playerCanvas = refs ? refs->MatchCanvas() : nullptr;
    if (playerCanvas && playerCanvas->action) {
        // The button may outlive the avatar, so the callbacks hold a handle and test it on each
        // use instead of capturing this.
        Handle<PlayerBehavior> self = *this;
        playerCanvas->action->owner = {
            .isControlledHere = [self] { return self && self->Entity().HasControl(); },
            .heavyShot =
                [self] {
                    if (self)
                        self->HeavyShot();
                },
            .startBoostMordax =
                [self] {
                    if (self)
                        self->StartBoostMordax();
                },
        };
        playerCanvas->action->shootRadar = radar;
    }
    ShowBoatAction();
    FillOwnRow();
}

void PlayerBehavior::Attached() {
    NetEntity& entity = Entity();
    PlayerState& state = State();
    sharkLevel = 0;
    state.PlayerTransform.Bind(Object());
    if (sharkOnly)
        Object().SetPosition({});

    state.AddCallback("PlayerInfo.PlayerScore", {this, [this](const PropertyChange&) { OnScoreUpdated(); }});
    state.AddCallback("PlayerInfo.BoatLevel", {this, [this](const PropertyChange&) { OnBoatLevelUpdated(); }});

    const BoatConfig& boat = gameConfig.gameData.Match.boat;
    // With a base speed of 10, 2 more per level and level 3, the avatar starts at 16 along its
    // forward direction.
    movControls.desiredVelocity =
        Object().Forward() * (boat.baseSpeed + boat.speedIncreasePerLevel * state.PlayerInfo.BoatLevel);

    SceneReferences* refs = GameLogic::sceneRefs.Get();
    joyStick = refs ? refs->JoyStick() : nullptr;
    if ((entity.HasControl() || entity.IsOwner()) && joyStick)
        joyStickPanel = joyStick->ParentPanel();
    if (entity.Owner() && entity.Owner()->IsServer())
        server = Scenes::Find<ServerCallbacks>();

    // The owner resets the state for a new match: the avatar may not move yet and is not disabled.
    // It also takes the canvas for avatars that it does not control, which is how a host's HUD
    // comes to serve its guests' avatars.
    if (entity.IsOwner()) {
        state.CanMove = false;
        state.PlayerInfo.IsDisabled = false;
        if (GameLogic::gameData) {
            GameLogic::gameData->SharkLevelAction.Add(this, &PlayerBehavior::OnSharkLevelUpdated);
            GameLogic::gameData->SharkScoreAction.Add(this, &PlayerBehavior::OnSharkScoreUpdated);
        }
        // The score row is a separate copy of the player's details, so the nickname has to be
        // written there too.
        if (PlayerInfo* row = ScoreRow())
            row->PlayerNickname = state.PlayerInfo.PlayerNickname.Get();
        playerCanvas = refs ? refs->MatchCanvas() : nullptr;
        ShowBoatAction();
    }
    if (entity.HasControl())
        TakeHud();
    // The health bar belongs to the shark; SwitchToMordax shows it again.
    if (!state.PlayerInfo.IsShark && healthBar)
        healthBar->Object().SetActive(false);
    state.AddCallback("PlayerInfo.IsShark", {this, [this](const PropertyChange&) { SharkTransform(); }});
}

void PlayerBehavior::OnStart() {
    NetEntity& entity = Entity();
    const PlayerInfo& info = State().PlayerInfo;
    const bool controlled = entity.HasControl();
    if (controlled) {
        // The listener is an object of its own that follows through a position constraint, not a
        // child of the avatar.
        SceneObject& listener = SceneObject::Create("AudioListener");
        listener.SetPosition(Object().Position());
        listener.Add<AudioListener>();
        listener.Add<PositionConstraint>(Object());
        myListener = listener;
        // SwitchToMordax and others compare entities with this one to tell whether an event
        // concerns the local player.
        if (GameLogic::gameData)
            GameLogic::gameData->myPlayer = entity;
    }

    const BoatConfig& boat = gameConfig.gameData.Match.boat;
    movControls.baseSpeed = boat.baseSpeed;
    movControls.currSpeed = boat.baseSpeed;
    if (entity.Owner() && entity.Owner()->IsServer())
        timeMatchStart = DateTime::UtcNow();
    currentBoat = baseBoat;
    if (ships)
        boatLine = ships->Find<BoatLineRenderer>();

    if (controlled) {
        // Sent to everyone, this device included, so the sender's own label is also filled in by
        // OnEvent.
        auto& nickname = entity.Owner()->CreateEvent<SendNicknameEvent>(&entity, EventTargets::Everyone);
        nickname.PlayerNickname = FetchNickName();
        nickname.PlayerName = info.PlayerName.Get();
        nickname.Send();
        // A guest gains control only after its copy has attached, so the HUD is taken again here.
        TakeHud();
        if (actionSliderTemplate) {
            SceneObject& arc = actionSliderTemplate.Instantiate(Object().Position(), Quat::Euler(90, 0, 0));
            arc.Add<PositionConstraint>(Object());
            // The slider is made here, after TakeHud, so the button has to be given it separately.
            actionSlider = arc.Find<ActionSliderPanel>();
            if (playerCanvas && playerCanvas->action)
                playerCanvas->action->actionSlider = actionSlider;
        }
        if (playerCanvas && playerCanvas->action && joyStick) {
            ActionButton& button = *playerCanvas->action;
            // The avatar starts as a boat, so a double tap must shoot; the boost is taken off so
            // that one tap does not trigger both.
            joyStick->DoubleTapped.Add(&button, &ActionButton::BoatActionShoot);
            joyStick->DoubleTapped.Remove(&button, &ActionButton::SharkActionBoost);
        }
        timePerLevelBoat.clear();
        timeAtBoatLevelStart = timeAsBoatStart = DateTime::UtcNow();
    } else {
        // Other players' avatars show the replicated nickname, or the PlayerName while that is
        // still empty.
        const std::string& nickname = info.PlayerNickname;
        InitializePlayerInfoDisplay(nickname.empty() ? info.PlayerName.Get() : nickname);
    }

    timePerLevelMordax.clear();
    if (boatLine)
        boatLine->SetColor(info.PlayerColor);
    if (infoDisplay) {
        // Detached from the avatar so that it no longer moves, turns or hides with it; the shared
        // infoDisplays list keeps hold of it.
        infoDisplay->SetParent(nullptr);
        infoDisplay->MoveToActiveScene();
        GameLogic::infoDisplays->push_back(infoDisplay);
    }
    if (crown)
        crown->SetParent(nullptr);
    if (controlled && arrowBase) {
        arrowBase->SetParent(nullptr);
        if (arrow)
            if (auto* renderer = arrow->FindInChildren<MeshRenderer>(Inactive::Include))
                renderer->tint = info.PlayerColor;
        arrowBase->SetActive(true);
    }
    if (sharkOnly)
        StartSharkOnly();
}

// OnStart has taken these two out from under the avatar, so they would stay in the scene if they
// were not destroyed here.
void PlayerBehavior::OnEnd() {
    if (crown)
        Destroy(crown);
    if (arrowBase)
        Destroy(arrowBase);
}

// Handles the event differently by role: the owner writes the name to the score row and the state
// and shows it, a controlling guest only shows it, and a guest that merely watches the avatar
// ignores the event.
void PlayerBehavior::OnEvent(SendNicknameEvent& event) {
    NetEntity& entity = Entity();
    // Only the device that steers an avatar names it: the host takes a name from the avatar's controller, and the
    // controlling guest shows the one that it sent itself.
    const bool fromController =
        event.IsFromSelf() ? entity.HasControl() : entity.IsOwner() && event.RaisedBy() == entity.Controller();
    if (!fromController) {
        Qeld::Log::Warning("A nickname from a device that does not steer the avatar is ignored");
        return;
    }
    // The name comes from another device; it is shown as plain text, so only its length needs bounding.
    const std::string nickname = TruncateUtf8(event.PlayerNickname.Get(), maxNicknameBytes);
    if (entity.IsOwner()) {
        if (IGameState* game = GameLogic::MatchState())
            for (PlayerInfo& slot : game->PlayerScores)
                if (slot.PlayerName.Get() == State().PlayerInfo.PlayerName.Get())
                    slot.PlayerNickname = nickname;
        State().PlayerInfo.PlayerNickname = nickname;
        InitializePlayerInfoDisplay(nickname);
    } else if (entity.HasControl()) {
        InitializePlayerInfoDisplay(nickname);
    }
}

void PlayerBehavior::OnFrame() {
    NetEntity& entity = Entity();
    const IGameState* game = GameLogic::MatchState();
    if (!entity.IsAttached() || !entity.HasControl() || !game)
        return;
    // The owner holds off until the game time has reached 1; a controlling guest does not wait for
    // that.
    if (entity.IsOwner() && game->GameTime < 1)
        return;
    // The board tells the own player apart by PlayerName, since nicknames may be empty or shared.
    if (playerCanvas && playerCanvas->leaderboardPanel)
        playerCanvas->leaderboardPanel->HideOwnRowIfListed();
}
