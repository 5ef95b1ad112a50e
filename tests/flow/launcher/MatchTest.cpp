#include "flow/launcher/Match.h"

#include "core/settings/Prefs.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/GameLogic.h"
#include "match/guest/ClientCallbacks.h"
#include "match/host/HostScene.h"
#include "meta/account/Account.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "platform/audio/AudioMixer.h"
#include "platform/data/DataFile.h"
#include "platform/data/JsonMapping.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalAds.h"
#include "platform/transport/MemoryLink.h"
#include "platform/widgets/Button.h"
#include "support/EngineTest.h"
#include "ui/audio/AudioManager.h"

namespace {

// The HUD as far as the launcher drives it.
class RecordingUI final : public MatchUI {
public:
    bool isHudShown = false, isOfferShown = false, isOfferDisabled = false;
    Action use, ignore, onContinue;

    void ShowMatchHUD() override { isHudShown = true; }
    void ShowPromoStartButtons(Action onUse, Action onIgnore) override {
        isOfferShown = true;
        use = std::move(onUse);
        ignore = std::move(onIgnore);
    }
    void DisablePromoStartButtons() override { isOfferDisabled = true; }
    void HidePromoStartButtons() override { isOfferShown = false; }
    void ShowContinueButton(Action continued) override { onContinue = std::move(continued); }
};

// The match state's listener as far as the launcher drives it: it counts starts and boosts, and has its level in as
// soon as the host's rotation reaches it.
class RecordingGameData final : public GameDataEventListener {
public:
    int starts = 0, boosts = 0;
    void Attached() override {
        State().AddCallback("LevelRotation", {this, [this](const PropertyChange&) { GameInitialized.Invoke(); }});
    }
    void StartMatch() override { ++starts; }
    void Boost(GameMode) override { ++boosts; }
};

class BeganMatches final : public GlobalEventListener {
public:
    int count = 0;
    void OnEvent(Matchmaking_ServerBeganMatch&) override { ++count; }
};

class MatchTest : public EngineTest {
protected:
    void SetUp() override {
        Calendar::Set({2030, 3, 1, 12, 0, 0});
        ads = &Engine::Install<AdService, LocalAds>(fill);
        Account::isLoggedIn = true; // The login itself is the account's own business.
        Scenes::Register("Menu", [](Scene&) {});

        SceneObject& services = SceneObject::Create("Services");
        services.MakePersistent();
        Service::SetAds(services.AddChild("Ads").Add<Ads>());
        Service::SetAudioManager(services.AddChild("AudioManager").Add<AudioManager>());
        session = matchSession ? matchSession : &Session::Main();
        Service::SetMatchmaking(services.AddChild("Matchmaking").AddWith<Matchmaking>([&](Matchmaking& made) {
            made.session = matchSession;
        }));
        began = &services.AddChild("Listener").AddWith<BeganMatches>([&](BeganMatches& made) {
            made.session = matchSession;
        });

        HostScene::AddNetTemplates<RecordingGameData>();
        auto config = HostScene::Tuning();
        config->gameData.Match.easySharkGames = 5;
        match = &Spawn("Match", [&](SceneObject& root) {
                     ui = &root.AddChild("HUD").Add<RecordingUI>();
                     SceneReferences& refs = HostScene::AddSceneObjects(root.AddChild("MatchObjects"));
                     root.AddWith<Match>([&](Match& made) {
                         made.ui = *ui;
                         made.gameConfig = config;
                         made.sceneReferences = refs;
                         HostScene::GiveSkins(made);
                     });
                 }).Get<Match>();
        levelsIn = 0;
        match->GameInitialized.Add([this] { ++levelsIn; });
        Step(3); // The ads start after the login.
    }
    void TearDown() override { engine.reset(); }

    // Quick play as the lobby starts it.
    void LaunchQuickPlay(GameMode mode = GameMode::Classic) {
        Matchmaking& matchmaking = *Service::GetMatchmaking();
        matchmaking.ReadyToLaunchGame.Add(match, &Match::LaunchGame);
        matchmaking.SinglePlayer(mode, true);
        ASSERT_TRUE(RunUntil([&] { return levelsIn > 0; }));
    }

    RecordingGameData& Data() { return static_cast<RecordingGameData&>(*GameLogic::gameData); }
    static float Music() { return Engine::Get<AudioMixer>().Level("musicVol"); }

