#include "ui/effects/PingPongRotate.h"

#include "platform/math/Scalar.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

void PingPongRotate::OnFrame() {
    // On the game's clock, so that every swinging thing swings in step.
    const float angle = PingPong(static_cast<float>(Time::Now()) * speed, rotAmount);
    Object().SetLocalRotation(Quat::Euler(0, -angle, 0));
}
