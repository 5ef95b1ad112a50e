#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

class Animator;

// Keeps a model swimming in a lazy figure of eight on the lobby's water, so that the menu is never a still picture.
// Its animator, if it has one, hears the turns as "XDIR" and now and then a snap as "ATTACK".
class LobbySwimmer : public Component {
public:
    Vec3 center;
    float width = 40, depth = 16; // World units across the loop.
    float lapSeconds = 24;
    float snapSeconds = 7; // Between snaps of the jaw.

    void OnStart() override;

private:
    void OnFrame() override;
    Vec3 PointAt(double lap) const;
    Routine SnapNowAndThen();

    Handle<Animator> animator;
    double startTime = 0;
};
