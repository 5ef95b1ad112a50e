#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

// Tells its listeners that a match has loaded. It holds the component that would run its routines; the launcher loads
// matches without it, so nothing makes one yet.
class MatchLoader {
public:
    explicit MatchLoader(Component& runner) : runner(runner) {}

    Handle<Component> runner;
    Event<> MatchLoaded;

    void LoadMatch() { MatchLoaded.Invoke(); }
};
