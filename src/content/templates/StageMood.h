#pragma once

struct StageLook;
class Lighting;
class Water;

// A stage's sea and light: its look's own colours under a bright sun by day, and at night a moonlit sea, darker and
// hazier, in which the lit windows and lamps stand out.
void SetStageMood(Water& water, Lighting& light, const StageLook& look, bool isNight);
