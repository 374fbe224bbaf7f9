#pragma once

#include "walkthrough/body.h"
#include "walkthrough/sight.h"

// How a trainee does each kind of job with a body. An attempt that fails simply ends.
namespace varnel::walkthrough {

/// The hand that holds something: `part`, or with null anything.
std::optional<Side> HandHolding(const Interactable* part = nullptr);

/// Takes hold of a part, after letting go of whatever else the hands have.
Task Take(Body& body, Side side, Ref<Interactable> part);
Task LetGo(Body& body);
/// Carries what the hand holds until that stands at `pose`, or as near to it as one can reach.
Task Carry(Body& body, Side side, Pose pose);
/// Brings a drive's handle, which the hand holds, to a value from 0 to 1.
Task WorkDrive(Body& body, Side side, Ref<Drive> drive, float value);
/// Rubs what the hand holds over a surface for a while, or until that needs no more.
Task Rub(Body& body, Side side, Ref<Object> surface);

/// Selects a thing with the ray that is switched on, at a spot of it that nothing else hides.
Task PointAt(Body& body, Ref<Object> thing);

/// Does a job from start to end. A part that is only taken, or wiped with, stays in the hand.
Task Do(Body& body, Side side, Job job);

}  // namespace varnel::walkthrough
