#pragma once

#include "platform/events/Event.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

class SceneObject;

// The scene's floating joystick: it appears where a finger lands and reports the drag as a direction.
class OnscreenJoyStick : public Component {
public:
    Event<Vec2> JoyStickMoved; // A direction of length up to 1.
    Event<> Tap;
    Event<> ReleaseTap;
    Event<> DoubleTapped;
    Handle<SceneObject> parentPanel;

    SceneObject* ParentPanel() const { return parentPanel.Get(); }
};
