/*
 * Adds a small turn each frame, scaled by the frame's time so that the speed does not hang on the
 * frame rate.
 */
#include "ui/effects/Rotator.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void Rotator::OnFrame() {
    const Quat turn = Quat::Euler(rotationSpeed * Time::Delta());
    // The order of the product picks the axes: a turn on the right is about the object's own, and
    // one on the left is about the world's.
    if (rotationSpace == Space::Self)
        Object().SetLocalRotation(Object().LocalRotation() * turn);
    else
        Object().SetRotation(turn * Object().Rotation());
}
