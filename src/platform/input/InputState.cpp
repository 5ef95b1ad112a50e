/*
 * Builds up what one step shows. BeginStep clears what lasts a single step; then MustWait is asked
 * about an event before Apply hands it to the Take for its type. `held` and `stick` carry over
 * between steps, while `wentDown` and `wentUp` mark only the changes within one.
 */
#include "platform/input/InputState.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr Key controllerKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::W,
                                  Key::A,    Key::S,     Key::D,  Key::Space};

} // namespace

Vec2 InputState::Steering() const {
    const auto push = [this](Key arrow, Key letter) { return IsHeld(arrow) || IsHeld(letter) ? 1.0f : 0.0f; };
    // Opposite keys cancel out and leave the stick in charge. Right and Up together give about
    // (0.71, 0.71).
    const Vec2 keys{push(Key::Right, Key::D) - push(Key::Left, Key::A),
                    push(Key::Up, Key::W) - push(Key::Down, Key::S)};
    // Two keys steer no harder than one.
    return keys == Vec2{} ? stick : keys.Normalized();
}

float InputState::Axis(std::string_view name) const {
    if (name == "Horizontal")
        return Steering().x;
    if (name == "Vertical")
        return Steering().y;
    throw std::invalid_argument(fmt::format("there is no input axis \"{}\"", name));
}

bool InputState::ButtonWentDown(std::string_view name) const {
    if (name != "Fire1")
        throw std::invalid_argument(fmt::format("there is no input button \"{}\"", name));
    // Space and PadFire act as one button: pressing one while the other is held from an earlier
    // step is no new press.
    const auto wasHeld = [this](Key key) { return IsHeld(key) && !WentDown(key); };
    return (WentDown(Key::Space) || WentDown(Key::PadFire)) && !wasHeld(Key::Space) && !wasHeld(Key::PadFire);
}

void InputState::BeginStep() {
    // These have had their step to be seen, and must go before the pointer looks for the front
    // touch.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    // When the first finger lifts, the next one becomes the pointer.
    if (!touches.empty())
        pointerPosition = touches.front().position;
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    keystrokes.clear();
    wentDown.reset();
    wentUp.reset();
    wheel = 0;
}

bool InputState::MustWait(const InputEvent& event) const {
    // Press, release and press of one key take three steps. A repeat while the key is held does
    // not wait.
    if (const auto* key = std::get_if<KeyInput>(&event))
        return key->isDown ? WentUp(key->key) : WentDown(key->key);
    if (const auto* finger = std::get_if<FingerInput>(&event)) {
        const auto touch = std::ranges::find(touches, finger->fingerId, &Touch::fingerId);
        if (touch == touches.end())
            return false;
        // Moves within a step merge, but the step of a press keeps the place of the press, and a
        // lift waits until the move before it has been seen.
        return touch->phase == TouchPhase::Began || touch->IsOver() ||
               (touch->phase == TouchPhase::Moved && finger->kind == FingerInput::Kind::Up);
    }
    return false;
}

void InputState::Apply(const InputEvent& event) {
    std::visit([this](const auto& taken) { Take(taken); }, event);
}

void InputState::Take(const FingerInput& finger) {
    const auto touch = std::ranges::find(touches, finger.fingerId, &Touch::fingerId);
    // A Move or Up without a touch, as from a mouse with no button down, makes none.
    if (touch == touches.end()) {
        if (finger.kind == FingerInput::Kind::Down)
            touches.push_back({.fingerId = finger.fingerId, .position = finger.position});
    } else if (!touch->IsOver()) {
        if (finger.kind == FingerInput::Kind::Up)
            touch->phase = TouchPhase::Ended;
        else if (finger.position != touch->position)
            touch->phase = TouchPhase::Moved;
        // Adds up over the step: moves of 3 and 4 pixels to the right give 7.
        touch->delta += finger.position - touch->position;
        touch->position = finger.position;
    }
    pointerPosition = touches.empty() ? finger.position : touches.front().position;
}

void InputState::Take(const KeyInput& key) {
    if (key.key == Key::Unknown)
        return;
    if (key.isDown) {
        keystrokes.push_back({.key = key.key});
        hasKeyboardController |= !isTyping && std::ranges::count(controllerKeys, key.key) > 0;
    }
    // A repeat has added its keystroke above, but is no change and sets no second mark.
    if (key.isDown != IsHeld(key.key)) {
        held[Index(key.key)] = key.isDown;
        (key.isDown ? wentDown : wentUp).set(Index(key.key));
    }
}

void InputState::Take(const StickInput& moved) {
    stick = moved.tilt;
    hasGamepad = true;
}

void InputState::Take(const GamepadInput& gamepad) {
    // Whoever follows the stick must still hear it come to rest, so the keyboard takes the gamepad's place.
    hasKeyboardController |= hasGamepad;
    hasGamepad = gamepad.isConnected;
    if (!hasGamepad) {
        stick = {};
        // Going through Take makes a held button show as let go in WentUp.
        Take(KeyInput{Key::PadFire, false});
    }
}

void InputState::Take(const ReleaseAllInput&) {
    for (Touch& touch : touches)
        if (!touch.IsOver())
            touch.phase = TouchPhase::Cancelled;
    // Must come before the reset, or no key would show as let go.
    wentUp |= held;
    held.reset();
    stick = {};
}
