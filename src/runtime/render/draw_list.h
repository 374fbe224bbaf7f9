#pragma once

#include <array>
#include <vector>

#include "runtime/render/mesh_renderer.h"
#include "runtime/render/sheet.h"

namespace varnel {

/// The values by which copies of a primitive differ within one draw.
struct Instance {
    /// The upper three rows of its matrix.
    std::array<vec4, 3> rows;
    vec4 tint;
    /// The glow, and in alpha how far its dirt is gone.
    vec4 glow;
};

/// One draw: a run of instances of a primitive, or else one sheet.
struct Batch {
    const Primitive* primitive = nullptr;
    const Surface* surface = nullptr;
    /// Set when morph targets are applied; the batch then holds one instance.
    const std::vector<float>* weights = nullptr;
    size_t first = 0;
    size_t count = 0;
    int sheet = -1;
    bool blended = false;
};

/// What one pass draws, in order.
struct Pass {
    std::vector<Instance> instances;
    std::vector<Batch> batches;
};

/// A sheet as it is painted this frame.
struct PaintedSheet {
    mat4 matrix{1.0F};
    QuadList quads;
    bool onTop = false;
};

/// What the running scene shows this frame, sorted into draws. It needs no graphics device.
class DrawList {
public:
    void Collect();

    /// Solid things, grouped; then see-through things and sheets, from far to near; then, if a
    /// sheet over everything is among them, the solid things that are drawn over it once more.
    Pass Visible(const mat4& viewProjection, vec3 eye) const;
    Pass ShadowCasters(const mat4& viewProjection) const;
    const std::vector<PaintedSheet>& sheets() const { return sheets_; }

private:
    struct Item {
        Batch batch;
        Instance instance{};
        Bounds bounds;
        bool solid = false;
        bool castsShadow = false;
        bool overPanels = false;
    };

    void Add(const MeshRenderer& renderer);
    static void Append(Pass& pass, const Item& item);

    std::vector<Item> items_;
    std::vector<PaintedSheet> sheets_;
};

}  // namespace varnel
