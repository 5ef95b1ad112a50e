// The run's set-up and start: the stage beside the run's scene, the shark, the way in and the countdown, and the
// records of the bus that steer the run rather than score it.
#include "mordaxmode/run/MordaxModeManager.h"

#include "core/settings/Prefs.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/Progress.h"
#include "meta/services/Analytics.h"
#include "mordaxmode/actors/CoinManager.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/AiQeld.h"
#include "mordaxmode/run/MapReferences.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "mordaxmode/run/PoolManager.h"
#include "mordaxmode/run/Spawner.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "mordaxmode/run/SunkenChestManager.h"
#include "mordaxmode/run/ThreatLevel.h"
#include "mordaxmode/run/ThreatLevelManager.h"
#include "mordaxmode/run/ThreatLevelSpawnsConfig.h"
#include "platform/animation/Animator.h"
#include "platform/base/Describe.h"
#include "platform/base/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "ui/common/FloatingToastView.h"
#include "ui/common/NumberCounterView.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/match/FollowCam.h"
#include "ui/match/SkinReferences.h"
#include "ui/mordaxmode/CompletionSliderView.h"
#include "ui/mordaxmode/CountDownView.h"
#include "ui/mordaxmode/OnboardingView.h"
#include "ui/mordaxmode/ScoreView.h"
#include "ui/mordaxmode/StageOnboardingManager.h"
#include "ui/mordaxmode/StatsView.h"
#include "ui/mordaxmode/TimerView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double trailSeconds = 3;
constexpr float startToastSeconds = 1.5f;
constexpr float sizeUpToastSeconds = 1.5f;
constexpr float threatBonusHideDelay = 1.5f;

// Ties the scene names to the names of the StageType values: renaming a value without its scene
// breaks both the load and the comparison in OnSceneLoaded.
std::string StageSceneName(StageType stage) {
    return std::string(MordaxModeManager::stagePrefix) + std::string(EnumName(stage));
}

// A stored record of the stage, written as 0 when there is none yet.
int FetchHighScore(StageType stage) {
    const std::string key = Progress::HighScoreKey(stage);
    if (!Prefs::HasKey(key))
        Prefs::SetInt(key, 0);
    return Prefs::GetInt(key);
}

// Works as FetchHighScore does, but with a float under the stage's completion key.
float FetchBestCompletion(StageType stage) {
    const std::string key = Progress::CompletionKey(stage);
    if (!Prefs::HasKey(key))
        Prefs::SetFloat(key, 0);
    return Prefs::GetFloat(key);
}

} // namespace

