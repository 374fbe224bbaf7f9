#pragma once

#include <sys/types.h>

#include <array>
#include <atomic>

#include "runtime/core/math.h"
#include "runtime/multiplayer/values.h"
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
        std::array<bool, kMostParts> shown;
    };

    std::array<char, 16> code;
    std::atomic<bool> roomOpen;
    std::atomic<bool> struck;
    /// Set once the others have seen the victim go.
    std::atomic<bool> lossOver;
    /// The participant who comes back, by their index.
    std::atomic<int> rejoinAs;
    /// The participant who forges calls, by their number in the room, and how many they sent.
    std::atomic<ParticipantId> forger;
    std::atomic<int> forged;
    pid_t relay;
    /// The one who comes back has the entry after the last participant's.
    std::array<Entry, SessionPlan::kMostParticipants + 1> entries;
};

/// It is also their password.
std::string ParticipantName(int index);

/// One participant's whole run, from the login to the return to the menu. `index` is past the last
/// participant for the one who comes back.
void PlayParticipant(const SessionPlan& plan, Noticeboard& board, int index);

}  // namespace varnel::walkthrough
