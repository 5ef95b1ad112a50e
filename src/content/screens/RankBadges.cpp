#include "content/screens/RankBadges.h"

#include "meta/progress/RankConfig.h"
#include "platform/math/Color.h"
#include "platform/render/Resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int badgeSize = 128;
constexpr int stepsInTier = 4;

struct Metal {
    Color light, dark;
};

// Bronze, silver, gold, jade and amethyst; the last tier keeps every rank beyond it.
constexpr std::array<Metal, 5> metals = {{
    {Color::Hex(0xF0B07A), Color::Hex(0x9A5A2E)},
    {Color::Hex(0xF2F6FA), Color::Hex(0x8C9AA8)},
    {Color::Hex(0xFFE27A), Color::Hex(0xC98A12)},
    {Color::Hex(0x8CF2C4), Color::Hex(0x1E9C68)},
    {Color::Hex(0xD6B8FF), Color::Hex(0x6A3FC4)},
}};
const Color outline = Color::Hex(0x0B1A33);

// How much of a pixel lies inside a shape, from its signed distance in badge units (negative inside).
float Cover(float distance) {
    return std::clamp(0.5f - distance * badgeSize, 0.0f, 1.0f);
}

// A five-pointed star with straight edges, its first point up: the distance to the edge between a point and the next
// notch, folded into one half of a point's sector.
float StarDistance(Vec2 point, float outer, float inner) {
    const float half = std::numbers::pi_v<float> / 5;
    const float angle = std::atan2(point.x, point.y) + 2 * std::numbers::pi_v<float>;
    const float within = std::abs(std::fmod(angle + half, 2 * half) - half);
    const Vec2 folded = Vec2{std::sin(within), std::cos(within)} * point.Length();
    const Vec2 tip{0, outer}, notch = Vec2{std::sin(half), std::cos(half)} * inner;
    const Vec2 edge = notch - tip;
    const float along = std::clamp(Dot(folded - tip, edge) / edge.SqrLength(), 0.0f, 1.0f);
    const float distance = (folded - (tip + edge * along)).Length();
    // Outside where the point lies beyond the edge, seen from the middle.
    const float side = edge.x * (folded.y - tip.y) - edge.y * (folded.x - tip.x);
    return side > 0 ? distance : -distance;
}

Color Over(Color below, Color above, float amount) {
    return Lerp(below, above.WithAlpha(1), amount * above.a).WithAlpha(std::max(below.a, amount * above.a));
}

Color PaintBadge(int rankIndex, Vec2 uv) {
    const Metal& metal = metals[static_cast<size_t>(std::min<int>(rankIndex / stepsInTier, metals.size() - 1))];
    const int steps =
        rankIndex / stepsInTier >= static_cast<int>(metals.size()) ? stepsInTier : rankIndex % stepsInTier + 1;
    const Vec2 point = uv - Vec2{0.5f, 0.5f};
    const float radius = point.Length();

    Color color{0, 0, 0, 0};
    color = Over(color, outline, Cover(radius - 0.48f));
    // The face, lit from the top left, with a darker inner ring.
    const float light = std::clamp(0.5f + (point.y - point.x) * 0.9f, 0.0f, 1.0f);
    color = Over(color, Lerp(metal.dark, metal.light, light), Cover(radius - 0.43f));
    color = Over(color, Lerp(metal.light, metal.dark, light), Cover(std::abs(radius - 0.35f) - 0.015f));
    // The star, raised a little to leave room for the pips.
    const Vec2 starPoint = point - Vec2{0, 0.05f};
    color = Over(color, outline, Cover(StarDistance(starPoint, 0.25f, 0.11f) - 0.02f));
    color = Over(color, Lerp(metal.light, Color::white, 0.5f), Cover(StarDistance(starPoint, 0.25f, 0.11f)));
    // One pip for each step of the tier, in a row under the star.
    for (int pip = 0; pip < steps; ++pip) {
        const float x = (static_cast<float>(pip) - static_cast<float>(steps - 1) / 2) * 0.075f;
        const float distance = (point - Vec2{x, -0.255f}).Length() - 0.026f;
        color = Over(color, outline, Cover(distance - 0.012f));
        color = Over(color, Color::white, Cover(distance));
    }
    return color;
}

} // namespace

void RegisterRankBadges(const RankConfig& ranks) {
    for (size_t index = 0; index < ranks.ranks.size(); ++index) {
        const int rankIndex = static_cast<int>(index);
        Resources::Register(ranks.ranks[index].rankIcon, [rankIndex] {
            return Sprite::Whole(
                Texture::Painted(badgeSize, badgeSize, [rankIndex](Vec2 uv) { return PaintBadge(rankIndex, uv); }));
        });
    }
}