void MordaxModeManager::OnWake() {
    Start(LoadOtherLevel());
    // The bus has to be open before the pools are built and before the subscriptions below are
    // made.
    GameEvents::Init();
    // Set before InitPools, the tutorial's Init and the two record lookups, which all take the
    // stage from here.
    stage = playerLoadout->map;
    poolManager->InitPools(stage);
    currTsunamiDistance = playerLoadout->GetPowerUpStat(PowerUpType::TsunamiWave);
    LogInfo("The tidal wave reaches {} this run", currTsunamiDistance);
    if (coinManager)
        coinManager->Init();
    // The tutorial's trails, pier and building stand only on its own stage, so another stage never runs it.
    isOnboarding = onboardingManager && onboardingManager->Init(stage);

    ui->scoreView->SetScore(0);
    ui->numberCounterView->SetNumber(0);
    ui->completionSliderView->SetCurrentPercent(0);
    highScore = FetchHighScore(stage);
    bestCompletion = FetchBestCompletion(stage);
    ui->scoreView->SetHighScore(highScore);
    ui->completionSliderView->SetBestPercent(bestCompletion);
    ui->timerView->SetTimeFromSeconds(baseGameTime);

    GameEvents::Receive<MordaxModeEvents::LevelUp>().Subscribe(this, &MordaxModeManager::OnPlayerLevelUp);
    GameEvents::Receive<GameEvents::ScoreUpdate>().Subscribe(this, &MordaxModeManager::OnScoreUpdate);
    GameEvents::Receive<GameEvents::Death>().Subscribe(this, &MordaxModeManager::CheckDeath);
    // Subscribed before the stage scene is loaded, so weights published while the stage comes in
    // are added to the total as well.
    GameEvents::Receive<MordaxModeEvents::CountStaticWeight>().Subscribe(
        this, [this](const MordaxModeEvents::CountStaticWeight& count) { totalStaticWeight += count.weight; });
    GameEvents::Receive<MordaxModeEvents::ThreatLevelUp>().Subscribe(this, &MordaxModeManager::OnThreatLevelUp);
    GameEvents::Receive<GameEvents::CameraShake>().Subscribe(this, &MordaxModeManager::OnCameraShake);
    GameEvents::Receive<MordaxModeEvents::PowerUpGained>().Subscribe(this, &MordaxModeManager::ApplyPowerUp);
    GameEvents::Receive<GameEvents::GameStart>().Subscribe(this, &MordaxModeManager::OnGameStart);
    GameEvents::Receive<GameEvents::DeactivateOBTrails>().Subscribe(
        this, [this](const GameEvents::DeactivateOBTrails&) { SetTrails(-1); });

    if (sunkenChestManager)
        sunkenChestManager->Init(ui->sunkenChestView);
    threatLevelManager->Init(ui->threatLevelView, 0);
    gameTime = baseGameTime;
    Scenes::Loaded().Add(this, &MordaxModeManager::OnSceneLoaded);
}

void MordaxModeManager::OnEnd() {
    // This subscription is not on the run's bus, so disposing the bus does not end it and it has
    // to be removed separately.
    Scenes::Loaded().Remove(this, &MordaxModeManager::OnSceneLoaded);
    ForgetVideo();
    GameEvents::Dispose();
}

Routine MordaxModeManager::LoadOtherLevel() {
    // The routine is started at the top of OnWake, before the stage is set and before
    // OnSceneLoaded is subscribed. The load must therefore come after this wait; without it the
    // scene's name would be built from a stage not yet chosen.
    co_await Seconds(0);
    Scenes::LoadAdditive(StageSceneName(stage));
}

void MordaxModeManager::OnSceneLoaded(const std::string& scene) {
    // The event tells of any scene that loads; only the arrival of this run's stage starts the
    // game.
    if (scene == StageSceneName(stage))
        StartGame();
}

void MordaxModeManager::StartGame() {
    coinSubscription = GameEvents::Receive<GameEvents::CoinUpdate>().Subscribe(this, &MordaxModeManager::OnCoinUpdate);
    GameEvents::Receive<GameEvents::GameOver>().Subscribe(this, &MordaxModeManager::OnGameOver);
    if (mainCam && mainCam->animator)
        mainCam->animator->Play("InitialCamPos");

    // The key is written before the branches below are chosen, so a first run that is the tutorial
    // uses it up too, and the next run no longer opens with the how-to-play panel.
    const bool isFirstPlay = !Prefs::HasKey(firstPlayKey);
    if (isFirstPlay)
        Prefs::SetInt(firstPlayKey, 1);

    // Looked up before SpawnPlayer, which takes the spawn points from it, and before SetTrails,
    // which does nothing without it.
    if (MapReferences* found = Scenes::Find<MapReferences>())
        mapRefs = *found;
    // When an object tagged "Player" is already there, no second shark is made.
    if (!Scenes::FindByTag("Player"))
        SpawnPlayer();
    // Made active before the match is reported, because the report carries the name of the active
    // scene.
    Scenes::SetActive(StageSceneName(playerLoadout->map));
    Analytics::Match::Start(Scenes::ActiveName(), "Rampage", 1);
    if (ui->loadingScreen)
        ui->loadingScreen->SetActive(false);

    // The tutorial goes before the first-play panel, and that before the stats view, which is
    // offered only while a rewarded video is available. With none of them the countdown starts at
    // once.
    if (isOnboarding) {
        StartCountDownRoutine();
        SetTrails(0);
        Start(TurnOffOBTrail());
    } else if (isFirstPlay) {
        ui->onboardingView->SetContinueCallback(Action(this, &MordaxModeManager::StartCountDownRoutine));
        ui->onboardingView->Show();
    } else if (RewardedVideoAvailable()) {
        ShowStatsView();
    } else {
        StartCountDownRoutine();
    }
}

