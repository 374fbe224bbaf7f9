/*
 * Loads models by name and turns their animation data into poses: `Sample` gives one channel's
 * values at a time, and `NodeMatrices` chains the nodes' local poses into places in the model.
 */
#include "runtime/render/model.h"

#include <algorithm>

#include "runtime/core/content.h"
#include "runtime/core/files.h"
#include "runtime/render/gltf_reader.h"

namespace varnel {

std::vector<float> AnimationChannel::Sample(float time) const {
    const size_t width = values.size() / times.size();
    // The first key after `time`. With keys at 0, 1 and 2, a time of 1.5 gives next 2, from 1, to
    // 2 and t 0.5. Before the first key, or from the last one on, both ends are the same key, so
    // the span and t are 0.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    const size_t from = next == 0 ? 0 : next - 1;
    const size_t to = std::min(next, times.size() - 1);
    const float span = times[to] - times[from];
    const float t = stepped || span <= 0 ? 0 : (time - times[from]) / span;
    const float* a = values.data() + from * width;
    const float* b = values.data() + to * width;

    if (property == Property::Rotation) {
        // Stored as x, y, z, w, but glm's constructor takes w first.
        const quat q = glm::slerp(quat(a[3], a[0], a[1], a[2]), quat(b[3], b[0], b[1], b[2]), t);
        return {q.x, q.y, q.z, q.w};
    }
    std::vector<float> sample(width);
    for (size_t i = 0; i < width; ++i) sample[i] = glm::mix(a[i], b[i], t);
    return sample;
}

std::shared_ptr<const Model> Model::Load(const Node& name) {
    return Content::Get().Cached<Model>(name.Text(), [&] {
        const auto file = Content::Get().Locate(WithEnding("models/" + name.text, ".glb"), &name);
        auto model = std::make_shared<Model>(ReadGltf(file));
        model->name = name.text;
        return model;
    });
}

std::vector<mat4> NodeMatrices(const std::vector<ModelNode>& nodes) {
    std::vector<mat4> matrices;
    for (const ModelNode& node : nodes) {
        const mat4 local = node.pose.Matrix(node.scale);
        // The parent's matrix is there already, since parents come first in the list.
        matrices.push_back(node.parent < 0 ? local : matrices[node.parent] * local);
    }
    return matrices;
}

}  // namespace varnel
