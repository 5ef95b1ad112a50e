#pragma once

#include "platform/events/Event.h"
#include "platform/input/InputState.h"

#include <deque>

// The player's input as the game sees it. A system of the engine: `Engine::Get<Input>().BackWentDown()`.
//
// The window, tests and playtests all feed it through Queue. Events take effect in order at the start of a step, and
// one that would hide another, such as a release right after its press, waits for the next step.
class Input : public InputState, public Tracked {
public:
    Input();

    void Queue(InputEvent event) { queue.push_back(std::move(event)); }
    // A press and its release, which take two steps.
    void QueueTap(Vec2 position);
    void QueueKeyPress(Key key);
    bool IsQueueEmpty() const { return queue.empty(); }

    // For whatever covers the game, such as an ad. From the next step on the game sees everything let go and nothing
    // new, and only canvases that work while blocked get the pointer.
    void SetBlocked(bool blocked) { isBlocked = blocked; }
    bool IsBlocked() const { return isBlocked; }
    // What the cover itself reads.
    const InputState& Unblocked() const { return unblocked; }

    // Shakes the gamepads, if there are any. Strength runs from 0 to 1.
    void Rumble(float strength, float seconds) const { rumbleRequested.Invoke(strength, seconds); }
    Event<float, float> rumbleRequested;

    // Set while a text field is being edited, so that the window can bring up the system's ways of typing.
    bool wantsTyping = false;
    // Whether a field was being edited as this step began. Its keys, Back among them, are then the field's.
    bool IsTypingThisStep() const { return isTypingThisStep; }

private:
    void Advance();

    std::deque<InputEvent> queue;
    InputState unblocked;
    bool isBlocked = false;
    bool isTypingThisStep = false;
};
