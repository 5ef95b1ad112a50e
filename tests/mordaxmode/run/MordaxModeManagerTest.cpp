/*
 * Plays whole runs through the manager: the way in, the clock, scoring, drops, the offers at a
 * time-out or death, the rewards and the way back to the lobby. A test sets stored values and
 * fixture fields, calls Prepare to build services, stage and run, usually calls Play, and then
 * presses buttons, publishes records or lets time pass. Game events carry deaths, scores and
 * threat levels to the manager, and its public state and the stored preferences show the outcome.
 * Values set after Prepare come too late for the parts that it has already built.
 */
#include "mordaxmode/run/MordaxModeManager.h"

#include "content/screens/MordaxEndScreen.h"
#include "content/screens/MordaxHud.h"
#include "content/screens/StageOnboardingScreen.h"
#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/account/Account.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/challenges/DailyChallengeEvents.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/Progress.h"
#include "meta/progress/SkinsConfig.h"
#include "meta/services/Ads.h"
#include "meta/services/RewardedAdManager.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/actors/PowerUp.h"
#include "mordaxmode/run/InitialPoolsConfig.h"
#include "mordaxmode/run/MapReferences.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "mordaxmode/run/PoolManager.h"
#include "mordaxmode/run/Pools.h"
#include "mordaxmode/run/Spawner.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "mordaxmode/run/ThreatLevel.h"
#include "mordaxmode/run/ThreatLevelManager.h"
#include "mordaxmode/run/ThreatLevelSpawnsConfig.h"
#include "mordaxmode/run/ThreatLevelsConfig.h"
#include "platform/audio/AudioMixer.h"
#include "platform/data/DataFile.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalAds.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/audio/AudioManager.h"
#include "ui/common/GameOverToastAdView.h"
#include "ui/match/SkinReferences.h"
#include "ui/mordaxmode/GameEndView.h"
#include "ui/mordaxmode/OnboardingView.h"
#include "ui/mordaxmode/RemainingTimeToastView.h"
#include "ui/mordaxmode/StageOnboardingManager.h"
#include "ui/mordaxmode/StatsView.h"

#include <limits>

