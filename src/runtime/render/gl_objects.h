#pragma once

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace varnel::gl {

/// Owns one OpenGL object, which `kMake` makes and `kDelete` deletes.
template <auto* kMake, auto* kDelete>
class Handle {
public:
    Handle() { (*kMake)(1, &name_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { (*kDelete)(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<&glGenBuffers, &glDeleteBuffers>;
using Framebuffer = Handle<&glGenFramebuffers, &glDeleteFramebuffers>;
using Renderbuffer = Handle<&glGenRenderbuffers, &glDeleteRenderbuffers>;
using Texture = Handle<&glGenTextures, &glDeleteTextures>;
using VertexArray = Handle<&glGenVertexArrays, &glDeleteVertexArrays>;

/// A linked pair of shaders. Its sources leave out the version line, which differs between OpenGL
/// and OpenGL ES.
class Program {
public:
    Program(const std::string& vertex, const std::string& fragment);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_ = glCreateProgram();
};

/// Fills the buffer that is bound to `target`.
template <class T>
void Upload(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// Points an attribute at floats of the bound array buffer.
void SetAttribute(GLuint index, int floats, size_t stride, size_t offset, bool perInstance);

/// Sets the filters and the wrapping of the bound texture.
void SetSampling(GLint minify, GLint wrap);

}  // namespace varnel::gl
