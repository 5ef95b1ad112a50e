#pragma once

#include "platform/math/Vec3.h"

#include <initializer_list>
#include <vector>

// The way from one value to the next.
enum class Ease {
    Linear,
    In,  // Starts slowly.
    Out, // Ends slowly.
    InOut,
    WindUp,    // Backs away before it sets off.
    Overshoot, // Goes a little too far and comes back.
    Elastic,   // Springs about its end.
    Bounce,    // Hits its end and rebounds, like a dropped ball.
    Jump,      // Stays put, and changes all at once at the end.
};

// Maps 0..1 to 0..1, though some go beyond on the way. `t` is clamped.
float Eased(Ease ease, float t);

template <class T>
struct CurveKey {
    float time = 0;
    T value{};
    Ease ease = Ease::InOut; // How this key is reached from the one before.
};

// A value over time: Curve{{0, 0}, {0.3f, 1, Ease::Overshoot}}. It holds its first and last value beyond its keys.
template <class T>
class KeyedCurve {
public:
    KeyedCurve() = default;
    KeyedCurve(std::initializer_list<CurveKey<T>> keys) : KeyedCurve(std::vector(keys)) {}
    explicit KeyedCurve(std::vector<CurveKey<T>> inAnyOrder) : keys(std::move(inAnyOrder)) {
        // Keys at one time keep their order. The standard stable sort would need a buffer that this library
        // deprecates, and a curve has few keys.
        for (size_t i = 1; i < keys.size(); ++i)
            for (size_t j = i; j > 0 && keys[j].time < keys[j - 1].time; --j)
                std::swap(keys[j], keys[j - 1]);
    }

    // Swings from `middle` to `middle + reach`, to `middle - reach` and back, as a sine does.
    static KeyedCurve Wave(float period, T reach, T middle = {}) {
        return {{0, middle},
                {period * 0.25f, middle + reach, Ease::Out},
                {period * 0.75f, middle - reach, Ease::InOut},
                {period, middle, Ease::In}};
    }

    // Rattles about zero, dying away.
    static KeyedCurve Shake(float duration, T reach, int swings = 6) {
        std::vector<CurveKey<T>> keys{{0, {}}, {duration, {}}};
        for (int i = 0; i < swings; ++i) {
            const float progress = (static_cast<float>(i) + 0.5f) / static_cast<float>(swings);
            keys.push_back({duration * progress, reach * (i % 2 == 0 ? 1 - progress : progress - 1)});
        }
        return KeyedCurve(std::move(keys));
    }

    T Evaluate(float time) const {
        if (keys.empty())
            return {};
        const auto to = std::ranges::upper_bound(keys, time, {}, &CurveKey<T>::time);
        if (to == keys.begin())
            return to->value;
        const auto from = std::prev(to);
        if (to == keys.end())
            return from->value;
        return from->value + (to->value - from->value) * Eased(to->ease, InverseLerp(from->time, to->time, time));
    }

    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    const std::vector<CurveKey<T>>& Keys() const { return keys; }

private:
    std::vector<CurveKey<T>> keys;
};

using Curve = KeyedCurve<float>;
using Vec3Curve = KeyedCurve<Vec3>;
