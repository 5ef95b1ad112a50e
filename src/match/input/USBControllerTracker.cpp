/*
 * Polls once a frame while a controller is connected, raising the steering event when the raw axis
 * pair differs from the last one sent, and the button event when "Fire1" goes down.
 */
#include "match/input/USBControllerTracker.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

void USBControllerTracker::OnFrame() {
    const Input& input = Engine::Get<Input>();
    if (!input.IsControllerConnected())
        return;
    const Vec2 axes{input.Axis("Horizontal"), input.Axis("Vertical")};
    if (axes != lastInputSent) {
        lastInputSent = axes;
        directionalInput.Invoke(axes.Normalized(), axes.Length());
    }
    if (input.ButtonWentDown("Fire1"))
        button1Press.Invoke();
}
