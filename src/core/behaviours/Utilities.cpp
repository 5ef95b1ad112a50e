/*
 * Polls a web request once a frame and reports the outcome through one of two callbacks.
 */
#include "core/behaviours/Utilities.h"

#include "platform/backend/WebRequest.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace Utilities {

Routine CheckConnection(std::string url, Action Success, Action Failed) {
    WebRequest request(url);
    for (float elapsed = 0; !request.IsDone();) {
        LogInfo("Loading...");
        elapsed += Time::Delta();
        // Both conditions must hold: at 12 s with progress 0.6 it goes on waiting.
        if (elapsed >= 10 && request.Progress() <= 0.5f)
            break;
        co_await NextFrame();
    }
    LogInfo("Finished trying to load");
    // After giving up, the request is still not done, so that counts as a failure.
    if (request.IsDone() && request.Error().empty()) {
        Success();
    } else {
        LogError("No Internet Connection");
        Failed();
    }
}

} // namespace Utilities
