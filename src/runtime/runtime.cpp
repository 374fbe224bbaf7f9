/*
 * Drives one frame through the services in a fixed order: input and network first, then the
 * scene's ticks, and the picture last, from poses that are already up to date.
 */
#include "runtime/runtime.h"

#include "runtime/toolkit/tracked_rig.h"

namespace varnel {
namespace {

// After a stall the simulation goes on where it was; it does not rush to catch up.
constexpr float kLongestFrame = 0.25F;

}  // namespace

Runtime::Runtime(std::vector<std::filesystem::path> contentFolders, SoundOutput sound)
    : content_(std::move(contentFolders)), mixer_(sound), recorder_(sound == SoundOutput::Device) {}

void Runtime::Frame(Headset& headset) {
    const InputFrame input = headset.Poll();
    if (input.quit) Quit();
    clock_.BeginFrame(std::clamp(input.seconds, 0.0F, kLongestFrame));
    input_.Receive(input);
    multiplayer_.Receive();
    // Time short of a full step waits for the next frame: with `stepped_` at 1.00, a step of 0.02
    // and the clock at 1.05, two steps run and 0.01 is left.
    for (; stepped_ + kFixedStep <= clock_.now(); stepped_ += kFixedStep) {
        scene_.Run(Tick::Fixed);
        physics_.Step();
    }
    scene_.Run(Tick::Frame);
    clock_.ResumeDue();
    tweener_.Advance();
    scene_.Run(Tick::Late);
    scene_.EndFrame();
    loader_.Advance();
    multiplayer_.Transmit();

    const TrackedRig* rig = TrackedRig::Local();
    // Without a rig the listener is left alone and the picture is shown from a default pose.
    if (rig) mixer_.SetListener(rig->head->pose());
    headset.Present(rig ? rig->origin->pose() : Pose{});
}

}  // namespace varnel