namespace {

// A run on a small stage with the real HUD, end screens, tutorial, threat meter and pools, the local ads and the
// services that the run pays through. The shark is the real one on a two-row level table, with a bare skin.
class RunTest : public EngineTest {
protected:
    // Tests set the stage, the fill and the stored state first.
    void Prepare() {
        loadout->powUpData = LoadDataFile<PowerUpDataConfig>("powerups.json");
        // Reset here because some tests prepare several runs and expect a count of 1 from each.
        completedRuns = 0;
        // The fill is handed over at this point, so it has to be chosen before Prepare. The
        // pointer is renewed with each new service; after a Restart it must not be used until
        // then.
        ads = &Engine::Install<AdService, LocalAds>(fill);
        Account::isLoggedIn = true;
        SceneObject& services = SceneObject::Create("Services");
        // The services have to outlive the scene changes into the stage and back to the menu.
        services.MakePersistent();
        Service::SetAds(services.AddChild("Ads").Add<Ads>());
        Service::SetAudioManager(services.AddChild("AudioManager").Add<AudioManager>());
        Service::SetProgress(services.AddChild("Progress").Add<Progress>());
        Service::SetAchievementTracker(services.AddChild("AchievementTracker").Add<AchievementTracker>());
        Service::SetRewardedAdManager(services.AddChild("RewardedAdManager").Add<RewardedAdManager>());
        // Runs once the services are registered and before the run is spawned, so that experience
        // and coins can be read from then on.
        Service::GetProgress()->InitializeGameData();
        Step(3); // The ads start after the login.

        Scenes::Register("Menu", [](Scene&) {});
        // The name is put together from the stage, for example MM_Mediterranean, and registered
        // before the manager is spawned, which needs to find it.
        Scenes::Register(std::string("MM_") + EnumName(stage), [this](Scene& scene) {
            SceneObject& refs = scene.Add("MapReferences");
            SceneObject& spawn = refs.AddChild("spawn", {.position = {10, 0, 20}});
            refs.AddWith<MapReferences>([&](MapReferences& map) {
                // With a single spawn point the shark's starting position is known: (10, 0, 20).
                map.playerSpawnPoints = {spawn};
                for (int i = 0; i < 3; ++i)
                    map.oBTrails.emplace_back(refs.AddChild("trail" + std::to_string(i)));
            });
            // Reads `statics` when the scene is built. With three of weight 10 the stage's total
            // is 30, and one of them is a third of the destruction.
            for (int i = 0; i < statics; ++i)
                scene.Add("static" + std::to_string(i)).AddWith<PickUp>([](PickUp& pickup) {
                    pickup.pickupType = PickupType::Static;
                    pickup.completionWeight = 10;
                });
        });
        DailyChallengeEvents::Init();
        DailyChallengeEvents::Receive<DailyChallengeEvents::RampageMatchCompleted>().Subscribe(
            [this](const DailyChallengeEvents::RampageMatchCompleted&) { ++completedRuns; });

        loadout->map = stage;
        // Built in order of dependency: the HUD comes first because the end screens and the
        // tutorial take its view, and the manager last because it refers to everything before it.
        Spawn("MordaxModeScene", [this](SceneObject& root) {
            MordaxModeView& view = AddMordaxHud(root.AddChild("hud"));
            AddMordaxEndScreens(root.AddChild("screens"), view);
            StageOnboardingManager& tutorial = AddStageOnboarding(root.AddChild("tutorial"), view);
            auto& threat = root.AddChild("threat").AddWith<ThreatLevelManager>([](ThreatLevelManager& made) {
                made.levelsConfig = std::make_shared<const ThreatLevelsConfig>(
                    ThreatLevelsConfig{{{.amount = 100}, {.amount = 200}, {.amount = 300}}});
                made.findTemplate = [](std::string_view) { return Template(); };
            });
            auto& pools = root.AddChild("pools").AddWith<PoolManager>([this](PoolManager& made) {
                auto config = std::make_shared<InitialPoolsConfig>();
                config->initialPools[stage].powerUpList = {"powerUpA", "powerUpB"};
                made.config = config;
                // Names other than powerUpA give powerUpB, which covers the two names in the
                // pool's list.
                made.findTemplate = [this](std::string_view name) { return name == "powerUpA" ? powerUpA : powerUpB; };
            });
            auto& pickUps = root.AddChild("pickUpSpawner").Add<Spawner>();
            auto& enemies = root.AddChild("enemySpawner").Add<Spawner>();
            SceneObject& wave = root.AddChild("vfx_tidalWave");
            // Both effects start inactive, as they belong to power-ups that are not running yet.
            wave.SetActive(false);
            SceneObject& shield = root.AddChild("vfx_invincibility");
            shield.SetActive(false);
            root.AddWith<MordaxModeManager>([&](MordaxModeManager& made) {
                made.playerLoadout = loadout;
                made.stageUnlocksConfig = unlocks;
                made.playerTemplate = SharkTemplate();
                made.ui = view;
                made.baseGameTime = baseGameTime;
                made.threatLevelManager = threat;
                made.poolManager = pools;
                made.onboardingManager = tutorial;
                made.stagesConfig = SpawnTablesOf(stage);
                made.pickUpSpawner = pickUps;
                made.enemySpawner = enemies;
                made.powerUps = {{powerUpA, 1}, {powerUpB, 1}};
                made.vfx_tidalWave = wave;
                made.vfx_invincibility = shield;
                manager = made;
            });
        });
        // Waits for the shark instead of counting frames. A failed ASSERT in a helper leaves the
        // helper and not the test, so the test's later lines can fail as a consequence.
        ASSERT_TRUE(RunUntil([] { return MordaxModeManager::player->Get() != nullptr; }));
    }

    // Ends the engine while the fixture's members still exist. Left to the base class destructor,
    // the engine would outlive them, although scene builders and subscribers hold `this`.
    void TearDown() override { engine.reset(); }

    Template SharkTemplate() const {
        auto skins = std::make_shared<const SkinsConfig>(LoadDataFile<SkinsConfig>("skins.json"));
        auto levels = std::make_shared<SharkGrowthConfig>();
        // The growth video gives 750 points, which crosses the 500 of the second row and so causes
        // one level-up, from size 2 to 3.
        levels->levelInfo = {{.growthRequirement = 0, .baseHealth = 100, .baseSpeed = 20, .size = 2},
                             {.growthRequirement = 500, .baseHealth = 150, .baseSpeed = 24, .size = 3}};
        return {"shark", [skins, levels](SceneObject& root) {
                    root.tag = "Player";
                    root.AddWith<Player>([&](Player& shark) {
                        shark.skinsConfig = skins;
                        // Any skin name gets the same bare object with SkinReferences, so no real
                        // model is needed.
                        shark.findSkin = [](std::string_view) {
                            return Template("skin", [](SceneObject& skin) { skin.Add<SkinReferences>(); });
                        };
                        shark.growthInfo = levels;
                    });
                }};
    }

