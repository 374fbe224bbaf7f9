#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "runtime/toolkit/interactable.h"
#include "support/scene_test.h"

namespace varnel {

/// What was heard during one internal step. Times are in seconds from its entry.
struct Passage {
    struct Sound {
        std::string clip;
        /// "voice" or "effects".
        std::string source;
        double at;
        double length;
    };

    /// The clips on one source in order, with a clip that follows itself counted once.
    std::vector<std::string> Clips(const std::string& source) const;
    /// The first playing of a clip.
    const Sound& operator[](const std::string& clip) const;
    const Sound& Last(const std::string& clip) const;
    /// How much of its duration was not narration.
    double Pauses() const;

    double entered = 0;
    /// For the last one, until the run has ended.
    double duration = 0;
    std::vector<Sound> sounds;
};

/// Names the numbered clips of a bank: with `const NumberedClips VO{"Top_Inlet_Device_VO"}`,
/// `VO(3)` is "Top_Inlet_Device_VO3".
struct NumberedClips {
    std::string operator()(int number) const { return prefix + std::to_string(number); }

    std::string prefix;
};

/// The simulations whose parts are checked to rest on something while they wait, and to stand whole
/// in the trainee's picture when a wait asks for them.
inline constexpr std::array kLaidOutSimulations{"module-3",  "module-6",  "module-8", "module-9",
                                                "module-10", "module-14", "samples"};

/// Names a case of a test by the simulation it plays, since a case's name takes no '-'.
std::string CaseName(std::string simulation);

/// Has the scripted trainee play a shipped simulation, for a test to look at what happened.
class ModuleTest : public SceneTest {
protected:
    using SceneTest::SceneTest;

    /// Each wait ends with the next frame, so a few in a row add up to about this much.
    static constexpr double kSlack = 0.12;

    void Play(const std::string& id, std::optional<unsigned> clumsySeed = {});
    const Passage& During(const std::string& step, int index) const;
    /// Plays until so many seconds into the internal step of this number, counted from 0 through
    /// all steps, and hands the user over to the test.
    void PlayInto(const std::string& id, size_t internalStep, double seconds);
    /// Carries a part to a zone by hand, lets go, and gives it time to glide into its seat.
    void Place(const Ref<Interactable>& part, const Ref<Object>& zone);

private:
    std::map<std::pair<std::string, int>, Passage> passages_;
};

}  // namespace varnel
