/*
 * Wraps one shader program and the locations of its uniforms, looked up once when it is built. A
 * caller sets the view first, then selects the program and sets surfaces as it draws.
 */
#pragma once

#include "runtime/render/frame_lighting.h"
#include "runtime/render/gl_objects.h"
#include "runtime/render/material.h"

namespace varnel {

/// The program that draws models in one kind of shading, or only their depth.
class MeshShader {
public:
    explicit MeshShader(const std::string& fragment);

    void Use() const { program_.Use(); }
    void SetView(const mat4& viewProjection, vec3 eye, const FrameLighting& lighting) const;
    void SetSurface(const Surface& surface) const;

private:
    // Stays above the locations: members are initialised in the order of their declaration, and
    // the lookups below need the finished program.
    gl::Program program_;
    GLint viewProjection_ = program_.Uniform("viewProjection");
    GLint eye_ = program_.Uniform("eye");
    GLint toShadow_ = program_.Uniform("toShadow");
    GLint key_ = program_.Uniform("key");
    GLint ambient_ = program_.Uniform("ambient");
    GLint haze_ = program_.Uniform("haze");
    GLint lampPosition_ = program_.Uniform("lampPosition");
    GLint lampColor_ = program_.Uniform("lampColor");
    GLint baseColor_ = program_.Uniform("baseColor");
    GLint emissive_ = program_.Uniform("emissive");
    GLint textureOffset_ = program_.Uniform("textureOffset");
    GLint finish_ = program_.Uniform("finish");
};

}  // namespace varnel
