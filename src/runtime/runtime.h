#pragma once

#include <filesystem>
#include <vector>

#include "runtime/audio/mixer.h"
#include "runtime/core/clock.h"
#include "runtime/core/content.h"
#include "runtime/core/tween.h"
#include "runtime/multiplayer/multiplayer.h"
#include "runtime/physics/physics.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_loader.h"
#include "runtime/voice/recorder.h"
#include "runtime/xr/headset.h"

namespace varnel {

/// The services that components use, and the one loop that drives them.
class Runtime : public Service<Runtime> {
public:
    Runtime(std::vector<std::filesystem::path> contentFolders, SoundOutput sound);

    /// Runs one frame: input, network, physics steps, updates, due tasks, tweens, late updates,
    /// destruction, a share of any scene load, and the picture.
    void Frame(Headset& headset);

    void Quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

private:
    // The scene comes last, so that its components go while all the rest is still there.
    Content content_;
    Clock clock_;
    Tweener tweener_;
    Input input_;
    Mixer mixer_;
    Recorder recorder_;
    Physics physics_;
    SceneLoader loader_;
    Multiplayer multiplayer_;
    Scene scene_;
    double stepped_ = 0;
    bool quitting_ = false;
};

}  // namespace varnel