    // At each threat level the swimmers and the hunters of that level, by the templates' names.
    std::shared_ptr<const SpawnTables> SpawnTablesOf(StageType onStage) const {
        ThreatLevelSpawnsConfig config;
        // The level's name goes into the template names, as in swimmerLevelOne, so a spawner's
        // list tells which threat level it was filled for.
        for (const ThreatLevel threat : EnumValues<ThreatLevel>()) {
            const std::string level = EnumName(threat);
            config.threatConfigs[onStage][threat].spawns = {{SpawnType::Consumables, {{"swimmer" + level, {2}}}},
                                                            {SpawnType::Enemies, {{"hunter" + level, {2}}}}};
        }
        return std::make_shared<const SpawnTables>(config.Resolve([](std::string_view name) {
            return Template(std::string(name), [](SceneObject& root) { root.Add<ObjectID>(); });
        }));
    }

    // An empty list gives an empty name instead of reading a front element that is not there.
    static std::string FirstSpawn(const Spawner& spawner) {
        return spawner.spawnList.empty() ? std::string() : spawner.spawnList.front().first.Name();
    }

    static Template PowerUpTemplate(std::string name) {
        return {std::move(name), [](SceneObject& root) {
                    root.Add<ObjectID>();
                    root.Add<PowerUp>();
                }};
    }

    // A returning player past the tutorial, so that the run opens on the stats view.
    static void StoreReturningPlayer() {
        Prefs::SetInt(MordaxModeManager::firstPlayKey, 1);
        Prefs::SetBool(StageOnboardingManager::completeKey, true);
    }

    // Through the stats view's play button and the countdown into play.
    void Play() {
        // Waits for the view to show before pressing, then for the clock routine, which starts
        // after the countdown.
        ASSERT_TRUE(RunUntil([this] { return manager->ui->statsView->Object().IsActiveSelf(); }));
        manager->ui->statsView->playButton->clicked.Invoke();
        ASSERT_TRUE(RunUntil([this] { return manager->timeRoutine.IsRunning(); }));
    }

    void RunClockOut() {
        ASSERT_TRUE(RunUntil([this] { return manager->gameTime <= 0; }, 120));
        // One more frame lets the manager act on the clock having reached zero.
        Step();
    }

    // Publishes the record alone and deals no damage, so the shark's health stays as it was unless
    // a test changes it.
    void KillShark() const { GameEvents::Publish(GameEvents::Death{Handle<SceneObject>(Shark().Object())}); }

    // Dereferences the handle unchecked; Prepare has waited until it is filled.
    static Player& Shark() { return **MordaxModeManager::player; }
    GameOverToastAdView& TimeUpOffer() const { return *manager->ui->timeUpAdToastView; }
    GameOverToastAdView& DeathOffer() const { return *manager->ui->playerDiedAdToastView; }
    // Tests compare these totals before and after the end of a run, so they do not depend on what
    // a new account starts with.
    static int Experience() { return Service::GetProgress()->Experience.Value(); }
    static int Coins() { return Service::GetProgress()->Coins.Value(); }
    static float Music() { return Engine::Get<AudioMixer>().Level("musicVol"); }

    // Shows the pending video and closes it, or lets it fail, as `next` says.
    void AnswerVideo(LocalAds::NextShowing next) {
        if (next == LocalAds::NextShowing::Shows) {
            ASSERT_TRUE(RunUntil([this] { return ads->OnScreen().has_value(); }));
            // The game's sound is muted while a video is on screen. Silence is a value apart from
            // 0, the level that tests expect once the sound is back.
            EXPECT_EQ(Music(), AudioMixer::silence);
            ads->Close();
        }
        Step(3);
    }

