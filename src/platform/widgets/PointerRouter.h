#pragma once

#include "platform/input/InputState.h"
#include "platform/widgets/PointerHandlers.h"

#include <map>

class Widgets;

// Hands each finger's presses, drags and releases to the widgets under it, once a step after Input has read its events.
class PointerRouter {
public:
    explicit PointerRouter(Widgets& widgets) : widgets(widgets) {}

    void Route();

    Handle<SceneObject> Selected() const { return selected; }
    // Found when asked, at the pointer's place in the last step: a search of every canvas in every step would go to
    // waste while nobody asks.
    Handle<SceneObject> Hovered();

private:
    struct Finger {
        Handle<SceneObject> pressed, dragged;
        bool isDragging = false;
        Vec2 pressPosition, lastPosition;
    };

    void Begin(const Touch& touch);
    void Move(const Touch& touch, Finger& finger);
    void End(const Touch& touch, Finger& finger);
    PointerData DataOf(const Touch& touch, const Finger& finger) const;

    Widgets& widgets;
    std::map<int, Finger> fingers;
    Handle<SceneObject> selected;
    Vec2 hoverPoint;
};

// The nearest object at or above `from` with a running component of that kind.
template <class Kind>
SceneObject* NearestWith(SceneObject* from);
