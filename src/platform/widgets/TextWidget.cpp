#include "platform/widgets/TextWidget.h"

#include "platform/base/Log.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/TextBlock.h"
#include "platform/widgets/WidgetPainter.h"

namespace {

// Glyphs are drawn at a few sizes only, steps of an eighth apart above the smallest, so that a text that zooms with the
// camera does not fill the atlas with every size it passes; the step is too small to see.
int AtlasSize(float pixels) {
    constexpr float exact = 20, step = 1.125f;
    if (!(pixels > exact))
        return std::max(1, RoundToInt(pixels));
    const float steps = std::round(std::log(pixels / exact) / std::log(step));
    return std::min(512, RoundToInt(exact * std::pow(step, steps)));
}

} // namespace

Vec2 TextWidget::TextSize() const {
    return Block().extent;
}

float TextWidget::FittedSize() const {
    return Block().size;
}

float TextWidget::CaretX(size_t characterIndex) const {
    const TextBlock& shown = Block();
    if (shown.lines.empty())
        return LineOrigin(0).x;
    const TextBlock::Line& line = shown.lines.front();
    const float x = characterIndex < line.glyphs.size() ? line.glyphs[characterIndex].x : line.width;
    return LineOrigin(0).x + x * shown.size;
}

void TextWidget::Arrange() {
    if (fit == Fit::Nothing)
        return;
    WidgetRect& rect = Rectangle();
    const Vec2 extent = Block().extent;
    const Vec2 size = rect.Size();
    const Vec2 wanted = fit == Fit::Width ? Vec2{extent.x, size.y} : Vec2{size.x, extent.y};
    if (std::abs(wanted.x - size.x) > 0.01f || std::abs(wanted.y - size.y) > 0.01f)
        rect.SetSize(wanted);
}

bool TextWidget::NoteInputs() {
    // What Block() measures; the alignment and the looks are only painted.
    return inputs.Note(IsRunning(), text, size, minShrink, wraps, lineSpacing, outline, drop, fit);
}

void TextWidget::Paint(WidgetPainter& painter) {
    // Only the cache of triangles changes.
    auto& shown = const_cast<TextBlock&>(Block());
    if (shown.lines.empty() || shown.size <= 0)
        return;
    // A name tag out of sight may stand beside the eye, where it measures hundreds of pixels a unit: drawing its
    // glyphs at that size would fill the atlas with pictures that nobody sees. An em all round covers the outline and
    // what overflows.
    if (!painter.MaySee(Rectangle().Area().Grown(shown.size)))
        return;
    const int pixelSize = AtlasSize(shown.size * painter.PixelsPerUnit());
    const TextBlock::Looks looks{.pixelSize = pixelSize,
                                 .area = Rectangle().Area(),
                                 .alignment = alignment,
                                 .color = color,
                                 .lowerTint = lowerTint,
                                 .outlineColor = outlineColor,
                                 .arcRadius = arcRadius};
    if (shown.paintedLooks != looks) {
        shown.paintedLooks = looks;
        BuildMeshes(shown);
    }
    for (const TextBlock::Mesh& mesh : shown.meshes)
        painter.Triangles(mesh.page, mesh.vertices, mesh.corners);
}