void MordaxModeManager::SpawnPlayer() {
    const auto& points = mapRefs ? mapRefs->PlayerSpawnPoints() : std::vector<Handle<SceneObject>>{};
    Vec3 position;
    // The size itself is passed as the upper bound, so the draw relies on Int leaving that bound
    // out: three points give index 0, 1 or 2. Without points the position stays as it was
    // default-made.
    if (!points.empty())
        position = points[static_cast<size_t>(GameRandom().Int(0, static_cast<int>(points.size())))]->Position();
    SceneObject& shark = playerTemplate.InstantiateWith([&](SceneObject& made) { made.SetPosition(position); });
    Player& made = shark.Get<Player>();
    player = made;
    made.InstantiateSharkSkin(playerLoadout->sharkSkin);
    if (playerLoadout->colorSwap.empty() || !made.SkinRefs())
        return;
    // The loadout keeps the chosen colour's palette, which the skin's first renderer wears alone.
    if (auto* renderer = made.SkinRefs()->Object().FindInChildren<MeshRenderer>()) {
        auto& palette = renderer->OwnMaterial().palette;
        // Copies only as many entries as both sides have: 5 loadout colours for a palette of 8
        // replace the first 5 and leave the last 3 as the skin has them.
        std::copy_n(playerLoadout->colorSwap.begin(), std::min(palette.size(), playerLoadout->colorSwap.size()),
                    palette.begin());
    }
}

// Both Mediterranean stages share one title, so only the subtitle tells them apart. CorvaleHard
// has no case here and takes the default title, while GetLocalizedSubTitle gives it a night
// subtitle of its own.
std::string MordaxModeManager::GetLocalizedStageTitle() const {
    switch (stage) {
    case StageType::Mediterranean:
    case StageType::MediterraneanHard:
        return ScriptLocalization::Stages::Txt_Mediterranean();
    case StageType::Japan:
        return ScriptLocalization::Stages::Txt_SeaOfJapan();
    case StageType::JapanHard:
        return ScriptLocalization::Stages::Txt_SeaOfJapan_Night();
    default:
        return ScriptLocalization::MordaxModeHUD::Txt_StartWindowCorvale();
    }
}

std::string MordaxModeManager::GetLocalizedSubTitle() const {
    switch (stage) {
    case StageType::Mediterranean:
    case StageType::Japan:
        return {};
    case StageType::MediterraneanHard:
        return ScriptLocalization::Stages::Txt_Mediterranean_Night_Subtitle();
    case StageType::JapanHard:
        return ScriptLocalization::Stages::Txt_SeaOfJapan_Night_Subtitle();
    case StageType::CorvaleHard:
        return ScriptLocalization::Stages::Txt_Island_Night_Subtitle();
    default:
        return ScriptLocalization::MordaxModeHUD::Txt_StartWindowIsland();
    }
}

void MordaxModeManager::ShowStatsView() {
    Sprite picture;
    // The picture stays an empty sprite when there is no config, no row for the stage or no
    // picture source; the view is shown all the same.
    if (const StageData* data = stageUnlocksConfig ? stageUnlocksConfig->Find(stage) : nullptr; data && stagePicture)
        picture = stagePicture(data->StageImage());
    ui->statsView->Init(
        GetLocalizedStageTitle(), highScore, bestCompletion, Action(this, &MordaxModeManager::WatchAdToGrow),
        Action(this, &MordaxModeManager::StartCountDownRoutine), std::move(picture), GetLocalizedSubTitle());
    ui->statsView->Show();
}

