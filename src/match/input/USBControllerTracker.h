#pragma once

#include "platform/events/Event.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

// Reports the steering of a connected controller: a gamepad's stick, or the arrow keys and WASD. Only changes are
// reported, so a stick held still reports once, and a released one reports ((0, 0), 0).
class USBControllerTracker final : public Component {
public:
    // The direction, and the length of the axis pair, which a stick at full diagonal travel takes above 1.
    Event<Vec2, float> directionalInput;
    // "Fire1": Space, or the pad's first button.
    Event<> button1Press;
    Vec2 lastInputSent;

private:
    void OnFrame() override;
};
