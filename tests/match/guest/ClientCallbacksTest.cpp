#include "match/guest/ClientCallbacks.h"

#include "flow/launcher/Match.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/GameServices.h"
#include "flow/services/Service.h"
#include "match/AvatarRoom.h"
#include "match/SceneReferences.h"
#include "meta/account/Account.h"
#include "platform/data/DataFile.h"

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

    Session host, guest;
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