void TextWidget::BuildMeshes(TextBlock& shown) const {
    const TextBlock::Looks& looks = *shown.paintedLooks;
    Fonts& fonts = Engine::Get<Fonts>();
    // Layout units to a pixel of the glyphs' pictures.
    const float unitsPerPixel = shown.size / static_cast<float>(looks.pixelSize);
    const float outlinePixels = outline * shown.size / unitsPerPixel;

    const Vec2 middle = looks.area.Center();
    const auto bend = [&](Vec2 point) {
        if (arcRadius == 0)
            return point;
        const float angle = (point.x - middle.x) / arcRadius;
        const float reach = arcRadius + point.y - middle.y;
        return Vec2{middle.x, middle.y - arcRadius} + Vec2{std::sin(angle), std::cos(angle)} * reach;
    };
    const float top = LineOrigin(0).y + shown.ascent * shown.size;
    const float bottom = top - shown.extent.y;
    const Color upper = color, lower = color * lowerTint;

    struct Pass {
        float outlineWidth;
        Vec2 shift;
        bool isOutline;
    };
    std::vector<Pass> passes;
    if (drop > 0 && outline > 0)
        passes.push_back({outlinePixels, {0, -drop * shown.size}, true});
    if (outline > 0)
        passes.push_back({outlinePixels, {}, true});
    passes.push_back({0, {}, false});

    // Each pass groups its glyphs by atlas page, so that a text costs a draw call or two.
    shown.meshes.clear();
    for (const Pass& pass : passes) {
        const size_t firstOfPass = shown.meshes.size();
        for (size_t index = 0; index < shown.lines.size(); ++index) {
            const Vec2 origin = LineOrigin(index) + pass.shift;
            for (const TextBlock::Glyph& glyph : shown.lines[index].glyphs) {
                const GlyphImage& image = fonts.Image(glyph.character, looks.pixelSize, pass.outlineWidth);
                if (!image.texture)
                    continue;
                auto mesh =
                    std::find_if(shown.meshes.begin() + static_cast<ptrdiff_t>(firstOfPass), shown.meshes.end(),
                                 [&](const TextBlock::Mesh& candidate) { return candidate.page == image.texture; });
                if (mesh == shown.meshes.end())
                    mesh = shown.meshes.insert(mesh, {.page = image.texture});
                const Vec2 corner = origin + Vec2{glyph.x * shown.size, 0} + image.offset * unitsPerPixel;
                const Vec2 size = image.size * unitsPerPixel;
                const auto first = static_cast<uint32_t>(mesh->vertices.size());
                const std::array<Vec2, 4> points{corner, corner + Vec2{size.x, 0}, corner + size,
                                                 corner + Vec2{0, size.y}};
                const std::array<Vec2, 4> uvs{image.uv.min, Vec2{image.uv.max.x, image.uv.min.y}, image.uv.max,
                                              Vec2{image.uv.min.x, image.uv.max.y}};
                for (size_t i = 0; i < 4; ++i) {
                    const Vec2 at = bend(points[i]);
                    const Color shade =
                        pass.isOutline ? outlineColor : Lerp(lower, upper, InverseLerp(bottom, top, points[i].y));
                    mesh->vertices.push_back({Vec3{at.x, at.y, 0}, uvs[i], shade});
                }
                mesh->corners.insert(mesh->corners.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        }
    }
}

const TextBlock& TextWidget::Block() const {
    const Vec2 room = Rectangle().Size();
    TextBlock::Request request{.text = text,
                               .size = size,
                               .minShrink = minShrink,
                               .lineSpacing = lineSpacing,
                               .outline = outline,
                               .drop = drop,
                               .wraps = wraps,
                               .room = {fit == Fit::Width ? -1 : room.x, fit == Fit::Height ? -1 : room.y}};
    if (!block || block->request != request) {
        block = TextBlock::Make(Engine::Get<Fonts>(), request);
        // Content should give the text more room or leave it more shrink; say so once, where it can be found.
        const Vec2 extent = block->extent;
        const bool overflows = (request.room.x >= 0 && extent.x > request.room.x + 0.5f) ||
                               (request.room.y >= 0 && extent.y > request.room.y + 0.5f);
        if (overflows && !std::exchange(hasWarnedOfOverflow, true))
            LogWarning("{}: \"{}\" needs {}×{} but has {}×{}", Path(), text, RoundToInt(extent.x), RoundToInt(extent.y),
                       RoundToInt(room.x), RoundToInt(room.y));
    }
    return *block;
}

Vec2 TextWidget::LineOrigin(size_t line) const {
    const TextBlock& shown = Block();
    const Rect area = Rectangle().Area();
    const float margin = outline * shown.size;
    const Vec2 spare = area.Size() - shown.extent;
    // The block's top left corner inside the outline, then down to the line's baseline.
    const float top = area.max.y - spare.y * (1 - alignment.y) - margin;
    const float width = line < shown.lines.size() ? shown.lines[line].width * shown.size : 0;
    const float left = area.min.x + margin + (area.Width() - 2 * margin - width) * alignment.x;
    return {left, top - (shown.ascent + shown.lineStep * static_cast<float>(line)) * shown.size};
}

void LocalizedText::OnWake() {
    if (auto* shown = Object().Find<TextWidget>())
        shown->text = Translate(term);
}
