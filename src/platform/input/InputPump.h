#pragma once

#include "platform/input/Input.h"

#include <memory>

// Carries the window's events into the engine: mouse, touches, keys, typing and gamepads go to Input, and closing,
// minimising and focus to the Engine. It also answers Input's requests for rumble. Make it after the window.
class InputPump : public Tracked {
public:
    InputPump();
    ~InputPump() override;

    // Call before each batch of steps.
    void Pump();

private:
    class Gamepads;
    class Fingers;

    std::unique_ptr<Gamepads> gamepads;
    std::unique_ptr<Fingers> fingers;
    bool isMinimised = false;
};
