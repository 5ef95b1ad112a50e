#pragma once

#include "platform/services/SupportService.h"

#include <array>

// The help page of the game's customer support: questions and their answers in a window over whatever is on screen.
// Its object goes with the scene, and closing it destroys it. Showing it while it is open does nothing.
void ShowHelpPage(const SupportOptions& options);

// The page's questions in order: each is the Support terms "Txt_Question" and "Txt_Answer" followed by its name.
inline constexpr std::array helpTopics = {"Progress", "Purchases", "Mordax", "Coins", "Vibration"};
