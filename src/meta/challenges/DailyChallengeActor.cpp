/*
 * Maps the object's challenge type to the matching record on the daily challenge bus, where the
 * challenge tracker receives it. The actor keeps no count of its own, so each call publishes at
 * most one record.
 */
#include "meta/challenges/DailyChallengeActor.h"

#include "meta/challenges/DailyChallengeEvents.h"

void DailyChallengeActor::PublishEvent() const {
    using Events = DailyChallengeEvents;
    switch (challengeType) {
    case DailyChallengeType::EliminateSwimmers:
        Events::Publish(Events::SwimmerEliminated{});
        break;
    case DailyChallengeType::EliminateBattleShips:
        Events::Publish(Events::BattleShipEliminated{});
        break;
    case DailyChallengeType::EliminateFishingBoat:
        Events::Publish(Events::FishingBoatEliminated{});
        break;
    case DailyChallengeType::EliminatePoliceBoats:
        Events::Publish(Events::PoliceBoatEliminated{});
        break;
    case DailyChallengeType::EliminateSailBoats:
        Events::Publish(Events::SailBoatEliminated{});
        break;
    case DailyChallengeType::EliminateBuildings:
        Events::Publish(Events::BuildingEliminated{});
        break;
    case DailyChallengeType::EliminatePiers:
        Events::Publish(Events::PierEliminated{});
        break;
    case DailyChallengeType::CollectCoins:
        Events::Publish(Events::coinCollected{0});
        break;
    case DailyChallengeType::CollectPowerUps:
        Events::Publish(Events::powerUpCollected{});
        break;
    // Types that no object announces end here without a record. A new type does too until it gets
    // a case of its own.
    default:
        break;
    }
}
