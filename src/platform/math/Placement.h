#pragma once

#include "platform/math/Quat.h"

// Where something is: scaled, then rotated, then moved.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one;

    Vec3 ToOuter(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 ToInner(Vec3 point) const { return Unscale(rotation.Inverse() * (point - position)); }

    // Scales multiply axis by axis, so a turned child of a stretched parent is never sheared.
    Placement ToOuter(const Placement& inner) const {
        return {ToOuter(inner.position), rotation * inner.rotation, scale * inner.scale};
    }
    Placement ToInner(const Placement& outer) const {
        return {ToInner(outer.position), rotation.Inverse() * outer.rotation, Unscale(outer.scale)};
    }

    bool operator==(const Placement&) const = default;

private:
    // An axis that is scaled to nothing cannot be undone, and is left as it is.
    Vec3 Unscale(Vec3 v) const {
        const auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
        return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
    }
};
