/*
 * Keeps the list of resets and runs them in the order of registration.
 */
#include "platform/base/Resettable.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Resets() {
    // Made at first use, since statics in other files may register before this file's own are
    // ready.
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void ResetStatics() {
    for (const auto& reset : Resets())
        reset();
}

void RegisterStaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}
