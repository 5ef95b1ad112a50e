#pragma once

#include "platform/render/Gl.h"

// A framebuffer of our own, with depth, which may be multisampled.
struct RenderTarget {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0, samples = 0;

    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() { Release(); }

    bool Fits(int w, int h, int s) const { return framebuffer && width == w && height == h && samples == s; }
    // Throws when the driver cannot make one of that size.
    void Make(int w, int h, int s);
    void Release();
};
