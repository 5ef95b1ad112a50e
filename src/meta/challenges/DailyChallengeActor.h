#pragma once

#include "meta/challenges/DailyChallengeProgress.h"
#include "platform/scene/Component.h"

// Lets a Mordax-mode object (a pickup, a power-up, the chest) announce itself to the daily challenges as what it
// counts for.
class DailyChallengeActor : public Component {
public:
    DailyChallengeType challengeType = DailyChallengeType::EliminateSwimmers;

    // Eliminations and power-ups publish their record; coins publish a count of 0, since the run manager counts the
    // coins collected. The chest and the end-of-run goals publish nothing here.
    void PublishEvent() const;
};
