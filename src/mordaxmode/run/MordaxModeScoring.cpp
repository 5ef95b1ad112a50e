// What the run counts while it is played: the score, the coins, the stage's destruction and the kills, the power-ups
// that dying pickups drop, and what each power-up does when the shark takes it.
#include "core/collections/WeightedPick.h"
#include "meta/challenges/DailyChallengeEvents.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/services/Vibrations.h"
#include "mordaxmode/actors/ObjectID.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/actors/PowerUp.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "mordaxmode/run/PoolManager.h"
#include "mordaxmode/run/Pools.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"
#include "ui/common/NumberCounterView.h"
#include "ui/mordaxmode/BarView.h"
#include "ui/mordaxmode/CompletionSliderView.h"
#include "ui/mordaxmode/ScoreView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float bonusTimeHideDelay = 2.5f;
constexpr double waveSeconds = 3;

} // namespace

void MordaxModeManager::OnScoreUpdate(const GameEvents::ScoreUpdate& update) {
    // Doubled before AddScore, so the total, the floating number and the high score all see the
    // same value: 50 becomes 100. A direct call to AddScore is not doubled.
    AddScore(x2ScoreOn ? update.score * 2 : update.score);
}

void MordaxModeManager::AddScore(int32_t scoreVal) {
    ui->scoreView->AddToScore(scoreVal);
    score += scoreVal;
    if (score > highScore) {
        highScore = score;
        ui->scoreView->SetHighScore(highScore);
    }
    ui->ShowFloatingScore(scoreVal);
}

void MordaxModeManager::OnCoinUpdate(const GameEvents::CoinUpdate& update) {
    const int multiplier = x2CoinsOn ? 2 : 1;
    DailyChallengeEvents::Publish(DailyChallengeEvents::coinCollected{multiplier});
    // Only coins that land while the power-up runs are doubled: an amount of 5 adds 10. The bought
    // multiplier comes later, in ShowGameEnd.
    coins += multiplier * update.coinAmount;
    ui->numberCounterView->SetNumber(coins);
}

// Coins that land after the end no longer count.
void MordaxModeManager::OnGameOver(const GameEvents::GameOver&) {
    coinSubscription.Cancel();
}

void MordaxModeManager::OnPickupDeath(const GameEvents::Death& death) {
    const PickUp* pickup = death.victim->Find<PickUp>();
    if (!pickup)
        return;
    // A negative requirement marks a pickup that was taken away rather than killed.
    if (death.LevelRequirement >= 0) {
        switch (pickup->pickupType) {
        case PickupType::Human:
            ++totalSwimmers;
            break;
        case PickupType::Hunter:
            ++totalHunters;
            break;
        case PickupType::Static:
            totalCollectedPickupWeights += pickup->completionWeight;
            completion = GetDestructionPercent();
            // The bar's fill is a fraction, while the slider view's two numbers are percent: 15
            // percent fills 0.15.
            ui->completionSliderView->Bar().SetFill(completion / 100);
            ui->completionSliderView->SetCurrentPercent(completion);
            ui->completionSliderView->SetBestPercent(std::max(completion, bestCompletion));
            break;
        default:
            break;
        }
    }
    // What the wave takes drops nothing.
    if (!death.wasEliminated)
        SpawnPowerUp(death.victim->Position());
}

// Returns 0 for a stage with no static weight, which would divide by zero. Otherwise the result is
// rounded to a tenth: 2 of 3 gives 66.667, times 10 and rounded 667, so 66.7.
float MordaxModeManager::GetDestructionPercent() const {
    if (totalStaticWeight == 0)
        return 0;
    const float percent =
        static_cast<float>(totalCollectedPickupWeights) / static_cast<float>(totalStaticWeight) * 100.0f;
    return std::nearbyint(percent * 10) / 10; // Halves go to the even tenth.
}

void MordaxModeManager::SpawnPowerUp(Vec3 position) {
    // A drop needs a roll of at most powerUpDropRate - 1: rate 20 drops on 0 to 19, and rate 0
    // drops nothing, since every roll is above -1.
    if (GameRandom().Int(0, 100) > powerUpDropRate - 1)
        return;
    const Template* source = GetWeightedPowerUp();
    Pools* pools = PoolManager::Pools();
    if (!source || !pools)
        return;
    ObjectID& sourceId = source->Prototype().Get<ObjectID>();
    sourceId.Init();
    const std::string id = sourceId.Id();
    // Matches when the candidate's id contains the template's, not when it equals it, so a pooled
    // copy may carry a longer id. One table entry's id must therefore not be part of another's.
    PowerUp& powerUp = pools->PowerUpPool.GetAvailable(
        [&](PowerUp& candidate) {
            const ObjectID* candidateId = candidate.Object().Find<ObjectID>();
            return candidateId && candidateId->Id().find(id) != std::string::npos;
        },
        *source);
    powerUp.Object().SetPosition(position);
}

// Null for a table with no weight in it.
const Template* MordaxModeManager::GetWeightedPowerUp() const {
    // The returned pointer leads into powerUps itself and holds only while that vector is
    // unchanged; SpawnPowerUp uses it at once.
    const auto picked = PickWeighted(powerUps, &WeightedPowerUp::weight);
    return picked == powerUps.end() ? nullptr : &picked->powerUp;
}

