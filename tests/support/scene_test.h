#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/simulator.h"
#include "walkthrough/body.h"

namespace varnel {

/// A real runtime with the shipped content and a scripted headset. An error in the log fails the
/// test, unless `TakeErrors` has claimed it.
class SceneTest : public testing::Test {
public:
    ~SceneTest() override;

protected:
    explicit SceneTest(SoundOutput sound = SoundOutput::None, const Settings& settings = {});

    /// Instantiates one object, described as in a scene file.
    Object& Make(const std::string& yaml);
    /// Puts the user on a floor at the origin, facing -Z, with `body` moving their head and hands.
    void AddUser();
    /// Has `body` move the head and hands of the user that the scene already has.
    void TakeOverUser() { moving_ = true; }

    /// The first object of that name or id, or one of its components.
    static Object& Named(std::string_view name);
    template <class T>
    static T& Named(std::string_view name) {
        return Named(name).Get<T>();
    }

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the task has ended.
    void Await(const Task& task);

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    /// How often exactly this text has been logged.
    long Logged(std::string_view text) const { return std::ranges::count(log, text); }

    std::vector<std::string> log;

private:
    std::vector<std::string> errors_;
    varnel::log::Tap tap_;
    bool moving_ = false;

protected:
    Simulator simulator;
    ScriptedHeadset headset;
    walkthrough::Body body{headset};
    /// For the test's own tasks and subscriptions.
    Owner owner;
};

/// The text of the error that `work` throws; empty when it throws none.
template <class Work>
std::string ErrorOf(Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return "";
}

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace varnel
