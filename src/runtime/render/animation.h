#pragma once

#include <string>

#include "runtime/render/mesh_renderer.h"

namespace varnel {

/// Plays the animations of the model that its object shows.
class Animation : public Component {
public:
    /// The one that `Play` starts; without it, the model's first.
    FIELD(std::string, clip);
    FIELD(bool, playOnEnable, false);
    FIELD(bool, loop, false);

    void Play() { PlayClip(clip); }
    void PlayClip(const std::string& name);
    void Stop() { playing_ = nullptr; }
    bool playing() const { return playing_ != nullptr; }
    SCENE_ACTION(Play);

    void Validate() override { FindClip(clip); }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    const AnimationClip& FindClip(const std::string& name) const;

    Ref<MeshRenderer> renderer_;
    const AnimationClip* playing_ = nullptr;
    double started_ = 0;
};

}  // namespace varnel
