/*
 * Registers each member of the shark's state with a layout by name; the chained options choose the
 * receivers and the direction between member and animator.
 */
#include "netschema/SharkState.h"

void SharkState::Describe(Layout<SharkState>& layout) {
    layout.Add(&SharkState::SharkTransform, "SharkTransform");
    layout.Add(&SharkState::Health, "Health");
    layout.Add(&SharkState::DIED, "DIED").ToOthers().Animated(AnimatorDirection::FromAnimator);
    layout.Add(&SharkState::ATTACK, "ATTACK").ToOthers().Animated(AnimatorDirection::FromAnimator);
    // Unlike the triggers, which are read back from the animator, XDIR and YDIR feed it.
    layout.Add(&SharkState::XDIR, "XDIR")
        .ToOthers()
        .OwnerOrController()
        .Animated(AnimatorDirection::FromProperty, 0.1f);
    layout.Add(&SharkState::YDIR, "YDIR")
        .ToOthers()
        .OwnerOrController()
        .Animated(AnimatorDirection::FromProperty, 0.1f);
    layout.Add(&SharkState::DASH, "DASH").ToOthers().Animated(AnimatorDirection::FromAnimator);
    layout.SendsCreationPlacement();
}