    StageType stage = StageType::Mediterranean;
    // The seconds on the clock when play begins; the totals of time played in the tests build on
    // this 20.
    int baseGameTime = 20;
    int statics = 0;
    LocalAds::Fill fill = LocalAds::Fill::Rewarded;
    std::shared_ptr<PlayerLoadout> loadout = std::make_shared<PlayerLoadout>();
    std::shared_ptr<StageUnlocksConfig> unlocks = std::make_shared<StageUnlocksConfig>();
    Template powerUpA = PowerUpTemplate("powerUpA"), powerUpB = PowerUpTemplate("powerUpB");
    LocalAds* ads = nullptr;
    Handle<MordaxModeManager> manager;
    int completedRuns = 0;
};

// The three ways into a run other than the tutorial, each with its view, and the stage's records read or made.
TEST_F(RunTest, AReturningPlayerWithAVideoSeesTheStageCardAndTheCountdownLeadsIntoPlay) {
    struct Case {
        bool returning;
        LocalAds::Fill fill;
        bool card, howToPlay, countingDown;
    };
    // A returning player gets the stage card if a video is available and goes straight to the
    // countdown if none is. A first-time player gets the how-to-play view even with a video.
    for (const Case& way : {Case{true, LocalAds::Fill::Rewarded, true, false, false},
                            Case{true, LocalAds::Fill::None, false, false, true},
                            Case{false, LocalAds::Fill::Rewarded, false, true, false}}) {
        // The last case relies on this to clear the first-play key which the earlier cases have
        // stored.
        Restart();
        if (way.returning)
            StoreReturningPlayer();
        else
            Prefs::SetBool(StageOnboardingManager::completeKey, true);
        // Has to precede Prepare, which installs the ads with this fill.
        fill = way.fill;
        Prepare();
        Step(2);
        EXPECT_EQ(manager->ui->statsView->Object().IsActiveSelf(), way.card);
        EXPECT_EQ(manager->ui->onboardingView->Object().IsActiveSelf(), way.howToPlay);
        EXPECT_EQ(manager->countdownRoutine.IsRunning(), way.countingDown);
        EXPECT_FALSE(manager->isOnboarding);
        EXPECT_EQ(Prefs::GetInt(MordaxModeManager::firstPlayKey), 1);
        EXPECT_TRUE(Prefs::HasKey("HighScore_Mediterranean_MordaxMode")) << "an absent record is written as 0";
        EXPECT_EQ(Shark().Object().Position(), (Vec3{10, 0, 20}));
        EXPECT_FALSE(manager->timeRoutine.IsRunning());
    }
    // Carries on from the last case, whose how-to-play view is still up.
    manager->ui->onboardingView->tapToContinueButton->clicked.Invoke();
    manager->ui->onboardingView->tapToContinueButton->clicked.Invoke();
    RunFor(3.1);
    EXPECT_TRUE(manager->timeRoutine.IsRunning());
    EXPECT_TRUE(Shark().moveRoutine.IsRunning());
    EXPECT_EQ(Scenes::ActiveName(), "MM_Mediterranean");
}

// The tutorial's cove is on its own stage: a player who left it unfinished plays any other stage as usual.
TEST_F(RunTest, TheTutorialRunsOnlyOnItsOwnStage) {
    // Neither key is stored, so the tutorial counts as unfinished while the stage is the default
    // Mediterranean.
    Prepare();
    EXPECT_FALSE(manager->isOnboarding) << "the tutorial is not done, but this is not its stage";
    Restart();
    stage = StageType::Corvale_Onboarding;
    Prepare();
    EXPECT_TRUE(manager->isOnboarding);
    Step(2);
    EXPECT_FALSE(manager->ui->statsView->Object().IsActiveSelf());
    EXPECT_FALSE(manager->ui->onboardingView->Object().IsActiveSelf());
    // The same 3.1 s bring a normal run into play, so a clock that started by countdown would be
    // running by now.
    RunFor(3.1);
    EXPECT_FALSE(manager->timeRoutine.IsRunning()) << "no clock until the building falls";
    // The record brings its own number of seconds, which replaces the 20 of `baseGameTime`.
    GameEvents::Publish(GameEvents::GameStart{6});
    EXPECT_EQ(manager->gameTime, 6);
    EXPECT_TRUE(manager->timeRoutine.IsRunning());
    RunClockOut();
    Step(3);
    EXPECT_FALSE(TimeUpOffer().Object().IsActiveSelf()) << "a tutorial run offers no continue";
    EXPECT_TRUE(manager->HasEnded());
}

TEST_F(RunTest, TheClockWarnsNearItsEndAndBonusSecondsComeBeforeTheTimeOut) {
    StoreReturningPlayer();
    Prepare();
    Play();
    TextWidget& last = *manager->ui->lastSecondsTxt;
    RemainingTimeToastView& toast = *manager->ui->remainingTimeToastView;
    // At 15 seconds the toast appears, while the large last-seconds text is still held back.
    ASSERT_TRUE(RunUntil([&] { return manager->gameTime == 15; }));
    Step();
    EXPECT_TRUE(toast.Object().IsActiveSelf());
    EXPECT_FALSE(last.Object().IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return manager->gameTime == 4; }, 60));
    Step();
    EXPECT_TRUE(last.Object().IsActiveSelf());
    EXPECT_EQ(last.text, "4");
    // 4 + 3 = 7 seconds take the text away. It is still hidden at 6 and returns at 5, so 5 is the
    // highest value it shows.
    manager->AddBonusSeconds(3, 1.5f);
    EXPECT_FALSE(last.Object().IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(last.Object().IsActiveSelf()) << "6 left";
    RunFor(1);
    EXPECT_TRUE(last.Object().IsActiveSelf()) << "5 left";
    ASSERT_TRUE(RunUntil([&] { return manager->gameTime == 1; }, 60));
    GameEvents::Publish(MordaxModeEvents::ThreatLevelUp{1, ThreatLevel::LevelTwo});
    // Threat level two adds 15 seconds: 1 + 15 = 16.
    EXPECT_EQ(manager->gameTime, 16);
    // Two seconds take the clock past the point where it would have run out without the bonus.
    RunFor(2);
    EXPECT_FALSE(manager->HasEnded());
    // The bonus of 3 made 23 seconds in all; 22 of them were played down to 1, and 2 more make 24.
    EXPECT_EQ(manager->totalTimePlayed, 24) << "23 seconds down to 1, and 2 more";
}

