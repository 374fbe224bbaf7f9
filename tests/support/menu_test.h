#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/simulator.h"
#include "support/test_platform.h"
#include "walkthrough/menu_user.h"
#include "walkthrough/temporary_folder.h"

namespace varnel {

/// The whole program at its menu, with a platform over real HTTP and a user before it. An error in
/// the log fails the test, unless `TakeErrors` has claimed it, and so does a secret in the log or
/// in the data folder.
class MenuTest : public testing::Test {
public:
    ~MenuTest() override;

protected:
    using enum e_ScreenNames;
    static inline const walkthrough::Credentials kTrainer{
        TestPlatform::kTrainer, TestPlatform::kTrainerPassword, TestPlatform::kTrainerOtp,
        TestPlatform::kTrainerPin};
    static inline const walkthrough::Credentials kTrainee{
        TestPlatform::kTrainee, TestPlatform::kTraineePassword, TestPlatform::kTraineeOtp,
        TestPlatform::kTraineePin};

    MenuTest();

    /// Starts the program with `settings`, after ending the run before.
    void Start();
    void Frame();
    walkthrough::MenuUser& user() { return run_->user; }
    Simulator& simulator() { return run_->simulator; }
    walkthrough::Body& body() { return run_->body; }
    ScriptedHeadset& headset() { return run_->headset; }
    /// Types on a real keyboard, all in one frame.
    void TypeAtDesk(const std::string& text);
    /// Presses the tab and waits for its screen.
    void OpenTab(const std::string& label, e_ScreenNames screen);

    static bool Shows(e_ScreenNames screen) { return walkthrough::MenuUser::Shows(screen); }
    static bool ShowsError() { return walkthrough::MenuUser::ShowsError(); }
    /// Every text that is in view on the menu.
    static std::vector<std::string> Texts();
    static e_UserRole Role() { return Platform::Instance->userRole.Get(); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    TemporaryFolder folder;
    TestPlatform platform;
    Settings settings;
    std::vector<std::string> log;

private:
    struct Run {
        Run(const Settings& settings, std::function<void()> frame)
            : simulator(settings, SoundOutput::None), user(body, std::move(frame)) {}

        Simulator simulator;
        ScriptedHeadset headset;
        walkthrough::Body body{headset};
        walkthrough::MenuUser user;
    };

    std::vector<std::string> errors_;
    varnel::log::Tap tap_;
    std::optional<Run> run_;
};

}  // namespace varnel
