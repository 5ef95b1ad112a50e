/*
 * Reports up to two fingers as press, move and release events. OnWake chooses the reader, mouse in
 * the editor and touches elsewhere, and OnFrame runs it each frame, so OnWake must come first.
 * Positions are reported for the first finger alone.
 */
#include "match/input/TouchTrack.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace {

Vec3 OnScreen(Vec2 position) {
    return {position.x, position.y, 0};
}

} // namespace

void TouchTrack::OnWake() {
    GetInput = Engine::Get<Device>().RunsOn() == Platform::Editor ? &TouchTrack::ReadMouse : &TouchTrack::ReadTouches;
}

void TouchTrack::OnFrame() {
    // Nothing is read while game time stands still.
    if (Time::Scale() > 0)
        (this->*GetInput)();
}

void TouchTrack::ReadTouches() {
    const auto& touches = Engine::Get<Input>().Touches();
    if (touches.empty())
        return;
    // Fingers are told apart by their place in the list, not by an identity of their own.
    const Touch& first = touches[0];
    if (first.phase == TouchPhase::Began)
        FirstTouchPressed.Invoke(OnScreen(first.position));
    else if (first.phase == TouchPhase::Ended)
        FirstTouchReleased.Invoke();
    else
        FingerOnePosition.Invoke(OnScreen(first.position));
    if (touches.size() < 2)
        return;
    const Touch& second = touches[1];
    if (second.phase == TouchPhase::Began)
        SecondTouchPressed.Invoke(OnScreen(second.position));
    else if (second.phase == TouchPhase::Ended)
        SecondTouchReleased.Invoke();
}

void TouchTrack::ReadMouse() {
    const Input& input = Engine::Get<Input>();
    if (input.IsPointerHeld()) {
        const Vec3 pointer = OnScreen(input.PointerPosition());
        // The pointer counts as held on every frame; this flag makes only the first one a press
        // and the later ones moves.
        if (!gotInitialPoint) {
            gotInitialPoint = true;
            FirstTouchPressed.Invoke(pointer);
        } else {
            FingerOnePosition.Invoke(pointer);
        }
        // The right button plays the second finger, at the pointer's own position, and starts a
        // press only while the pointer is held.
        if (input.WentDown(Key::MouseRight)) {
            isDown = true;
            SecondTouchPressed.Invoke(pointer);
        } else if (isDown && input.WentUp(Key::MouseRight)) {
            isDown = false;
            SecondTouchReleased.Invoke();
        }
    } else if (input.PointerWentUp()) {
        gotInitialPoint = false;
        FirstTouchReleased.Invoke();
    }
}
