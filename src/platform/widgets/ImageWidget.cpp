/*
 * Builds the geometry of an image from its rectangle, sprite and fill. The area is first fitted to
 * the sprite's aspect if asked, then one of four paths draws it: a fan for a partial radial fill,
 * a cut quad for a linear fill, a plain quad without borders, or a nine-part grid. Positions,
 * texture coordinates and the vertical colour gradient are all derived from the same area, so they
 * stay matched.
 */
#include "platform/widgets/ImageWidget.h"

#include "platform/widgets/WidgetPainter.h"

namespace {

// A point of the area and its texture coordinate, found by the same shares.
Vec2 Between(Rect from, Rect to, Vec2 point) {
    const Vec2 share{InverseLerp(from.min.x, from.max.x, point.x), InverseLerp(from.min.y, from.max.y, point.y)};
    return to.PointAt(share);
}

// Where a ray from the middle of the area, at an angle clockwise from straight up, leaves it.
Vec2 EdgeAt(Rect area, float degrees) {
    // Sine gives x and cosine y because the angle starts at the top and turns clockwise: 90
    // degrees points right.
    const Vec2 direction{std::sin(Radians(degrees)), std::cos(Radians(degrees))};
    const Vec2 half = area.Size() / 2;
    // The ray leaves by whichever side it reaches first, hence the smaller reach below. A
    // direction almost parallel to a side gets a huge reach instead of a division by nearly zero.
    const float reachX = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
    const float reachY = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
    return area.Center() + direction * std::min(reachX, reachY);
}

} // namespace

