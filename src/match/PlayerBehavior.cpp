#include "match/PlayerBehavior.h"

#include "core/settings/Prefs.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/SceneReferences.h"
#include "match/ServerCallbacks.h"
#include "match/hud/ActionButton.h"
#include "match/hud/ActionSliderPanel.h"
#include "match/hud/LeaderBoardView.h"
#include "match/hud/MatchUI.h"
#include "match/input/OnscreenJoyStick.h"
#include "match/visuals/BoatLineRenderer.h"
#include "platform/animation/Constraints.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/replication/Session.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"

namespace {

// The local player's own row of the scoreboard, below the three leaders.
constexpr size_t ownRow = 3;

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

void PlayerBehavior::OnWake() {
    (*GameLogic::currentPlayers)[Object()] = *this;
}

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
        boatLevelText->text = std::to_string(info.BoatLevel + 1);
        boatLevelText->color = info.PlayerColor;
    }
}

void PlayerBehavior::ShowBoatAction() {
    if (!playerCanvas || !playerCanvas->actionButton)
        return;
    ActionButton& button = *playerCanvas->actionButton;
    SetActive(button.boatAction.holder, true);
    SetActive(button.sharkAction.holder, false);
}

void PlayerBehavior::FillOwnRow() {
    if (!playerCanvas || !playerCanvas->leaderboardPanel)
        return;
    const auto& entries = playerCanvas->leaderboardPanel->Entries();
    if (entries.size() <= ownRow)
        return;
    const Entry& row = entries[ownRow];
    const PlayerInfo& info = State().PlayerInfo;
    if (row.playerName) {
        row.playerName->color = info.PlayerColor;
        row.playerName->text = FetchNickName();
    }
    if (row.playerScore) {
        row.playerScore->color = info.PlayerColor;
        row.playerScore->text = std::to_string(info.PlayerScore);
    }
}

void PlayerBehavior::TakeHud() {
    SceneReferences* refs = GameLogic::sceneRefs.Get();
    playerCanvas = refs ? refs->MatchCanvas() : nullptr;
    if (playerCanvas && playerCanvas->actionButton) {
        playerCanvas->actionButton->owner = *this;
        playerCanvas->actionButton->shootRadar = radar;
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
    movControls.desiredVelocity =
        Object().Forward() * (boat.baseSpeed + boat.speedIncreasePerLevel * state.PlayerInfo.BoatLevel);

    SceneReferences* refs = GameLogic::sceneRefs.Get();
    joyStick = refs ? refs->JoyStick() : nullptr;
    if ((entity.HasControl() || entity.IsOwner()) && joyStick)
        joyStickPanel = joyStick->ParentPanel();
    if (entity.Owner() && entity.Owner()->IsServer())
        server = Scenes::Find<ServerCallbacks>();

    if (entity.IsOwner()) {
        state.CanMove = false;
        state.PlayerInfo.IsDisabled = false;
        if (GameLogic::gameData) {
            GameLogic::gameData->SharkLevelAction.Add(this, &PlayerBehavior::OnSharkLevelUpdated);
            GameLogic::gameData->SharkScoreAction.Add(this, &PlayerBehavior::OnSharkScoreUpdated);
        }
        if (PlayerInfo* row = ScoreRow())
            row->PlayerNickname = state.PlayerInfo.PlayerNickname.Get();
        playerCanvas = refs ? refs->MatchCanvas() : nullptr;
        ShowBoatAction();
    }
    if (entity.HasControl())
        TakeHud();
    if (!state.PlayerInfo.IsShark && healthBar)
        healthBar->Object().SetActive(false);
    state.AddCallback("PlayerInfo.IsShark", {this, [this](const PropertyChange&) { SharkTransform(); }});
}

void PlayerBehavior::OnStart() {
    NetEntity& entity = Entity();
    const PlayerInfo& info = State().PlayerInfo;
    const bool controlled = entity.HasControl();
    if (controlled) {
        SceneObject& listener = SceneObject::Create("AudioListener");
        listener.SetPosition(Object().Position());
        listener.Add<AudioListener>();
        listener.Add<PositionConstraint>(Object());
        myListener = listener;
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
        auto& nickname = entity.Owner()->CreateEvent<SendNicknameEvent>(&entity, EventTargets::Everyone);
        nickname.PlayerNickname = FetchNickName();
        nickname.PlayerName = info.PlayerName.Get();
        nickname.Send();
        // A guest gains control only after its copy has attached, so the HUD is taken again here.
        TakeHud();
        if (actionSliderTemplate) {
            SceneObject& arc = actionSliderTemplate.Instantiate(Object().Position(), Quat::Euler(90, 0, 0));
            arc.Add<PositionConstraint>(Object());
            actionSlider = arc.Find<ActionSliderPanel>();
            if (playerCanvas && playerCanvas->actionButton)
                playerCanvas->actionButton->actionSlider = actionSlider;
        }
        if (playerCanvas && playerCanvas->actionButton && joyStick) {
            ActionButton& button = *playerCanvas->actionButton;
            joyStick->DoubleTapped.Add(&button, &ActionButton::BoatActionShoot);
            joyStick->DoubleTapped.Remove(&button, &ActionButton::SharkActionBoost);
        }
        timePerLevelBoat.clear();
        timeAtBoatLevelStart = timeAsBoatStart = DateTime::UtcNow();
    } else {
        const std::string& nickname = info.PlayerNickname;
        InitializePlayerInfoDisplay(nickname.empty() ? info.PlayerName.Get() : nickname);
    }

    timePerLevelMordax.clear();
    if (boatLine)
        boatLine->SetColor(info.PlayerColor);
    if (infoDisplay) {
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
        SetFirstShark();
}

void PlayerBehavior::OnEnd() {
    if (crown)
        Destroy(crown);
    if (arrowBase)
        Destroy(arrowBase);
}

void PlayerBehavior::OnEvent(SendNicknameEvent& event) {
    NetEntity& entity = Entity();
    const std::string nickname = event.PlayerNickname;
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

bool PlayerBehavior::IsInTopRows() const {
    if (!playerCanvas || !playerCanvas->leaderboardPanel)
        return false;
    // The rows show nicknames, which may be empty or shared, so a row is known by its seat's name.
    const std::string& name = State().PlayerInfo.PlayerName;
    const auto& entries = playerCanvas->leaderboardPanel->Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (i != ownRow && !name.empty() && entries[i].seatName == name)
            return true;
    return false;
}

void PlayerBehavior::OnFrame() {
    NetEntity& entity = Entity();
    const IGameState* game = GameLogic::MatchState();
    if (!entity.IsAttached() || !entity.HasControl() || !game)
        return;
    if (entity.IsOwner() && game->GameTime < 1)
        return;
    if (!playerCanvas || !playerCanvas->leaderboardPanel)
        return;
    const auto& entries = playerCanvas->leaderboardPanel->Entries();
    if (entries.size() <= ownRow || !entries[ownRow].playerName)
        return;
    if (SceneObject* rowObject = entries[ownRow].playerName->Object().Parent())
        rowObject->SetActive(!IsInTopRows());
}
