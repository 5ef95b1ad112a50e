#pragma once

#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "mordaxmode/run/StageType.h"
#include "platform/base/Resettable.h"
#include "platform/events/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/services/HapticsService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CoinManager;
class FollowCam;
class MapReferences;
class MordaxModeView;
class Player;
class PoolManager;
class SpawnTables;
class Spawner;
class StageOnboardingManager;
class SunkenChestManager;
class ThreatLevelManager;
struct PlayerLoadout;
struct StageUnlocksConfig;
enum class ThreatLevel;

// Runs one single-player run of Mordax mode: it loads the stage beside its own scene, places the shark, chooses how
// the run starts, keeps the clock, counts what the stage's objects report on the run's bus, offers one continue for a
// video and pays the run's rewards at its end. Each job has its own source file.
class MordaxModeManager : public Component {
public:
    // One entry of the power-up drop table.
    struct WeightedPowerUp {
        Template powerUp;
        int32_t weight = 0;
    };

    static constexpr std::string_view stagePrefix = "MM_";
    static constexpr std::string_view firstPlayKey = "NewMordaxMode_FirstPlay";
    static constexpr int growthBoostPoints = 750;
    static constexpr int countdownSeconds = 3;
    static constexpr int offerSeconds = 5;
    static constexpr int moreTimeSeconds = 30;
    static constexpr int reviveSeconds = 15;
    static constexpr int scoreForSharkPoint = 22000;

    // The shark of the running run, set when the manager places it. Pickups, coins, power-ups, the chest, enemies and
    // bullets know the shark by it; missing outside a run.
    static inline Resettable<Handle<Player>> player;

    std::shared_ptr<PlayerLoadout> playerLoadout;
    std::shared_ptr<const StageUnlocksConfig> stageUnlocksConfig;
    // The stage's picture for the stats view, by the unlock table's picture name.
    std::function<Sprite(std::string_view imageName)> stagePicture;
    Template playerTemplate; // Its root carries Player.
    Handle<MordaxModeView> ui;
    Handle<FollowCam> mainCam;
    int32_t baseGameTime = 60; // Seconds on the clock at the start.
    Handle<ThreatLevelManager> threatLevelManager;
    std::shared_ptr<const SpawnTables> stagesConfig; // The spawn lists of every stage and threat level.
    Handle<Spawner> pickUpSpawner, enemySpawner;
    int32_t pickupSpawnCap = 0, enemySpawnCap = 0;
    int32_t pickupSpawnRate = 1, enemySpawnRate = 1; // Handed to the spawners, which keep their own pace.
    Handle<PoolManager> poolManager;
    Handle<CoinManager> coinManager;
    Handle<StageOnboardingManager> onboardingManager;
    Handle<SunkenChestManager> sunkenChestManager;
    int32_t powerUpDropRate = 0; // Percent of the shark's kills that drop a power-up.
    std::vector<WeightedPowerUp> powerUps;
    Handle<SceneObject> vfx_tidalWave, vfx_invincibility;
    HapticType onPowerUpGainedVibration = HapticType::LightImpact;

    // The run as it stands.
    StageType stage = StageType::Corvale;
    Handle<MapReferences> mapRefs;
    bool isOnboarding = false;
    int32_t gameTime = 0;        // Seconds left on the clock.
    int32_t totalTimePlayed = 0; // Clock seconds gone by, bonus time included.
    RoutineHandle timeRoutine, countdownRoutine, floatToastRoutine;
    int32_t score = 0, highScore = 0, coins = 0, sharkPoints = 0;
    float completion = 0, bestCompletion = 0; // Percent.
    int32_t totalSwimmers = 0, totalHunters = 0;
    int32_t totalCollectedPickupWeights = 0, totalStaticWeight = 0;
    bool usedAdContinueBonus = false;
    bool revived = false, boosted = false, addedTime = false;
    bool showInterstitialAd = true; // False once a video of this run has paid out.
    bool x2ScoreOn = false, x2CoinsOn = false;
    float currTsunamiDistance = 0;
    RoutineHandle scoreMultPowerUpRoutine, coinMultPowerUpRoutine, invincibilityPowerUpRoutine, magnetPowerUpRoutine;
    int32_t scoreMult = 0, coinMult = 0, invulnerability = 0, healthDrop = 0, magnet = 0, extraTime = 0;

    // Set-up and start.
    void OnWake() override;
    void OnEnd() override;
    void StartGame();
    void SpawnPlayer();
    std::string GetLocalizedStageTitle() const;
    std::string GetLocalizedSubTitle() const;
    void StartCountDownRoutine();
    void StartMatch();