void ImageWidget::Paint(WidgetPainter& painter) {
    Rect area = painter.Rectangle().Area();
    const Texture* texture = sprite ? sprite.texture.get() : nullptr;
    Rect uv = sprite ? sprite.Uv() : Rect{{0, 0}, {1, 1}};
    const Color top = color, bottom = color * lowerTint;
    // Holds the area by reference, so after the aspect fit below the gradient spans the fitted
    // area.
    const auto colorAt = [&](float y) { return Lerp(bottom, top, InverseLerp(area.min.y, area.max.y, y)); };

    if (keepsAspect && sprite && sprite.region.Height() > 0 && area.Height() > 0) {
        const float aspect = sprite.region.Width() / sprite.region.Height();
        Vec2 size = area.Size();
        // The side with room to spare is cut: a square sprite in 200 by 100 becomes 100 by 100,
        // centred.
        size = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
        const Vec2 center = area.Center();
        area = {center - size / 2, center + size / 2};
    }
    const float amount = Clamp01(fillAmount);
    if (amount <= 0 || area.IsEmpty())
        return;

    // A full radial fill passes on to the whole-image paths below, where borders apply.
    if (fill == ImageFill::Radial && amount < 1) {
        // A fan from the middle, with a point at every corner that the sweep passes.
        std::vector<float> angles;
        const float sweep = 360 * amount;
        for (float step = 0; step < sweep; step += 10)
            angles.push_back(step);
        // The angle from straight up to the top right corner: 45 degrees for a square, about 63.4
        // for 200 by 100. The other corners mirror it.
        const float corner = Degrees(std::atan2(area.Width(), area.Height()));
        // Each corner is measured along the sweep from its start. Starting at 90 degrees, the
        // corner at 45 lies 315 along a clockwise sweep and is left out of a half fill. Without
        // these points the fan would cut the corners off.
        for (const float at : {corner, 180 - corner, 180 + corner, 360 - corner})
            if (const float along = Repeat(fillsBackward ? fillStartAngle - at : at - fillStartAngle, 360);
                along < sweep)
                angles.push_back(along);
        angles.push_back(sweep);
        // The corners were added after the regular steps, and the fan needs its rim in order.
        std::ranges::sort(angles);
        std::vector<DrawVertex> vertices{
            {Vec3{area.Center().x, area.Center().y, 0}, uv.Center(), colorAt(area.Center().y)}};
        for (const float angle : angles) {
            const float turned = fillStartAngle + (fillsBackward ? -angle : angle);
            const Vec2 point = EdgeAt(area, turned);
            vertices.push_back({Vec3{point.x, point.y, 0}, Between(area, uv, point), colorAt(point.y)});
        }
        std::vector<uint32_t> corners;
        for (uint32_t i = 1; i + 1 < vertices.size(); ++i)
            corners.insert(corners.end(), {0, i, i + 1});
        painter.Triangles(texture, vertices, corners);
        return;
    }

    if (fill == ImageFill::Horizontal || fill == ImageFill::Vertical) {
        // At an amount of 0.25, an area 200 wide keeps its left 50, or its right 50 when backward.
        Rect kept = area;
        if (fill == ImageFill::Horizontal)
            (fillsBackward ? kept.min.x : kept.max.x) =
                fillsBackward ? area.max.x - area.Width() * amount : area.min.x + area.Width() * amount;
        else
            (fillsBackward ? kept.min.y : kept.max.y) =
                fillsBackward ? area.max.y - area.Height() * amount : area.min.y + area.Height() * amount;
        // Both corners are worked out from the old coordinates before they are replaced, so the
        // picture is cut off and not squeezed.
        uv = {Between(area, uv, kept.min), Between(area, uv, kept.max)};
        // The colours are taken at the cut edges, so the gradient stays where it is in the full
        // image.
        painter.Quad(texture, kept, uv, colorAt(kept.max.y), colorAt(kept.min.y));
        return;
    }

    const SpriteBorder& border = sprite.border;
    if (!sprite || border == SpriteBorder{}) {
        painter.Quad(texture, area, uv, top, bottom);
        return;
    }

    // Nine parts: the corners keep their size, the edges stretch one way and the middle both.
    const Vec2 texel{uv.Width() / sprite.region.Width(), uv.Height() / sprite.region.Height()};
    float left = border.left * borderScale, right = border.right * borderScale;
    float lower = border.bottom * borderScale, upper = border.top * borderScale;
    // Borders that do not fit shrink in proportion: 30 and 10 in a width of 20 become 15 and 5,
    // and the middle vanishes.
    if (const float across = left + right; across > area.Width()) {
        left *= area.Width() / across;
        right *= area.Width() / across;
    }
    if (const float down = lower + upper; down > area.Height()) {
        lower *= area.Height() / down;
        upper *= area.Height() / down;
    }
    const std::array<float, 4> xs{area.min.x, area.min.x + left, area.max.x - right, area.max.x};
    const std::array<float, 4> ys{area.min.y, area.min.y + lower, area.max.y - upper, area.max.y};
    // Texture cuts use the unscaled borders, since scaling and shrinking change only the size on
    // screen.
    const std::array<float, 4> us{uv.min.x, uv.min.x + border.left * texel.x, uv.max.x - border.right * texel.x,
                                  uv.max.x};
    const std::array<float, 4> vs{uv.min.y, uv.min.y + border.bottom * texel.y, uv.max.y - border.top * texel.y,
                                  uv.max.y};
    std::vector<DrawVertex> vertices;
    for (size_t row = 0; row < 4; ++row)
        for (size_t column = 0; column < 4; ++column)
            vertices.push_back({Vec3{xs[column], ys[row], 0}, {us[column], vs[row]}, colorAt(ys[row])});
    std::vector<uint32_t> corners;
    for (uint32_t row = 0; row < 3; ++row)
        for (uint32_t column = 0; column < 3; ++column) {
            const uint32_t at = row * 4 + column;
            // Points are numbered along rows of four, so the point above is 4 further on. The
            // middle part starts at 5 and gives 5, 6, 10 and 5, 10, 9.
            corners.insert(corners.end(), {at, at + 1, at + 5, at, at + 5, at + 4});
        }
    painter.Triangles(texture, vertices, corners);
}
