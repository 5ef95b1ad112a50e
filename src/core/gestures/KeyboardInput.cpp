/*
 * Rebuilds the direction from the held keys each frame; opposite keys cancel to zero.
 */
#include "core/gestures/KeyboardInput.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

void KeyboardInput::OnFrame() {
    const Input& input = Engine::Get<Input>();
    // Taken before the reset below, because it lets the closing (0, 0) through.
    const float previous = result.Length();
    result = {};
    if (input.IsHeld(upKey))
        result.y += 1;
    if (input.IsHeld(downKey))
        result.y -= 1;
    if (input.IsHeld(rightKey))
        result.x -= 1;
    if (input.IsHeld(leftKey))
        result.x += 1;
    if (previous != 0 || result.Length() != 0)
        RegisteredActions.Invoke(result);
}
