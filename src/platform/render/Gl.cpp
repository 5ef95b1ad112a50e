/*
 * Wraps the OpenGL ES calls that build shader programs, set blending and collect errors. Program
 * compiles both stages through Compile and links them; a failure in either step becomes an
 * exception that carries the text from InfoLog. All of it needs a current context.
 */
#include "platform/render/Gl.h"

#include "platform/render/Material.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing zero and may be 0 when there is no log, so at least one byte
    // is reserved.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

GLuint Compile(const char* name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::string full = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + source;
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("the {} shader of \"{}\" does not compile: {}",
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log));
    }
    return shader;
}

} // namespace

namespace Gl {

GLuint Program(const char* name, const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader that is still attached is only marked here; the driver frees it along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("the shaders of \"{}\" do not link: {}", name, log));
    }
    return program;
}

// Transparent alpha of 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. The last case adds light to the
// colour and leaves the alpha of the target as it was. Opaque can skip the blend function, which
// has no effect while blending is off.
void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha adds up as coverage, so that a picture on a clear background keeps the right transparency.
    if (blend == Blend::Transparent)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void Check(const char* what) {
    // The error may come from an earlier call than the one named, if nothing checked in between.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        throw std::runtime_error(fmt::format("the graphics driver refused {} (error 0x{:04X})", what, error));
}

} // namespace Gl
