#include "content/screens/ThemeArt.h"

namespace {

constexpr int roundedPixels = 128;
constexpr int discPixels = 128;

// Coverage of a pixel by a shape whose edge is `distance` pixels away, positive outside: a one-pixel soft edge.
float Coverage(float distance) {
    return Clamp01(0.5f - distance);
}

} // namespace

ThemeArt::ThemeArt() {
    const auto roundedTexture = Texture::Painted(roundedPixels, roundedPixels, [](Vec2 uv) {
        const Vec2 point = uv * static_cast<float>(roundedPixels);
        const float half = roundedPixels / 2.0f;
        // Distance from the rounded rectangle's edge, with the corner circles' centres inset by the radius.
        const Vec2 inner{std::max(std::abs(point.x - half) - (half - cornerPixels), 0.0f),
                         std::max(std::abs(point.y - half) - (half - cornerPixels), 0.0f)};
        return Color::white.WithAlpha(Coverage(inner.Length() - cornerPixels));
    });
    rounded = Sprite::Whole(roundedTexture, {cornerPixels, cornerPixels, cornerPixels, cornerPixels});

    const auto discTexture = Texture::Painted(discPixels, discPixels, [](Vec2 uv) {
        const float radius = discPixels / 2.0f;
        const float distance = Distance(uv * static_cast<float>(discPixels), Vec2{radius, radius});
        return Color::white.WithAlpha(Coverage(distance - (radius - 1)));
    });
    disc = Sprite::Whole(discTexture);
}
