#include "match/PlayerBehavior.h"

// Eating swimmers, boats and the bonus boat, and scoring them. The rules arrive with eating.

void PlayerBehavior::PickedUp(Collider&) {}
void PlayerBehavior::OnSharkBodyEnter(Collider&) {}
void PlayerBehavior::OnEvent(UpdateActionPoints&) {}