    LocalAds::Fill fill = LocalAds::Fill::All;
    Session* matchSession = nullptr; // The game's own unless a test sets one.
    LocalAds* ads = nullptr;
    Session* session = nullptr;
    BeganMatches* began = nullptr;
    RecordingUI* ui = nullptr;
    Match* match = nullptr;
    int levelsIn = 0;
};

TEST_F(MatchTest, QuickPlayLaunchesAsHostAndOffersTheStartBoost) {
    LaunchQuickPlay();
    EXPECT_TRUE(ui->isHudShown);
    EXPECT_EQ(levelsIn, 1);
    EXPECT_TRUE(ui->isOfferShown);
    EXPECT_EQ(Data().starts, 0);           // The offer waits for the player.
    EXPECT_EQ(Prefs::GetInt("First5"), 0); // The host never counts an easy match.
}

TEST_F(MatchTest, WithNoVideoToOfferTheMatchStartsAtOnce) {
    fill = LocalAds::Fill::None;
    Restart();
    SetUp();
    LaunchQuickPlay();
    EXPECT_FALSE(ui->isOfferShown);
    EXPECT_EQ(Data().starts, 1);
    Step(2);
    EXPECT_EQ(began->count, 1);
}

// However the boost video ends, the match starts, the offer goes away and the sound comes back; only a closed
// video gives the boost.
TEST_F(MatchTest, TheStartBoostAlwaysEndsInAStartedMatchWithItsSound) {
    struct Case {
        LocalAds::NextShowing showing;
        int boosts;
    };
    for (const Case& outcome : {Case{LocalAds::NextShowing::Shows, 1}, Case{LocalAds::NextShowing::Fails, 0},
                                Case{LocalAds::NextShowing::Unavailable, 0}}) {
        Restart();
        SetUp();
        LaunchQuickPlay();
        ASSERT_TRUE(ui->isOfferShown);
        ads->next = outcome.showing;
        ui->use();
        EXPECT_TRUE(ui->isOfferDisabled);
        if (outcome.showing == LocalAds::NextShowing::Shows) {
            ASSERT_TRUE(RunUntil([&] { return ads->OnScreen().has_value(); }));
            EXPECT_EQ(Music(), AudioMixer::silence);
            ads->Close();
        }
        ASSERT_TRUE(RunUntil([&] { return Data().starts > 0; }));
        Step(3);
        EXPECT_EQ(Data().starts, 1);
        EXPECT_EQ(Data().boosts, outcome.boosts);
        EXPECT_EQ(began->count, 1);
        EXPECT_FALSE(ui->isOfferShown);
        EXPECT_EQ(Music(), 0);
    }
}

TEST_F(MatchTest, DecliningTheBoostStartsTheMatchWithoutIt) {
    LaunchQuickPlay();
    ui->ignore();
    Step(2);
    EXPECT_EQ(Data().starts, 1);
    EXPECT_EQ(Data().boosts, 0);
    EXPECT_EQ(began->count, 1);
}

// The boats' music begins with the match, with the approach music silent until Mordax comes near; in SharkOnly the
// player is Mordax from the start, and hears only that.
TEST_F(MatchTest, BeginningTheMatchStartsTheMusicOfTheMode) {
    for (const GameMode mode : {GameMode::Classic, GameMode::SharkOnly}) {
        Restart();
        SetUp();
        LaunchQuickPlay(mode);
        ui->ignore();
        Step(2);
        const SceneReferences& refs = *match->SceneRefs();
        const bool sharkOnly = mode == GameMode::SharkOnly;
        EXPECT_EQ(refs.MusicMordax()->IsPlaying(), sharkOnly);
        EXPECT_EQ(refs.MusicHumans()->IsPlaying(), !sharkOnly);
        EXPECT_EQ(refs.MusicMordaxProx()->IsPlaying(), !sharkOnly);
        if (!sharkOnly)
            EXPECT_EQ(refs.MusicMordaxProx()->volume, 0);
    }
}

// However the interstitial ends, Continue stops the session and goes back to the menu with the sound on.
TEST_F(MatchTest, ContinueReachesTheMenuWhateverTheInterstitialDoes) {
    for (const LocalAds::NextShowing showing :
         {LocalAds::NextShowing::Shows, LocalAds::NextShowing::Fails, LocalAds::NextShowing::Unavailable}) {
        Restart();
        SetUp();
        LaunchQuickPlay();
        ui->ignore();
        match->serverCallbacks->GameFinished.Invoke();
        ASSERT_TRUE(ui->onContinue);
        ASSERT_TRUE(RunUntil([&] { return ads->IsInterstitialReady(); }));
        GameLogic::showInterstitialAd = true;
        ads->next = showing;
        Handle<Match> launcher = *match;

        ui->onContinue();
        if (showing == LocalAds::NextShowing::Shows) {
            ASSERT_TRUE(RunUntil([&] { return ads->OnScreen().has_value(); }));
            EXPECT_EQ(Music(), AudioMixer::silence);
            ads->Close();
        }
        ASSERT_TRUE(RunUntil([&] { return !launcher; }));
        EXPECT_EQ(Scenes::ActiveName(), "Menu");
        EXPECT_FALSE(session->IsRunning());
        EXPECT_EQ(Music(), 0);
        EXPECT_EQ(GameLogic::gameData.Get(), nullptr);
    }
}

TEST_F(MatchTest, WithTheAdsRemovedContinueShowsNoInterstitial) {
    Progress::AddInventoryItem(std::string(Progress::NoAdsItemId));
    LaunchQuickPlay();
    GameLogic::showInterstitialAd = true;
    match->ContinueButtonClicked();
    Step();
    EXPECT_FALSE(ads->OnScreen().has_value());
    ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == "Menu"; }));
}

