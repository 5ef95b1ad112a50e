#pragma once

#include "platform/base/Describe.h"
#include "platform/base/Handle.h"

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };
DESCRIBE_ENUM(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None)

// Pulses that the player feels. A system of the engine.
class HapticsService : public Tracked {
public:
    // For devices that warm their motor up ahead of a match. Playing works without.
    virtual void Initialize() = 0;
    // Also ends a pulse that is playing.
    virtual void Release() = 0;

    virtual void Play(HapticType type) = 0;
};
