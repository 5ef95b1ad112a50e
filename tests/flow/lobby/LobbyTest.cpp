#include "flow/lobby/Lobby.h"
#include "content/screens/LoadingScreen.h"
#include "content/screens/LobbyScreen.h"
#include "core/settings/Prefs.h"
#include "meta/progress/PlayerLoadout.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/loading/LoadingScreenView.h"
#include "ui/lobby/GameModeSelection.h"
#include "ui/lobby/HostRoomView.h"
#include "ui/lobby/JoinRoomView.h"
#include "ui/lobby/LobbyView.h"

#include <ranges>

namespace {

// Stands in for the session manager and the match launcher: it notes each call and raises their events on demand.
struct FakeSessions {
    std::vector<std::string> calls;
    // Known by object and method, as the session manager's own subscribers are.
    std::map<SessionSignal, std::vector<Action>> subscribers;
    Event<const std::string&> status;
    Event<> gameInitialized;
    Event<StageType> stageChanged;
    Event<const std::shared_ptr<Material>&> sharkSkinSelected;
    Action playStage, closeStages;
    std::vector<Handle<HostRoomView>> watchedRooms;

    LobbyLinks Links() {
        return {
            .replaceMatchmaking = [this] { calls.push_back("replace"); },
            .killMatchmaking = [this] { calls.push_back("kill"); },
            .singlePlayer = [this](GameMode mode) { calls.push_back("singlePlayer " + EnumName(mode)); },
            .hostPrivateGame = [this](GameMode mode) { return calls.push_back("host " + EnumName(mode)), "1234"; },
            .joinPrivateGame =
                [this](GameMode mode, const std::string& code) {
                    calls.push_back("join " + EnumName(mode) + " " + code);
                },
            .markStarted = [this] { calls.push_back("markStarted"); },
            .waitUntilAllGuestsAreReady = [this] { calls.push_back("waitForGuests"); },
            .restartGame = [this] { calls.push_back("restart"); },
            .subscribe = [this](SessionSignal signal,
                                Action action) { subscribers[signal].push_back(std::move(action)); },
            .unsubscribe =
                [this](SessionSignal signal, const Action& action) {
                    auto& listed = subscribers[signal];
                    if (const auto found = std::ranges::find(listed | std::views::reverse, action);
                        found != listed.rend())
                        listed.erase(std::next(found).base());
                },
            .subscribeStatus = [this](Handler<const std::string&> handler) { status.Add(std::move(handler)); },
            .unsubscribeStatus = [this](const Handler<const std::string&>& handler) { status.Remove(handler); },
            .subscribeGuests = [this](HostRoomView& room) { watchedRooms.emplace_back(room); },
            .unsubscribeGuests = [this](HostRoomView& room) { std::erase(watchedRooms, Handle<HostRoomView>(room)); },
            .launchGame = Action([this] { calls.push_back("launch"); }),
            .subscribeGameInitialized = [this](Action action) { gameInitialized.Add(std::move(action)); },
            .showStageSelect =
                [this](Action onPlay, Action onClose) {
                    calls.push_back("showStages");
                    playStage = std::move(onPlay);
                    closeStages = std::move(onClose);
                },
            .hideStageSelect = [this] { calls.push_back("hideStages"); },
            .subscribeStageChanged = [this](Handler<StageType> handler) { stageChanged.Add(std::move(handler)); },
            .initOnboarding = [this] { calls.push_back("onboarding"); },
            .subscribeSharkSkinSelected =
                [this](Handler<const std::shared_ptr<Material>&> handler) {
                    sharkSkinSelected.Add(std::move(handler));
                },
            .showMessage = [this](const std::string& message) { calls.push_back("message " + message); },
        };
    }

