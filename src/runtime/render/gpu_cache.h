#pragma once

#include <map>
#include <memory>
#include <vector>

#include "runtime/render/gl_objects.h"
#include "runtime/render/model.h"
#include "runtime/render/render_target.h"

namespace varnel {

/// The graphics device's copies of meshes and textures, made when they are first drawn.
class GpuCache {
public:
    /// Binds a primitive's vertices and triangles, with its morph targets applied by `weights`.
    void BindMesh(const Primitive& primitive, const std::vector<float>* weights);
    /// Binds a texture to the active unit; without one, plain white.
    void BindTexture(const std::shared_ptr<const Texture>& texture);
    /// Where a camera draws the texture.
    RenderTarget& TargetOf(const std::shared_ptr<const Texture>& texture);
    /// Frees the textures that nothing uses any more.
    void Sweep();

private:
    struct Mesh {
        gl::VertexArray array;
        gl::Buffer vertices;
        gl::Buffer indices;
        bool morphed = false;
    };
    struct Image {
        gl::Texture texture;
        std::optional<uint32_t> revision;
        std::unique_ptr<RenderTarget> target;
    };

    // Models stay loaded for as long as the runtime, which outlives the renderer.
    std::map<const Primitive*, Mesh> meshes_;
    std::map<std::weak_ptr<const Texture>, Image, std::owner_less<>> images_;
    std::shared_ptr<const Texture> white_ =
        std::make_shared<Texture>(Texture{Picture{1, 1, 4, {255, 255, 255, 255}}});
};

}  // namespace varnel
