#pragma once

#include "platform/base/Describe.h"

class SpriteRenderer;

namespace Qeld::SpriteExt {

enum class Orientation { Normal = 0, Flipped = 1 };
DESCRIBE_ENUM(Orientation, Normal, Flipped)

constexpr Orientation GetOrientation(float direction) {
    return direction >= 0 ? Orientation::Normal : Orientation::Flipped;
}

// Mirrors it sideways exactly when flipped.
SpriteRenderer& Flip(SpriteRenderer& renderer, Orientation orientation);

// Whether any collider meets the rectangle that hangs from the sprite's position down and to the right, as wide and
// as tall as the sprite.
bool IsGrounded(const SpriteRenderer& renderer);

} // namespace Qeld::SpriteExt

namespace SpriteExt = Qeld::SpriteExt;
