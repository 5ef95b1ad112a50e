/*
 * Caps the frame rate once two seconds of real time pass without input, and lifts the cap in the
 * first frame that sees input again. The time of the last activity and the pointer's last place
 * carry over between frames; enabling resets both, so the lobby starts out active.
 */
#include "flow/lobby/LobbyFramePace.h"

#include "platform/input/Input.h"
#include "platform/render/FramePace.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace {

bool IsTouched(const InputState& input, Vec2 lastPointer) {
    if (!input.Touches().empty() || input.PointerPosition() != lastPointer || input.Wheel() != 0 ||
        !input.Keystrokes().empty() || input.Steering() != Vec2{})
        return true;
    for (int key = 0; key <= static_cast<int>(Key::MouseRight); ++key)
        if (input.IsHeld(static_cast<Key>(key)) || input.WentUp(static_cast<Key>(key)))
            return true;
    return false;
}

} // namespace

void LobbyFramePace::OnEnable() {
    lastActivity = Time::RealNow();
    lastPointer = Engine::Get<Input>().PointerPosition();
    FramePace::SetMostFramesPerSecond(0);
}

void LobbyFramePace::OnDisable() {
    // Without this, a lobby hidden while idle would leave its cap of 15 on the match.
    FramePace::SetMostFramesPerSecond(0);
}

void LobbyFramePace::OnFrame() {
    const Input& input = Engine::Get<Input>();
    if (IsTouched(input, lastPointer))
        lastActivity = Time::RealNow();
    lastPointer = input.PointerPosition();
    const bool isIdle = Time::RealNow() - lastActivity >= idleAfterSeconds;
    FramePace::SetMostFramesPerSecond(isIdle ? idleFramesPerSecond : 0);
}
