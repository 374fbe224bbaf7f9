#pragma once

#include <sys/types.h>

#include <array>
#include <atomic>

#include "runtime/core/math.h"
#include "walkthrough/session_run.h"

namespace varnel::walkthrough {

/// Memory that the processes of a session share, for what people would tell each other aloud and
/// for keeping their fast clocks together. The trainer is the first participant.
struct Noticeboard {
    static constexpr size_t kMostParts = 64;

    struct Entry {
        std::atomic<pid_t> process;
        /// Simulated seconds since all were there.
        std::atomic<double> time;
        std::atomic<bool> finished;
        std::atomic<bool> killed;
        std::array<Pose, kMostParts> parts;
    };

    std::array<char, 16> code;
    std::atomic<bool> roomOpen;
    std::atomic<bool> struck;
    pid_t relay;
    std::array<Entry, SessionPlan::kMostParticipants> entries;
};

/// It is also their password.
std::string ParticipantName(int index);

/// One participant's whole run, from the login to the return to the menu.
void PlayParticipant(const SessionPlan& plan, Noticeboard& board, int index);

}  // namespace varnel::walkthrough
