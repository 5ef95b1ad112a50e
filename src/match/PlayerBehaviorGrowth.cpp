#include "match/PlayerBehavior.h"

// Level-ups and growth. The rules arrive with growth.

void PlayerBehavior::OnScoreUpdated() {}
void PlayerBehavior::OnBoatLevelUpdated() {}
void PlayerBehavior::OnSharkScoreUpdated() {}
void PlayerBehavior::OnSharkLevelUpdated(int) {}
