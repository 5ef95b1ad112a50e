/*
 * Turns touches or mouse presses into tap reports. OnWake picks one reader for the platform, and
 * HandleGesture calls it through the member pointer, so OnWake must have run first. A press sets
 * timeLeft, the steps after it count it down, and a release checks it before Report applies the
 * minimum interval and invokes TapReceived.
 */
#include "core/gestures/TapGesture.h"

#include "platform/scene/Time.h"

#include <cmath>

namespace {

constexpr int mouseFinger = -1;
// Sixty steps of a sixtieth do not quite make a second in floats.
constexpr float timeTolerance = 1e-4f;

} // namespace

void TapGesture::OnWake() {
    input = IsDesktop() ? &TapGesture::ReadMouse : &TapGesture::ReadTouches;
}

void TapGesture::ReadTouches() {
    if (IsTouch)
        ReadTouchMode();
    else
        ReadTapMode();
}

// Looks only at the front touch. Its end invokes TapEnded without the widget test or the interval
// limit that its beginning goes through.
void TapGesture::ReadTouchMode() {
    const auto& touches = Hands().Touches();
    if (touches.empty())
        return;
    touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        if (DenyTouchOverGUI && IsOverWidget(touch.position))
            return;
        Report(touch.position, touch.fingerId, true);
    } else if (touch.phase == TouchPhase::Ended) {
        TapEnded.Invoke(touch.position, touch.fingerId);
    }
}

void TapGesture::ReadTapMode() {
    for (const Touch& current : Hands().Touches()) {
        touch = current;
        switch (touch.phase) {
        case TouchPhase::Began:
            if (DenyTouchOverGUI && IsOverWidget(touch.position))
                return;
            startPos = touch.position;
            timeLeft = maxTapTime;
            break;
        case TouchPhase::Stationary:
            if (DenyTouchOverGUI && IsOverWidget(touch.position))
                return;
            CountDown();
            break;
        case TouchPhase::Moved:
            CountDown(); // A finger that strays a little is still pressing.
            break;
        case TouchPhase::Ended: {
            // The step of the release counts towards the hold as well, so it must be taken off
            // before the test below.
            CountDown();
            endPos = touch.position;
            // Each axis is tested on its own: with a limit of 10, a stray of 9 by 9 passes
            // although it is about 12.7 long, while exactly 10 on one axis fails.
            const bool isNear = maxTapDistance == 0 || (std::abs(endPos.x - startPos.x) < maxTapDistance &&
                                                        std::abs(endPos.y - startPos.y) < maxTapDistance);
            if (isNear && !IsHeldTooLong())
                Report(startPos, touch.fingerId, false);
            break;
        }
        case TouchPhase::Cancelled:
            break;
        }
    }
}

void TapGesture::ReadMouse() {
    const InputState& hands = Hands();
    // The step of the press only sets the timer; counting starts with the next step.
    if (hands.PointerWentDown())
        timeLeft = maxTapTime;
    else if (hands.IsPointerHeld() || hands.PointerWentUp())
        CountDown();

    if (IsTouch ? !hands.PointerWentDown() : !hands.PointerWentUp())
        return;
    const Vec2 pointer = hands.PointerPosition();
    if (DenyTouchOverGUI && IsOverWidget(pointer))
        return;
    if (!IsTouch && IsHeldTooLong())
        return;
    Report(pointer, mouseFinger, false);
    if (IsTouch && hands.PointerWentUp())
        TapEnded.Invoke(pointer, mouseFinger);
}

void TapGesture::CountDown() {
    if (maxTapTime > 0)
        timeLeft -= Time::Delta();
}

bool TapGesture::IsHeldTooLong() const {
    // A hold of exactly maxTapTime still counts as a tap, since timeLeft has to fall below
    // -0.0001.
    return maxTapTime > 0 && timeLeft < -timeTolerance;
}

void TapGesture::Report(Vec2 position, int fingerId, bool atOrAfter) {
    if (minTimeBetweenTouches != 0) {
        const double now = Time::Now();
        // With an interval of 0.5, a report at 2.0 sets nextFire to 2.5. At exactly 2.5 the next
        // one passes with atOrAfter and is refused without it. A refused report leaves nextFire
        // alone, so rapid tapping does not prolong the wait.
        if (atOrAfter ? now < nextFire : now <= nextFire)
            return;
        nextFire = now + minTimeBetweenTouches;
    }
    TapReceived.Invoke(position, fingerId);
}
