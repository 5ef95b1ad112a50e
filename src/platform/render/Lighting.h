#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Visual.h"

struct LightSettings {
    // The ambient light on faces that look up, sideways and down.
    Color skyColor = Color::Hex(0x9EA8B8);
    Color equatorColor = Color::Hex(0x8C94A8);
    Color groundColor = Color::Hex(0x6E8098);

    Color sunColor = Color::Hex(0x807660);
    Vec3 sunDirection{0.5f, -0.75f, 0.45f}; // The way the light travels.

    // Fog hides 63% at a distance of 1 / density, and next to nothing at a quarter of that.
    Color fogColor = Color::Hex(0xBDEBFA); // Also the sky at the horizon.
    float fogDensity = 0;
    Color zenithColor = Color::Hex(0x3FA4F0);
};

// The light of a scene. The newest running one counts; with none, the defaults do.
class Lighting final : public Visual, public LightSettings {
    void Submit(Shot& shot) override;
};
