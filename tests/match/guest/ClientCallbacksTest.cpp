#include "match/guest/ClientCallbacks.h"

#include "flow/launcher/Match.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/GameServices.h"
#include "flow/services/Service.h"
#include "match/AvatarRoom.h"
#include "match/SceneReferences.h"
#include "meta/account/Account.h"
#include "meta/progress/Progress.h"
#include "platform/data/DataFile.h"
#include "ui/match/hud/UIGuidingArrow.h"

#include <fmt/format.h>

namespace {

// The launcher's view of the HUD: whether Continue was offered.
class ContinueUI final : public MatchUI {
public:
    int continues = 0;

    void ShowMatchHUD() override {}
    void ShowPromoStartButtons(Action, Action) override {}
    void DisablePromoStartButtons() override {}
    void HidePromoStartButtons() override {}
    void ShowContinueButton(Action) override { ++continues; }
};

class LoadedReports final : public GlobalEventListener {
public:
    int count = 0;
    void OnEvent(Matchmaking_ClientIsLoaded&) override { ++count; }
};

class ExperienceLog final : public EntityEventListener<> {
public:
    std::vector<int32_t> experience;
    void OnEvent(GiveExperienceEvent& event) override { experience.push_back(event.Experience); }
};

// A private room of two devices in one process, each with the session manager that the game's services make: the
// guest's is the current one. The match data lists one bare level, and every skin model is a bare object named by its
// path.
class GuestMatch : public AvatarRoom {
protected:
    GuestMatch() {
        Account::isLoggedIn = true;
        NetTemplates::Add(NetTemplateIds::GameData, Template("GameData", [](SceneObject& data) {
                              data.Add<NetEntity>().stateType = &TypeFactory<GameState>::Instance();
                              data.AddWith<GameDataEventListener>([](GameDataEventListener& listener) {
                                  listener.matchPlacements.placementPoints = {80, 70, 60, 50, 40, 30, 20, 10};
                                  listener.geometryList = {"levels/Cove"};
                                  listener.levelTemplates = [](std::string_view) {
                                      return Template("Cove", [](SceneObject&) {});
                                  };
                              });
                          }));
        for (Session* peer : {&host, &guest})
            peer->makeTransport = [this] { return network.MakeLink(); };
        hosting = &ManagerOf(host);
        joining = &ManagerOf(guest);
        Service::SetMatchmaking(*joining);

        skins = LoadDataFile<SkinsConfig>("skins.json");
        SceneObject& menu = SceneObject::Create("Menu");
        ui = &menu.AddChild("HUD").Add<ContinueUI>();
        auto& refs = menu.AddChild("SceneReferences").Add<SceneReferences>();
        auto config = std::make_shared<GameConfig>();
        config->gameData.Match.matchTime = 1;
        config->gameData.Match.shark = {
            .baseHealth = 100, .healthIncreasePerLevel = 50, .baseSpeed = 48, .speedIncreasePerLevel = 3};
        config->gameData.Match.boat.baseSpeed = 45;
        config->gameData.Match.boat.speedIncreasePerLevel = 2;
        match = &menu.AddChild("Match").AddWith<Match>([&](Match& made) {
            made.ui = *ui;
            made.gameConfig = config;
            made.sceneReferences = refs;
            made.skinsConfig = std::make_shared<SkinsConfig>(skins);
            made.skinTemplates = [](std::string_view path) { return Template(std::string(path), [](SceneObject&) {}); };
        });
    }

    static Matchmaking& ManagerOf(Session& session) {
        SceneObject& object = MatchmakingService().InstantiateWith(
            [&](SceneObject& made) { made.Get<Matchmaking>().session = &session; });
        return object.Get<Matchmaking>();
    }

    NetEntity& Seat(int seat, const PlayerLoadoutToken* loadout) {
        NetEntity& entity = host.Instantiate(NetTemplateIds::Player, loadout);
        const std::string name = fmt::format("Player_{}", seat + 1);
        entity.StateAs<PlayerState>().PlayerInfo.PlayerName = name;
        data->StateAs<GameState>().PlayerScores[seat].PlayerName = name;
        Avatar(entity).isBot = loadout == nullptr || loadout->pName.empty();
        return entity;
    }

    // How many objects under the avatar's copy on the guest are the boat model of that path.
    size_t BoatsOn(const NetEntity& original, const std::string& model) {
        const NetEntity* copy = CopyOn(guest, original);
        if (!copy)
            return 0;
        size_t boats = 0;
        for (const SceneObject* child : copy->Object().Children())
            boats += child->name == model;
        return boats;
    }

