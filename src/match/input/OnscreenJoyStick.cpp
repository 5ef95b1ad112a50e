/*
 * Turns presses and drags into taps, double taps and steering. Input arrives by two routes, the
 * touch tracker's events and the polling in OnFrame, and both end in OnPointerDown, OnDrag and
 * OnPointerUp. The press position kept by OnPointerDown is what OnDrag measures its dead zone
 * from, so a press has to come before its drag. A controller skips all this and goes straight to
 * ProcessDirectionalInput.
 */
#include "match/input/OnscreenJoyStick.h"

#include "match/input/UITouchTracker.h"
#include "match/input/USBControllerTracker.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Widgets.h"

namespace {

// Seconds between two presses that make a double tap.
constexpr double doubleTapTime = 0.35;
// Screen pixels that a drag must leave its press by before it steers.
constexpr float deadZone = 15;

} // namespace

void OnscreenJoyStick::OnWake() {
    // Inactive images are included, so that one switched on later is transparent too.
    if (invisible)
        for (ImageWidget* image : Object().FindAllInChildren<ImageWidget>(Inactive::Include))
            image->color = Color(0, 0, 0, 0);
    if (touchTracker) {
        touchTracker->TouchPosition.Add(this, &OnscreenJoyStick::OnDrag);
        touchTracker->TouchUp.Add(this, &OnscreenJoyStick::OnPointerUp);
        touchTracker->TouchDown.Add(this, &OnscreenJoyStick::OnPointerDown);
    }
    if (controllerTracker)
        controllerTracker->directionalInput.Add(this, &OnscreenJoyStick::ProcessDirectionalInput);
}

void OnscreenJoyStick::OnFrame() {
    const Input& input = Engine::Get<Input>();
    if (input.PointerWentDown() && !IsPointerOverUIObject()) {
        const Vec2 at = input.Touches().front().position;
        OnPointerDown(at);
        Object().SetPosition({at.x, at.y, Object().Position().z});
    }
    if (input.IsPointerHeld() && !IsPointerOverUIObject())
        OnDrag(input.PointerPosition());
    // Unlike press and drag, a release counts over a widget too; otherwise a drag ending on a
    // button would leave the knob deflected.
    if (input.PointerWentUp())
        OnPointerUp(input.PointerPosition());
}

bool OnscreenJoyStick::IsPointerOverUIObject() {
    return Engine::Get<Widgets>().IsPointerOverWidget();
}

void OnscreenJoyStick::ProcessDirectionalInput(Vec2 direction, float percent) {
    JoyStickMoved.Invoke(direction, percent);
}

void OnscreenJoyStick::OnPointerDown(Vec2 touchPos) {
    tapLocation = touchPos;
    if (Time::Now() - tapDelta < doubleTapTime)
        DoubleTapped.Invoke();
    // Renewed by every press, so presses at 5.0, 5.3 and 5.6 raise DoubleTapped twice.
    tapDelta = Time::Now();
    Tap.Invoke(tapLocation);
}

void OnscreenJoyStick::OnDrag(Vec2 pos) {
    if (!rectTrans)
        return;
    // A share of the base area's size, from its middle.
    const Vec2 size = rectTrans->SizeDelta();
    Vec2 share;
    // If the point cannot be converted or the area has no size, share stays zero: the knob is
    // centred and nothing is divided by zero.
    if (const auto local = rectTrans->ScreenToLocal(pos); local && size.x > 0 && size.y > 0)
        share = {local->x / size.x, local->y / size.y};
    // With a width of 200 and maxMagnitude 0.4, a drag 100 to the right is a share of 0.5, cut to
    // 0.4: the knob moves 80 and the deflection reported is 1. A drag of 40 reports 0.5.
    const Vec2 deflection = share.ClampedTo(maxMagnitude);
    if (Knob)
        Knob->Rectangle().SetAnchoredPosition({deflection.x * size.x, deflection.y * size.y});
    if (Distance(pos, tapLocation) < deadZone)
        return;
    ProcessDirectionalInput(share.Normalized(), deflection.Length() / maxMagnitude);
}

void OnscreenJoyStick::OnPointerUp(Vec2) {
    tapLocation = {};
    if (Knob)
        Knob->Rectangle().SetAnchoredPosition({});
    ReleaseTap.Invoke();
}