void MordaxModeManager::ApplyPowerUp(const MordaxModeEvents::PowerUpGained& gained) {
    Vibrations::Haptic(onPowerUpGainedVibration);
    // The meaning follows the type: seconds of effect for the multipliers, the invulnerability and
    // the magnet, health for HealthDrop, clock seconds for ExtraTime. The last two lose their
    // fraction. The wave does not use it.
    const float stat = playerLoadout->GetPowerUpStat(gained.type);
    // A power-up that runs already starts again with its full time.
    const auto restart = [this](RoutineHandle& running, Routine routine) {
        // The old coroutine must go first, or its end would switch the effect off during the new
        // one. A 10-second effect taken again after 6 seconds ends at 16, not at 10 or 20.
        running.Stop();
        running = Start(std::move(routine));
    };
    switch (gained.type) {
    case PowerUpType::ScoreMult:
        ++scoreMult;
        restart(scoreMultPowerUpRoutine, ActivateScoreMultHelper(stat));
        break;
    case PowerUpType::CoinMult:
        ++coinMult;
        restart(coinMultPowerUpRoutine, ActivateCoinMultHelper(stat));
        break;
    case PowerUpType::Invulnerability:
        ++invulnerability;
        restart(invincibilityPowerUpRoutine, ActivateInvulnerabilityHelper(stat));
        break;
    case PowerUpType::HealthDrop:
        ++healthDrop;
        if (Shark())
            Shark()->ApplyHeal(static_cast<int32_t>(stat));
        break;
    case PowerUpType::Magnet:
        ++magnet;
        restart(magnetPowerUpRoutine, ActivateMagnetHelper(stat));
        break;
    case PowerUpType::TsunamiWave:
        Start(ActivateTsunamiWaveHelper(gained.powerUpPos));
        break;
    case PowerUpType::ExtraTime:
        ++extraTime;
        AddBonusSeconds(static_cast<int32_t>(stat), bonusTimeHideDelay);
        break;
    }
}

// Stopping this during the wait skips the lines after it. The flag stays on, and the restarted
// coroutine carries it on without a gap.
Routine MordaxModeManager::ActivateScoreMultHelper(float seconds) {
    x2ScoreOn = true;
    if (ui->powerUpScoreToast)
        ui->powerUpScoreToast->SetActive(true);
    co_await Seconds(seconds);
    if (ui->powerUpScoreToast)
        ui->powerUpScoreToast->SetActive(false);
    x2ScoreOn = false;
}

Routine MordaxModeManager::ActivateCoinMultHelper(float seconds) {
    x2CoinsOn = true;
    if (ui->powerUpCoinToast)
        ui->powerUpCoinToast->SetActive(true);
    co_await Seconds(seconds);
    if (ui->powerUpCoinToast)
        ui->powerUpCoinToast->SetActive(false);
    x2CoinsOn = false;
}

Routine MordaxModeManager::ActivateInvulnerabilityHelper(float seconds) {
    SetShield(Shield::PowerUp, true);
    if (vfx_invincibility)
        vfx_invincibility->SetActive(true);
    // Counts down frame by frame instead of waiting once, so the effect can follow the shark,
    // which is looked up each time because it may be gone by then.
    for (float remaining = seconds; remaining > 0; remaining -= Time::Delta()) {
        if (vfx_invincibility && Shark())
            vfx_invincibility->SetLocalPosition(Shark()->Object().Position());
        co_await NextFrame();
    }
    if (vfx_invincibility)
        vfx_invincibility->SetActive(false);
    SetShield(Shield::PowerUp, false);
}

// A restart publishes MagnetActivated again with no MagnetDeactivated between, so listeners must
// take two in a row. Without a shark only the deactivation goes out.
Routine MordaxModeManager::ActivateMagnetHelper(float seconds) {
    if (Shark())
        GameEvents::Publish(MordaxModeEvents::MagnetActivated{Handle<SceneObject>(Shark()->Object())});
    co_await Seconds(seconds);
    GameEvents::Publish(MordaxModeEvents::MagnetDeactivated{});
}

Routine MordaxModeManager::ActivateTsunamiWaveHelper(Vec3 position) {
    if (vfx_tidalWave) {
        vfx_tidalWave->SetPosition(position);
        vfx_tidalWave->SetActive(true);
    }
    // Published with or without the visual, from the spot that came with the power-up.
    GameEvents::Publish(MordaxModeEvents::TsunamiDistanceCheck{position, currTsunamiDistance});
    co_await Seconds(waveSeconds);
}

// The two flags are kept apart and joined by or: with both set, lifting TimeOut leaves
// isInvincible true until PowerUp is lifted too. Without a shark the flag is still remembered and
// reaches the shark at the next call.
void MordaxModeManager::SetShield(Shield shield, bool on) {
    (shield == Shield::TimeOut ? timeOutShield : powerUpShield) = on;
    if (Shark())
        Shark()->isInvincible = timeOutShield || powerUpShield;
}
