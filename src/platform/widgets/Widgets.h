#pragma once

#include "platform/widgets/Canvas.h"

class PointerRouter;

// All the canvases of a game, and the pointer's way into them. A system of the engine.
//
// Every running canvas looks for changes late in each step and is laid out if it finds any, and again before it is
// drawn or asked what lies where if its rectangles or the screen changed since.
class Widgets : public Tracked {
public:
    Widgets();
    ~Widgets() override;

    // The running, outermost canvases of the screen in drawing order, laid out.
    std::vector<Canvas*> ScreenCanvases();

    // The topmost widget that takes the pointer at a screen point, if any.
    SceneObject* HitAt(Vec2 screenPoint);
    bool IsOverWidget(Vec2 screenPoint) { return HitAt(screenPoint) != nullptr; }
    bool IsPointerOverWidget();

    // The control that got the last press; missing when that press went elsewhere.
    Handle<SceneObject> Selected() const;
    // The object that a press of the mouse would go to.
    Handle<SceneObject> Hovered();

private:
    friend class Canvas;

    void LayOutChanged();

    std::vector<Handle<Canvas>> canvases;
    std::unique_ptr<PointerRouter> router;
    Vec2 screenSize;
};
