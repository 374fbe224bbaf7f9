/*
 * Wears the simulator down in three ways: by repeating a module, by disturbing its input and by
 * damaging its content files. Rounds sets the length of the first and the last. The damage trials
 * draw their changes from a generator seeded with the trial's number, which a failure prints.
 */
#include <malloc.h>

#include <cstdlib>
#include <random>

#include "support/menu_test.h"
#include "support/module_test.h"

namespace varnel {
namespace {

// The tests run a few rounds; VARNEL_ROUNDS asks for a longer trial.
int Rounds(int usual) {
    // The variable can only lengthen a trial: with a usual 10, a value of 50 gives 50, while 5 or
    // a text without a number gives 10.
    const char* asked = std::getenv("VARNEL_ROUNDS");
    return asked ? std::max(usual, std::atoi(asked)) : usual;
}

using Endurance = MenuTest;
using Interruptions = ModuleTest;

// Subscriptions, sound sources and the software renderer's objects all live on the heap.
TEST_F(Endurance, RoundsOfMenuAndModuleLeaveNothingBehind) {
    constexpr int kWarmUp = 4;
    constexpr double kHeapNoise = 300'000;
    Start();
    user().LogIn(kTrainee);
    size_t components = 0;
    double heap = 0;
    for (int round = 1; round <= Rounds(10); ++round) {
        user().Pick(Simulation::Find("module-3").name);
        user().Press("Start");
        user().Wait(3);
        headset().Capture(64, 36);
        user().Exit();
        user().Wait(1);
        // The collected log lines live on the heap too and would count as growth.
        log.clear();
        const size_t left = Scene::Get().root().FindAll<Component>(Hidden::Include).size();
        const auto used = static_cast<double>(mallinfo2().uordblks);
        // Rounds 1 to 4 move the baseline along and so pass by themselves. From round 5 on,
        // everything is measured against round 4, so the heap limit covers the growth of all later
        // rounds together, not of one.
        if (round <= kWarmUp) std::tie(components, heap) = std::pair(left, used);
        ASSERT_EQ(left, components) << "round " << round;
        ASSERT_LT(used - heap, kHeapNoise) << "round " << round;
    }
}

TEST_F(Interruptions, StallsAndDroppedControllersSkipNoStepAndLoseNoPart) {
    int frame = 0;
    Input::Get().Received.Add(&owner, [&] {
        // Every 173rd frame claims to have lasted two seconds, and every 601st lets go of what the
        // right hand grips. The exact counts below catch a repeated step as well as a skipped one.
        headset.input.seconds = ++frame % 173 == 0 ? 2 : ScriptedHeadset::kFrameTime;
        if (frame % 601 == 0) headset.input.hand(Side::Right).grip = 0;
    });
    Play("module-3");
    EXPECT_EQ(Logged("StepComplete"), 7);
    EXPECT_EQ(Logged("Cleaning Complete!"), 1);
}

std::string Damaged(std::string bytes, std::mt19937& random) {
    // Most of what a reader has to understand stands at the start of a binary file.
    const auto place = [&] {
        // As a size_t, -1 is the largest value, so about half the places come from the whole file
        // and the others from its first 3000 bytes.
        return random() % std::min<size_t>(bytes.size(), random() % 2 ? 3000 : -1);
    };
    // One to three changes are made. The check for emptiness matters because a cut at 0 leaves no
    // bytes, and `place` would then divide by zero.
    for (unsigned changes = 1 + random() % 3; changes > 0 && !bytes.empty(); --changes) {
        const size_t at = place();
        switch (random() % 5) {
            case 0:
                bytes[at] = static_cast<char>(random());
                break;
            case 1:
                bytes[at] = "0123456789-"[random() % 11];
                break;
            case 2:
                bytes.erase(at, random() % 40);
                break;
            case 3:
                bytes.insert(at, bytes.substr(place(), random() % 40));
                break;
            default:
                bytes.resize(at);
        }
    }
    return bytes;
}

class Damage : public testing::TestWithParam<const char*> {};

TEST_P(Damage, GivesAnErrorThatNamesAFileOrElseARun) {
    log::SetConsoleLevel(log::Level::Off);
    // This first simulator serves only to locate and read the intact file, and is gone before the
    // trials begin.
    const std::string original = [] {
        const Simulator simulator({}, SoundOutput::None);
        return ReadFile(Content::Get().Locate(GetParam()));
    }();
    const TemporaryFolder site;
    for (int seed = 0; seed < Rounds(12); ++seed) {
        std::mt19937 random(seed);
        site.Write(GetParam(), Damaged(original, random));
        const std::string error = ErrorOf([&] {
            Simulator simulator({.contentFolders = {site.path()}}, SoundOutput::Loopback);
            ScriptedHeadset headset;
            simulator.Open(Simulation::Find("samples"));
            for (int frame = 0; frame < 60; ++frame) simulator.Frame(headset);
        });
        // Damage may leave a file that still reads well, and then 60 frames without an error are
        // enough.
        if (error.empty()) continue;
        EXPECT_THAT(error, testing::ContainsRegex("\\.(yaml|glb|wav)\\b")) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Content, Damage,
                         testing::Values("scenes/reactor.yaml", "templates/workshop/handling.yaml",
                                         "models/workshop/flame.glb",
                                         "sounds/workshop/welcome.wav"));

}  // namespace
}  // namespace varnel
