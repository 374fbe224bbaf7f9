/*
 * Uploads meshes and textures when they are first bound, and again only when their content has
 * changed. Meshes are keyed by the primitive's address and stay for the life of the cache. Images
 * are keyed by weak pointers, so the cache keeps no texture alive, and Sweep drops the entries
 * whose texture is gone.
 */
#include "runtime/render/gpu_cache.h"

#include <cstddef>
#include <utility>

namespace varnel {
namespace {

// Weights are percentages, so 50 adds half of a target's shift. Weights without a target, and
// targets without a weight, are ignored.
std::vector<Vertex> Morphed(const Primitive& primitive, const std::vector<float>& weights) {
    std::vector<Vertex> vertices = primitive.vertices;
    for (size_t target = 0; target < std::min(weights.size(), primitive.morphs.size()); ++target) {
        const float share = weights[target] / 100;
        for (size_t i = 0; share != 0 && i < vertices.size(); ++i) {
            vertices[i].position += primitive.morphs[target][i].position * share;
            vertices[i].normal += primitive.morphs[target][i].normal * share;
        }
    }
    return vertices;
}

}  // namespace

void GpuCache::BindMesh(const Primitive& primitive, const std::vector<float>* weights) {
    // Builds the entry in place, as the handles in it can be neither copied nor moved.
    const auto [entry, fresh] = meshes_.try_emplace(&primitive);
    Mesh& mesh = entry->second;
    glBindVertexArray(mesh.array);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    // Both shapes share one buffer, so weights mean a new upload at each call, and the rest shape
    // must be restored once after them.
    if (weights) {
        gl::Upload(GL_ARRAY_BUFFER, Morphed(primitive, *weights), GL_STREAM_DRAW);
    } else if (fresh || mesh.morphed) {
        gl::Upload(GL_ARRAY_BUFFER, primitive.vertices, GL_STATIC_DRAW);
    }
    mesh.morphed = weights != nullptr;
    // The vertex array remembers the triangle buffer and the attributes set below, so they are
    // needed only once.
    if (!fresh) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, primitive.indices, GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position), false);
    gl::SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal), false);
    gl::SetAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv), false);
}

void GpuCache::BindTexture(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return BindTexture(white_);
    const Picture& picture = texture->picture;
    // A picture without bytes stands for a texture that a camera draws into.
    if (picture.bytes.empty()) return glBindTexture(GL_TEXTURE_2D, TargetOf(texture).texture());

    Image& image = images_[texture];
    glBindTexture(GL_TEXTURE_2D, image.texture);
    // The stored revision starts empty, which differs even from 0, so the first call uploads; a
    // later one with the same revision stops here.
    if (std::exchange(image.revision, texture->revision) == texture->revision) return;
    const bool color = picture.channels == 4;
    // Rows are packed without padding, while OpenGL expects them to start at multiples of 4 bytes
    // by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, color ? GL_SRGB8_ALPHA8 : GL_R8, picture.width, picture.height,
                 0, color ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, picture.bytes.data());
    // A picture that keeps changing is not worth its smaller copies.
    const bool still = texture->revision == 0;
    gl::SetSampling(still ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                    still ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (still) glGenerateMipmap(GL_TEXTURE_2D);
}

RenderTarget& GpuCache::TargetOf(const std::shared_ptr<const Texture>& texture) {
    auto& target = images_[texture].target;
    if (!target)
        target = std::make_unique<RenderTarget>(texture->picture.width, texture->picture.height);
    return *target;
}

// Erasing an entry deletes its OpenGL objects, so the context must be current.
void GpuCache::Sweep() {
    std::erase_if(images_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace varnel
