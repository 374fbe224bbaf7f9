#include "engine/context/run_mirror.h"

#include "engine/interaction/timed_cleaners.h"
#include "engine/step_manager.h"
#include "runtime/multiplayer/multiplayer.h"
#include "runtime/toolkit/interactable.h"

namespace varnel {
namespace {

void Collect(Object& object, std::vector<Ref<Object>>& into) {
    into.emplace_back(&object);
    for (const auto& child : object.children()) Collect(*child, into);
}

std::string Crew() {
    std::string crew;
    for (const auto& [participant, role] : Multiplayer::Get().participants())
        crew += fmt::format("{},", participant);
    return crew;
}

}  // namespace

REGISTER_TYPE(RunMirror);

void RunMirror::Gather() const {
    if (sim_) return;
    sim_ = object().Find<SimScript>();
    if (!sim_) throw Error("a run mirror needs the simulation's context on its object");
    card_ = &object().GetInChildren<ModulePanelHandler>(Hidden::Include);
    for (const auto& child : object().children()) Collect(*child, objects_);
}

// Those who are in the room when the run begins run it on their own copies.
void RunMirror::OnUpdate() {
    Gather();
    if (crew_.empty() && sim_->started() && Multiplayer::Get().inRoom()) crew_ = Crew();
}

std::string RunMirror::Shown() const {
    std::string bits((objects_.size() + 7) / 8, '\0');
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i] && objects_[i]->activeSelf())
            bits[i / 8] |= static_cast<char>(1 << (i % 8));
    }
    return bits;
}

NetValues RunMirror::WriteState() const {
    Gather();
    return {sim_->started() || watching_,          crew_,  card_->step(), card_->StepContent->text,
            static_cast<int32_t>(objects_.size()), Shown()};
}

void RunMirror::ReadState(const NetValues& state) {
    Gather();
    const std::string& crew = ValueAt<std::string>(state, 1);
    const std::string self = fmt::format("{},", Multiplayer::Get().local());
    const bool late = ValueAt<bool>(state, 0) && !crew.empty() &&
                      ("," + crew).find("," + self) == std::string::npos;
    if (!watching_ && !late) return;
    if (!watching_) Watch();
    crew_ = crew;
    if (const int step = ValueAt<int32_t>(state, 2); step >= 0)
        card_->SetStep(step, ValueAt<std::string>(state, 3));
    const std::string& bits = ValueAt<std::string>(state, 5);
    if (ValueAt<int32_t>(state, 4) != std::ssize(objects_) || bits.size() != Shown().size())
        return log::Warning("The simulation here differs from the one that is watched");
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]) objects_[i]->SetActive(((bits[i / 8] >> (i % 8)) & 1) != 0);
    }
}

// The steps here stop where they stand: what shows, and where, now follows the others' run.
void RunMirror::Watch() {
    log::Info("The run had begun: this participant looks on");
    watching_ = true;
    // It goes on without the trainer, as the others' does.
    sim_->MarkStarted();
    object().Get<StepManager>().Stop();
    for (Interactable* part : object().FindAll<Interactable>(Hidden::Include)) part->DisableTouch();
    // Nothing that a copy here makes of the others' parts may count on theirs.
    for (NetView* view : object().FindAll<NetView>(Hidden::Include)) view->Mute();
    // A cleaner here would wipe without what the steps give it.
    for (TimedCleaner* cleaner : object().FindAll<TimedCleaner>(Hidden::Include))
        cleaner->SetEnabled(false);
    card_->Introduction->text = watchingText;
}

}  // namespace varnel
