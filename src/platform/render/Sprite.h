#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

// Widths in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

// A part of a texture. The default is no sprite, and tests false.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect region;            // In texture pixels from the bottom left.
    SpriteBorder border;    // The frame that keeps its size when the middle is stretched.
    Vec2 pivot{0.5f, 0.5f}; // As a share of the region.
    float pixelsPerUnit = 100;

    static Sprite Whole(std::shared_ptr<const Texture> texture, SpriteBorder border = {}) {
        const Vec2 size = texture->Size();
        return {.texture = std::move(texture), .region = {{}, size}, .border = border};
    }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The region in texture coordinates.
    Rect Uv() const {
        const Vec2 texel{1 / texture->Size().x, 1 / texture->Size().y};
        return {region.min * texel, region.max * texel};
    }
    Vec2 WorldSize() const { return region.Size() / pixelsPerUnit; }
};
