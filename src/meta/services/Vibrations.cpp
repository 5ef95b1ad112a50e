/*
 * Turns each named vibration into a haptic type and passes it through Haptic, which alone checks
 * the player's setting and the device's service.
 */
#include "meta/services/Vibrations.h"

#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

bool Vibrations::isIphone() {
    return Engine::Get<Device>().RunsOn() == Platform::IPhone;
}

void Vibrations::Haptic(HapticType type) {
    // Read on every call, so a change to the setting applies from the next vibration.
    if (!canVibrate)
        return;
    // A device without haptics simply plays nothing.
    if (auto* haptics = Engine::Find<HapticsService>())
        haptics->Play(type);
}

void Vibrations::LightVibration() {
    Haptic(HapticType::LightImpact);
}

void Vibrations::MediumVibration() {
    Haptic(HapticType::MediumImpact);
}

void Vibrations::HeavyVibration() {
    Haptic(HapticType::HeavyImpact);
}

void Vibrations::FailureVibration() {
    Haptic(HapticType::Failure);
}

void Vibrations::SelectionVibration() {
    Haptic(HapticType::Selection);
}

void Vibrations::SuccessVibration() {
    Haptic(HapticType::Success);
}

void Vibrations::WarningVibration() {
    Haptic(HapticType::Warning);
}
