/*
 * Chooses what a model is drawn with and in which pose. `material()` and `shownMaterial()` share
 * `own_`, which takes over from the shared material once it exists. `Animate` turns a clip into
 * node matrices and blend shape weights, which `nodeMatrices()` and `GetBlendShapeWeight` then
 * hand out.
 */
#include "runtime/render/mesh_renderer.h"

namespace varnel {

REGISTER_TYPE(MeshRenderer);

Material& MeshRenderer::material() {
    if (!own_) own_ = sharedMaterial ? sharedMaterial->Clone() : std::make_unique<Material>();
    return *own_;
}

void MeshRenderer::SetSharedMaterial(Material& shared) {
    sharedMaterial = shared;
    if (own_) own_->SetSurface(shared.surface());
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapes) ? blendShapes[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || static_cast<size_t>(index) >= model->morphCount) {
        throw Error("The model of '{}' has no blend shape {}", object().name(), index);
    }
    // Weights not set yet become 0, and the new size makes the index below valid.
    blendShapes.resize(model->morphCount);
    blendShapes[index] = weight;
}

void MeshRenderer::Animate(const AnimationClip& clip, float time) {
    using enum AnimationChannel::Property;
    // A copy, since the model is shared and const; what no channel moves keeps its rest pose.
    std::vector<ModelNode> nodes = model->nodes;
    for (const AnimationChannel& channel : clip.channels) {
        const std::vector<float> v = channel.Sample(time);
        ModelNode& node = nodes[channel.node];
        if (channel.property == Position) node.pose.position = {v[0], v[1], v[2]};
        // Samples hold x, y, z, w, while the quaternion takes w first.
        if (channel.property == Rotation) node.pose.rotation = {v[3], v[0], v[1], v[2]};
        if (channel.property == Scale) node.scale = {v[0], v[1], v[2]};
        if (channel.property != Weights) continue;
        // A sampled 0.25 becomes a weight of 25.
        for (int i = 0; i < std::ssize(v); ++i) SetBlendShapeWeight(i, v[i] * 100);
    }
    animated_ = NodeMatrices(nodes);
}

void MeshRenderer::Validate() {
    if (!model) throw Error("a MeshRenderer needs a model");
    if (blendShapes.size() > model->morphCount) {
        throw Error("the model has only {} blend shapes", model->morphCount);
    }
}

}  // namespace varnel
