#pragma once

#include "mordaxmode/run/MordaxModeEvents.h"
#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"

#include <cstdint>

// Shows its mark over something that the run's shark is still too small to bite, and hides it once the shark has
// grown enough, so that a player can tell at a glance what is food and what is not yet. It follows the levels that
// the shark tells on the run's bus.
class TooBigMark : public Component {
public:
    Handle<SceneObject> mark;
    int32_t levelRequirement = 0; // The shark's level index needed to bite what the mark sits on.

    void OnStart() override;
    void OnEnable() override;

private:
    void OnSharkLevel(const MordaxModeEvents::SharkLevel& told);
    void Refresh();

    // The level last told on the bus, for what comes out of a pool after the telling; the shark tells its first
    // level afresh at the start of every run.
    static inline Resettable<int32_t> heardLevel;
};
