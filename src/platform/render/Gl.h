#pragma once

// The renderer's own include of OpenGL ES 3, kept out of every public header.
#include <GLES3/gl3.h>

#include <string>

namespace Gl {

// Compiles and links, throwing with the driver's log when either fails.
GLuint Program(const char* name, const std::string& vertexSource, const std::string& fragmentSource);

// Throws, naming `what`, when the driver has recorded an error since the last check.
void Check(const char* what);

} // namespace Gl