    // The guest in the room with its own avatar, dressed and in control, and its progress kept.
    NetEntity& JoinWithAvatar() {
        const std::string code = hosting->HostPrivateGame(GameMode::PrivateClassic);
        Step(3);
        joining->JoinPrivateGame(GameMode::PrivateClassic, code);
        EXPECT_TRUE(RunUntil([&] { return guest.IsConnected(); }, 30));
        match->LaunchGame();
        client = Scenes::Find<ClientCallbacks>();
        data = &host.Instantiate(NetTemplateIds::GameData);
        PlayerLoadoutToken own;
        own.pName = "Guest";
        NetEntity& avatar = Seat(0, &own);
        avatar.AssignControl(*host.Clients().front());
        EXPECT_TRUE(RunUntil([&] { return client && client->localPlayer; }));
        SceneObject& services = SceneObject::Create("Services");
        Service::SetProgress(services.Add<Progress>());
        Service::GetProgress()->InitializeGameData();
        return avatar;
    }

    static int Experience() { return Service::GetProgress()->Experience.Value(); }

    static void Award(NetEntity& avatar, int32_t experience) {
        GiveExperienceEvent& award = GiveExperienceEvent::Create(Handle<NetEntity>(avatar));
        award.Experience = experience;
        award.Send();
    }

    Session host, guest;
    ClientCallbacks* client = nullptr;
    Matchmaking* hosting = nullptr;
    Matchmaking* joining = nullptr;
    SkinsConfig skins;
    ContinueUI* ui = nullptr;
    Match* match = nullptr;
    NetEntity* data = nullptr;
};

} // namespace

// The guest's session brings its callbacks; they dress every avatar once, the own one when its control arrives, report
// the guest loaded once, and at the end stop the guest and offer Continue once its own experience is in.
TEST_F(GuestMatch, AGuestDressesEveryAvatarReportsLoadedOnceAndContinuesAfterItsExperience) {
    auto& reports =
        SceneObject::Create("HostListener").AddWith<LoadedReports>([&](LoadedReports& made) { made.session = &host; });
    const std::string code = hosting->HostPrivateGame(GameMode::PrivateClassic);
    Step(3);
    joining->JoinPrivateGame(GameMode::PrivateClassic, code);
    ASSERT_TRUE(RunUntil([&] { return guest.IsConnected(); }, 30));
    const std::vector<ClientCallbacks*> callbacks = Scenes::FindAll<ClientCallbacks>();
    ASSERT_EQ(callbacks.size(), 1u); // The host has none.
    ClientCallbacks& client = *callbacks.front();
    EXPECT_EQ(client.session, &guest);
    match->LaunchGame(); // The guest launches on its host's word, before any of the match arrives.
    EXPECT_EQ(client.config, match->gameConfig);

    data = &host.Instantiate(NetTemplateIds::GameData);
    PlayerLoadoutToken own;
    own.sharkSkin = "Hammerhead";
    own.boatSkin = "PirateBoat";
    own.pName = "Guest";
    PlayerLoadoutToken bot;
    bot.boatSkin = "MotorBoat";
    NetEntity& guestAvatar = Seat(0, &own);
    guestAvatar.AssignControl(*host.Clients().front());
    NetEntity& dressedBot = Seat(1, &bot);
    NetEntity& plainBot = Seat(2, nullptr);
    data->StateAs<GameState>().LevelRotation = 360;
    ASSERT_TRUE(RunUntil([&] { return client.localPlayer && CopyOn(guest, plainBot); }));
    Step(3);

    EXPECT_EQ(client.localPlayer.Get(), &Avatar(*CopyOn(guest, guestAvatar)));
    EXPECT_EQ(BoatsOn(guestAvatar, skins.Boat(BoatSkinType::PirateBoat).model), 1u);
    EXPECT_EQ(BoatsOn(dressedBot, skins.Boat(BoatSkinType::MotorBoat).model), 1u);
    EXPECT_EQ(BoatsOn(plainBot, skins.Boat(BoatSkinType::RedFishingBoat).model), 1u);
    EXPECT_EQ(reports.count, 1);
    EXPECT_TRUE(hosting->AllGuestsAreLoaded());
    EXPECT_EQ(Scenes::FindAll<GameDataEventListener>().size(), 2u);
    size_t levels = 0;
    for (SceneObject* root : Scenes::Roots())
        levels += root->name == "Cove";
    EXPECT_EQ(levels, 2u); // One on each device.

    ExperienceLog& experience = CopyOn(guest, guestAvatar)->Object().Add<ExperienceLog>();
    GameDataEventListener& onHost = data->Object().Get<GameDataEventListener>();
    // What the host's driver does when its match data has finished.
    onHost.GameFinished.Add([&] { GameEndEvent::Create(host).Send(); });
    onHost.StartMatch();
    ASSERT_TRUE(RunUntil([&] { return ui->continues > 0; }, 15));
    Step(3);
    EXPECT_EQ(experience.experience, std::vector<int32_t>{80});
    EXPECT_FALSE(guest.IsRunning());
    EXPECT_TRUE(host.IsRunning());
    EXPECT_EQ(ui->continues, 1);
}

