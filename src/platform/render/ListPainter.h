#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/GpuStore.h"
#include "platform/render/Lighting.h"
#include "platform/render/Programs.h"
#include "platform/render/Renderer.h"

#include <glm/mat4x4.hpp>

// Draws the flat triangles of draw lists, streaming them to the driver anew each time.
class ListPainter {
public:
    using ModelPainter = std::function<void(const DrawList::Model&)>;

    ListPainter(const FlatProgram& program, GpuStore& store, FrameStats& stats);
    ~ListPainter();
    ListPainter(const ListPainter&) = delete;
    ListPainter& operator=(const ListPainter&) = delete;

    // In order. `fog` may be none; clip rectangles are scaled by `clipScale` into the target's pixels, and models are
    // left to `paintModel`.
    void Draw(const DrawList& list, const glm::mat4& viewProjection, Vec3 eye, const LightSettings* fog, Vec2 clipScale,
              const ModelPainter& paintModel = {});

private:
    void Use(const glm::mat4& viewProjection, Vec3 eye, const LightSettings* fog);

    const FlatProgram& program;
    GpuStore& store;
    FrameStats& stats;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
};