TEST_F(RunTest, TheSpawnersStartWithPlayFollowTheThreatAndStopAtTheEnd) {
    StoreReturningPlayer();
    Prepare();
    const Spawner& pickUps = *manager->pickUpSpawner;
    const Spawner& enemies = *manager->enemySpawner;
    EXPECT_TRUE(pickUps.spawnRoutines.empty()) << "idle until play";
    Play();
    EXPECT_EQ(FirstSpawn(pickUps), "swimmerLevelOne");
    EXPECT_EQ(FirstSpawn(enemies), "hunterLevelOne");
    EXPECT_EQ(pickUps.spawnRoutines.size(), 1u);
    // Read directly before publishing. No frame passes until the comparison, so the clock cannot
    // tick in between and the difference is exactly the bonus.
    const int left = manager->gameTime;
    GameEvents::Publish(MordaxModeEvents::ThreatLevelUp{3, ThreatLevel::LevelThree});
    EXPECT_EQ(FirstSpawn(pickUps), "swimmerLevelThree");
    EXPECT_EQ(FirstSpawn(enemies), "hunterLevelThree");
    EXPECT_EQ(manager->gameTime, left + 20) << "levels above 2 add 20 s";
    RunClockOut();
    // The time-out alone does not end the run while its offer is open; skipping closes it, and
    // then the spawners must stop.
    TimeUpOffer().skipAdButton->clicked.Invoke();
    Step(3);
    EXPECT_TRUE(pickUps.spawnRoutines.empty());
    EXPECT_TRUE(enemies.spawnRoutines.empty());
}

TEST_F(RunTest, KillsScoreCountAndDrop) {
    statics = 3; // each reports its weight as it wakes
    StoreReturningPlayer();
    // Stored before the run reads it. The score of 990 + 20 = 1010 passes the old 1000, and the
    // high score follows at once, not just when the run ends.
    Prefs::SetInt("HighScore_Mediterranean_MordaxMode", 1000);
    Prepare();
    Play();
    EXPECT_EQ(manager->totalStaticWeight, 30);
    EXPECT_FLOAT_EQ(manager->GetDestructionPercent(), 0);

    manager->AddScore(990);
    GameEvents::Publish(GameEvents::ScoreUpdate{20});
    EXPECT_EQ(manager->score, 1010);
    EXPECT_EQ(manager->highScore, 1010);

    // Affects what is scored from here on: 1010 + 2 * 50 = 1110, with the earlier points
    // unchanged.
    manager->ApplyPowerUp({PowerUpType::ScoreMult, {}});
    GameEvents::Publish(GameEvents::ScoreUpdate{50});
    EXPECT_EQ(manager->score, 1110) << "double score";

    // One of three statics of equal weight, killed by the wave: it counts and drops nothing.
    manager->powerUpDropRate = 100;
    SceneObject& building = *Scenes::FindByName("static0");
    GameEvents::Publish(GameEvents::Death{building, true, 0});
    // Weight 10 of 30 is 33.33 percent, kept to one decimal. The same building may be reported
    // again below because the records are published by hand.
    EXPECT_FLOAT_EQ(manager->completion, 33.3f);
    EXPECT_TRUE(PoolManager::Pools()->PowerUpPool.GetEntirePool().empty());
    // Taken away rather than killed: no count, but the shark's kill still drops. {A: 1, B: 1} always drops A.
    for (int i = 0; i < 4; ++i)
        GameEvents::Publish(GameEvents::Death{building, false, -1});
    EXPECT_FLOAT_EQ(manager->completion, 33.3f);
    const auto& dropped = PoolManager::Pools()->PowerUpPool.GetEntirePool();
    // With the drop rate at 100 each of the four records drops one, and since nobody collects them
    // the pool has to grow to four.
    ASSERT_EQ(dropped.size(), 4u) << "each drop stays out until it is collected";
    for (const Handle<PowerUp>& powerUp : dropped)
        EXPECT_EQ(powerUp->Object().Get<ObjectID>().Id(), "powerUpA");

    // Double coins count twice, and coins after the end not at all.
    manager->ApplyPowerUp({PowerUpType::CoinMult, {}});
    // Doubled on arrival: 3 coins count as 6.
    GameEvents::Publish(GameEvents::CoinUpdate{3});
    EXPECT_EQ(manager->coins, 6);
    // After this record the coin count is closed, so the next 3 leave it at 6.
    GameEvents::Publish(GameEvents::GameOver{});
    GameEvents::Publish(GameEvents::CoinUpdate{3});
    EXPECT_EQ(manager->coins, 6);
}

