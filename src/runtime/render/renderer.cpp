/*
 * Draws the scene's views from one batched list. `BeginFrame` collects the list, sets the
 * lighting, draws the shadow map and then the pictures of the running cameras; `Draw` renders one
 * view into a multisampled buffer and resolves it into the target. `Draw` reads the list, lighting
 * and shadow map that `BeginFrame` left, so a frame has to begin with that call. Shadows and views
 * both start in `BeginPass`, which sets the common state and uploads the instances that `DrawMesh`
 * picks from.
 */
#include "runtime/render/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cstddef>

#include "runtime/render/camera.h"
#include "runtime/render/draw_list.h"
#include "runtime/render/gpu_cache.h"
#include "runtime/render/mesh_shader.h"

namespace varnel {
namespace {

constexpr int kShadowSize = 1024;
constexpr int kSamples = 4;

// The defines stand before the shared fragment source, so that one source gives several kinds of
// shading.
MeshShader Variant(const char* name) {
    return MeshShader(fmt::format("#define {}\n#define LAMP_COUNT {}\n{}", name,
                                  shaders::kLampCount, shaders::kMeshFragment));
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// The multisampled picture that a view is drawn into before it is resolved.
struct Multisampled {
    Multisampled(int width, int height) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(color, GL_SRGB8_ALPHA8, GL_COLOR_ATTACHMENT0);
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    gl::Framebuffer framebuffer;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    // Set by each `Draw` into this buffer and cleared when a frame begins, so that a size no
    // longer drawn can be dropped.
    bool used = true;
};

}  // namespace

class Renderer::Device {
public:
    Device() {
        glBindTexture(GL_TEXTURE_2D, shadowMap_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
        gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        // Sampling then returns the outcome of a depth comparison instead of the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
        constexpr GLenum kNoColor = GL_NONE;
        // This framebuffer has depth alone, so colour is turned off for it. The setting belongs to
        // the framebuffer and is made once.
        glDrawBuffers(1, &kNoColor);
        glReadBuffer(kNoColor);
    }

    void BeginFrame(vec3 feet) {
        stats = {};
        cache_.Sweep();
        // A buffer still unmarked was not drawn into since the last `BeginFrame`. This must come
        // before the marks are cleared, or every buffer would go.
        std::erase_if(multisampled_, [](const auto& entry) { return !entry.second.used; });
        for (auto& [size, buffer] : multisampled_) buffer.used = false;
        list_.Collect();
        lighting_ = FrameLighting::Around(feet);
        // Needs the collected list and the lighting, and comes before the cameras, whose shaders
        // are given its map.
        DrawShadows();
        for (const Camera* camera : Camera::Running()) {
            if (!camera->target()) continue;
            RenderTarget& target = cache_.TargetOf(camera->target());
            const float aspect =
                static_cast<float>(target.width()) / static_cast<float>(target.height());
            Draw({camera->object().pose(), FieldOfView::Symmetric(camera->fieldOfView, aspect)},
                 target, {});
        }
    }

    void Draw(const View& view, RenderTarget& target, const QuadList& overlay) {
        const int width = target.width();
        const int height = target.height();
        const mat4 viewProjection = view.ViewProjection();
        const Pass pass = list_.Visible(viewProjection, view.eye.position);
        // Making a target binds its framebuffer, which must not happen in the middle of a pass.
        for (const Batch& batch : pass.batches) {
            if (batch.surface) cache_.BindTexture(batch.surface->texture);
        }
        // Builds a buffer only for a size that has none. Views of the same size share one, since
        // each is resolved before the next begins.
        Multisampled& buffer =
            multisampled_.try_emplace({width, height}, width, height).first->second;
        buffer.used = true;
        BeginPass(buffer.framebuffer, width, height, pass);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowMap_);
        // Back to unit 0, so that texture calls from here on leave the shadow map's unit alone.
        glActiveTexture(GL_TEXTURE0);
        for (const MeshShader& shader : shaders_)
            shader.SetView(viewProjection, view.eye.position, lighting_);
        // A part held at its place hides its ghost there, rather than flickering in stripes with
        // it.
        glPolygonOffset(1, 4);

        for (const Batch& batch : pass.batches) {
            Switch(GL_BLEND, batch.blended);
            // A blended batch is hidden by what is nearer but writes no depth, so it does not hide
            // what is drawn after it.
            glDepthMask(batch.blended ? GL_FALSE : GL_TRUE);
            if (batch.sheet >= 0) {
                const PaintedSheet& sheet = list_.sheets()[batch.sheet];
                // One over everything keeps its depth, so that what is drawn over it again shows
                // only where it is nearer.
                glDepthMask(sheet.onTop ? GL_TRUE : GL_FALSE);
                DrawQuads(sheet.quads, viewProjection * sheet.matrix, sheet.onTop);
                continue;
            }
            const MeshShader& shader = shaders_[ShaderIndex(batch.surface->shading)];
            shader.Use();
            shader.SetSurface(*batch.surface);
            cache_.BindTexture(batch.surface->texture);
            glEnable(GL_DEPTH_TEST);
            Switch(GL_CULL_FACE, !batch.surface->doubleSided);
            Switch(GL_POLYGON_OFFSET_FILL, batch.surface->shading == Shading::Ghost);
            DrawMesh(batch);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        // The overlay is measured in the target's pixels from the bottom left corner, and covers
        // the view whatever its depth.
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        // NOLINTNEXTLINE(readability-suspicious-call-argument): left, right, bottom and top.
        DrawQuads(overlay, glm::ortho<float>(0, width, 0, height), true);

        // Only the draw binding changes: the multisampled buffer is still bound for reading since
        // `BeginPass`, and the blit between equal sizes resolves its samples.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer());
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }

    RenderStats stats;

private:
    // Raising 0 to 1 before subtracting keeps the unsigned value from wrapping: 0 and 1 both give
    // shader 0, 2 gives 1 and 4 gives 3.
    static size_t ShaderIndex(Shading shading) {
        return std::max(static_cast<size_t>(shading), size_t{1}) - 1;
    }

    void BeginPass(GLuint framebuffer, int width, int height, const Pass& pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (epoxy_is_desktop_gl()) glEnable(GL_FRAMEBUFFER_SRGB);
        glViewport(0, 0, width, height);
        // `glClear` obeys the depth mask, and `Draw` leaves it off, so without this line old
        // depths would stay.
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        // Blended draws mix colours by their alpha but keep the alpha that the target already has.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glClearColor(lighting_.haze.r, lighting_.haze.g, lighting_.haze.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        gl::Upload(GL_ARRAY_BUFFER, pass.instances, GL_STREAM_DRAW);
    }

    void DrawShadows() {
        const Pass pass = list_.ShadowCasters(lighting_.shadowViewProjection);
        BeginPass(shadowFramebuffer_, kShadowSize, kShadowSize, pass);
        glEnable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths away from the light, so that a lit surface does not shade
        // itself in stripes.
        glPolygonOffset(1.5F, 8);
        depthShader_.SetView(lighting_.shadowViewProjection, {}, lighting_);
        for (const Batch& batch : pass.batches) DrawMesh(batch);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    void DrawMesh(const Batch& batch) {
        constexpr GLuint kFirstAttribute = 3;
        cache_.BindMesh(*batch.primitive, batch.weights);
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        // The draw call takes no first instance, so the attributes start at the batch's own: when
        // `first` is 10, the second vec4 is read from byte 10 * sizeof(Instance) + 16.
        for (GLuint i = 0; i < sizeof(Instance) / sizeof(vec4); ++i) {
            gl::SetAttribute(kFirstAttribute + i, 4, sizeof(Instance),
                             batch.first * sizeof(Instance) + i * sizeof(vec4), true);
        }
        const size_t indices = batch.primitive->indices.size();
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(batch.count));
        Count(indices / 3 * batch.count);
    }

    void DrawQuads(const QuadList& list, const mat4& toClip, bool onTop) {
        // Over everything, yet the depth test stays on, since without it no depth is written.
        glDepthFunc(onTop ? GL_ALWAYS : GL_LESS);
        glDisable(GL_CULL_FACE);
        quadProgram_.Use();
        glUniformMatrix4fv(quadToClip_, 1, GL_FALSE, &toClip[0].x);
        glBindVertexArray(quadArray_);
        glBindBuffer(GL_ARRAY_BUFFER, quads_);
        gl::Upload(GL_ARRAY_BUFFER, list.quads(), GL_STREAM_DRAW);
        // The runs lie one after another in the buffer: after a run of 3 quads the next starts at
        // 3 * sizeof(Quad).
        size_t offset = 0;
        for (const auto& [texture, count] : list.runs()) {
            cache_.BindTexture(texture);
            for (GLuint i = 0; i < 4; ++i)
                gl::SetAttribute(i, 4, sizeof(Quad), offset + i * sizeof(vec4), true);
            gl::SetAttribute(4, 3, sizeof(Quad), offset + offsetof(Quad, kind), true);
            // Each quad is one instance of a strip with four corners, hence the two triangles
            // counted for it.
            glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
            Count(2 * count);
            offset += count * sizeof(Quad);
        }
        // `DrawMesh` does not set the depth test's function, so the usual one is put back for the
        // meshes that follow.
        glDepthFunc(GL_LESS);
    }

    void Count(size_t triangles) {
        ++stats.drawCalls;
        stats.triangles += triangles;
    }

    GpuCache cache_;
    DrawList list_;
    FrameLighting lighting_;
    // Solid and glass surfaces share the first.
    std::array<MeshShader, 4> shaders_{Variant("LIT"), Variant("GHOST"), Variant("DIRT"),
                                       Variant("UNLIT")};
    MeshShader depthShader_{shaders::kDepthFragment};
    gl::Program quadProgram_{shaders::kQuadVertex, shaders::kQuadFragment};
    GLint quadToClip_ = quadProgram_.Uniform("toClip");
    gl::VertexArray quadArray_;
    gl::Buffer quads_;
    gl::Buffer instances_;
    gl::Texture shadowMap_;
    gl::Framebuffer shadowFramebuffer_;
    std::map<std::pair<int, int>, Multisampled> multisampled_;
};

Renderer::Renderer() : device_(std::make_unique<Device>()) {}

// Defined here, where `Device` is complete, because `unique_ptr` needs the whole type to delete
// it.
Renderer::~Renderer() = default;

void Renderer::BeginFrame(vec3 feet) {
    device_->BeginFrame(feet);
}

void Renderer::Draw(const View& view, RenderTarget& target, const QuadList& overlay) {
    device_->Draw(view, target, overlay);
}

const RenderStats& Renderer::stats() const {
    return device_->stats;
}

}  // namespace varnel
