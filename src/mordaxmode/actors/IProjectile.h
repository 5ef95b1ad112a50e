#pragma once

#include "platform/base/Describe.h"
#include "platform/scene/SceneObject.h"

// How a shot flies.
enum class ProjectileMoveType {
    Projectile = 1, // Straight at where the target was when it was fired.
    Homing = 2,     // Turning toward the target each frame.
    HitScan = 3,    // No flight of its own.
};
DESCRIBE_ENUM(ProjectileMoveType, Projectile, Homing, HitScan)

// What a cannon fires: given its target and numbers, then sent on its way.
class IProjectile {
public:
    virtual ~IProjectile() = default;
    virtual void Init(Handle<SceneObject> target, float speed, float power, float lifeTime, float turnSPeed) = 0;
    virtual void Move() = 0;

protected:
    IProjectile() = default;
    IProjectile(const IProjectile&) = default;
    IProjectile& operator=(const IProjectile&) = default;
};
