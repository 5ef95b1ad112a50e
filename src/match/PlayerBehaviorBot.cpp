#include "match/PlayerBehavior.h"

// The bot. Its rules arrive with the hand-over.

void PlayerBehavior::StartBot() {}
