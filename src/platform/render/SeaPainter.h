#pragma once

#include "platform/render/GpuStore.h"
#include "platform/render/Lighting.h"
#include "platform/render/Programs.h"
#include "platform/render/Renderer.h"
#include "platform/render/Ripples.h"

class Water;

// Draws the sky, and the sea out to where the view ends, under everything else.
class SeaPainter {
public:
    SeaPainter(Programs& programs, GpuStore& store, FrameStats& stats);
    ~SeaPainter();
    SeaPainter(const SeaPainter&) = delete;
    SeaPainter& operator=(const SeaPainter&) = delete;

    void Draw(Water& water, const CameraView& view, const LightSettings& light);

private:
    Programs& programs;
    GpuStore& store;
    FrameStats& stats;
    SeaPatterns patterns;
    GLuint emptyVertexArray = 0; // Both shapes are made in their shaders.
    GLuint ripplesSampler = 0;
};