    // The clock.
    void AddBonusSeconds(int32_t seconds, float hideDelay);
    void TimeOutGameEnd();

    // Scoring, completion, drops and power-ups.
    void AddScore(int32_t scoreVal);
    float GetDestructionPercent() const;
    void SpawnPowerUp(Vec3 position);
    const Template* GetWeightedPowerUp() const;
    void ApplyPowerUp(const MordaxModeEvents::PowerUpGained& gained);

    // The end and the rewards.
    void SaveStageRecord(float bestComp);
    void CheckIfStagesUnlocked();
    void WatchAdForBonusSharkPoints();
    void GoingToLobby();
    void ContinueToLobby();
    float ThreatStars() const;
    bool HasEnded() const { return endStarted; }

    // The offers.
    void WatchAdToGrow();
    void WatchAdForMoreTime();
    void IgnoreTimeOutBonus(bool isHardIgnore);
    void WatchAdToRevive();
    void IgnoreDeathBonus(bool isHardIgnore);

private:
    // The run's shark; null before it is placed and once it is gone.
    static Player* Shark() { return player->Get(); }
    static bool RewardedVideoAvailable();

    // What asks for the shark to be kept from harm: the stop at a time-out, and the power-up. Each lifts only its
    // own, so the end of one leaves the other in force.
    enum class Shield { TimeOut, PowerUp };
    // The video that an offer is waiting on; one at a time.
    enum class Video { None, Growth, MoreTime, Revive, DoubleReward };

    // Set-up and start.
    Routine LoadOtherLevel();
    void OnSceneLoaded(const std::string& scene);
    void ShowStatsView();
    Routine CountDownToStart();
    Routine TurnOffOBTrail();
    void StartSpawning();
    void SetSpawnLists(ThreatLevel threat);
    void StopSpawning();
    void SetTrails(int lit); // -1 turns every trail off
    void OnPlayerLevelUp(const MordaxModeEvents::LevelUp& levelUp);
    void OnThreatLevelUp(const MordaxModeEvents::ThreatLevelUp& levelUp);
    void OnGameStart(const GameEvents::GameStart& start);
    void OnCameraShake(const GameEvents::CameraShake& shake);
    void CheckDeath(const GameEvents::Death& death);
    void OnPlayerDeath();
    void PauseTutorialAt(Action onContinue);

    // The clock.
    Routine StartMatchTimer();
    void RestartClock();

    // Scoring.
    void OnScoreUpdate(const GameEvents::ScoreUpdate& update);
    void OnCoinUpdate(const GameEvents::CoinUpdate& update);
    void OnGameOver(const GameEvents::GameOver&);
    void OnPickupDeath(const GameEvents::Death& death);
    Routine ActivateScoreMultHelper(float seconds);
    Routine ActivateCoinMultHelper(float seconds);
    Routine ActivateInvulnerabilityHelper(float seconds);
    Routine ActivateMagnetHelper(float seconds);
    Routine ActivateTsunamiWaveHelper(Vec3 position);
    void SetShield(Shield shield, bool on);

    // The end.
    void PrepareGameEnd(bool stopClock);
    void EndRun(bool isTimeUp, bool isHardIgnore);
    Routine ShowGameEnd(bool isTimeUp, bool isHardIgnore);
    void OnWatchAdForBonusSharkPoints();
    void OnBonusSharkPointsFailed();

    // The offers.
    void OfferContinue(bool isTimeUp);
    // Shows a rewarded video for `video`, listening for its two ends; a video that cannot be shown counts as failed.
    // Refused while another is pending.
    bool ShowVideo(Video video);
    void OnVideoClosed();
    void OnVideoFailed();
    void ForgetVideo();
    void OnGrowthRecieved();
    void IgnoreGrowthBoostAd();
    void OnMoreTimeGained();
    void OnRevivedGained();
    void SetMuted(bool muted);

    Subscription coinSubscription;
    bool timeOutShield = false, powerUpShield = false;
    bool matchStarted = false;  // The countdown has led into play once.
    bool offerOpen = false;     // A continue offer waits for its one outcome.
    bool endStarted = false;    // ShowGameEnd has begun; it runs once.
    bool rewardDoubled = false; // The double reward is paid; it pays once.
    bool isMuted = false;       // By an offer of this run, which brings the sound back.
    bool isLeaving = false;     // On the way to the lobby.
    Video pendingVideo = Video::None;
};
