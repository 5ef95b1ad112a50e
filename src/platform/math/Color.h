#pragma once

#include "platform/base/Describe.h"
#include "platform/math/Scalar.h"

// Channels run from 0 to 1, as they are shown on the screen. The default is white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, clear;

    // Color::Hex(0xFF8800) is orange.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Below 1 darkens, above 1 brightens; alpha stays.
    constexpr Color Shaded(float factor) const {
        return {Clamp01(r * factor), Clamp01(g * factor), Clamp01(b * factor), a};
    }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    bool operator==(const Color&) const = default;
};
DESCRIBE_FIELDS(Color, r, g, b, a)

inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
