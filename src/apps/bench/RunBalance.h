#pragma once

// Seeded runs with the shark on the autopilot, from a fresh data folder through the real screens: a new player's
// tutorial and first three runs on the first stage, then one run on every stage of the picker. Prints what each run
// lasted, scored and paid, what it opened, whether the shark died, how close each stage's run came to opening the
// next, and how many of these runs each daily challenge takes.
void MeasureRunBalance();
