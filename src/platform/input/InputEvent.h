#pragma once

#include "platform/base/Describe.h"
#include "platform/math/Vec2.h"

#include <string>
#include <variant>

// Keys are named by their place on the keyboard. Escape is also Back, PadFire is a gamepad's first button and
// MouseRight the mouse's right button, which is no finger.
// clang-format off
enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Escape, Enter, Tab, Backspace, Delete, Home, End, PadFire, MouseRight,
};
DESCRIBE_ENUM(Key, Unknown, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
              Left, Right, Up, Down, Space, Escape, Enter, Tab, Backspace, Delete, Home, End, PadFire, MouseRight)
// clang-format on

// The mouse is finger 0. Positions are pixels from the bottom left corner of the screen.
struct FingerInput {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Move;
    Vec2 position;
    int fingerId = 0;
};

// A key that is reported down while it is held repeats: text fields see that, and nobody else.
struct KeyInput {
    Key key = Key::Unknown;
    bool isDown = true;
};

struct TypedInput {
    std::string text; // UTF-8.
};

struct WheelInput {
    float notches = 0; // Away from the player is positive.
};

struct StickInput {
    Vec2 tilt; // Each axis -1..1, with y up.
};

struct GamepadInput {
    bool isConnected = false;
};

// Whatever is held is let go, as when the window loses the focus. Touches are cancelled.
struct ReleaseAllInput {};

using InputEvent =
    std::variant<FingerInput, KeyInput, TypedInput, WheelInput, StickInput, GamepadInput, ReleaseAllInput>;
