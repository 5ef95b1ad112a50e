/*
 * Sorts each finger's press into a tap or a hold. The tracker's events start and end a press
 * through Press and Release, while OnFrame turns a press into a hold once it has lasted long
 * enough. Both fingers share this logic and differ in their events, and finger two can also be let
 * go by the joystick being hidden.
 */
#include "match/input/InputProcessor.h"

#include "match/input/OnscreenJoyStick.h"
#include "platform/scene/Time.h"
#include "platform/widgets/TextWidget.h"

#include <fmt/format.h>

void InputProcessor::OnWake() {
    if (joyStick) {
        joyStick->JoyStickMoved.Add(this, &InputProcessor::JoyStickMoved);
        joyStick->OnJoyStickHidden.Add(this, &InputProcessor::JoyStickHidden);
    }
    if (!touchTracker)
        return;
    TouchTrack& tracker = *touchTracker;
    tracker.FirstTouchPressed.Add(this, [this](Vec3 at) { Press(fingerOne, at, "Touched Finger 1"); });
    tracker.SecondTouchPressed.Add(this, [this](Vec3 at) { Press(fingerTwo, at, "Touched Finger 2"); });
    // Movement before the hold starts is dropped, so listeners get no positions for a mere tap.
    tracker.FingerOnePosition.Add(this, [this](Vec3 at) {
        if (fingerOne.hold)
            FirstTouchPosition.Invoke({at.x, at.y});
    });
    tracker.FirstTouchReleased.Add(this, [this] { Release(fingerOne, 1, FingerOneHoldReleased, FingerOneTapped); });
    tracker.SecondTouchReleased.Add(this, [this] { Release(fingerTwo, 2, FingerTwoHoldReleased, FingerTwoTapped); });
}

void InputProcessor::OnFrame() {
    // The hold flag makes the start fire once per press. Listeners get the place where the press
    // began, not where the finger is now.
    if (fingerOne.pressed && !fingerOne.hold && HoldTimePassed(fingerOne.tapStart)) {
        fingerOne.hold = true;
        Show("Hold started. Finger 1");
        FingerOneHoldStarted.Invoke(fingerOne.tapPosition);
    }
    if (fingerTwo.pressed && !fingerTwo.hold && HoldTimePassed(fingerTwo.tapStart)) {
        fingerTwo.hold = true;
        Show("Hold Started! Finger 2");
        FingerTwoHoldStarted.Invoke(fingerTwo.tapPosition);
    }
}

void InputProcessor::JoyStickHidden() {
    Release(fingerTwo, 2, FingerTwoHoldReleased, FingerTwoTapped);
    OnJoyStickHidden.Invoke();
}

// With a MaxTapTime of 0.3, a press at 10.0 becomes a hold from 10.3 on.
bool InputProcessor::HoldTimePassed(double tapStart) const {
    return Time::HasReached(Time::Now(), tapStart + MaxTapTime);
}

void InputProcessor::DisableUI() {
    joyStick->Object().SetActive(false);
}

void InputProcessor::Press(Finger& finger, Vec3 position, const char* readout) {
    finger.tapStart = Time::Now();
    finger.pressed = true;
    finger.tapPosition = {position.x, position.y};
    Show(readout);
}

// The flag set by OnFrame decides between hold and tap, not the time elapsed. With neither flag
// set nothing is raised, so a second release of the same press, as after JoyStickHidden, stays
// silent.
void InputProcessor::Release(Finger& finger, int number, Event<>& holdReleased, Event<Vec2>& tapped) {
    if (finger.hold) {
        Show(fmt::format("Hold Released Finger {}", number));
        holdReleased.Invoke();
    } else if (finger.pressed) {
        Show(fmt::format("Tap Released Finger {}", number));
        tapped.Invoke(finger.tapPosition);
    }
    finger.pressed = finger.hold = false;
}

void InputProcessor::Show(const std::string& text) const {
    if (output)
        output->text = text;
}
