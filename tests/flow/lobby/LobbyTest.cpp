/*
 * Builds a menu scene in code and plays the lobby through its buttons and the session manager's
 * events, up to the point where a match, a run or a fresh menu takes over. Build reads the
 * preferences and the loadout as they stand, so a test that cares about stored values writes them
 * first. Clicks go to the views, and the lobby answers by driving the Matchmaking held by Service,
 * whose session talks over an in-memory network. Fresh clears the way for another Build within the
 * same test.
 */
#include "flow/lobby/Lobby.h"
#include "content/screens/Dialogs.h"
#include "content/screens/LoadingScreen.h"
#include "content/screens/LobbyMenu.h"
#include "content/screens/LobbyOnboarding.h"
#include "content/screens/LobbyScreen.h"
#include "content/screens/StageSelect.h"
#include "core/settings/Prefs.h"
#include "flow/lobby/LobbyEvents.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/host/HostScene.h"
#include "meta/account/Account.h"
#include "meta/progress/PlayerLoadout.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/scene/Scenes.h"
#include "platform/transport/MemoryLink.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/common/DialogPanel.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/loading/LoadingScreenView.h"
#include "ui/lobby/GameModeSelection.h"
#include "ui/lobby/HostRoomView.h"
#include "ui/lobby/JoinRoomView.h"
#include "ui/lobby/LobbyView.h"
#include "ui/lobby/StageSelectView.h"
#include "ui/lobby/StageToastsView.h"
#include "ui/lobby/onboarding/LobbyOnboardingView.h"
#include "ui/lobby/onboarding/OnboardingManager.h"

namespace {

namespace Texts = ScriptLocalization::LocalMultiplayer;

// The match state's listener as far as the lobby needs it: its level is in as soon as the host's rotation reaches it.
class LevelInAtOnce final : public GameDataEventListener {
public:
    void Attached() override {
        State().AddCallback("LevelRotation", {this, [this](const PropertyChange&) { GameInitialized.Invoke(); }});
    }
};

// The lobby's scene as the Menu has it, with the real session manager and match launcher over an in-memory network.
class LobbyTest : public EngineTest {
protected:
    LobbyTest() {
        // The network reads the time through this function, so its links run on the same clock as
        // the engine's Time.
        network.clock = [] { return Time::RealNow(); };
        Prefs::SetInt("LobbyOnboardingComplete", 1); // The walkthrough stays out of the way unless a test wants it.
    }
    // Left to themselves, this class's members would go before the base's engine, and the scene
    // would be torn down after the network and the loadout it uses. Resetting both here ends the
    // session and then the scene while those two still stand.
    ~LobbyTest() override {
        session.reset();
        engine.reset();
    }

    // A fresh engine and session, for a test that goes through its cases one by one.
    void Fresh() {
        // Keeps the destructor's order, session before engine. The walkthrough flag is written
        // again after the restart, and a new loadout keeps one case's choices out of the next.
        session.reset();
        Restart();
        Prefs::SetInt("LobbyOnboardingComplete", 1);
        loadout = std::make_shared<PlayerLoadout>();
    }

