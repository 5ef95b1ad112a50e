/*
 * Holds the shore outlines of a sea and turns them into a square texture of distances from land.
 * Adding a shore discards the map, and the next call of Shores builds it again in three passes:
 * distances near the outlines, then zero for land, then conversion to pixels. Between the passes
 * the distances are in world units, capped at the width of the shallows.
 */
#include "platform/render/Water.h"

#include "platform/base/Log.h"
#include "platform/render/Shot.h"

namespace {

constexpr int shoreMapResolution = 512;

// A radius of 100 gives 50 corners, one of 10 gives the least, 24, and one of 1000 the most, 160.
std::vector<Vec2> Circle(Vec2 center, float radius) {
    // About one corner every two units of shore, within reason.
    const int corners = std::clamp(static_cast<int>(radius * 0.5f), 24, 160);
    std::vector<Vec2> outline;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = 2 * pi * static_cast<float>(corner) / static_cast<float>(corners);
        outline.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return outline;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length = along.SqrLength();
    // `length` is squared, so the quotient is a share of the segment. From (0, 0) to (10, 0), the
    // point (13, 4) gives 1.3, held to 1, and so a distance of 5 from the end. A segment of no
    // length counts as its first point.
    const float t = length > 0 ? Clamp01(Dot(point - a, along) / length) : 0;
    return Distance(point, a + along * t);
}

} // namespace

void Water::AddIsland(std::vector<Vec2> outline) {
    if (outline.size() < 3) {
        LogWarning("{}: a shore needs three corners or more, not {}", Path(), outline.size());
        return;
    }
    shores.push_back({std::move(outline), true});
    // An empty map has no texture, which is what makes Shores build a new one.
    map = {};
}

void Water::AddRoundIsland(Vec2 center, float radius) {
    AddIsland(Circle(center, radius));
}

void Water::AddCoast(std::vector<Vec2> outline) {
    if (outline.size() < 3) {
        LogWarning("{}: a shore needs three corners or more, not {}", Path(), outline.size());
        return;
    }
    shores.push_back({std::move(outline), false});
    map = {};
}

void Water::AddRoundCoast(Vec2 center, float radius) {
    AddCoast(Circle(center, radius));
}

const Water::ShoreMap& Water::Shores() {
    if (map.texture || shores.empty())
        return map;

    // At least 1, because distances are divided by it below.
    const float shallowsWidth = std::max(this->shallowsWidth, 1.0f);
    Vec2 low = shores.front().outline.front(), high = low;
    for (const Shore& shore : shores)
        for (const Vec2 point : shore.outline) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    // Leaves room for an island's shallows to reach full depth inside the map. With shallows of 60
    // the margin is 76, so an outline 200 across gives a map of 352.
    const float margin = shallowsWidth * 1.25f + 1;
    map.size = std::max(high.x - low.x, high.y - low.y) + 2 * margin;
    map.corner = (low + high) / 2 - Vec2{map.size, map.size} / 2;

    const int resolution = shoreMapResolution;
    const float texel = map.size / static_cast<float>(resolution);
    const auto centerOf = [&](int column, int row) {
        return map.corner + Vec2{(static_cast<float>(column) + 0.5f) * texel, (static_cast<float>(row) + 0.5f) * texel};
    };
    std::vector<float> distances(static_cast<size_t>(resolution) * resolution, shallowsWidth);
    const auto at = [&](int column, int row) -> float& {
        return distances[static_cast<size_t>(row) * resolution + column];
    };

    // Only the texels near a shore need its distance; the rest are deep.
    for (const Shore& shore : shores)
        for (size_t corner = 0; corner < shore.outline.size(); ++corner) {
            // The remainder joins the last corner back to the first, closing the outline.
            const Vec2 a = shore.outline[corner], b = shore.outline[(corner + 1) % shore.outline.size()];
            // These two give the range of texels that the shallows of an edge can reach, held to
            // the map.
            const auto first = [&](float value) {
                return std::clamp(FloorToInt((value - shallowsWidth) / texel), 0, resolution - 1);
            };
            const auto last = [&](float value) {
                return std::clamp(CeilToInt((value + shallowsWidth) / texel), 0, resolution - 1);
            };
            for (int row = first(std::min(a.y, b.y) - map.corner.y); row <= last(std::max(a.y, b.y) - map.corner.y);
                 ++row)
                for (int column = first(std::min(a.x, b.x) - map.corner.x);
                     column <= last(std::max(a.x, b.x) - map.corner.x); ++column)
                    at(column, row) = std::min(at(column, row), DistanceToSegment(centerOf(column, row), a, b));
        }

    // Land, found row by row from where the outlines cross it.
    std::vector<float> crossings;
    for (const Shore& shore : shores)
        for (int row = 0; row < resolution; ++row) {
            const float z = centerOf(0, row).y;
            crossings.clear();
            for (size_t corner = 0; corner < shore.outline.size(); ++corner) {
                const Vec2 a = shore.outline[corner], b = shore.outline[(corner + 1) % shore.outline.size()];
                // Counting one end as below when it lies exactly on the row makes a corner shared
                // by two edges count correctly. It also skips level edges, which would divide by
                // zero in the next line.
                if ((a.y <= z) != (b.y <= z))
                    crossings.push_back(a.x + (z - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::ranges::sort(crossings);
            for (int column = 0; column < resolution; ++column) {
                const float x = centerOf(column, row).x;
                // Counts the crossings to the left; an odd count is inside. With crossings at 3
                // and 8, x = 5 has one and is inside, while x = 9 has two and is outside.
                const auto before = std::ranges::lower_bound(crossings, x) - crossings.begin();
                const bool isInside = before % 2 == 1;
                // An island is land where this is inside, a coast where it is outside. Nothing
                // raises a zero again, so land of one shore stays land whatever the others say.
                if (isInside == shore.isLandInside)
                    at(column, row) = 0;
            }
        }

    map.texture = std::make_shared<Texture>(resolution, resolution);
    for (int row = 0; row < resolution; ++row) {
        std::span<Pixel> pixels = map.texture->EditRow(row);
        for (int column = 0; column < resolution; ++column) {
            // A distance of 15 in shallows of 60 is a share of 0.25, stored as 0.5.
            const float share = std::sqrt(Clamp01(at(column, row) / shallowsWidth));
            pixels[static_cast<size_t>(column)] = Pixel(Color{share, share, share, 1});
        }
    }
    return map;
}

void Water::Submit(Shot& shot) {
    shot.Add(*this);
}
