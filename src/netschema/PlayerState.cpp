#include "netschema/PlayerState.h"

void PlayerState::Describe(Layout<PlayerState>& layout) {
    // Boats keep to the water, so height, pitch and roll never travel.
    layout.Add(&PlayerState::PlayerTransform, "PlayerTransform").Position(Axes::x | Axes::z).EulerRotation(Axes::y);
    layout.Group(&PlayerState::PlayerInfo, "PlayerInfo");
    // The controller shows its own turns and attacks at once; the owner's copies must not overwrite them there.
    layout.Add(&PlayerState::DIED, "DIED").ToOthers().OwnerOrController().Animated(AnimatorDirection::FromProperty);
    layout.Add(&PlayerState::ATTACK, "ATTACK").ToOthers().OwnerOrController().Animated(AnimatorDirection::FromProperty);
    layout.Add(&PlayerState::XDIR, "XDIR")
        .ToOthers()
        .OwnerOrController()
        .Animated(AnimatorDirection::FromProperty, 0.1f);
    layout.Add(&PlayerState::YDIR, "YDIR")
        .ToOthers()
        .OwnerOrController()
        .Animated(AnimatorDirection::FromProperty, 0.1f);
    layout.Add(&PlayerState::CanMove, "CanMove");
}
