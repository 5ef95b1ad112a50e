/*
 * Turns each haptic type into one gamepad rumble: a fixed table gives a strength and a length, and
 * Input does the rest.
 */
#include "platform/services/GamepadHaptics.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"

namespace {

struct Pulse {
    float strength = 0; // From 0 to 1.
    float seconds = 0;
};

Pulse PulseOf(HapticType type) {
    switch (type) {
    case HapticType::Selection:
        return {0.2f, 0.03f};
    case HapticType::LightImpact:
        return {0.3f, 0.05f};
    case HapticType::MediumImpact:
        return {0.55f, 0.08f};
    case HapticType::HeavyImpact:
        return {0.9f, 0.12f};
    case HapticType::Success:
        return {0.45f, 0.15f};
    case HapticType::Warning:
        return {0.7f, 0.2f};
    case HapticType::Failure:
        return {1.0f, 0.3f};
    case HapticType::None:
        break;
    }
    // Zero seconds is what Play reads as nothing to do, so a None leaves a rumble that is already
    // running alone.
    return {};
}

} // namespace

void GamepadHaptics::Release() {
    Engine::Get<Input>().Rumble(0, 0);
}

void GamepadHaptics::Play(HapticType type) {
    const Pulse pulse = PulseOf(type);
    if (pulse.seconds > 0)
        Engine::Get<Input>().Rumble(pulse.strength, pulse.seconds);
}