TEST_F(RunTest, ALevelUpWidensTheWaveByTheRatioOfTheRowSizes) {
    StoreReturningPlayer();
    Prepare();
    // Kept before the level-up, because the test is about the ratio: 3 / 2 widens the wave by 1.5
    // whatever it was. The shield's scale grows by the same factor, from 1.
    const float before = manager->currTsunamiDistance;
    GameEvents::Publish(MordaxModeEvents::LevelUp{2, 3, false});
    EXPECT_FLOAT_EQ(manager->currTsunamiDistance, before * 1.5f);
    EXPECT_FLOAT_EQ(manager->vfx_invincibility->LocalPlacement().scale.x, 1.5f);
}

// Skipping, the offer's own timer, a failed video and a video that is gone each end the run once, with its sound and
// without its offer; pressing again pays nothing more.
TEST_F(RunTest, ATimeOutOfferHasOneOutcome) {
    enum class Way { Skip, Timer, Fails, Unavailable };
    for (const Way way : {Way::Skip, Way::Timer, Way::Fails, Way::Unavailable}) {
        // Each way needs an untouched run, since an offer can be answered just once.
        Restart();
        StoreReturningPlayer();
        Prepare();
        Play();
        manager->AddScore(44000);
        // Read after Prepare, which has set up new progress for this case, and before the end,
        // which pays.
        const int experience = Experience();
        RunClockOut();
        ASSERT_TRUE(TimeUpOffer().Object().IsActiveSelf());
        // While the offer is open the shark cannot be hurt, so a death cannot compete with the
        // time-out for the run's outcome.
        EXPECT_TRUE(Shark().isInvincible);
        Button& watch = *TimeUpOffer().watchAdButton;
        Button& skip = *TimeUpOffer().skipAdButton;
        switch (way) {
        case Way::Skip:
            skip.clicked.Invoke();
            break;
        case Way::Timer:
            // Longer than the offer's own timer, so it closes with no button pressed.
            RunFor(5.5);
            break;
        case Way::Fails:
        case Way::Unavailable:
            // Chosen before the press, because it decides how the next showing goes.
            ads->next = way == Way::Fails ? LocalAds::NextShowing::Fails : LocalAds::NextShowing::Unavailable;
            watch.clicked.Invoke();
            Step(3);
            break;
        }
        // The run is over by now. Both buttons and the direct call try to end it once more, and
        // the counts below would show a second payment or a second completed run.
        skip.clicked.Invoke();
        watch.clicked.Invoke();
        manager->IgnoreTimeOutBonus(false);
        Step(3);
        EXPECT_TRUE(manager->HasEnded());
        EXPECT_FALSE(TimeUpOffer().Object().IsActiveSelf());
        EXPECT_EQ(completedRuns, 1);
        EXPECT_EQ(Experience() - experience, 2) << "44000 points";
        EXPECT_EQ(Music(), 0);
        // The record is written to the preferences, where a later run will read it.
        EXPECT_EQ(Prefs::GetInt("HighScore_Mediterranean_MordaxMode"), 44000);
    }
}

TEST_F(RunTest, AWatchedTimeOutVideoGivesThirtySecondsAndTheNextTimeOutEndsAtOnce) {
    StoreReturningPlayer();
    Prepare();
    Play();
    RunClockOut();
    TimeUpOffer().watchAdButton->clicked.Invoke();
    AnswerVideo(LocalAds::NextShowing::Shows);
    // The clock stood at 0, so the video's 30 seconds are all that is left.
    EXPECT_EQ(manager->gameTime, 30);
    EXPECT_FALSE(Shark().isInvincible);
    EXPECT_TRUE(Shark().moveRoutine.IsRunning());
    // Having watched a video, the player is spared the interstitial on the way out.
    EXPECT_FALSE(manager->showInterstitialAd);
    EXPECT_FALSE(manager->HasEnded());
    EXPECT_EQ(Music(), 0);
    RunClockOut();
    Step(2);
    // The offer comes once per run, so this time-out ends the run without asking.
    EXPECT_FALSE(TimeUpOffer().Object().IsActiveSelf());
    EXPECT_TRUE(manager->HasEnded());
    // Both stretches count: 20 seconds at first and 30 from the video.
    EXPECT_EQ(manager->totalTimePlayed, 50);
}

