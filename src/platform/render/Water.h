#pragma once

#include "platform/math/Vec3.h"
#include "platform/render/Texture.h"
#include "platform/render/Visual.h"

// A level sea out to the horizon at its object's height, and the sky above it. The newest running one is drawn.
// Shores are given as (x, z) in the world; they only colour the water, and the land is a mesh like any other.
class Water final : public Visual {
public:
    Color shallowColor = Color::Hex(0x4FE3D8);
    Color deepSeaColor = Color::Hex(0x0F7FD6);
    Color foamColor;
    float shallowsWidth = 60; // World units from a shore to the deep colour. Set it before the first draw.
    float patternSize = 150;  // World units after which the ripples repeat.
    float choppiness = 1;     // Scales the swell and the ripples' contrast.

    // A closed outline with land inside it.
    void AddIsland(std::vector<Vec2> outline);
    void AddRoundIsland(Vec2 center, float radius);
    // A closed outline with land all around it.
    void AddCoast(std::vector<Vec2> outline);
    void AddRoundCoast(Vec2 center, float radius);

    // Distances from land over a square of the world, made when first asked for. Red is the square root of the
    // distance as a share of `shallowsWidth`, which keeps the most detail where the foam is.
    struct ShoreMap {
        std::shared_ptr<Texture> texture;
        Vec2 corner;
        float size = 1;
    };
    const ShoreMap& Shores();

private:
    struct Shore {
        std::vector<Vec2> outline;
        bool isLandInside;
    };

    void Submit(Shot& shot) override;

    std::vector<Shore> shores;
    ShoreMap map;
};
