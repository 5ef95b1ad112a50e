/*
 * Turns the records of the daily-challenge bus into progress on the day's challenges and the total
 * quest. StartTracking ties each kind of record to a rule, and Advance applies that rule to the
 * challenges whose type matches. Some rules add to the progress, others keep the best single
 * result, and both stop at the goal. The total quest is counted apart, one step for each finished
 * quest. Counting changes the records in memory; of the handlers here OnFinishedAQuest alone also
 * writes them out, so other progress waits for the next write.
 */
#include "meta/challenges/DailyChallengeTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Events = DailyChallengeEvents;

// Whole units toward zero. A value beyond the integers, or not a number, is taken as the nearest that is.
int Truncated(float value) {
    // This test must come first: std::clamp would hand a NaN straight through, and converting it
    // to int is undefined.
    if (std::isnan(value))
        return 0;
    // The limits are compared as doubles, which hold every int exactly; a float would round
    // 2147483647 up to 2147483648, one past the range. So 3.9 gives 3, -0.5 gives 0 and 1e12 gives
    // 2147483647.
    const double whole = std::trunc(static_cast<double>(value));
    return static_cast<int>(
        std::clamp(whole, double{std::numeric_limits<int>::min()}, double{std::numeric_limits<int>::max()}));
}

int SaturatingSum(int value, int amount) {
    // The sum is made in long long, so that 2147483647 + 1 is clamped back to 2147483647 instead
    // of overflowing.
    return static_cast<int>(std::clamp(static_cast<long long>(value) + amount,
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

} // namespace

void DailyChallengeTracker::StartTracking() {
    using Type = DailyChallengeType;
    // Makes a handler that ignores its record and counts one. The inner lambda copies the type,
    // since the parameter is gone by the time a record arrives.
    const auto count = [this](Type type) { return [this, type] { CountOne(type); }; };
    Events::Receive<Events::FinishedAQuest>().Subscribe(this, &DailyChallengeTracker::OnFinishedAQuest);
    Events::Receive<Events::SwimmerEliminated>().Subscribe(this, count(Type::EliminateSwimmers));
    Events::Receive<Events::BattleShipEliminated>().Subscribe(this, count(Type::EliminateBattleShips));
    Events::Receive<Events::PoliceBoatEliminated>().Subscribe(this, count(Type::EliminatePoliceBoats));
    Events::Receive<Events::SailBoatEliminated>().Subscribe(this, count(Type::EliminateSailBoats));
    Events::Receive<Events::PierEliminated>().Subscribe(this, count(Type::EliminatePiers));
    Events::Receive<Events::BuildingEliminated>().Subscribe(this, count(Type::EliminateBuildings));
    Events::Receive<Events::FishingBoatEliminated>().Subscribe(this, count(Type::EliminateFishingBoat));
    Events::Receive<Events::powerUpCollected>().Subscribe(this, count(Type::CollectPowerUps));
    Events::Receive<Events::coinCollected>().Subscribe(this, &DailyChallengeTracker::OnCoinCollected);
    Events::Receive<Events::RampageMatchCompleted>().Subscribe(this, count(Type::RampageMatchCompleted));
    Events::Receive<Events::ScoreGoalReached>().Subscribe(
        this, [this](const Events::ScoreGoalReached& record) { AdvanceToBest(Type::ScoreGoal, record.score); });
    Events::Receive<Events::SurviveTimeGoalReached>().Subscribe(
        this, [this](const Events::SurviveTimeGoalReached& record) {
            AdvanceToBest(Type::SurviveTimeGoal, record.finalTime);
        });
    // Threat stars count from 1, so a run that never raised the threat still reaches one.
    Events::Receive<Events::MayhemGoalReached>().Subscribe(this, [this](const Events::MayhemGoalReached& record) {
        // Threat stars of 2.7 count as 3: cut to 2, plus 1. The sum saturates because Truncated
        // can return the largest int.
        AdvanceToBest(Type::MayhemGoal, SaturatingSum(Truncated(record.threatStars), 1));
    });
    Events::Receive<Events::DestructionGoalReached>().Subscribe(
        this, [this](const Events::DestructionGoalReached& record) {
            // Cutting the fraction means that 79.9 percent does not reach a goal of 80.
            AdvanceToBest(Type::DestructionGoal, Truncated(record.destructionPerc));
        });
}

template <class Rule>
void DailyChallengeTracker::Advance(DailyChallengeType type, Rule rule) {
    for (DailyChallengeProgress* challenge : {&easyChallenge, &mediumChallenge, &hardChallenge})
        if (challenge->info.type == type)
            rule(*challenge);
}

void DailyChallengeTracker::CountOne(DailyChallengeType type) {
    Advance(type, [](DailyChallengeProgress& challenge) {
        if (challenge.progress < challenge.info.goal)
            ++challenge.progress;
    });
}

void DailyChallengeTracker::AdvanceToBest(DailyChallengeType type, int result) {
    Advance(type, [result](DailyChallengeProgress& challenge) {
        // With a goal of 60 and 40 so far, a result of 55 gives 55, 30 leaves 40, and 70 gives 60.
        // A full challenge stays full whatever later runs bring.
        challenge.progress = result >= challenge.info.goal ? challenge.info.goal : std::max(challenge.progress, result);
    });
}

void DailyChallengeTracker::OnCoinCollected(const DailyChallengeEvents::coinCollected& record) {
    Advance(DailyChallengeType::CollectCoins, [&](DailyChallengeProgress& challenge) {
        if (challenge.progress < challenge.info.goal)
            challenge.progress = SaturatingSum(challenge.progress, record.amt);
    });
    // One pickup can pass the goal: 48 plus 5 with a goal of 50 is cut to 50. The cut covers all
    // three challenges, whatever their type.
    for (DailyChallengeProgress* challenge : {&easyChallenge, &mediumChallenge, &hardChallenge})
        challenge->progress = std::min(challenge->progress, challenge->info.goal);
}

void DailyChallengeTracker::OnFinishedAQuest(const DailyChallengeEvents::FinishedAQuest&) {
    if (totalChallenge.progress < totalChallenge.goal)
        ++totalChallenge.progress;
    // The claim that sent this is stored too, even when the total quest is already full, or it could be claimed
    // again after a restart.
    WriteDailyChallengeProgress();
}