// The power-up's shield and the time-out's are kept apart: neither ends the other.
TEST_F(RunTest, TheTimeOutAndThePowerUpShieldTheSharkEachForItself) {
    StoreReturningPlayer();
    Prepare();
    Play();
    // Stops with one second left so that the power-up, which lasts more than 2 s, is still running
    // when the time is up.
    ASSERT_TRUE(RunUntil([this] { return manager->gameTime == 1; }, 60));
    const float seconds = loadout->GetPowerUpStat(PowerUpType::Invulnerability);
    // Guards the setup: with a shorter power-up the checks below would prove nothing about
    // overlapping shields.
    ASSERT_GT(seconds, 2);
    manager->ApplyPowerUp({PowerUpType::Invulnerability, {}});
    RunClockOut();
    TimeUpOffer().watchAdButton->clicked.Invoke();
    AnswerVideo(LocalAds::NextShowing::Shows);
    // The time-out's shield ended when the video was paid out. Were there one shared flag, this
    // would already be false.
    EXPECT_TRUE(Shark().isInvincible) << "the power-up still runs";
    ASSERT_TRUE(RunUntil([this] { return !manager->invincibilityPowerUpRoutine.IsRunning(); }));
    Step();
    EXPECT_FALSE(Shark().isInvincible);
}

TEST_F(RunTest, ARevivedSharkComesBackWithFifteenSecondsAndASecondDeathEndsTheRun) {
    StoreReturningPlayer();
    Prepare();
    Play();
    RunFor(2);
    // The published record does not touch health, so it is emptied by hand; otherwise the 100
    // checked after the revival would prove nothing.
    Shark().currentHealth = 0;
    KillShark();
    ASSERT_TRUE(DeathOffer().Object().IsActiveSelf());
    EXPECT_FALSE(manager->timeRoutine.IsRunning());
    // The clock is stopped during the offer, so this value stays valid until the revival adds 15.
    const int left = manager->gameTime;
    // Must not count as the second death, which would end the run while the offer is still open.
    KillShark(); // hit again while the offer is up
    DeathOffer().watchAdButton->clicked.Invoke();
    AnswerVideo(LocalAds::NextShowing::Shows);
    EXPECT_EQ(manager->gameTime, left + 15);
    EXPECT_EQ(Shark().currentHealth, 100);
    EXPECT_TRUE(manager->revived);
    EXPECT_TRUE(manager->timeRoutine.IsRunning());
    // With `revived` set, this death gets no offer and goes straight to the end.
    KillShark();
    Step(3);
    EXPECT_FALSE(DeathOffer().Object().IsActiveSelf());
    EXPECT_TRUE(manager->HasEnded());
    EXPECT_EQ(completedRuns, 1);
}

TEST_F(RunTest, TheGrowthVideoGrowsTheSharkOnceAndTakesTheInterstitialAway) {
    StoreReturningPlayer();
    Prepare();
    ASSERT_TRUE(RunUntil([this] { return manager->ui->statsView->Object().IsActiveSelf(); }));
    std::vector<MordaxModeEvents::LevelUp> levelUps;
    // Subscribed before the video is requested, so that the level-up it brings is not missed.
    GameEvents::Receive<MordaxModeEvents::LevelUp>().Subscribe(
        [&](const MordaxModeEvents::LevelUp& up) { levelUps.push_back(up); });
    // Two requests before the video is answered and a third after it was paid: the points must
    // arrive once, 750 and not 1500 or more.
    manager->WatchAdToGrow();
    manager->WatchAdToGrow();
    AnswerVideo(LocalAds::NextShowing::Shows);
    manager->WatchAdToGrow();
    Step(3);
    EXPECT_EQ(Shark().growthPoints, 750);
    // Going from 0 to 750 crosses the row at 500 once, and the record is marked as coming from a
    // boost.
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_TRUE(levelUps[0].fromBoost);
    EXPECT_TRUE(manager->boosted);
    EXPECT_FALSE(manager->showInterstitialAd);
    EXPECT_FALSE(manager->ui->statsView->Object().IsActiveSelf());
    // The boost leads into the countdown by itself, without the play button.
    EXPECT_TRUE(manager->countdownRoutine.IsRunning());
}

