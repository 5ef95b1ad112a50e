/*
 * Aims afresh every frame, so the target and the object may both move.
 */
#include "ui/effects/LookAt.h"

#include "platform/scene/SceneObject.h"

void LookAt::OnFrame() {
    if (target)
        Object().LookAt(target->Position());
}