TEST_F(MatchTest, WakingMeasuresTheFirstLoadAndKeepsTheEasyMatchCounter) {
    Restart();
    Calendar::Set({2030, 3, 1, 12, 0, 0});
    Prefs::SetDate("LoadingTimeStamp", DateTime(2030, 3, 1, 11, 59, 57));
    Prefs::SetInt("First5", 4);
    SetUp();
    EXPECT_EQ(Prefs::GetString("InitialLoadTime"), "3");
    EXPECT_EQ(match->firstFive, 4);
    EXPECT_EQ(Prefs::GetInt("First5"), 4);
}

// A private room's guest launches on its host's word: its own callbacks take the match, it counts an easy Classic
// match, begins nothing itself, and shows Continue when its match ends.
TEST_F(MatchTest, AGuestLaunchesThroughItsOwnCallbacks) {
    Restart();
    MemoryNetwork network;
    network.clock = [] { return Time::RealNow(); };
    Session host, guest;
    for (Session* peer : {&host, &guest})
        peer->makeTransport = [&] { return network.MakeLink(); };
    SceneObject& hostServices = SceneObject::Create("HostServices");
    hostServices.MakePersistent();
    Matchmaking& hosting = hostServices.AddWith<Matchmaking>([&](Matchmaking& made) { made.session = &host; });
    matchSession = &guest;
    SetUp();
    ClientCallbacks& client =
        SceneObject::Create("ClientCallbacks").AddWith<ClientCallbacks>([&](ClientCallbacks& made) {
            made.session = &guest;
        });

    const std::string code = hosting.HostPrivateGame(GameMode::PrivateClassic);
    Step(3);
    Service::GetMatchmaking()->JoinPrivateGame(GameMode::PrivateClassic, code);
    ASSERT_TRUE(RunUntil([&] { return guest.IsConnected(); }, 30));

    match->LaunchGame();
    EXPECT_EQ(client.config, match->gameConfig);
    EXPECT_EQ(Prefs::GetInt("First5"), 1);
    EXPECT_TRUE(ui->isHudShown);
    EXPECT_FALSE(ui->isOfferShown);
    client.GameFinished.Invoke();
    EXPECT_TRUE(ui->onContinue);
    Step(3);
    EXPECT_EQ(began->count, 0);
}

// The host of a private room starts its match once every guest has loaded, not at launch.
TEST_F(MatchTest, APrivateHostStartsWhenEveryGuestHasLoaded) {
    Matchmaking& matchmaking = *Service::GetMatchmaking();
    matchmaking.HostPrivateGame(GameMode::PrivateClassic);
    Step(3);
    match->LaunchGame();
    EXPECT_FALSE(ui->isOfferShown);
    EXPECT_EQ(Data().starts, 0);
    matchmaking.WaitUntilAllGuestsAreReady(); // Nobody came, so nobody is waited for.
    Step();
    EXPECT_EQ(Data().starts, 1);
}

// Leaving takes the name tags and the reward preview along, and the next menu starts with empty registries.
TEST_F(MatchTest, ContinueLeavesNothingOfTheMatchBehind) {
    SceneObject& holder = SceneObject::Create("rewardHolder");
    holder.MakePersistent();
    holder.AddChild("preview");
    ui->rewardHolder = holder;
    SceneObject& tag = SceneObject::Create("nameTag");
    tag.MakePersistent();
    const Handle<SceneObject> tagHandle = tag;
    GameLogic::infoDisplays->push_back(tag);
    LaunchQuickPlay();

    match->ContinueButtonClicked();
    ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() == "Menu"; }));
    Step();
    EXPECT_EQ(holder.ChildCount(), 0);
    EXPECT_FALSE(tagHandle);
    EXPECT_TRUE(GameLogic::infoDisplays->empty());
    EXPECT_EQ(GameLogic::sceneRefs.Get(), nullptr);
}

TEST_F(MatchTest, TitleDataReplacesTheTuningOnlyWhenItCanBeRead) {
    GameData tuning = LoadDataFile<GameConfig>("game_config.json").gameData;
    tuning.Match.matchTime = 90;
    match->OnTitleDataRecieved({{"GameData", ToJson(tuning).Dump()}});
    EXPECT_EQ(match->gameConfig->gameData.Match.matchTime, 90);
    match->OnTitleDataRecieved({{"GameData", R"({"Match": {"matchTime": "long"}})"}});
    EXPECT_EQ(match->gameConfig->gameData.Match.matchTime, 90);
}

} // namespace