    // Prepares the session, the login, the net templates and the run's scene before spawning the
    // menu, because the lobby may use them as soon as it wakes. The closing step lets one frame
    // pass before a test looks at the result.
    void Build() {
        session = std::make_unique<Session>();
        session->makeTransport = [this] { return network.MakeLink(); };
        Account::isLoggedIn = true; // The login itself is the account's own business.
        // The lobby's session managers end up under this object. Being persistent, it outlives a
        // change of scene.
        SceneObject::Create("Services").MakePersistent();
        HostScene::AddNetTemplates<LevelInAtOnce>();
        // The run's scene is registered empty, so a test can tell that it loaded by the active
        // scene's name alone.
        Scenes::Register(std::string(Lobby::mordaxModeScene), [](Scene&) {});

        SceneObject& root = Spawn("menu", [this](SceneObject& menu) {
            auto& launcher = menu.AddChild("Match").AddWith<Match>([&menu](Match& made) {
                made.gameConfig = HostScene::Tuning();
                made.sceneReferences = HostScene::AddSceneObjects(menu.AddChild("MatchObjects"));
                HostScene::GiveSkins(made);
            });
            auto& choice = menu.AddChild("GameModeSelection").AddWith<GameModeSelection>([](GameModeSelection& made) {
                // Empty templates for one shark and one boat are enough, since the tests look only
                // at whether skins are in the lobby, not at their models.
                made.lobbySharkSkins[SharkSkinType::Mordax] = Template("shark", [](SceneObject&) {});
                made.lobbyBoatSkins[BoatSkinType::RedFishingBoat] = Template("boat", [](SceneObject&) {});
            });
            SceneObject& lobbyObject = menu.AddChild("Lobby");
            auto& shownLobby = lobbyObject.Add<Lobby>();
            auto& view = lobbyObject.Add<LobbyView>();
            SceneObject& geometry = menu.AddChild("initialGeometry");
            // The stands are children of the scenery and go with it once a launch removes
            // initialGeometry.
            for (const char* stand : {"singleShark", "singleBoat", "dualShark", "dualBoat"})
                geometry.AddChild(stand);
            choice.singleShark = geometry.FindChild("singleShark");
            choice.singleBoat = geometry.FindChild("singleBoat");
            choice.dualShark = geometry.FindChild("dualShark");
            choice.dualBoat = geometry.FindChild("dualBoat");
            SceneObject& canvas = menu.AddChild("LobbyCanvas");
            AddLobbyScreen(canvas, view, choice);
            view.onboarding = AddLobbyWalkthrough(canvas, view, AddLobbyMenu(canvas));
            // Loaded once for both windows, so the stage picker and the toasts go by the same
            // unlock rules.
            const StageUnlocksConfig stages = StageUnlocksConfig::Load();
            view.stageSelect = AddStageSelectWindow(canvas, stages);
            view.stageToasts = AddStageToasts(canvas, stages);
            view.loadingScreen = AddLoadingScreen(menu.AddChild("loadingScreen"));
            shownLobby.match = launcher;
            shownLobby.dialogPanel = AddDialogPanel(menu.AddChild("dialogPanel"));
            Session* net = session.get();
            // Each session manager made from this template works on the fixture's one session.
            // Replacing the manager therefore leaves the session the same, which is how a test can
            // watch it stop.
            shownLobby.matchmakingserv = Template("Matchmaking", [net](SceneObject& holder) {
                holder.AddWith<Matchmaking>([net](Matchmaking& made) { made.session = net; });
            });
            shownLobby.gameModeSelection = choice;
            shownLobby.ui = view;
            shownLobby.initialGeometry = geometry;
            // The loadout is shared with the test, which can still read what the lobby chose after
            // the lobby's scene has gone.
            shownLobby.loadoutConfig = loadout;
        });
        lobby = root.FindInChildren<Lobby>();
        ui = root.FindInChildren<LobbyView>();
        choice = root.FindInChildren<GameModeSelection>();
        match = root.FindInChildren<Match>();
        Step();
    }

    // Asks the service on each call, since the lobby replaces its session manager and a kept
    // reference would go stale.
    static Matchmaking& Sessions() { return *Service::GetMatchmaking(); }
    std::string Message() const { return lobby->dialogPanel->messagePanelText->text; }

    void JoinWithCode(const std::string& code) {
        ui->joinRoomWindow->inputField->SetText(code);
        ui->joinRoomWindow->joinButton->clicked.Invoke();
    }

