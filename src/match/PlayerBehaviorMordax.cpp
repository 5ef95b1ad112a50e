#include "match/PlayerBehavior.h"

// Becoming and losing Mordax. The rules arrive with the hand-over.

void PlayerBehavior::SetFirstShark() {}
void PlayerBehavior::SharkTransform() {}
void PlayerBehavior::NewMordaxAlert(const std::string&, Color) {}
