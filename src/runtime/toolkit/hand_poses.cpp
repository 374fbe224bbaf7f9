/*
 * Blends finger curls from the animator's parameters and writes them to the joints as local
 * rotations. The rest rotations are read once, before the first Apply; each change of the animator
 * then starts again from the relaxed curls, so nothing adds up over time.
 */
#include "runtime/toolkit/hand_poses.h"

namespace varnel {
namespace {

constexpr int kJoints = 3;

}  // namespace

REGISTER_TYPE(HandPoses);

void HandPoses::Validate() {
    object().Get<Animator>();
    const auto fits = [this](const auto& pose) { return pose.second.size() == fingers.size(); };
    if (relaxed.size() != fingers.size() || !std::ranges::all_of(poses, fits)) {
        throw Error("each pose needs one curl for each finger");
    }
}

void HandPoses::OnCreate() {
    for (const Ref<Object>& finger : fingers) rest_.push_back(finger->localRotation());
    object().Get<Animator>().Changed.Add(this, &HandPoses::Apply);
    Apply();
}

void HandPoses::Apply() {
    const Animator& animator = object().Get<Animator>();
    std::vector<float> curls = relaxed;
    for (const auto& [parameter, pose] : poses) {
        const float weight = animator.GetFloat(parameter);
        for (size_t i = 0; i < curls.size(); ++i) {
            // Each pose pulls on the curl that earlier ones left: from 0.2, a pose of 1 at weight
            // 0.5 gives 0.6.
            if (pose[i] >= 0) curls[i] = glm::mix(curls[i], pose[i], weight);
        }
    }
    for (size_t i = 0; i < curls.size(); ++i) {
        const quat turn = Euler(bend * curls[i]);
        Object* joint = &*fingers[i];
        // Only the first joint keeps its rest rotation; the further ones get the bare turn in
        // place of their own.
        joint->SetLocalRotation(rest_[i] * turn);
        for (int next = 1; next < kJoints && !joint->children().empty(); ++next) {
            joint = &joint->Child(0);
            joint->SetLocalRotation(turn);
        }
    }
}

}  // namespace varnel
