/*
 * Eases the camera's zOffset to a new value over one second of frames.
 */
#include "match/hud/FollowCam.h"

#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"

void FollowCam::AddToOffset(float, float, float z) {
    Start(LerpOffsets(zOffset + z));
}

Routine FollowCam::LerpOffsets(float newOffZ) {
    const float from = zOffset;
    for (float elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
        zOffset = from + (newOffZ - from) * elapsed;
        co_await NextFrame();
    }
    // The loop ends before reaching a full share, so the exact value is set here.
    zOffset = newOffZ;
}
