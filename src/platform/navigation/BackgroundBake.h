#pragma once

#include "platform/navigation/BakedNavigation.h"

#include <memory>
#include <thread>

// Bakes a navigation mesh on a thread of its own, from a source that it owns, so that no step waits for the bake
// unless it asks for the mesh before it is done. The bake is the same whichever thread does it.
class BackgroundBake {
public:
    explicit BackgroundBake(NavigationSource source);
    // A bake that has not finished stops at its next stage, and this waits for that.
    ~BackgroundBake() = default;
    BackgroundBake(const BackgroundBake&) = delete;
    BackgroundBake& operator=(const BackgroundBake&) = delete;

    // Waits for the bake if it has not finished. Only once.
    std::unique_ptr<BakedNavigation> Finish();

private:
    NavigationSource source;                // Read by the worker alone, which lets it go once baked.
    std::unique_ptr<BakedNavigation> baked; // Written by the worker alone, and read once it has been joined.
    std::jthread worker;                    // Last, so that it has stopped before the rest goes.
};
