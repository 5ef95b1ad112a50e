#pragma once

#include "platform/input/InputState.h"
#include "platform/scene/Component.h"

// Turns the player's raw input into one kind of gesture, examined once a frame. A gesture reads the mouse on a
// desktop and touches elsewhere; the mouse is the first finger here too, so either reading works with either.
//
// Positions are screen pixels from the bottom left. What a gesture remembers is shared by all fingers, so two
// fingers at once overwrite each other's start.
class Gesture : public Component {
protected:
    virtual void HandleGesture() = 0;

    // Whether the game is told that it runs on a desktop, where the mouse stands for the finger.
    static bool IsDesktop();
    static const InputState& Hands();
    // Only where the game has widgets at all.
    static bool IsOverWidget(Vec2 position);

    Touch touch; // The one being examined.
    Vec2 startPos;
    Vec2 endPos;

private:
    void OnFrame() final { HandleGesture(); }
};
