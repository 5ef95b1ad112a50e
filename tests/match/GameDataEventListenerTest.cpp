#include "match/GameDataEventListener.h"

#include "content/screens/MatchHud.h"
#include "flow/launcher/Match.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/AvatarRoom.h"
#include "match/SceneReferences.h"
#include "meta/account/Account.h"
#include "meta/services/Analytics.h"
#include "meta/services/RecordingBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/hud/FinishLeaderboardEntry.h"
#include "ui/match/hud/MatchHud.h"

#include <fmt/format.h>

namespace {

// What reached one avatar at the end, on the peer that it sits on.
class EndLog : public EntityEventListener<> {
public:
    std::vector<int32_t> experience;
    std::vector<std::string> winners;

    void OnEvent(GiveExperienceEvent& event) override { experience.push_back(event.Experience); }
    void OnEvent(GameEndEvent& event) override { winners.push_back(event.WinnerName); }
};

// The menu scene of a quick match on the host, with the game's HUD and a match-data template that lists one level:
// the host's avatar in seat 0 and bots in the others.
class MatchData : public AvatarRoom {
protected:
    static constexpr int32_t points[] = {80, 70, 60, 50, 40, 30, 20, 10};

    MatchData() {
        Account::isLoggedIn = true;
        NetTemplates::Add(
            NetTemplateIds::GameData, Template("GameData", [](SceneObject& data) {
                data.Add<NetEntity>().stateType = &TypeFactory<GameState>::Instance();
                data.AddWith<GameDataEventListener>([](GameDataEventListener& listener) {
                    listener.growingData.sharkGrowth = {{0, 1, 100, 0}, {50, 1.2f, 150, 0}, {90, 1.4f, 200, 0}};
                    listener.matchPlacements.placementPoints.assign(std::begin(points), std::end(points));
                    listener.geometryList = {"levels/Cove"};
                    listener.levelTemplates = [](std::string_view path) {
                        return path == "levels/Cove"
                                   ? Template("Cove", [](SceneObject& level) { level.SetPosition({0, -3, 0}); })
                                   : Template();
                    };
                });
            }));
    }

    // `selected` is what the lobby chose; the scene's own mode is another, which nothing should follow.
    void Begin(float matchTime, GameMode selected = GameMode::Classic, int seats = GameState::seats) {
        Peer& peer = AddPeer();
        SceneObject& services = SceneObject::Create("Services");
        Service::SetMatchmaking(
            services.AddWith<Matchmaking>([&](Matchmaking& made) { made.session = peer.session.get(); }));
        SceneObject& menu = SceneObject::Create("Menu");
        hud = &AddMatchHud(menu);
        hud->ShowMatchHUD();
        auto& refs = menu.AddChild("SceneReferences").AddWith<SceneReferences>([&](SceneReferences& made) {
            made.matchCanvas = *hud;
        });
        auto config = std::make_shared<GameConfig>();
        config->gameData.Match.matchTime = matchTime;
        menu.AddChild("Match").AddWith<Match>([&](Match& made) {
            made.gameConfig = config;
            made.sceneReferences = refs;
            made.ui = *hud;
            made.mode = selected == GameMode::SharkOnly ? GameMode::Classic : GameMode::SharkOnly;
        });
        Service::GetMatchmaking()->SinglePlayer(selected, false);
        Step(2);

        data = &Host().Instantiate(NetTemplateIds::GameData);
        Listener().GameInitialized.Add([this] { ++levelsBuilt; });
        for (int seat = 0; seat < seats; ++seat) {
            NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
            PlayerBehavior& avatar = Avatar(entity);
            const std::string name = fmt::format("Player_{}", seat + 1);
            avatar.State().PlayerInfo.PlayerName = name;
            avatar.isBot = seat > 0;
            if (seat == 0)
                entity.TakeControl();
            PlayerInfo& slot = State().PlayerScores[seat];
            slot.PlayerName = name;
            slot.PlayerColor = Color{0.1f * seat, 0, 0, 1};
            logs.push_back(&entity.Object().Add<EndLog>());
            avatars.push_back(&avatar);
        }
        State().ChosenLevel = 0;
        State().LevelRotation = 360; // How the host writes a drawn 0.
        Step(2);
    }

