#pragma once

// How often the program's loop draws, apart from how often it steps. A screen where little moves, such as a lobby
// that waits for the player, may ask for fewer frames: drawn in software, each frame costs several cores.
namespace FramePace {

// The most frames a second that are drawn; 0 draws after every step that is due.
int MostFramesPerSecond();
void SetMostFramesPerSecond(int framesPerSecond);

// How many steps go by from one frame to the next at that pace, at `stepsPerSecond`: 1 without a pace.
int StepsPerFrame(int stepsPerSecond);

} // namespace FramePace
