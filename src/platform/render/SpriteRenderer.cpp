/*
 * Turns the sprite into one textured quad placed by its object, with the pivot at the object's
 * origin.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/scene/SceneObject.h"

void SpriteRenderer::Draw(DrawList& list, const CameraView&) {
    // Must come first, since the sizes below read the texture.
    if (!sprite)
        return;
    const Placement& placement = Object().WorldPlacement();
    const Vec2 size = sprite.WorldSize();
    // A region of 200 by 100 pixels at 100 per unit, with a centred pivot, spans (-1, -0.5) to (1,
    // 0.5).
    const Vec2 low = -size * sprite.pivot, high = low + size;
    Rect uv = sprite.Uv();
    // Flipping swaps only texture coordinates, so the quad stays in place even with an off-centre
    // pivot.
    if (flipX)
        std::swap(uv.min.x, uv.max.x);
    if (flipY)
        std::swap(uv.min.y, uv.max.y);
    const auto corner = [&](float x, float y, Vec2 texel) {
        return DrawVertex{placement.ToOuter(Vec3{x, y, 0}), texel, color};
    };
    list.AddQuad({.texture = sprite.texture.get()}, {{
                                                        corner(low.x, low.y, uv.min),
                                                        corner(low.x, high.y, {uv.min.x, uv.max.y}),
                                                        corner(high.x, high.y, uv.max),
                                                        corner(high.x, low.y, {uv.max.x, uv.min.y}),
                                                    }});
}