    GameDataEventListener& Listener() const { return data->Object().Get<GameDataEventListener>(); }
    GameState& State() const { return data->StateAs<GameState>(); }
    void SetScore(int seat, int score) {
        State().PlayerScores[seat].PlayerScore = score;
        avatars[seat]->State().PlayerInfo.PlayerScore = score;
    }
    bool IsShown(UiEvents banner) const { return hud->animationHolders.at(banner)->IsActiveSelf(); }

    struct Row {
        std::string name;
        std::string score;
        std::string experience;
        bool isOwn = false;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> FinalBoard() const {
        std::vector<Row> rows;
        for (SceneObject* child : hud->finishRows->Children())
            if (auto* entry = child->Find<FinishLeaderboardEntry>())
                rows.push_back({entry->playerName->text, entry->playerScore->text, entry->expReward->text,
                                entry->playerIndicator->IsActiveSelf()});
        return rows;
    }

    NetEntity* data = nullptr;
    MatchHud* hud = nullptr;
    std::vector<PlayerBehavior*> avatars;
    std::vector<EndLog*> logs;
    int levelsBuilt = 0;
};

} // namespace

// The countdown runs in real seconds whatever the time scale, also before the level's mood changer has registered;
// the clock then runs in game seconds from the fraction, and the start banner is the one of the mode chosen.
TEST_F(MatchData, TheCountdownTakesFourRealSecondsAndTheClockFollowsTheTimeScale) {
    Begin(90.5f);
    ASSERT_EQ(GameLogic::gameData.Get(), &Listener());
    // The level went in once, at its own height, when the turn arrived.
    EXPECT_EQ(levelsBuilt, 1);
    ASSERT_TRUE(Scenes::FindByName("Cove"));
    EXPECT_EQ(Scenes::FindByName("Cove")->Position().y, -3);
    ASSERT_FALSE(GameLogic::sceneRefs->MoodLight);
    Time::SetScale(0.5f);
    Listener().StartMatch();
    EXPECT_TRUE(IsShown(UiEvents::FingerDrag));

    const double start = Time::RealNow();
    std::vector<float> countdown{State().GameStartCountDown.Get()};
    const AudioSource* beep = hud->animationHolders.at(UiEvents::StartTimer)->Find<AudioSource>();
    ASSERT_TRUE(beep);
    int beeps = beep->IsPlaying() ? 1 : 0;
    while (State().GameStartCountDown > 0 && Time::RealNow() - start < 6) {
        EXPECT_FALSE(avatars[1]->State().CanMove);
        const bool wasPlaying = beep->IsPlaying();
        Step();
        if (countdown.back() != State().GameStartCountDown.Get())
            countdown.push_back(State().GameStartCountDown.Get());
        if (!wasPlaying && beep->IsPlaying())
            ++beeps;
    }
    EXPECT_EQ(countdown, (std::vector<float>{4, 3, 2, 1, 0}));
    EXPECT_EQ(beeps, 4) << "a beep for each number";
    EXPECT_NEAR(Time::RealNow() - start, 4, 0.05);
    Step();
    EXPECT_EQ(hud->startTimerText->text, "0");
    EXPECT_TRUE(IsShown(UiEvents::GameStart));
    EXPECT_FALSE(IsShown(UiEvents::GameStartMordax));
    for (PlayerBehavior* avatar : avatars)
        EXPECT_TRUE(avatar->State().CanMove);

    EXPECT_EQ(Listener().originalTime, 90);
    EXPECT_EQ(State().GameTime.Get(), 90.5f);
    RunFor(2.01); // One second of game time.
    EXPECT_EQ(State().GameTime.Get(), 89.5f);
    EXPECT_EQ(hud->timerText->text, "1:29");
    Time::SetScale(1);
}

TEST_F(MatchData, InSharkOnlyTheStartBannerIsMordaxs) {
    Begin(60, GameMode::SharkOnly);
    Listener().StartMatch();
    // A minute's match shows its banner as soon as the clock is set, in the countdown.
    Step(2);
    EXPECT_TRUE(IsShown(UiEvents::MinuteLeft));
    RunFor(4.1);
    EXPECT_TRUE(IsShown(UiEvents::GameStartMordax));
    EXPECT_FALSE(IsShown(UiEvents::GameStart));
}

struct MatchLength {
    float matchTime;
    double endsAfter; // Real seconds after StartMatch.
};

class TheEnd : public MatchData, public testing::WithParamInterface<MatchLength> {};

// However long the match, the end comes once: every entity hears of it with the winner, every avatar gets its rank's
// experience exactly once, and the host's driver hears GameFinished once. A match time of 0 or less ends as the
// countdown does.
TEST_P(TheEnd, RunsOnceWhenTheClockReachesZero) {
    Begin(GetParam().matchTime);
    SetScore(2, 40);
    SetScore(5, 40);
    SetScore(1, 10);
    int finished = 0;
    Listener().GameFinished.Add([&] { ++finished; });
    const double start = Time::RealNow();
    Listener().StartMatch();
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 20));
    EXPECT_NEAR(Time::RealNow() - start, GetParam().endsAfter, 0.1);
    RunFor(12);

    EXPECT_EQ(finished, 1);
    // Seats 2 and 5 tie at the top, seat 1 follows, and the rest keep their seat order.
    const std::vector<int32_t> expected[] = {{50}, {60}, {80}, {40}, {30}, {70}, {20}, {10}};
    for (size_t seat = 0; seat < logs.size(); ++seat) {
        EXPECT_EQ(logs[seat]->experience, expected[seat]) << seat;
        EXPECT_EQ(logs[seat]->winners, std::vector<std::string>{"Player_3"}) << seat;
        EXPECT_FALSE(avatars[seat]->State().CanMove);
        EXPECT_FALSE(avatars[seat]->radar->Object().IsActiveSelf());
    }
    EXPECT_EQ(FinalBoard().size(), 8u);
    if (GetParam().matchTime > 0)
        EXPECT_EQ(hud->timerText->text, "0:00");
}

