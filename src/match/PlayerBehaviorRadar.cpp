#include "match/PlayerBehavior.h"

// The heavy shot of the boat's gun. The rules arrive with the radar.

void PlayerBehavior::HeavyShot() {}
void PlayerBehavior::OnEvent(HeavyShotEvent&) {}
