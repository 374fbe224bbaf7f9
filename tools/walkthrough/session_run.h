#pragma once

#include <optional>
#include <string>

#include "runtime/core/settings.h"

namespace varnel::walkthrough {

/// Who is killed while the first part is in a trainee's hand.
enum class Victim { Nobody, Trainee, Trainer, Relay };

/// A session to be played.
struct SessionPlan {
    static constexpr int kMostParticipants = 8;

    std::string id;
    Settings settings;
    int participants = 0;
    bool lossy = false;
    Victim victim = Victim::Nobody;
    /// The victim is killed once all are there and before the start, and the others must be told
    /// and led back to the list.
    bool beforeStart = false;
    /// The trainee is killed after the start, and joins again with the same code to look on. The
    /// new process must see the shared parts where the others see them.
    bool rejoin = false;
    /// The last participant forges calls, which every other must drop and log.
    bool forger = false;
    /// Each participant adds their name to these.
    std::string trace;
    std::string shots;
};

/// Starts a local platform and a relay, and has a trainer and the trainees play through the menu,
/// each in a process of their own. It is an error unless all who are left come to the end, with the
/// shared parts in the same places, and get back to the menu. No runtime may be running.
void PlaySession(SessionPlan plan);

}  // namespace varnel::walkthrough
