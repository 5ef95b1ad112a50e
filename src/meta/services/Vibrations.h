#pragma once

#include "platform/base/Resettable.h"
#include "platform/services/HapticsService.h"

// The game's one way to the haptics, silent while the player has them off.
namespace Vibrations {

inline Resettable<bool> canVibrate{true};

bool isIphone();

void LightVibration();
void MediumVibration();
void HeavyVibration();
void FailureVibration();
void SelectionVibration();
void SuccessVibration();
void WarningVibration();
void Haptic(HapticType type);

} // namespace Vibrations