    void Raise(SessionSignal signal) {
        const std::vector<Action> snapshot = subscribers[signal];
        for (const Action& action : snapshot)
            action();
    }
    size_t Listeners(SessionSignal signal) { return subscribers[signal].size(); }
};

// The lobby's scene as the Menu has it, over the fake neighbours.
class LobbyTest : public EngineTest {
protected:
    void Build() {
        SceneObject& root = Spawn("menu", [this](SceneObject& menu) {
            auto& choice = menu.AddChild("GameModeSelection").AddWith<GameModeSelection>([](GameModeSelection& made) {
                made.lobbySharkSkins[SharkSkinType::Mordax] = Template("shark", [](SceneObject&) {});
                made.lobbyBoatSkins[BoatSkinType::RedFishingBoat] = Template("boat", [](SceneObject&) {});
            });
            SceneObject& lobbyObject = menu.AddChild("Lobby");
            auto& shownLobby = lobbyObject.Add<Lobby>();
            auto& view = lobbyObject.Add<LobbyView>();
            SceneObject& geometry = menu.AddChild("initialGeometry");
            for (const char* stand : {"singleShark", "singleBoat", "dualShark", "dualBoat"})
                geometry.AddChild(stand);
            choice.singleShark = geometry.FindChild("singleShark");
            choice.singleBoat = geometry.FindChild("singleBoat");
            choice.dualShark = geometry.FindChild("dualShark");
            choice.dualBoat = geometry.FindChild("dualBoat");
            AddLobbyScreen(menu.AddChild("LobbyCanvas"), view, choice);
            view.loadingScreen = AddLoadingScreen(menu.AddChild("loadingScreen"));
            shownLobby.links = fake.Links();
            shownLobby.gameModeSelection = choice;
            shownLobby.ui = view;
            shownLobby.initialGeometry = geometry;
            shownLobby.loadoutConfig = loadout;
        });
        lobby = root.FindInChildren<Lobby>();
        ui = root.FindInChildren<LobbyView>();
        choice = root.FindInChildren<GameModeSelection>();
        Step();
    }

    void PickMode(GameMode mode) {
        choice->SetGameMode(mode);
        fake.calls.clear();
    }

