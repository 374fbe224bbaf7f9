/*
 * Feeds the mesh program its uniforms: `SetView` those that hold for a whole view, `SetSurface`
 * those of one surface. `SetSurface` does not select the program, so `Use` has to come first when
 * another is current.
 */
#include "runtime/render/mesh_shader.h"

namespace varnel {

MeshShader::MeshShader(const std::string& fragment) : program_(shaders::kMeshVertex, fragment) {
    Use();
    // The renderer binds the shadow map to texture unit 1, which leaves unit 0 for the surface's
    // texture.
    glUniform1i(program_.Uniform("shadowMap"), 1);
}

void MeshShader::SetView(const mat4& viewProjection, vec3 eye,
                         const FrameLighting& lighting) const {
    // Halves and shifts clip coordinates, so that -1 to 1 becomes 0 to 1, the range of texture
    // coordinates and stored depth.
    const mat4 toShadow = Pose{vec3(0.5F)}.Matrix(vec3(0.5F)) * lighting.shadowViewProjection;
    Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0].x);
    glUniformMatrix4fv(toShadow_, 1, GL_FALSE, &toShadow[0].x);
    glUniform3fv(eye_, 1, &eye.x);
    glUniform4fv(key_, 1, &lighting.key.x);
    glUniform3fv(ambient_, 3, &lighting.ambient[0].x);
    glUniform4fv(haze_, 1, &lighting.haze.x);
    glUniform3fv(lampPosition_, shaders::kLampCount, &lighting.lampPositions[0].x);
    glUniform3fv(lampColor_, shaders::kLampCount, &lighting.lampColors[0].x);
}

void MeshShader::SetSurface(const Surface& surface) const {
    // What a camera has drawn has its first row at the bottom.
    const bool upsideDown = surface.texture && surface.texture->picture.bytes.empty();
    glUniform4fv(baseColor_, 1, &surface.color.x);
    glUniform3fv(emissive_, 1, &surface.emissive.x);
    glUniform2fv(textureOffset_, 1, &surface.textureOffset.x);
    glUniform3f(finish_, surface.metallic, surface.roughness, upsideDown ? 1 : 0);
}

}  // namespace varnel
