#pragma once

#include "platform/services/HapticsService.h"

// The desktop's haptics: a short rumble of the gamepads, stronger and longer for the weightier types.
class GamepadHaptics : public HapticsService {
public:
    void Initialize() override {}
    void Release() override;
    void Play(HapticType type) override;
};
