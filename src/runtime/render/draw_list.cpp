#include "runtime/render/draw_list.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>
#include <tuple>

#include "runtime/render/view.h"

namespace varnel {
namespace {

// Parts rest at scale zero until they pop in.
constexpr float kSmallestShown = 1e-4F;

}  // namespace

void DrawList::Collect() {
    items_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Running()) Add(*renderer);
    // Small things first: they stand in front of the large ones and save shading them.
    const auto order = [](const Item& item) {
        const Primitive& primitive = *item.batch.primitive;
        return std::tuple(glm::length(primitive.bounds.size()), &primitive, item.batch.surface);
    };
    std::ranges::stable_sort(items_, {}, order);

    sheets_.clear();
    for (const Sheet* sheet : Sheet::Running()) {
        PaintedSheet painted{sheet->object().matrix(), {}, sheet->onTop};
        sheet->Paint(painted.quads);
        if (!painted.quads.quads().empty()) sheets_.push_back(std::move(painted));
    }
}

void DrawList::Add(const MeshRenderer& renderer) {
    if (glm::length(renderer.object().scale()) < kSmallestShown) return;
    Instance instance{.tint = vec4(1), .glow = vec4(0)};
    const Material* material = renderer.shownMaterial();
    if (material) {
        instance.tint = Linear(material->GetColor(ColorProperty::_Color));
        instance.glow = Linear(material->GetColor(ColorProperty::_EmissionColor));
        instance.glow.a = material->cleanliness();
    }
    const Surface* replacement = material ? material->surface().get() : nullptr;
    const bool morphed = std::ranges::any_of(renderer.blendShapes, [](float w) { return w != 0; });

    const std::vector<ModelNode>& nodes = renderer.model->nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const mat4 matrix = renderer.object().matrix() * renderer.nodeMatrices()[i];
        const mat4 rows = glm::transpose(matrix);
        instance.rows = {rows[0], rows[1], rows[2]};
        for (const Primitive* primitive : nodes[i].primitives) {
            const Surface* surface = replacement ? replacement : &primitive->surface;
            const bool solid = surface->shading == Shading::Solid && instance.tint.a >= 1;
            const auto* weights =
                morphed && !primitive->morphs.empty() ? &renderer.blendShapes : nullptr;
            items_.push_back({{primitive, surface, weights},
                              instance,
                              primitive->bounds.Transformed(matrix),
                              solid,
                              solid && renderer.castsShadow,
                              solid && renderer.overPanels});
        }
    }
}

void DrawList::Append(Pass& pass, const Item& item) {
    const Batch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
    if (!last || last->primitive != item.batch.primitive || last->surface != item.batch.surface ||
        last->weights || item.batch.weights || last->blended == item.solid) {
        Batch& batch = pass.batches.emplace_back(item.batch);
        batch.first = pass.instances.size();
        batch.blended = !item.solid;
    }
    ++pass.batches.back().count;
    pass.instances.push_back(item.instance);
}

Pass DrawList::Visible(const mat4& viewProjection, vec3 eye) const {
    struct Layer {
        float distance;
        const Item* item;
        int sheet;
    };
    Pass pass;
    std::vector<Layer> layers;
    std::vector<const Item*> overPanels;
    for (const Item& item : items_) {
        if (!Intersects(viewProjection, item.bounds)) continue;
        if (item.overPanels) overPanels.push_back(&item);
        if (item.solid) {
            Append(pass, item);
        } else {
            // Stains lie on solid things and ghosts only tint, so neither needs sorting by depth,
            // and their copies stay together in one draw. Stains come first, so that a ghost
            // tints the stain behind it too.
            const Shading shading = item.batch.surface->shading;
            float distance = glm::distance(eye, item.bounds.center());
            if (shading == Shading::Dirt) distance = kInfinity;
            if (shading == Shading::Ghost) distance = std::numeric_limits<float>::max();
            layers.push_back({distance, &item, -1});
        }
    }
    bool onTop = false;
    for (int i = 0; i < std::ssize(sheets_); ++i) {
        const vec3 toEye = eye - vec3(sheets_[i].matrix[3]);
        if (glm::dot(toEye, vec3(sheets_[i].matrix[2])) <= 0) continue;
        const float distance = glm::length(toEye);
        layers.push_back({sheets_[i].onTop ? -1 / distance : distance, nullptr, i});
        onTop = onTop || sheets_[i].onTop;
    }
    std::ranges::stable_sort(layers, std::greater{}, &Layer::distance);
    for (const Layer& layer : layers) {
        if (layer.item) {
            Append(pass, *layer.item);
        } else {
            pass.batches.push_back({.sheet = layer.sheet, .blended = true});
        }
    }
    // A sheet over everything leaves its depth behind. Drawn again, a hand passes the depth test
    // only where that sheet has covered it from nearer than the hand is; elsewhere it meets its
    // own depth and leaves what was drawn over it as it was.
    if (onTop) {
        for (const Item* item : overPanels) Append(pass, *item);
    }
    return pass;
}

Pass DrawList::ShadowCasters(const mat4& viewProjection) const {
    Pass pass;
    for (const Item& item : items_) {
        if (item.castsShadow && Intersects(viewProjection, item.bounds)) Append(pass, item);
    }
    return pass;
}

}  // namespace varnel