INSTANTIATE_TEST_SUITE_P(Lengths, TheEnd, testing::Values(MatchLength{3, 7}, MatchLength{0, 4}, MatchLength{-2, 4}));

// The final board, in score order with equal scores in seat order, each row with its rank's experience. The own row
// goes by PlayerName: a bot that shares the player's nickname is not the player, and a row without a nickname shows
// the seat's name.
TEST_F(MatchData, TheFinalBoardRanksByScoreThenSeat) {
    struct Case {
        const char* name;
        std::vector<int> scores;
        std::vector<std::string> nicknames;
        std::vector<Row> board;
    };
    const Case cases[] = {
        {"all zero",
         {0, 0, 0},
         {"Ace", "Bo", "Cy"},
         {{"Ace", "0", "80", true}, {"Bo", "0", "70", false}, {"Cy", "0", "60", false}}},
        {"ties",
         {5, 9, 9},
         {"Ace", "Bo", "Cy"},
         {{"Bo", "9", "80", false}, {"Cy", "9", "70", false}, {"Ace", "5", "60", true}}},
        {"shared and empty nicknames",
         {3, 7, 1},
         {"Ace", "Ace", ""},
         {{"Ace", "7", "80", false}, {"Ace", "3", "70", true}, {"Player_3", "1", "60", false}}},
    };
    Begin(120, GameMode::Classic, 3);
    for (const Case& scene : cases) {
        SCOPED_TRACE(scene.name);
        for (SceneObject* row : hud->finishRows->Children())
            ::Destroy(Handle<SceneObject>(row));
        for (int seat = 0; seat < 3; ++seat) {
            SetScore(seat, scene.scores[seat]);
            State().PlayerScores[seat].PlayerNickname = scene.nicknames[seat];
        }
        Step(2);
        GameEndEvent& ended = GameEndEvent::Create(Handle<NetEntity>(data));
        ended.Send();
        Step(2);
        EXPECT_EQ(FinalBoard(), scene.board);
    }
}

TEST_F(MatchData, TheStartBoostRaisesTheHostsBoatOrTheMordaxRecord) {
    Begin(120, GameMode::Classic, 2);
    Step(2);
    Listener().StartMatch();
    Listener().Boost(GameMode::Classic);
    EXPECT_EQ(avatars[0]->State().PlayerInfo.BoatLevel.Get(), 2);
    EXPECT_EQ(avatars[1]->State().PlayerInfo.BoatLevel.Get(), 0);

    Listener().Boost(GameMode::SharkOnly);
    EXPECT_EQ(State().SharkData.SharkLevel.Get(), 2);
    EXPECT_EQ(State().SharkData.CurrentHealth.Get(), 200);
}

