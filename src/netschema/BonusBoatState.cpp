/*
 * Registers the bonus boat's transform for replication, along with its creation placement.
 */
#include "netschema/BonusBoatState.h"

void BonusBoatState::Describe(Layout<BonusBoatState>& layout) {
    layout.Add(&BonusBoatState::Transform, "Transform");
    layout.SendsCreationPlacement();
}
