#include "meta/challenges/DailyChallengeActor.h"

#include "meta/challenges/DailyChallengeTracker.h"
#include "support/EngineTest.h"

namespace {

class DailyChallengeActorTest : public EngineTest {};

// An actor announces what its object counts for: a challenge of the same type moves by one, and nothing else does.
// Coins are counted by the run manager, and the chest and the end-of-run goals by what publishes them.
TEST_F(DailyChallengeActorTest, EachActorAdvancesOnlyChallengesOfItsOwnType) {
    using Type = DailyChallengeType;
    const std::set<Type> counted = {Type::EliminateSwimmers,    Type::EliminateBattleShips, Type::EliminateFishingBoat,
                                    Type::EliminatePoliceBoats, Type::EliminateSailBoats,   Type::EliminateBuildings,
                                    Type::EliminatePiers,       Type::CollectPowerUps};
    DailyChallengeTracker& tracker = Spawn("Services", [](SceneObject& object) {
                                         object.Add<DailyChallengeTracker>();
                                     }).Get<DailyChallengeTracker>();
    SceneObject& pickup = Spawn("Pickup", [](SceneObject& object) { object.Add<DailyChallengeActor>(); });
    DailyChallengeActor& actor = pickup.Get<DailyChallengeActor>();
    EXPECT_EQ(actor.challengeType, Type::EliminateSwimmers);

    for (const Type actorType : EnumValues<Type>()) {
        actor.challengeType = actorType;
        for (const Type challengeType : EnumValues<Type>()) {
            tracker.hardChallenge = {{challengeType, 5}};
            actor.PublishEvent();
            const int expected = actorType == challengeType && counted.contains(actorType) ? 1 : 0;
            EXPECT_EQ(tracker.hardChallenge.progress, expected)
                << EnumName(actorType) << " counted for " << EnumName(challengeType);
        }
    }
}

} // namespace
