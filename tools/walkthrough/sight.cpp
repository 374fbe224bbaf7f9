/*
 * Works out what the scene invites a trainee to do, from labels, pulsing highlights, zones and
 * surfaces as they are at the moment of the call. FindJobs gathers onward buttons, things for the
 * ray and loose parts into one list, and sorts it by urgency. Nothing is kept between calls, so a
 * caller asks again after the scene has changed. DescribeScene puts the same findings into words.
 */
#include "walkthrough/sight.h"

#include <fmt/format.h>

#include "engine/interaction/object_highlighter.h"
#include "runtime/toolkit/markers.h"
#include "runtime/toolkit/straight_pointer.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

namespace varnel::walkthrough {
namespace {

// FindJobs looks for these in this order, so of two buttons of the same kind "Start" comes first.
constexpr std::array kOnwardLabels{"Start", "Next"};
constexpr float kBesideDistance = 0.15F;
constexpr float kSightDistance = 5;

std::string LabelOf(const Object& button) {
    const Text* text = button.FindInChildren<Text>();
    return text ? text->text : "";
}

// Those for the ray count only while exposed; those for the finger count whenever they are
// running.
std::vector<Object*> Buttons() {
    std::vector<Object*> buttons;
    for (const Button* button : Button::Running()) {
        if (button->Exposed()) buttons.push_back(&button->object());
    }
    for (const PushTarget* button : PushTarget::Running()) buttons.push_back(&button->object());
    return buttons;
}

std::vector<ObjectHighlighter*> Pulsing() {
    std::vector<ObjectHighlighter*> pulsing = ObjectHighlighter::Running();
    std::erase_if(pulsing, [](const ObjectHighlighter* glow) { return !glow->pulsing(); });
    return pulsing;
}

bool Pulses(const Interactable& part) {
    return std::ranges::any_of(part.object().FindAll<ObjectHighlighter>(),
                               &ObjectHighlighter::pulsing);
}

bool PulsesBeside(const Interactable& part) {
    const vec3 middle = part.bounds().center();
    for (const ObjectHighlighter* glow : Pulsing()) {
        for (const MeshRenderer* model : glow->object().FindAll<MeshRenderer>()) {
            const Bounds box = model->bounds();
            if (glm::distance(glm::clamp(middle, box.min, box.max), middle) < kBesideDistance)
                return true;
        }
    }
    return false;
}

// An open zone without an active ghost does not count, and empty ghost references are passed over.
bool Marked(const SnapZone& zone) {
    return zone.open() &&
           std::ranges::any_of(zone.ghost, [](const auto& mark) { return mark && mark->active(); });
}

// The handle of a drive can only give a Turn, whatever zones would accept it. Another part gets a
// job for each marked zone that takes it, so two such zones give two Place jobs.
void AddJobsFor(Interactable& part, std::vector<Job>& jobs) {
    if (const Drive* drive = Drive::WorkedBy(part)) {
        if (PulsesBeside(part)) jobs.push_back({Job::Turn, drive->object(), part});
        return;
    }
    const size_t before = jobs.size();
    for (const SnapZone* zone : SnapZone::Running()) {
        if (Marked(*zone) && zone->Accepts(part))
            jobs.push_back({Job::Place, zone->object(), part});
    }
    const bool cloth = part.object().tag() == "Cloth";
    for (const WorkSurface* surface : WorkSurface::Running()) {
        // One running collider is enough for the surface to count as waiting.
        const bool open =
            std::ranges::any_of(surface->object().FindAll<Collider>(), &Collider::running);
        if (open && cloth) jobs.push_back({Job::Wipe, surface->object(), part});
    }
    // Not every module makes its cloth pulse.
    const bool inviting = Pulses(part) || (cloth && !part.grabbed());
    // Taking is offered only if the loops above found no use for this part.
    if (jobs.size() == before && inviting) jobs.push_back({Job::Take, part.object(), part});
}

// Interactable parts are left to the hands. The highlight may sit on a parent of the thing that
// the ray hits.
bool InvitesTheRay(const Object& thing) {
    if (thing.FindInParents<Interactable>()) return false;
    const auto* glow = thing.FindInParents<ObjectHighlighter>();
    return (glow && glow->pulsing()) || std::ranges::count(kOnwardLabels, LabelOf(thing)) > 0;
}

template <class List, class Name>
std::string Named(const List& list, Name name) {
    std::vector<std::string> names;
    names.reserve(std::size(list));
    for (const auto* item : list) names.push_back(name(*item));
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

Object* FindButton(std::string_view label) {
    for (Object* button : Buttons()) {
        if (LabelOf(*button) == label) return button;
    }
    return nullptr;
}

// Empty both when there is no local rig and when neither ray is on.
std::optional<Side> SelectingHand() {
    const TrackedRig* rig = TrackedRig::Local();
    if (!rig) return std::nullopt;
    for (const Ref<Object>& aim : {rig->rightAim, rig->leftAim}) {
        const auto* ray = aim->FindInChildren<StraightPointer>();
        if (ray && ray->activated()) return ray->side;
    }
    return std::nullopt;
}

// Needs a local rig, which FindJobs makes sure of by asking SelectingHand first. An object with
// several colliders is listed once.
std::vector<Object*> Selectables() {
    std::vector<Object*> things;
    const vec3 eye = TrackedRig::Local()->head->position();
    for (const Collider* collider : Physics::Get().Near(eye, kSightDistance)) {
        Object* thing = &collider->object();
        if (!thing->tag().empty() && std::ranges::count(things, thing) == 0)
            things.push_back(thing);
    }
    return things;
}

// Drops parts that can be neither taken nor held, those without colliders, and those snapped into
// a zone unless they pulse.
std::vector<Interactable*> LooseParts() {
    std::vector<Interactable*> parts = Interactable::Running();
    std::erase_if(parts, [](const Interactable* part) {
        const auto holds = [part](const SnapZone* zone) {
            return zone->snappedObject().get() == &part->object();
        };
        return !(part->grabbable() || part->grabbed()) || part->colliders().empty() ||
               (std::ranges::any_of(SnapZone::Running(), holds) && !Pulses(*part));
    });
    return parts;
}

bool AnythingPulses() {
    return !Pulsing().empty();
}

std::vector<Job> FindJobs() {
    std::vector<Job> jobs;
    for (const char* label : kOnwardLabels) {
        if (Object* button = FindButton(label))
            jobs.push_back({button->Find<Button>() ? Job::Click : Job::Poke, button});
    }
    if (SelectingHand()) {
        for (Object* thing : Selectables()) {
            if (InvitesTheRay(*thing)) jobs.push_back({Job::Point, thing});
        }
    }
    for (Interactable* part : LooseParts()) AddJobsFor(*part, jobs);
    // The order of Job::Kind is the order of urgency, so moving an enumerator changes what is done
    // first. Being stable, the sort keeps jobs of one kind as they were found: Take, Place A,
    // Place B becomes Place A, Place B, Take.
    std::ranges::stable_sort(jobs, {}, &Job::kind);
    return jobs;
}

std::string DescribeScene() {
    const auto where = [](const Component& component) {
        const vec3 at = component.object().position();
        return fmt::format("'{}' at ({:.2f}, {:.2f}, {:.2f})", component.object().name(), at.x,
                           at.y, at.z);
    };
    // Zones that give no job are listed too, with a note that they are closed or unmarked.
    const auto zone = [&](const SnapZone& shown) {
        return fmt::format("{} for '{}'{}", where(shown), shown.accepts,
                           Marked(shown) ? "" : ", closed or unmarked");
    };
    const auto part = [&](const Interactable& loose) {
        return fmt::format("{} of the kind '{}'", where(loose), loose.kind);
    };
    return fmt::format(
        "  buttons: {}\n  loose parts: {}\n  zones: {}\n  pulsing: {}\n  surfaces to wipe: {}",
        Named(Buttons(), LabelOf), Named(LooseParts(), part), Named(SnapZone::Running(), zone),
        Named(Pulsing(), where), Named(WorkSurface::Running(), where));
}

}  // namespace varnel::walkthrough
