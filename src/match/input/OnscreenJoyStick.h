#pragma once

#include "platform/events/Event.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

class ImageWidget;
class SceneObject;
class UITouchTracker;
class USBControllerTracker;
class WidgetRect;

// The floating joystick of both play scenes. A press away from the buttons brings it under the finger (or the
// mouse), and dragging from there steers: a unit direction on the screen, with y up, and a deflection from 0 to 1. It
// also reports taps and double taps, and passes on a connected controller's steering.
//
// A drag that stays within 15 pixels of its press moves the knob and reports nothing, so that a tap does not steer.
// Releasing reports no direction either: subscribers keep the last one.
class OnscreenJoyStick : public Component {
public:
    Handle<UITouchTracker> touchTracker;
    Handle<USBControllerTracker> controllerTracker;
    Handle<SceneObject> parentPanel; // The panel that holds the joystick.
    Handle<ImageWidget> Knob;
    Handle<WidgetRect> rectTrans; // The base area, which the knob's deflection is measured against.
    bool movable = false;         // Nothing reads these two.
    Vec2 center;
    bool invisible = false;    // Makes every image under the joystick fully transparent when it wakes.
    float maxMagnitude = 0.4f; // The largest deflection of the knob, as a share of the base area's size.

    Event<Vec2, float> JoyStickMoved; // Direction and deflection.
    Event<Vec2> Tap;                  // The screen position of each press.
    Event<> ReleaseTap;
    Event<> OnJoyStickHidden; // Nothing raises it.
    // Raised by a press less than 0.35 s of game time after the one before. Subscribers add themselves directly.
    Event<> DoubleTapped;

    double tapDelta = -1000; // Game time of the last press.
    Vec2 tapLocation;        // Screen position of the current press; (0, 0) once released.

    SceneObject* ParentPanel() const { return parentPanel.Get(); }

    void ProcessDirectionalInput(Vec2 direction, float percent);
    void OnPointerDown(Vec2 touchPos);
    void OnDrag(Vec2 pos);
    void OnPointerUp(Vec2 pos);
    // For scene widgets to bind: a tap at the pointer's position.
    void TapScreen(Vec2 position) { Tap.Invoke(position); }
    void TapInput(Vec2 position) { Tap.Invoke(position); }
    // Whether the pointer is over a widget that takes it, such as a button.
    static bool IsPointerOverUIObject();

    void OnWake() override;

private:
    void OnFrame() override;
};
