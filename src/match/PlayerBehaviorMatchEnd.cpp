#include "match/PlayerBehavior.h"

// The avatar's results at the end of the match. The rules arrive with the match end.

void PlayerBehavior::OnEvent(GameEndEvent&) {}
void PlayerBehavior::OnEvent(GiveExperienceEvent&) {}