// A host lost during play shows the dialog and takes the guest back to the menu.
TEST_F(GuestMatch, AHostLostDuringPlayLeavesForTheMenu) {
    Scenes::Register("Menu", [](Scene&) {});
    SceneObject& dialog = SceneObject::Create("lostConnection");
    dialog.SetActive(false);
    GameLogic::sceneRefs->matchLostConnectionToServerDialog = dialog;
    const std::string code = hosting->HostPrivateGame(GameMode::PrivateClassic);
    Step(3);
    joining->JoinPrivateGame(GameMode::PrivateClassic, code);
    ASSERT_TRUE(RunUntil([&] { return guest.IsConnected(); }, 30));
    Matchmaking_ServerBeganMatch::Create(host).Send();
    ASSERT_TRUE(RunUntil([&] { return joining->isPlaying; }));

    host.Shutdown();
    ASSERT_TRUE(RunUntil([&] { return dialog.IsActiveSelf(); }, 15));
    EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == "Menu"; }, 5));
}

// The guest takes one award a match, and never more than first place pays.
TEST_F(GuestMatch, AGuestTakesOneAwardOfAtMostFirstPlace) {
    NetEntity& avatar = JoinWithAvatar();
    const int before = Experience();
    Award(avatar, 1'000'000);
    Award(avatar, 70);
    Step(10);
    EXPECT_EQ(Experience() - before, 80);
}

// An end that overtakes the guest's result and experience waits for them before the networking stops.
TEST_F(GuestMatch, AGuestStopsOnlyOnceItsResultAndExperienceAreIn) {
    NetEntity& avatar = JoinWithAvatar();
    const int before = Experience();
    GameEndEvent::Create(host).Send();
    Step(10);
    EXPECT_TRUE(guest.IsRunning());
    EXPECT_EQ(ui->continues, 0);

    GameEndEvent& result = GameEndEvent::Create(Handle<NetEntity>(avatar));
    result.WinnerName = "Player_2";
    result.Send();
    Award(avatar, 60);
    ASSERT_TRUE(RunUntil([&] { return ui->continues > 0; }, 5));
    EXPECT_EQ(Experience() - before, 60);
    EXPECT_FALSE(guest.IsRunning());
    Step(3);
    EXPECT_EQ(ui->continues, 1);
}

// A host that never sends them does not keep the guest waiting for ever.
TEST_F(GuestMatch, AGuestStopsAnywayWhenItsResultNeverComes) {
    JoinWithAvatar();
    GameEndEvent::Create(host).Send();
    ASSERT_TRUE(RunUntil([&] { return ui->continues > 0; }, ClientCallbacks::resultWaitSeconds + 2));
    EXPECT_FALSE(guest.IsRunning());
}

// The opening shark comes to the guest like any entity; its pointer shows it, as the host's does.
TEST_F(GuestMatch, TheGuestsPointerFindsTheOpeningShark) {
    SceneObject& holder = SceneObject::Create("Pointer");
    holder.SetActive(false); // Its drawing is no part of this.
    auto& pointer = holder.Add<UIGuidingArrow>();
    GameLogic::sceneRefs->offScreenPointer = pointer;
    JoinWithAvatar();
    NetEntity& shark = host.Instantiate(NetTemplateIds::SharkTarget);
    ASSERT_TRUE(RunUntil([&] { return CopyOn(guest, shark) != nullptr; }));
    EXPECT_EQ(pointer.target.Get(), &CopyOn(guest, shark)->Object());
}

// The guest predicts its own avatar, so it moves it at the host's speeds: as the new Mordax, at each Mordax level, and
// as a knocked-out boat.
TEST_F(GuestMatch, TheGuestsOwnAvatarTakesTheHostsSpeeds) {
    NetEntity& avatar = JoinWithAvatar();
    PlayerBehavior& own = *client->localPlayer;
    own.gameConfig = *match->gameConfig;
    const auto speedIs = [&](float speed) {
        return RunUntil([&] { return own.movControls.currSpeed == speed && own.movControls.baseSpeed == speed; });
    };
    GameState& game = data->StateAs<GameState>();
    game.SharkData.SharkLevel = 2;
    avatar.StateAs<PlayerState>().PlayerInfo.IsShark = true;
    ServerSharkSelection& chosen = ServerSharkSelection::Create(host);
    chosen.EntityToTransform = &avatar;
    chosen.Size = 1;
    chosen.Send();
    EXPECT_TRUE(speedIs(48 + 3 * 2));
    game.SharkData.SharkLevel = 3;
    EXPECT_TRUE(speedIs(48 + 3 * 3));

    avatar.StateAs<PlayerState>().PlayerInfo.IsShark = false;
    avatar.StateAs<PlayerState>().PlayerInfo.BoatLevel = 1;
    ServerDisablePlayer& knockedOut = ServerDisablePlayer::Create(host);
    knockedOut.EntityToDisable = &avatar;
    knockedOut.Send();
    EXPECT_TRUE(speedIs((45 + 2) * 1.25f));
}
