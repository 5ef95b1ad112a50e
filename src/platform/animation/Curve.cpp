/*
 * Turns clamped progress from 0 to 1 into eased progress, one formula per case.
 * KeyedCurve::Evaluate passes in the fraction between two keys and scales their difference by the
 * result.
 */
#include "platform/animation/Curve.h"

namespace {

// How far WindUp backs away and Overshoot runs past, as the usual "back" easing has it.
constexpr float backReach = 1.70158f;

float BounceOut(float t) {
    // Neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625, and the second
    // 0.25 + 0.75.
    constexpr float strength = 7.5625f, span = 2.75f;
    if (t < 1 / span)
        return strength * t * t;
    if (t < 2 / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

} // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
        return SmoothStep(t);
    case Ease::WindUp:
        return t * t * ((backReach + 1) * t - backReach);
    case Ease::Overshoot: {
        const float u = t - 1;
        return 1 + (backReach + 1) * u * u * u + backReach * u * u;
    }
    case Ease::Elastic:
        // The formula would end at about 1.0005, so both ends are returned exactly.
        if (t == 0 || t == 1)
            return t;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::Bounce:
        return BounceOut(t);
    case Ease::Jump:
        return t < 1 ? 0 : 1;
    }
    return t;
}
