#pragma once

#include "platform/events/Event.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"

// Reads four keys as a direction, every frame while any is held and once more, as (0, 0), when they are let go.
// Right is -1 and left +1 on x, as the scenes that use it expect.
class KeyboardInput : public Component {
public:
    // The scene chooses them; an unknown key is never held.
    Key upKey = Key::Unknown;
    Key downKey = Key::Unknown;
    Key leftKey = Key::Unknown;
    Key rightKey = Key::Unknown;

    Event<Vec2> RegisteredActions;

private:
    void OnFrame() override;

    Vec2 result; // Of the last frame.
};
