#pragma once

// The renderer's own include of OpenGL ES 3, kept out of every public header.
#include <GLES3/gl3.h>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

#include <cstddef>
#include <string>

enum class Blend;

namespace Gl {

// Where in the bound buffer data starts. The driver takes such offsets in the place of pointers.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Compiles and links, throwing with the driver's log when either fails.
GLuint Program(const char* name, const std::string& vertexSource, const std::string& fragmentSource);

void SetBlend(Blend blend);

// The colour without its alpha.
inline void Uniform(GLint at, Color color) {
    glUniform3f(at, color.r, color.g, color.b);
}

inline void Uniform(GLint at, Vec3 v) {
    glUniform3f(at, v.x, v.y, v.z);
}

// Throws, naming `what`, when the driver has recorded an error since the last check.
void Check(const char* what);

} // namespace Gl
