#pragma once

#include "runtime/xr/openxr/openxr_headset.h"
#include "support/scene_test.h"
#include "test_runtime/device.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {

/// The OpenXR driver on the test runtime, through the loader and the core validation layer. A
/// message from that layer, or a rule that the runtime sees broken, fails the test.
class OpenXr : public SceneTest {
public:
    ~OpenXr() override;

protected:
    OpenXr();

    /// Connects, and runs until the session has come to its goal.
    void Connect();
    /// Disconnects, and starts again with a new device.
    void Reset();
    void Frames(int count = 2);
    /// What the display shows of the window.
    Picture Screenshot() const;
    std::string TakeValidationMessages();

    static const InputFrame& input() { return Input::Get().frame(); }

    test_runtime::Device& device = test_runtime::device;
    Window window{320, 180, false};
    std::unique_ptr<Headset> driver;

private:
    TemporaryFolder folder_;
    std::filesystem::path messages_ = folder_.Write("validation.txt", "");
};

}  // namespace varnel
