#pragma once

#include "platform/base/Describe.h"
#include "platform/math/Vec3.h"

// How one avatar is steering and how fast it goes. Set on the avatar template; the opening shark has one too.
// Fields that nothing reads are kept so that the template's values keep their places.
struct MovementControlSettings {
    Vec3 desiredVelocity{}; // wanted direction times the current speed
    float turnBlendPower = 1;
    float finalSpeed = 0;
    float animSpeed = 0;
    float SpeedAcc = 0;
    float tailSpeed = 0;
    Vec3 newMovDir{}; // latest steering direction
    Vec3 oldMovDir{}; // the one before; written, not read
    float _speedPerc = 0;
    float currSpeed = 0;
    float baseSpeed = 0; // of the current form and level
};
DESCRIBE_FIELDS(MovementControlSettings, desiredVelocity, turnBlendPower, finalSpeed, animSpeed, SpeedAcc, tailSpeed,
                newMovDir, oldMovDir, _speedPerc, currSpeed, baseSpeed)