void MordaxModeManager::StartCountDownRoutine() {
    // The how-to-play tap and the stats view's buttons each lead here; the run counts down once.
    if (countdownRoutine.IsRunning() || matchStarted)
        return;
    if (mainCam && mainCam->animator)
        mainCam->animator->SetTrigger("InitialZoom");
    countdownRoutine = Start(CountDownToStart());
}

// Counts down in frame time and then starts the match. In the tutorial the same loop runs only as
// a delay, behind a passive step instead of the countdown view.
Routine MordaxModeManager::CountDownToStart() {
    float timer = countdownSeconds;
    if (isOnboarding) {
        onboardingManager->ShowPassiveStep(onboardingManager->step, 0);
    } else {
        ui->countDownView->SetSeconds(countdownSeconds);
        ui->countDownView->Show();
    }
    while (timer > 0) {
        // The fill uses the time before this frame's step and the number the time after it. With a
        // countdown of 3 and a frame of 0.1 seconds, the first pass shows a full ring, 3 / 3, and
        // the number ceil(2.9) = 3.
        const float atFrameStart = timer;
        timer -= Time::Delta();
        if (!isOnboarding) {
            ui->countDownView->SetSeconds(static_cast<int>(std::ceil(timer)));
            ui->countDownView->SetFillValue(atFrameStart / countdownSeconds);
        }
        // No further frame is waited for once the time is up, so the match starts in the frame in
        // which the countdown ends.
        if (timer > 0)
            co_await NextFrame();
    }
    if (!isOnboarding) {
        ui->countDownView->SetFillValue(0);
        ui->countDownView->Hide();
    }
    StartMatch();
}

Routine MordaxModeManager::TurnOffOBTrail() {
    co_await Seconds(trailSeconds);
    // Checked only after the wait, as the stage or its trail may be gone by then. Only the first
    // trail is put out; one lit in the meantime stays lit.
    if (mapRefs && !mapRefs->OBTrails().empty() && mapRefs->OBTrails()[0])
        mapRefs->OBTrails()[0]->SetActive(false);
}

// Lights the trail with this index and puts out the others. An index that no trail has, such as
// the -1 that callers pass, puts them all out.
void MordaxModeManager::SetTrails(int lit) {
    if (!mapRefs)
        return;
    const auto& trails = mapRefs->OBTrails();
    for (size_t index = 0; index < trails.size(); ++index)
        if (trails[index])
            trails[index]->SetActive(static_cast<int>(index) == lit);
}

void MordaxModeManager::StartMatch() {
    if (matchStarted)
        return;
    matchStarted = true;
    if (isOnboarding) {
        // The tutorial starts neither the clock nor the spawners here. Answering the panel sets
        // the shark moving, and the clock starts when a GameStart record reaches OnGameStart.
        onboardingManager->ShowStep(onboardingManager->step, Action(this, [this] {
                                        if (Shark())
                                            Shark()->StartMoving();
                                        onboardingManager->ShowPassiveStep(3, 0);
                                    }));
        return;
    }
    // The routine is kept so that RestartClock can stop it before it starts another.
    timeRoutine = Start(StartMatchTimer());
    ui->floatingToast->Show(ScriptLocalization::MordaxModeHUD::Txt_Start(), startToastSeconds);
    StartSpawning();
    if (Shark())
        Shark()->StartMoving();
}

