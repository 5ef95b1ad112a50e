/*
 * Passes a touching boat on to the next node, searching only the collider's own object for it.
 */
#include "match/bonusboat/WaypointsNode.h"

#include "match/bonusboat/BonusBoatBehavior.h"
#include "platform/physics/Collider.h"

void WaypointsNode::OnTriggerBegin(Collider& other) {
    if (BonusBoatBehavior* boat = other.Object().Find<BonusBoatBehavior>())
        boat->CurrentNode = nextNode;
}
