#pragma once

#include "platform/input/InputEvent.h"

#include <bitset>
#include <string_view>
#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta; // Since the last step.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// What a text field acts on: some text, or else a key.
struct Keystroke {
    std::string text;
    Key key = Key::Unknown;
};

// What the player's hands are doing in this step.
class InputState {
public:
    // Oldest first. A touch is still here in the step in which it ends.
    const std::vector<Touch>& Touches() const { return touches; }

    // The pointer is the mouse with its left button, or the first finger.
    Vec2 PointerPosition() const { return pointerPosition; }
    bool PointerWentDown() const { return !touches.empty() && touches.front().phase == TouchPhase::Began; }
    bool IsPointerHeld() const { return !touches.empty() && !touches.front().IsOver(); }
    bool PointerWentUp() const { return !touches.empty() && touches.front().IsOver(); }
    float Wheel() const { return wheel; }

    bool WentDown(Key key) const { return wentDown[Index(key)]; }
    bool IsHeld(Key key) const { return held[Index(key)]; }
    bool WentUp(Key key) const { return wentUp[Index(key)]; }
    bool BackWentDown() const { return WentDown(Key::Escape); }
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }

    // The keyboard counts as one from its first steering key or Space on.
    bool IsControllerConnected() const { return hasGamepad || hasKeyboardController; }
    // The stick, the arrow keys and WASD together; each axis -1..1.
    Vec2 Steering() const;
    // "Horizontal" or "Vertical". Throws for any other name.
    float Axis(std::string_view name) const;
    // "Fire1". Throws for any other name.
    bool ButtonWentDown(std::string_view name) const;

protected:
    friend class Input;

    void BeginStep();
    // While the player types, letters are only letters: they make no controller of the keyboard.
    void SetTyping(bool typing) { isTyping = typing; }
    // Whether the event would undo something that this step has yet to show.
    bool MustWait(const InputEvent& event) const;
    void Apply(const InputEvent& event);

private:
    using Keys = std::bitset<static_cast<size_t>(Key::MouseRight) + 1>;
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    void Take(const FingerInput& finger);
    void Take(const KeyInput& key);
    void Take(const TypedInput& typed) { keystrokes.push_back({.text = typed.text}); }
    void Take(const WheelInput& turn) { wheel += turn.notches; }
    void Take(const StickInput& moved);
    void Take(const GamepadInput& gamepad);
    void Take(const ReleaseAllInput&);

    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    Keys held, wentDown, wentUp;
    Vec2 pointerPosition, stick;
    float wheel = 0;
    bool hasGamepad = false, hasKeyboardController = false;
    bool isTyping = false;
};
