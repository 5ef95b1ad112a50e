/*
 * Makes and frees a framebuffer with colour and depth renderbuffers; both need the GL context to
 * be current.
 */
#include "platform/render/RenderTarget.h"

#include <fmt/format.h>

#include <stdexcept>

void RenderTarget::Make(int w, int h, int s) {
    // Frees the old buffers first, so that a target can be made again at another size.
    Release();
    width = w;
    height = h;
    samples = s;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    // With 0 samples this is ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    // The new framebuffer is still bound when Make returns.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the graphics driver cannot draw a picture of {}x{}", w, h));
}

void RenderTarget::Release() {
    if (!framebuffer)
        return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    // Zeroed so that a second Release does nothing and Fits answers no.
    framebuffer = color = depth = 0;
}
