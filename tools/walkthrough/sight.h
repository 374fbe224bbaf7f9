#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/toolkit/drive.h"
#include "runtime/toolkit/snap_zone.h"

// What a trainee can tell from looking round. It knows no module, and reads no step.
namespace varnel::walkthrough {

/// Something that the scene invites the trainee to do.
struct Job {
    enum Kind {
        /// A button that leads on, for the ray and for the finger.
        Click,
        Poke,
        /// Something tagged that pulses or leads on, for a ray that is switched on.
        Point,
        /// A loose part and the marked zone that takes it.
        Place,
        /// The handle of a drive beside something that pulses.
        Turn,
        /// A cloth and the surface that waits for it.
        Wipe,
        /// A pulsing part that has nowhere to go yet.
        Take,
    };

    Kind kind;
    Ref<Object> target;
    Ref<Interactable> part;
};

/// The most pressing first.
std::vector<Job> FindJobs();

/// The button with this label that can be pressed now, with the ray or a finger; null if none.
Object* FindButton(std::string_view label);
/// The side of a ray that is switched on, the right one first.
std::optional<Side> SelectingHand();
/// The tagged things round the user that a ray can hit.
std::vector<Object*> Selectables();
/// The parts that a hand could take or holds, and that sit in no zone or pulse to be taken out.
std::vector<Interactable*> LooseParts();
bool AnythingPulses();

/// All of it in words, for when the trainee is stuck.
std::string DescribeScene();

}  // namespace varnel::walkthrough