    // Declared ahead of the session so that it is destroyed after it, as the session's links come
    // from here.
    MemoryNetwork network;
    std::unique_ptr<Session> session;
    std::shared_ptr<PlayerLoadout> loadout = std::make_shared<PlayerLoadout>();
    Handle<Lobby> lobby;
    Handle<LobbyView> ui;
    Handle<GameModeSelection> choice;
    Handle<Match> match;
};

TEST_F(LobbyTest, ANewPlayerAlwaysArrivesInRampageWithTheWalkthrough) {
    // The first two cases store the same mode, 0, and differ only in the walkthrough: the new
    // player gets Rampage, the other one Classic. The missing flag thus outranks the stored mode.
    const std::tuple<bool, int, GameMode, const char*> cases[] = {
        {false, 0, GameMode::Rampage, "Rampage"},
        {true, 0, GameMode::Classic, "King of the Sea"},
        {true, 3, GameMode::PrivateClassic, "Private Room"},
    };
    for (const auto& [onboarded, stored, expected, title] : cases) {
        Fresh();
        // Fresh has just marked the walkthrough as done, so a new player is made by deleting the
        // key before Build.
        if (!onboarded)
            Prefs::DeleteKey("LobbyOnboardingComplete");
        Prefs::SetInt("SelectedGameMode", stored);
        Build();
        EXPECT_EQ(choice->Mode(), expected);
        EXPECT_EQ(ui->modeTxt->text, title);
        EXPECT_EQ(ui->onboarding->obView->Object().IsActive(), !onboarded) << title;
    }
}

// Destroying the session manager leaves its session running unseen; the lobby stops it first.
TEST_F(LobbyTest, EachModeChangeStopsTheSessionAndPutsAFreshSessionManagerUnderServices) {
    Build();
    // Playing in SharkOnly starts a session at once, which gives the mode changes below something
    // to stop.
    choice->SetGameMode(GameMode::SharkOnly);
    ui->playButton->clicked.Invoke();
    ASSERT_TRUE(session->IsRunning());

    // Handles turn false once their object is destroyed, which is how the replaced managers are
    // recognised below.
    std::vector<Handle<Matchmaking>> seen{Sessions()};
    for (const GameMode mode : {GameMode::BoatOnly, GameMode::SharkOnly, GameMode::Classic}) {
        choice->SetGameMode(mode);
        // The shutdown may take longer than the click, so a session that still runs is accepted as
        // long as it is already shutting down.
        EXPECT_FALSE(session->IsRunning() && !session->IsShuttingDown()) << EnumName(mode);
        Step();
        seen.emplace_back(Sessions());
    }
    // Four handles were taken, one at the start and one for each of three changes. The first three
    // must be dead, and the last must be the only manager under Services.
    for (size_t index = 0; index + 1 < seen.size(); ++index)
        EXPECT_FALSE(seen[index]) << "copy " << index << " is gone";
    // Inactive objects are searched too, so an old manager that was merely switched off would be
    // found.
    const auto underServices = Scenes::FindByName("Services")->FindAllInChildren<Matchmaking>(Inactive::Include);
    EXPECT_THAT(underServices, testing::ElementsAre(seen.back().Get()));

    // Gives the shutdown begun by the last mode change time to finish before Play starts a new
    // session.
    RunFor(1);
    ui->playButton->clicked.Invoke();
    EXPECT_EQ(Sessions().SelectedGameMode(), GameMode::Classic) << "one listener, for the last mode";
}

// A store from an older game may name a shark that no longer exists; the run then gets the default one.
TEST_F(LobbyTest, RampagePicksAStageAndLoadsTheRunWithTheStoredShark) {
    const std::pair<const char*, SharkSkinType> cases[] = {{"Tiger", SharkSkinType::Tiger},
                                                           {"Megalodon", SharkSkinType::Mordax}};
    for (const auto& [stored, expected] : cases) {
        Fresh();
        // Neither case expects Bull, so the skin check passes only if the lobby really wrote its
        // choice into the loadout.
        loadout->sharkSkin = SharkSkinType::Bull;
        Prefs::SetString("SelectedSharkSkin", stored);
        Build();
        StageSelectView& stages = *ui->stageSelect;

        ui->playButton->clicked.Invoke();
        EXPECT_FALSE(ui->playButton->Object().IsActive());
        // Backs out once before choosing: the open picker hides the lobby's controls, and leaving
        // it has to bring them back.
        stages.exitButton->clicked.Invoke();
        EXPECT_TRUE(ui->playButton->Object().IsActive());
        EXPECT_TRUE(ui->inputField->Object().IsActive());

        ui->playButton->clicked.Invoke();
        stages.rightButton->clicked.Invoke();
        // The colours reach the lobby over the event bus and not through a button. They are
        // published before Play, so that they are known by the time the run loads.
        auto swap = std::make_shared<Material>();
        swap->palette[1] = Color::Hex(0xAA2222);
        LobbyEvents::Publish(SkinSelectEvents::SelectedSharkSkin{.mat = swap});
        stages.playButton->clicked.Invoke();
        // The picker goes with the lobby's scene in the step that loads the run.
        const StageType chosen = stages.selectedStage;
        Step();
        EXPECT_EQ(Scenes::ActiveName(), Lobby::mordaxModeScene);
        EXPECT_EQ(loadout->sharkSkin, expected) << stored;
        EXPECT_NE(chosen, StageType::Corvale_Alt);
        EXPECT_EQ(loadout->map, chosen);
        // Stops the test on a wrong size, because the next line would otherwise index past the end
        // of a shorter list.
        ASSERT_EQ(loadout->colorSwap.size(), static_cast<size_t>(paletteSize));
        EXPECT_EQ(loadout->colorSwap[1], swap->palette[1]);
    }
}

TEST_F(LobbyTest, QuickPlayLaunchesWhenTheSessionIsReadyAndHidesTheLobbyWhenTheLevelIsIn) {
    Build();
    choice->SetGameMode(GameMode::SharkOnly);
    ui->playButton->clicked.Invoke();
    EXPECT_EQ(Sessions().SelectedGameMode(), GameMode::SharkOnly);
    EXPECT_TRUE(ui->loadingScreen->Object().IsActive());
    EXPECT_TRUE(ui->LobbyCanvas->IsActive()) << "until the level is in";

    // The canvas stays until the level reports in, which LevelInAtOnce does when LevelRotation
    // changes, so the test waits for that and not for a fixed time.
    ASSERT_TRUE(RunUntil([&] { return !ui->LobbyCanvas->IsActive(); }));
    EXPECT_TRUE(session->IsSinglePlayer());
    // The rest is checked a step later, when destroyed objects no longer answer through their
    // handles.
    Step();
    EXPECT_FALSE(ui->loadingScreen->Object().IsActive());
    EXPECT_FALSE(lobby->initialGeometry) << "the scenery goes";
    EXPECT_TRUE(choice->SkinsInLobby().empty());
}

TEST_F(LobbyTest, AHostedRoomShowsItsCodeWhileOpenAndItsCloseStopsTheSession) {
    Build();
    choice->SetGameMode(GameMode::PrivateClassic);
    ui->hostButton->clicked.Invoke();
    HostRoomView& room = *ui->hostRoomWindow;
    EXPECT_TRUE(room.Object().IsActive());
    EXPECT_EQ(room.codeLabel->text, "") << "a code is worth giving out only once the relay holds the room open";
    ASSERT_TRUE(RunUntil([&] { return !room.codeLabel->text.empty(); }));
    const std::string code = room.codeLabel->text;
    EXPECT_EQ(code, Sessions().serverCode);

    // The session manager's events are raised by hand from here on, so the window's answers can be
    // checked without a real guest or a real loss of the link.
    Sessions().ReadyToLaunchGame.Invoke();
    EXPECT_TRUE(room.hostButton->interactable);
    // The code of a lost room would lead nobody in, so it has to vanish when the status appears.
    Sessions().StatusUpdated.Invoke(Texts::Txt_LostConnectionToServer());
    EXPECT_EQ(room.codeLabel->text, "");
    EXPECT_EQ(room.statusLabel->text, Texts::Txt_LostConnectionToServer());

    room.closeButton->clicked.Invoke();
    EXPECT_FALSE(session->IsRunning() && !session->IsShuttingDown());
    // A listener left behind would let the closed window answer for a later room, so each of the
    // three events must end up with none.
    EXPECT_TRUE(Sessions().ReadyToLaunchGame.IsEmpty());
    EXPECT_TRUE(Sessions().AllGuestsLoaded.IsEmpty());
    EXPECT_TRUE(Sessions().StatusUpdated.IsEmpty());
    // Sixty steps give the window time to close, so the check does not depend on it vanishing at
    // the click.
    Step(60);
    EXPECT_FALSE(room.Object().IsActive());

    // The next room shows nothing of the last one's code until it is open too.
    ui->hostButton->clicked.Invoke();
    EXPECT_EQ(room.codeLabel->text, "");
    // A second code also shows that a stopped session can open a room again.
    ASSERT_TRUE(RunUntil([&] { return !room.codeLabel->text.empty(); }));
}

TEST_F(LobbyTest, TheHostsStartLaunchesAndWaitsForTheGuestsWhenTheLevelIsIn) {
    Build();
    choice->SetGameMode(GameMode::PrivateClassic);
    ui->hostButton->clicked.Invoke();
    HostRoomView& room = *ui->hostRoomWindow;
    ASSERT_TRUE(RunUntil([&] { return !room.codeLabel->text.empty(); }));
    // Raising the click directly does not go through the button's interactable flag, so the host
    // can start here although nobody has joined.
    room.hostButton->clicked.Invoke();
    EXPECT_TRUE(Sessions().didStart) << "the room now refuses newcomers";
    // Unlike in quick play, the lobby is hidden at the click and not when the level is in.
    EXPECT_FALSE(ui->LobbyCanvas->IsActive());
    EXPECT_TRUE(ui->loadingScreen->Object().IsActive());
    Step();
    EXPECT_FALSE(lobby->initialGeometry) << "the scenery goes";

    // With no guest in, every guest has loaded as soon as the level is in.
    ASSERT_TRUE(RunUntil([&] { return !ui->loadingScreen->Object().IsActive(); }));
    EXPECT_TRUE(Sessions().StatusUpdated.IsEmpty()) << "the host window stops following the room";
}

TEST_F(LobbyTest, AGuestJoinsByCodeFollowsTheHostAndHearsEachReportOnce) {
    Build();
    choice->SetGameMode(GameMode::PrivateClassic);
    ui->joinButton->clicked.Invoke();
    JoinWithCode("12"); // Too short: the session manager refuses it.
    // The refused code must leave the window usable, so that this second try goes through.
    JoinWithCode("4821");
    EXPECT_EQ(Sessions().serverCode, "4821");

    // What the host's launch makes this session manager raise. A guest without the match's client has nothing to
    // play, and says so.
    Sessions().ServerLaunchedGame.Invoke();
    EXPECT_TRUE(Logged("COULDN'T FIND CLIENTCALLBACKS"));
    EXPECT_FALSE(ui->LobbyCanvas->IsActive());
    EXPECT_TRUE(ui->loadingScreen->Object().IsActive());
    // The start of the match ends the lobby's part. Were it still listening, a host lost during
    // play would be handled by the lobby as well.
    Sessions().MatchStarting.Invoke();
    EXPECT_FALSE(ui->loadingScreen->Object().IsActive());
    EXPECT_TRUE(Sessions().DisconnectedFromServer.IsEmpty()) << "the match has begun";
    EXPECT_TRUE(Sessions().StatusUpdated.IsEmpty());
}

TEST_F(LobbyTest, AHostWhoLeavesBeforeTheMatchSendsTheGuestBackWithAFreshSessionManager) {
    Build();
    choice->SetGameMode(GameMode::PrivateClassic);
    ui->joinButton->clicked.Invoke();
    JoinWithCode("4821");
    // Keeps hold of the manager that joined, since Sessions() hands out its successor afterwards.
    const Handle<Matchmaking> joined = Sessions();
    // Nothing has been launched yet, so there is still a lobby to return to. The same event during
    // loading restarts the menu instead.
    joined->DisconnectedFromServer.Invoke();
    EXPECT_EQ(Message(), "Server Disconnected. Tap to continue.");
    Step();
    EXPECT_FALSE(joined);
    EXPECT_TRUE(Service::GetMatchmaking());
    Step(60);
    EXPECT_FALSE(ui->joinRoomWindow->Object().IsActive());
}

// Between the launch and the start the lobby is gone and the loading screen is up: only a fresh Menu helps.
TEST_F(LobbyTest, AHostLostWhileTheGuestLoadsRestartsTheMenu) {
    // Registered empty before Build, so the restart has a scene to load and its name can be
    // checked.
    Scenes::Register("Menu", [](Scene&) {});
    Build();
    choice->SetGameMode(GameMode::PrivateClassic);
    ui->joinButton->clicked.Invoke();
    JoinWithCode("4821");
    Sessions().ServerLaunchedGame.Invoke();
    EXPECT_TRUE(Logged("COULDN'T FIND CLIENTCALLBACKS"));
    Sessions().DisconnectedFromServer.Invoke();
    EXPECT_EQ(Message(), Texts::Txt_LostConnectionToServer());
    // Four seconds leave time for the message to be shown before the restart has to be done.
    RunFor(4);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST_F(LobbyTest, TheNicknameIsStoredAtTheEndOfEachEditAndShownAtTheNextLobby) {
    Build();
    // Raises the event without typing into the field, so the name to store is the one the event
    // carries.
    ui->inputField->editEnded.Invoke("Skipper");
    RunFor(Lobby::loginWaitSeconds + 0.5); // The second set-up after the login wait must not save twice or lose it.
    ui->inputField->editEnded.Invoke("Captain");
    EXPECT_EQ(Prefs::GetString("Nickname"), "Captain");
    Fresh();
    // Written again after Fresh, as a later start of the game would find it.
    Prefs::SetString("Nickname", "Captain");
    Build();
    EXPECT_EQ(ui->inputField->Text(), "Captain");
}

TEST_F(LobbyTest, BackRaisesTheLobbysEventOncePerPress) {
    Build();
    int presses = 0;
    Lobby::EscapeButtonPressed->Add([&presses] { ++presses; });
    Engine::Get<Input>().QueueKeyPress(Key::Escape);
    // The queued key is taken up while stepping. Running three steps and not one would expose a
    // press that is answered again in a later frame.
    Step(3);
    EXPECT_EQ(presses, 1);
}

} // namespace
