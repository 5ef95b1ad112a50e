#pragma once

#include "platform/render/Gl.h"

#include <array>
#include <optional>

// The renderer's shaders, compiled once for a context, with the places of their settings.
struct MeshProgram {
    GLuint program = 0;
    GLint viewProjection, model, normalMatrix, pose, spine, hingePoint, palette, color, flash, isLit, textureTransform;
    GLint skyColor, equatorColor, groundColor, sunColor, sunDirection, eye, fogDensity, fogColor;
    GLint hasWater, waterHeight, underwaterDepth, waterColor, foamColor;
};

struct FlatProgram {
    GLuint program = 0;
    GLint viewProjection, eye, fogDensity, fogColor;
};

struct SkyProgram {
    GLuint program = 0;
    GLint right, up, forward, horizonColor, zenithColor;
};

struct WaterProgram {
    GLuint program = 0;
    GLint viewProjection, plane, eye, time, patternSize, shoreArea;
    GLint shallowColor, deepColor, foamColor, shading, webColor, webStrength, flatness, sunDirection, glintColor;
    GLint sparkleStrength, sparkleFade, fogDensity, horizon, fogColor;
};

struct Programs {
    MeshProgram mesh;
    FlatProgram flat;
    SkyProgram sky;
    Programs();
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    // The sea's, with shores or for an open sea, and with haze (fog, and a horizon that fades into the sky) or for a
    // clear view. Each is made the first time it is asked for: most games draw one or two of them.
    const WaterProgram& Sea(bool hasShores, bool hasHaze);

private:
    std::array<std::optional<WaterProgram>, 4> water;
};
