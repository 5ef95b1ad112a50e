#include "match/PlayerBehavior.h"

// Steering, the owner's and controller's ticks, commands and the Mordax dash. The rules arrive with movement.

void PlayerBehavior::SimulateController() {}
void PlayerBehavior::ExecuteCommand(NetCommand&, bool) {}
void PlayerBehavior::SimulateOwner() {}
void PlayerBehavior::StartBoostMordax() {}
void PlayerBehavior::OnEvent(BoostMordaxEvent&) {}
