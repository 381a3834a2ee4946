/*
 * Builds a linked GL program from two GLSL strings and deletes it along with the object. A stage
 * that fails to compile is logged and still attached, so the link then fails and logs a second
 * message under the same name. Everything here needs the GL context current on the calling thread.
 */
#include "platform/render/gl_program.h"

#include <string>

#include <epoxy/gl.h>

#include "engine/log.h"

namespace platform {

namespace {

unsigned Compile(const char* name, GLenum type, const char* source) {
    const unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        engine::Log::Error(std::string("Shader '") + name + "' does not compile: " + log);
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const unsigned vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const unsigned fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // While attached, the shaders are only marked for deletion; GL frees them with the program, so
    // the destructor has one name to delete.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        engine::Log::Error(std::string("Shader '") + name + "' does not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use() const { glUseProgram(id_); }

// Gives -1 for a uniform the linker dropped as unused.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

} // namespace platform