    FakeSessions fake;
    std::shared_ptr<PlayerLoadout> loadout = std::make_shared<PlayerLoadout>();
    Handle<Lobby> lobby;
    Handle<LobbyView> ui;
    Handle<GameModeSelection> choice;
};

TEST_F(LobbyTest, ANewPlayerAlwaysArrivesInRampage) {
    const std::tuple<bool, int, GameMode, const char*> cases[] = {
        {false, 0, GameMode::Rampage, "Rampage"},
        {true, 0, GameMode::Classic, "King of the Sea"},
        {true, 3, GameMode::PrivateClassic, "Private Room"},
    };
    for (const auto& [onboarded, stored, expected, title] : cases) {
        Restart();
        fake = {};
        if (onboarded)
            Prefs::SetInt("LobbyOnboardingComplete", 1);
        Prefs::SetInt("SelectedGameMode", stored);
        Build();
        EXPECT_EQ(choice->Mode(), expected);
        EXPECT_EQ(ui->modeTxt->text, title);
    }
}

// Destroying the session manager leaves its session running unseen; the lobby stops it first.
TEST_F(LobbyTest, EachModeChangeStopsTheSessionAndRebindsTheButtonsOnce) {
    Build();
    EXPECT_THAT(fake.calls, testing::ElementsAre("kill", "replace", "onboarding"));
    EXPECT_FALSE(ui->playButton->interactable) << "without the run's scene Rampage has nothing to play";
    PickMode(GameMode::BoatOnly);
    PickMode(GameMode::SharkOnly);
    PickMode(GameMode::Classic);
    EXPECT_TRUE(ui->playButton->interactable);
    ui->playButton->clicked.Invoke();
    EXPECT_THAT(fake.calls, testing::ElementsAre("singlePlayer Classic")) << "one listener, for the last mode";
}

// A store from an older game may name a shark that no longer exists; the run then gets the default one.
TEST_F(LobbyTest, RampagePicksAStageAndLoadsTheRunWithTheStoredShark) {
    const std::pair<const char*, SharkSkinType> cases[] = {{"Tiger", SharkSkinType::Tiger},
                                                           {"Megalodon", SharkSkinType::Mordax}};
    for (const auto& [stored, expected] : cases) {
        Restart();
        fake = {};
        loadout = std::make_shared<PlayerLoadout>();
        loadout->sharkSkin = SharkSkinType::Bull;
        Scenes::Register(std::string(Lobby::mordaxModeScene), [](Scene&) {});
        Prefs::SetString("SelectedSharkSkin", stored);
        Build();
        EXPECT_EQ(fake.calls.front(), "kill");
        EXPECT_THAT(fake.calls, testing::Contains("onboarding"));
        ASSERT_TRUE(ui->playButton->interactable);
        fake.calls.clear();

        ui->playButton->clicked.Invoke();
        EXPECT_THAT(fake.calls, testing::ElementsAre("showStages"));
        EXPECT_FALSE(ui->playButton->Object().IsActive());
        fake.closeStages();
        EXPECT_TRUE(ui->playButton->Object().IsActive());
        EXPECT_TRUE(ui->inputField->Object().IsActive());

        ui->playButton->clicked.Invoke();
        fake.stageChanged.Invoke(StageType::Japan);
        auto swap = std::make_shared<Material>();
        swap->palette[1] = Color::Hex(0xAA2222);
        fake.sharkSkinSelected.Invoke(swap);
        fake.playStage();
        Step();
        EXPECT_EQ(Scenes::ActiveName(), Lobby::mordaxModeScene);
        EXPECT_EQ(loadout->sharkSkin, expected) << stored;
        EXPECT_EQ(loadout->map, StageType::Japan);
        ASSERT_EQ(loadout->colorSwap.size(), static_cast<size_t>(paletteSize));
        EXPECT_EQ(loadout->colorSwap[1], swap->palette[1]);
    }
}

TEST_F(LobbyTest, QuickPlayLaunchesWhenTheSessionIsReadyAndHidesTheLobbyWhenTheLevelIsIn) {
    Build();
    PickMode(GameMode::SharkOnly);
    ui->playButton->clicked.Invoke();
    EXPECT_THAT(fake.calls, testing::ElementsAre("singlePlayer SharkOnly"));
    EXPECT_TRUE(ui->loadingScreen->Object().IsActive());
    EXPECT_TRUE(ui->LobbyCanvas->IsActive()) << "until the level is in";

    fake.Raise(SessionSignal::ReadyToLaunchGame);
    EXPECT_THAT(fake.calls, testing::ElementsAre("singlePlayer SharkOnly", "launch"));
    fake.gameInitialized.Invoke();
    Step();
    EXPECT_FALSE(ui->loadingScreen->Object().IsActive());
    EXPECT_FALSE(ui->LobbyCanvas->IsActive());
    EXPECT_FALSE(lobby->initialGeometry) << "the scenery goes";
    EXPECT_TRUE(choice->SkinsInLobby().empty());
}

TEST_F(LobbyTest, AHostedRoomStartsOnceAGuestIsInAndItsCloseStopsTheSession) {
    Build();
    PickMode(GameMode::PrivateClassic);
    ASSERT_TRUE(ui->hostButton->interactable);
    ui->hostButton->clicked.Invoke();
    HostRoomView& room = *ui->hostRoomWindow;
    EXPECT_THAT(fake.calls, testing::ElementsAre("host PrivateClassic"));
    EXPECT_TRUE(room.Object().IsActive());
    EXPECT_EQ(fake.watchedRooms.size(), 1u);

    fake.status.Invoke("Ready when you are!");
    fake.Raise(SessionSignal::ReadyToLaunchGame);
    EXPECT_EQ(room.statusLabel->text, "Ready when you are!");
    EXPECT_TRUE(room.hostButton->interactable);

    room.closeButton->clicked.Invoke();
    EXPECT_THAT(fake.calls, testing::ElementsAre("host PrivateClassic", "kill"));
    EXPECT_TRUE(fake.watchedRooms.empty());
    for (SessionSignal signal :
         {SessionSignal::ReadyToLaunchGame, SessionSignal::UnreadyToLaunchGame, SessionSignal::AllGuestsLoaded})
        EXPECT_EQ(fake.Listeners(signal), 0u) << static_cast<int>(signal);
    Step(60);
    EXPECT_FALSE(room.Object().IsActive());
}

// A code is worth giving out only while the relay holds the room open.
TEST_F(LobbyTest, TheRoomsCodeShowsOnceTheRelayHasOpenedTheRoomAndGoesWithIt) {
    namespace Texts = ScriptLocalization::LocalMultiplayer;
    Build();
    PickMode(GameMode::PrivateClassic);
    ui->hostButton->clicked.Invoke();
    HostRoomView& room = *ui->hostRoomWindow;
    fake.status.Invoke(Texts::Txt_AttemptingToConnectToServer());
    EXPECT_EQ(room.codeLabel->text, "");
    EXPECT_EQ(room.statusLabel->text, Texts::Txt_AttemptingToConnectToServer());

    fake.status.Invoke(Texts::Txt_ServerCreated());
    fake.status.Invoke(Texts::Txt_WaitingForPlayers());
    EXPECT_EQ(room.codeLabel->text, "1234");

    // The next room shows nothing of the last one's code until it is open too.
    room.closeButton->clicked.Invoke();
    Step(60);
    ui->hostButton->clicked.Invoke();
    EXPECT_EQ(room.codeLabel->text, "");
    fake.status.Invoke(Texts::Txt_ServerCreated());
    EXPECT_EQ(room.codeLabel->text, "1234");

    fake.status.Invoke(Texts::Txt_LostConnectionToServer());
    EXPECT_EQ(room.codeLabel->text, "");
    EXPECT_EQ(room.statusLabel->text, Texts::Txt_LostConnectionToServer());
}

TEST_F(LobbyTest, TheHostsStartLaunchesAndWaitsForTheGuestsWhenTheLevelIsIn) {
    Build();
    PickMode(GameMode::PrivateClassic);
    ui->hostButton->clicked.Invoke();
    HostRoomView& room = *ui->hostRoomWindow;
    fake.Raise(SessionSignal::ReadyToLaunchGame);
    room.hostButton->clicked.Invoke();
    EXPECT_THAT(fake.calls, testing::ElementsAre("host PrivateClassic", "markStarted", "launch"));
    EXPECT_FALSE(ui->LobbyCanvas->IsActive());
    EXPECT_TRUE(ui->loadingScreen->Object().IsActive());

    fake.gameInitialized.Invoke();
    EXPECT_EQ(fake.calls.back(), "waitForGuests");
    EXPECT_TRUE(fake.watchedRooms.empty());
    fake.Raise(SessionSignal::AllGuestsLoaded);
    EXPECT_FALSE(ui->loadingScreen->Object().IsActive());
}

TEST_F(LobbyTest, AGuestJoinsByCodeFollowsTheHostAndHearsEachReportOnce) {
    Build();
    PickMode(GameMode::PrivateClassic);
    ui->joinButton->clicked.Invoke();
    JoinRoomView& room = *ui->joinRoomWindow;
    room.inputField->SetText("12");
    room.joinButton->clicked.Invoke(); // A short code, refused by the session manager.
    room.inputField->SetText("4821");
    room.joinButton->clicked.Invoke();
    EXPECT_THAT(fake.calls, testing::ElementsAre("join PrivateClassic 12", "join PrivateClassic 4821"));
    EXPECT_EQ(fake.Listeners(SessionSignal::ServerLaunchedGame), 1u);

    fake.Raise(SessionSignal::ServerLaunchedGame);
    EXPECT_EQ(fake.calls.back(), "launch");
    EXPECT_FALSE(ui->LobbyCanvas->IsActive());
    EXPECT_TRUE(ui->loadingScreen->Object().IsActive());
    fake.Raise(SessionSignal::MatchStarting);
    EXPECT_FALSE(ui->loadingScreen->Object().IsActive());
    EXPECT_EQ(fake.Listeners(SessionSignal::DisconnectedFromServer), 0u) << "the match has begun";
}

TEST_F(LobbyTest, AHostWhoLeavesBeforeTheMatchSendsTheGuestBackWithAFreshSessionManager) {
    Build();
    PickMode(GameMode::PrivateClassic);
    ui->joinButton->clicked.Invoke();
    ui->joinRoomWindow->inputField->SetText("4821");
    ui->joinRoomWindow->joinButton->clicked.Invoke();
    fake.calls.clear();
    fake.Raise(SessionSignal::DisconnectedFromServer);
    EXPECT_THAT(fake.calls, testing::ElementsAre("message Server Disconnected. Tap to continue.", "kill", "replace"));
    Step(60);
    EXPECT_FALSE(ui->joinRoomWindow->Object().IsActive());
}

// Between the launch and the start the lobby is gone and the loading screen is up: only a fresh Menu helps.
TEST_F(LobbyTest, AHostLostWhileTheGuestLoadsRestartsTheMenu) {
    Build();
    PickMode(GameMode::PrivateClassic);
    ui->joinButton->clicked.Invoke();
    ui->joinRoomWindow->inputField->SetText("4821");
    ui->joinRoomWindow->joinButton->clicked.Invoke();
    fake.Raise(SessionSignal::ServerLaunchedGame);
    fake.calls.clear();
    fake.Raise(SessionSignal::DisconnectedFromServer);
    EXPECT_THAT(fake.calls,
                testing::ElementsAre("message " + ScriptLocalization::LocalMultiplayer::Txt_LostConnectionToServer(),
                                     "restart"));
}

TEST_F(LobbyTest, TheNicknameIsStoredAtTheEndOfEachEditAndShownAtTheNextLobby) {
    Build();
    ui->inputField->editEnded.Invoke("Skipper");
    RunFor(Lobby::loginWaitSeconds + 0.5); // The second set-up after the login wait must not save twice or lose it.
    ui->inputField->editEnded.Invoke("Captain");
    EXPECT_EQ(Prefs::GetString("Nickname"), "Captain");
    Restart();
    fake = {};
    Prefs::SetString("Nickname", "Captain");
    Build();
    EXPECT_EQ(ui->inputField->Text(), "Captain");
}

TEST_F(LobbyTest, BackRaisesTheLobbysEventOncePerPress) {
    Build();
    int presses = 0;
    Lobby::EscapeButtonPressed->Add([&presses] { ++presses; });
    Engine::Get<Input>().QueueKeyPress(Key::Escape);
    Step(3);
    EXPECT_EQ(presses, 1);
}

} // namespace
