#pragma once

#include "match/input/TouchTrack.h"
#include "platform/events/Event.h"
#include "platform/math/Vec2.h"
#include "platform/scene/SceneObject.h"

class OnscreenJoyStick;
class TextWidget;

// Turns the touch tracker's two fingers into taps and holds, with a readout for whoever tries them, and passes the
// joystick on. A press held MaxTapTime or longer is a hold.
class InputProcessor : public Component {
public:
    Handle<TextWidget> output; // May be missing: then nothing is written.
    Handle<TouchTrack> touchTracker;
    Handle<OnscreenJoyStick> joyStick; // Passed on; DisableUI hides its object.
    float MaxTapTime = 0;              // Seconds of game time.

    Event<Vec2> FingerOneHoldStarted;
    Event<> FingerOneHoldReleased;
    Event<Vec2> FingerOneTapped;
    Event<Vec2> FirstTouchPosition; // While finger one holds.
    Event<Vec2> FingerTwoHoldStarted;
    Event<> FingerTwoHoldReleased;
    Event<Vec2> FingerTwoTapped;
    Event<Vec2, float> OnJoyStick; // The joystick's direction and deflection.
    Event<> OnJoyStickHidden;

    // Heard from the joystick. Hiding it lets go of finger two.
    void JoyStickMoved(Vec2 direction, float deflection) { OnJoyStick.Invoke(direction, deflection); }
    void JoyStickHidden();

    bool HoldTimePassed(double tapStart) const;
    void DisableUI();

private:
    // One finger's press, as far as it has gone.
    struct Finger {
        double tapStart = 0;
        bool pressed = false;
        bool hold = false;
        Vec2 tapPosition;
    };

    void OnWake() override;
    void OnFrame() override;
    void Press(Finger& finger, Vec3 position, const char* readout);
    void Release(Finger& finger, int number, Event<>& holdReleased, Event<Vec2>& tapped);
    void Show(const std::string& text) const;

    Finger fingerOne, fingerTwo;
};
