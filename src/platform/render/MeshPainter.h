#pragma once

#include "platform/render/GpuStore.h"
#include "platform/render/Lighting.h"
#include "platform/render/Programs.h"
#include "platform/render/Renderer.h"

#include <glm/mat4x4.hpp>

class MeshRenderer;
class Water;

// How the meshes of one pass are seen and lit.
struct MeshPass {
    glm::mat4 viewProjection;
    Vec3 eye;
    LightSettings light;
    const Water* water = nullptr; // Hides what is below it.
    float alpha = 1;
};

// Draws mesh renderers in their pose, lit and fogged.
class MeshPainter {
public:
    MeshPainter(const MeshProgram& program, GpuStore& store, FrameStats& stats)
        : program(program), store(store), stats(stats) {}

    // Opaque ones first, then the rest from far to near. Only what `cull` sees is drawn.
    void Draw(const std::vector<MeshRenderer*>& renderers, const MeshPass& pass, const CameraView* cull);

private:
    void Begin(const MeshPass& pass);
    void Draw(const MeshRenderer& renderer, const MeshPass& pass);

    const MeshProgram& program;
    GpuStore& store;
    FrameStats& stats;
};
