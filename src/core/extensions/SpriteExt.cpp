#include "core/extensions/SpriteExt.h"

#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace Qeld::SpriteExt {

SpriteRenderer& Flip(SpriteRenderer& renderer, Orientation orientation) {
    renderer.flipX = orientation == Orientation::Flipped;
    return renderer;
}

bool IsGrounded(const SpriteRenderer& renderer) {
    const Vec3 corner = renderer.Object().Position();
    const Vec2 size = renderer.sprite ? renderer.sprite.WorldSize() : Vec2{};
    // Sprites lie in their x-y plane, so the box is as thin as can be along z.
    const Bounds area = Bounds::FromCorners({corner.x, corner.y - size.y, corner.z - 0.01f},
                                            {corner.x + size.x, corner.y, corner.z + 0.01f});
    return !Physics::FindInBox(area).empty();
}

} // namespace Qeld::SpriteExt
