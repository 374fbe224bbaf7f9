/*
 * Plays a simulation with the scripted trainee and files each sound under the internal step in
 * which it started. Entering a step closes the passage before it, and the simulation's completion
 * closes the last. Tests then look a passage up by step type and index and query its sounds, which
 * stand in starting order. PlayInto records nothing.
 */
#include "support/module_test.h"

#include <algorithm>

#include "walkthrough/handling.h"
#include "walkthrough/module_run.h"

namespace varnel {

std::string CaseName(std::string simulation) {
    std::ranges::replace(simulation, '-', '_');
    return simulation;
}

std::vector<std::string> Passage::Clips(const std::string& source) const {
    std::vector<std::string> clips;
    for (const Sound& sound : sounds) {
        // Only neighbours on this source merge: A A B A gives A B A, whatever other sources played
        // between.
        if (sound.source == source && (clips.empty() || clips.back() != sound.clip))
            clips.push_back(sound.clip);
    }
    return clips;
}

const Passage::Sound& Passage::operator[](const std::string& clip) const {
    const auto found = std::ranges::find(sounds, clip, &Sound::clip);
    if (found == sounds.end()) throw Error("{} was not played there", clip);
    return *found;
}

const Passage::Sound& Passage::Last(const std::string& clip) const {
    // A clip that was never played throws here, before the loop.
    const Sound* last = &(*this)[clip];
    for (const Sound& sound : sounds) {
        if (sound.clip == clip) last = &sound;
    }
    return *last;
}

double Passage::Pauses() const {
    double pauses = duration;
    for (const Sound& sound : sounds) {
        // Narration is told by its clip's name and taken off at full length: 10 s with clips of 3
        // s and 4 s leaves 3 s.
        if (sound.clip.find("_VO") != std::string::npos) pauses -= sound.length;
    }
    return pauses;
}

void ModuleTest::Play(const std::string& id, std::optional<unsigned> clumsySeed) {
    Owner listener;
    Passage* current = nullptr;
    const auto close = [&] {
        if (current) current->duration = Now() - current->entered;
    };
    StepScriptBase::InternalStepEntered.Add(&listener, [&](const StepScriptBase& step, int index) {
        close();
        // A map's elements stay in place as others are added, so the pointer holds. A step entered
        // again goes on with its old passage, timed from the new entry.
        current = &passages_[{TypeName(typeid(step)), index}];
        current->entered = Now();
    });
    AudioSource::Started.Add(&listener, [&](const AudioSource& source) {
        if (!current) return;
        current->sounds.push_back(
            {source.clip.name(), source.label, Now() - current->entered, source.clip.length()});
    });
    const Simulation simulation = Simulation::Find(id);
    simulator.Open(simulation);
    Scene::Get().root().GetInChildren<SimScript>().SimCompleted.Add(&listener, close);
    walkthrough::Recorder recorder(headset, {}, {});
    walkthrough::ModuleRun({simulator, headset, recorder}, simulation, clumsySeed, false).Finish();
}

void ModuleTest::PlayInto(const std::string& id, size_t internalStep, double seconds) {
    const Simulation simulation = Simulation::Find(id);
    simulator.Open(simulation);
    walkthrough::Recorder recorder(headset, {}, {});
    walkthrough::ModuleRun({simulator, headset, recorder}, simulation, {}, false)
        .PlayInto(internalStep, seconds);
    // The run was a temporary and is gone by now.
    TakeOverUser();
}

void ModuleTest::Place(const Ref<Interactable>& part, const Ref<Object>& zone) {
    Await(walkthrough::Do(body, Side::Right, {walkthrough::Job::Place, zone, part}));
    Wait(0.3);
}

const Passage& ModuleTest::During(const std::string& step, int index) const {
    const auto found = passages_.find({step, index});
    if (found == passages_.end()) throw Error("{} never entered its internal step {}", step, index);
    return found->second;
}

}  // namespace varnel