TEST_F(RunTest, ARunCountAtTheLargestNumberStaysThere) {
    // Adding 1 to this value would overflow a signed int, which is undefined behaviour in C++, so
    // the count has to stop here.
    Prefs::SetInt("TotalMatches", std::numeric_limits<int>::max());
    StoreReturningPlayer();
    Prepare();
    Play();
    RunClockOut();
    TimeUpOffer().skipAdButton->clicked.Invoke();
    Step(3);
    EXPECT_EQ(Prefs::GetInt("TotalMatches"), std::numeric_limits<int>::max());
}

TEST_F(RunTest, TheEndPaysDoubledRewardsOnceAndTheDoubleRewardOnceMore) {
    Prefs::SetInt("TotalMatches", 5);
    // A score of 66000 passes the thresholds of Japan and CorvaleHard but not the 90000 of
    // JapanHard. CorvaleHard is already owned, so Japan alone is stored, followed by its
    // separator.
    unlocks->scoreUnlockThresholds = {{StageType::Japan, {.scoreToUnlock = 60000, .requiredStage = stage}},
                                      {StageType::JapanHard, {.scoreToUnlock = 90000, .requiredStage = stage}},
                                      {StageType::CorvaleHard, {.scoreToUnlock = 1000, .requiredStage = stage}}};
    StoreReturningPlayer();
    Prepare();
    // Added after Prepare, because the progress service is created there.
    Progress::AddStageItem("CorvaleHard");
    // With this item held, the rewards at the end come out doubled: 3 shark points pay 6 and 5
    // coins pay 10.
    Progress::AddInventoryItem(std::string(Progress::NoAdsItemId));
    Play();
    manager->AddScore(66000);
    GameEvents::Publish(GameEvents::CoinUpdate{5});
    // Taken after the 5 coins were collected and before the end. The later difference of 10 shows
    // that coins are banked at the end and not on pickup.
    const int experience = Experience(), coins = Coins();
    RunClockOut();
    TimeUpOffer().skipAdButton->clicked.Invoke();
    Step(3);
    EXPECT_EQ(Experience() - experience, 6) << "3 shark points, doubled";
    EXPECT_EQ(Coins() - coins, 10);
    EXPECT_EQ(Prefs::GetString("StagesToUnlock"), "Japan,");
    EXPECT_EQ(Prefs::GetInt("TotalMatches"), 6);

    // Requests made before and after the one video may pay once in total. The video repeats what
    // was already paid: 6 + 6 = 12 experience and 10 + 10 = 20 coins.
    manager->WatchAdForBonusSharkPoints();
    manager->WatchAdForBonusSharkPoints();
    AnswerVideo(LocalAds::NextShowing::Shows);
    manager->WatchAdForBonusSharkPoints();
    Step(3);
    EXPECT_EQ(Experience() - experience, 12);
    EXPECT_EQ(Coins() - coins, 20);
    // The manager's own figure includes the video's share as well.
    EXPECT_EQ(manager->sharkPoints, 12);
    EXPECT_EQ(Music(), 0);

    manager->GoingToLobby();
    Step(2);
    EXPECT_TRUE(Scenes::IsLoaded("Menu"));
    // Receive throws when there is no bus, which shows that leaving has disposed it.
    EXPECT_THROW(GameEvents::Receive<GameEvents::GameOver>(), std::logic_error) << "the run's bus goes with it";
}

// Also: with no video paid in the run, the way out shows an interstitial first.
TEST_F(RunTest, TheIslandsTwoWaysInShareOneRecord) {
    stage = StageType::Corvale_Alt;
    // The default fill holds rewarded videos; this one also provides the interstitial that the end
    // of the test waits for.
    fill = LocalAds::Fill::All;
    StoreReturningPlayer();
    Prepare();
    Play();
    manager->AddScore(700);
    RunClockOut();
    TimeUpOffer().skipAdButton->clicked.Invoke();
    Step(3);
    EXPECT_EQ(Prefs::GetInt("HighScore_Corvale_Alt_MordaxMode"), 700);
    // The score is stored under both names, so a player who enters by the other way meets the same
    // record.
    EXPECT_EQ(Prefs::GetInt("HighScore_Corvale_MordaxMode"), 700);

    manager->ui->gameEndView->continueButton->clicked.Invoke();
    ASSERT_TRUE(RunUntil([this] { return ads->OnScreen().has_value(); }));
    // Frames pass with the ad still open, and the menu must wait until it is closed.
    Step(2);
    EXPECT_FALSE(Scenes::IsLoaded("Menu"));
    ads->Close();
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Menu"); }));
}

} // namespace
