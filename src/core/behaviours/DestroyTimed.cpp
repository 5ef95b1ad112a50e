/*
 * Schedules the destruction once, with destroyTime as it stands at start.
 */
#include "core/behaviours/DestroyTimed.h"

#include "platform/scene/SceneObject.h"

void DestroyTimed::OnStart() {
    StartAfter(destroyTime, {this, [this] { Destroy(Object()); }});
}
