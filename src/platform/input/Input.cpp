/*
 * Plays the queued events into two states at the start of each step: `unblocked` takes each event
 * as its turn comes, while the inherited state, which the game reads, gets only a release and
 * gamepad changes while blocked.
 */
#include "platform/input/Input.h"

#include "platform/scene/Engine.h"

Input::Input() {
    Engine::On(Phase::Input).Add(this, &Input::Advance);
}

void Input::QueueTap(Vec2 position) {
    Queue(FingerInput{FingerInput::Kind::Down, position});
    Queue(FingerInput{FingerInput::Kind::Up, position});
}

void Input::QueueKeyPress(Key key) {
    Queue(KeyInput{key, true});
    Queue(KeyInput{key, false});
}

void Input::Advance() {
    isTypingThisStep = wantsTyping;
    SetTyping(wantsTyping);
    unblocked.SetTyping(wantsTyping);
    BeginStep();
    unblocked.BeginStep();
    if (isBlocked)
        Apply(ReleaseAllInput{});

    // `unblocked` has missed no event, so it decides what must wait. Stopping at the first such
    // event keeps the order: a tap's Up stays queued until the next step.
    for (; !queue.empty() && !unblocked.MustWait(queue.front()); queue.pop_front()) {
        const InputEvent& event = queue.front();
        // A key that went down under the cover must not reach the game as a press when it repeats.
        const auto* key = std::get_if<KeyInput>(&event);
        const bool isHiddenRepeat = key && key->isDown && unblocked.IsHeld(key->key) && !IsHeld(key->key);
        unblocked.Apply(event);
        if ((!isBlocked && !isHiddenRepeat) || std::holds_alternative<GamepadInput>(event))
            Apply(event);
    }
}