// The bar is the share of the level's full health; the red veil shows on the device that steers Mordax from 0.3 down.
TEST_F(MatchData, MordaxsHealthFillsItsBarAndTheVeil) {
    Begin(120, GameMode::Classic, 2);
    avatars[0]->State().PlayerInfo.IsShark = true;
    State().SharkData.SharkLevel = 1;
    struct Case {
        int health;
        float bar, veil;
    };
    for (const Case& health :
         {Case{300, 1, 0}, Case{45, 0.3f, 0}, Case{22, 22 / 150.0f, 1 - 22 / 150.0f * 100 / 30}, Case{0, 0, 1}}) {
        State().SharkData.CurrentHealth = health.health;
        Step();
        EXPECT_FLOAT_EQ(avatars[0]->healthBar->Value(), health.bar) << health.health;
        EXPECT_NEAR(hud->blood->alpha, health.veil, 1e-6) << health.health;
    }
}

// Nobody wears the crown at 0. The leader wears it unless knocked out, and its sound plays once for each new leader.
TEST_F(MatchData, TheLeaderWearsTheCrownAndHearsItOnce) {
    Begin(120, GameMode::Classic, 3);
    const AudioClip chime("chime", 5, [] { return AudioSamples{}; });
    for (PlayerBehavior* avatar : avatars) {
        SceneObject& crown = SceneObject::Create("crown");
        crown.SetActive(false);
        avatar->crown = crown;
        avatar->crownSFX = avatar->Object().AddChild("crownSFX").Add<AudioSource>();
        avatar->crownSFX->clip = chime;
    }
    const auto crowned = [&] {
        std::vector<bool> wearing;
        for (PlayerBehavior* avatar : avatars)
            wearing.push_back(avatar->crown->IsActiveSelf());
        return wearing;
    };
    const auto heard = [&] {
        std::vector<bool> chimes;
        for (PlayerBehavior* avatar : avatars) {
            chimes.push_back(avatar->crownSFX->IsPlaying());
            avatar->crownSFX->Stop();
        }
        return chimes;
    };

    SetScore(0, 0);
    Step(2);
    EXPECT_EQ(crowned(), (std::vector<bool>{false, false, false}));
    SetScore(1, 10);
    Step(2);
    EXPECT_EQ(crowned(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(heard(), (std::vector<bool>{false, true, false}));
    SetScore(1, 12);
    Step(2);
    EXPECT_EQ(heard(), (std::vector<bool>{false, false, false}));
    SetScore(2, 20);
    Step(2);
    EXPECT_EQ(crowned(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(heard(), (std::vector<bool>{false, false, true}));
    avatars[2]->State().PlayerInfo.IsDisabled = true;
    SetScore(2, 21);
    Step(2);
    EXPECT_EQ(crowned(), (std::vector<bool>{false, false, false}));
}

// Every ten real seconds of the clock the host samples the average score over all eight seats, and sends the samples
// once the clock has run out.
TEST_F(MatchData, ATwoMinuteMatchSendsElevenScoreAverages) {
    RecordingBackend backend;
    backend.Install();
    Analytics::CanLog = true;
    Begin(120);
    SetScore(0, 10);
    SetScore(3, 20);
    SetScore(6, 30); // 60 over eight seats: 7.
    Listener().StartMatch();
    RunFor(140);

    std::vector<Json> sent;
    for (const RecordingBackend::Event& event : backend.Events())
        if (event.name == "MatchEndGeneralPlayerScores")
            sent.push_back(event.body["scoreAverages"]);
    ASSERT_EQ(sent.size(), 1u);
    std::vector<int64_t> averages;
    for (const Json& sample : *sent.front().AsArray())
        averages.push_back(*sample.AsInteger());
    EXPECT_EQ(averages, std::vector<int64_t>(11, 7));
    // The recording backend must outlive the engine.
    peers.clear();
    engine.reset();
}

// The host's choice of level comes over the network; one that this device does not list builds nothing and stops
// nothing.
TEST_F(MatchData, ALevelThatThisDeviceCannotBuildIsSkipped) {
    Begin(90);
    for (const int chosen : {1, -1, 1000}) {
        State().ChosenLevel = chosen;
        State().LevelRotation = State().LevelRotation + 90; // Each new rotation builds the chosen level.
        EXPECT_NO_THROW(Step(2)) << chosen;
    }
    EXPECT_EQ(levelsBuilt, 4);
    EXPECT_EQ(std::ranges::count(Scenes::Roots(), std::string("Cove"), &SceneObject::name), 1);
}