void MordaxModeManager::OnPlayerLevelUp(const MordaxModeEvents::LevelUp& levelUp) {
    if (mainCam) {
        if (levelUp.fromBoost)
            mainCam->PullBackInstant();
        else
            mainCam->PullBack();
    }
    ui->floatingToast->Show(ScriptLocalization::MordaxModeHUD::Txt_SizeUp(), sizeUpToastSeconds);
    // An old size of 0 would give no usable ratio, so the scaling is left out then. Growing from 2
    // to 3 gives 1.5, and a wave distance of 10 becomes 15. The ratios multiply up over the run,
    // so the distance and both effects keep their proportion to the shark.
    if (levelUp.oldSize > 0) {
        const float ratio = levelUp.newSize / levelUp.oldSize;
        currTsunamiDistance *= ratio;
        for (const Handle<SceneObject>& effect : {vfx_tidalWave, vfx_invincibility})
            if (effect)
                effect->SetLocalScale(effect->LocalPlacement().scale * ratio);
    }
    if (!isOnboarding || !Shark())
        return;
    StageOnboardingManager& tutorial = *onboardingManager;
    // Raised before PauseTutorialAt, which uses the step both as the index of the trail to light
    // and as the number of the panel to show.
    tutorial.step += 1;
    if (tutorial.step == 1) {
        PauseTutorialAt(Action(this, [this] {
            onboardingManager->ShowPassiveStep(onboardingManager->step, 0);
            Shark()->StartMoving();
        }));
    } else if (Shark()->GetLevel() == 2) {
        PauseTutorialAt(Action(this, [this] {
            Shark()->StartMoving();
            onboardingManager->ShowPassiveStep(4, 0);
        }));
    }
}

// Stops the shark on the lit trail of the tutorial's present step, until the player answers its panel.
void MordaxModeManager::PauseTutorialAt(Action onContinue) {
    Shark()->StopMoving();
    SetTrails(onboardingManager->step);
    onboardingManager->ShowStep(onboardingManager->step, std::move(onContinue));
}

void MordaxModeManager::OnGameStart(const GameEvents::GameStart& start) {
    // Both times are set before the clock restarts, because Start runs the timer up to its first
    // wait at once: it shows baseGameTime first and then counts from gameTime.
    gameTime = baseGameTime = start.gameTime;
    SetTrails(-1);
    RestartClock();
}

void MordaxModeManager::OnCameraShake(const GameEvents::CameraShake& shake) {
    if (mainCam)
        mainCam->TriggerCamShake(shake.type);
}

void MordaxModeManager::OnThreatLevelUp(const MordaxModeEvents::ThreatLevelUp& levelUp) {
    SetSpawnLists(levelUp.threat);
    // Levels 1 and 2 add 15 seconds and higher ones 20, so reaching level 3 with 4 seconds left
    // makes 24.
    AddBonusSeconds(levelUp.level > 2 ? 20 : 15, threatBonusHideDelay);
    threatLevelManager->ShowThreatAlert();
}

void MordaxModeManager::CheckDeath(const GameEvents::Death& death) {
    // A record whose victim is already gone is dropped, since nothing then tells whether it was
    // the shark.
    if (!death.victim)
        return;
    // Anything that is not the player is handled as a pickup's death, enemies included.
    if (death.victim->Find<Player>())
        OnPlayerDeath();
    else
        OnPickupDeath(death);
}

// Both spawners from the stage's first tables; the threat's level-ups change their lists later.
void MordaxModeManager::StartSpawning() {
    AiQeld::CalculateNavmeshBounds();
    // The lists are set before the spawners start, so that the first spawn already draws from this
    // stage's tables.
    SetSpawnLists(ThreatLevel::LevelOne);
    if (pickUpSpawner)
        pickUpSpawner->StartSpawning(SpawnMode::Weighted, pickupSpawnCap, {}, true,
                                     static_cast<float>(pickupSpawnRate));
    if (enemySpawner)
        enemySpawner->StartSpawning(SpawnMode::Weighted, enemySpawnCap, {}, true, static_cast<float>(enemySpawnRate));
}

void MordaxModeManager::SetSpawnLists(ThreatLevel threat) {
    // Without a config both spawners keep the lists that they have.
    if (!stagesConfig)
        return;
    if (pickUpSpawner)
        pickUpSpawner->SetSpawnList(stagesConfig->Spawns(stage, threat, SpawnType::Consumables));
    if (enemySpawner)
        enemySpawner->SetSpawnList(stagesConfig->Spawns(stage, threat, SpawnType::Enemies));
}

// Either spawner may be absent, so each is checked and stopped by itself.
void MordaxModeManager::StopSpawning() {
    if (enemySpawner)
        enemySpawner->StopSpawningCompletely();
    if (pickUpSpawner)
        pickUpSpawner->StopSpawningCompletely();
}
