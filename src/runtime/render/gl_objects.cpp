/*
 * Builds shader programs and sets up the vertex attributes and sampling of whatever is bound. The
 * two free functions take no object name: they act on the bound vertex array, array buffer and 2D
 * texture, so callers must bind first.
 */
#include "runtime/render/gl_objects.h"

#include <array>

#include "runtime/core/error.h"

namespace varnel::gl {

Program::Program(const std::string& vertex, const std::string& fragment) {
    // GLSL wants the version before all else, so it goes in as the first of two texts. OpenGL ES
    // also has no default precision for floats in fragment shaders, hence the extra lines.
    const char* version = epoxy_is_desktop_gl()
                              ? "#version 330 core\n"
                              : "#version 300 es\nprecision highp float;\n"
                                "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
    std::array<char, 2048> report{};
    GLint succeeded = 0;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        const std::array texts{version, (stage == GL_VERTEX_SHADER ? vertex : fragment).c_str()};
        glShaderSource(shader, texts.size(), texts.data(), nullptr);
        glCompileShader(shader);
        glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
        glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
        glAttachShader(name_, shader);
        // The log is read before this. An attached shader is only marked here, and lives on until
        // the program lets go of it.
        glDeleteShader(shader);
        if (!succeeded) throw Error("A shader does not compile: {}", report.data());
    }
    glLinkProgram(name_);
    glGetProgramiv(name_, GL_LINK_STATUS, &succeeded);
    glGetProgramInfoLog(name_, report.size(), nullptr, report.data());
    if (!succeeded) throw Error("A shader does not link: {}", report.data());
}

void SetAttribute(GLuint index, int floats, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets so.
                          reinterpret_cast<const void*>(offset));
    // A divisor of 1 moves the attribute on once per instance, and 0 once per vertex.
    glVertexAttribDivisor(index, perInstance ? 1 : 0);
}

void SetSampling(GLint minify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace varnel::gl
