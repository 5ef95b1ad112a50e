#pragma once

#include "platform/render/Texture.h"

#include <array>

enum class Blend { Opaque, Transparent, Additive };

inline constexpr int paletteSize = 8;

// How a surface looks. Held by shared_ptr: a change shows on everything that wears the same one.
struct Material {
    std::string name;
    Color color;
    Blend blend = Blend::Opaque;
    bool isLit = true;
    bool isTwoSided = false;
    // What is below the waterline shows through, tinted and edged with foam, down to this many world units.
    float underwaterDepth = 0;

    std::shared_ptr<const Texture> texture;
    Vec2 textureOffset;
    Vec2 textureScale{1, 1};

    // A vertex's colour is multiplied by the entry that it names, so one mesh can wear many colour schemes.
    // Most vertices name entry 0.
    std::array<Color, paletteSize> palette;

    // Unlit and blended, as trails, lines and particles want it.
    static std::shared_ptr<Material> Effect(std::shared_ptr<const Texture> texture = {},
                                            Blend blend = Blend::Transparent) {
        return std::make_shared<Material>(Material{
            .name = "Effect", .blend = blend, .isLit = false, .isTwoSided = true, .texture = std::move(texture)});
    }
};
