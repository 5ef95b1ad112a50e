/*
 * Deactivates the animator's object on an update past 0.8; exactly 0.8 is not enough.
 */
#include "core/behaviours/DisableOnStateEnd.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

void DisableOnStateEnd::OnStateUpdate(Animator& animator, float normalizedTime) const {
    if (normalizedTime > 0.8f)
        animator.Object().SetActive(false);
}
