#pragma once

#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"

class Player;

// Runs one single-player run of Mordax mode.
class MordaxModeManager : public Component {
public:
    // The shark of the running run, set when the manager places it. Pickups, coins, power-ups, the chest, enemies and
    // bullets know the shark by it; missing outside a run.
    static inline Resettable<Handle<Player>> player;
};
