#pragma once

#include "platform/render/Gl.h"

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
    GLint viewProjection, plane, eye, time, shallowColor, deepColor, foamColor, shallowsWidth, patternSize, choppiness,
        shoreArea, sunColor, sunDirection, skyColor, fogDensity, fogColor, farDistance;
    GLint ripples, shores;
};

struct Programs {
    MeshProgram mesh;
    FlatProgram flat;
    SkyProgram sky;
    WaterProgram water, openWater; // With shores, and the open sea that has none.

    Programs();
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
};
