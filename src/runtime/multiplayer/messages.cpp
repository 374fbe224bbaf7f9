/*
 * Holds the rules about messages that stand apart from their encoding: which names are accepted,
 * what the user reads about a failure, and which messages must not be lost. The functions keep no
 * state.
 */
#include "runtime/multiplayer/messages.h"

#include <algorithm>

namespace varnel::wire {
namespace {

constexpr size_t kLongestName = 64;

}  // namespace

bool IsName(std::string_view text) {
    // Bytes outside ASCII fail whether char is signed or not, as they fall below the space or
    // above the tilde. So do line breaks and tabs.
    return !text.empty() && text.size() <= kLongestName &&
           std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

const char* Describe(Failure failure) {
    switch (failure) {
        case Failure::ConnectionLost:
            // Goes on to the sentence after the switch, which also serves a number that is no
            // enumerator; the codec casts what it reads without matching it.
            break;
        case Failure::Unreachable:
            return "The session server cannot be reached.";
        case Failure::OtherVersion:
            return "The session server is of another version.";
        case Failure::NoSuchRoom:
            return "There is no session with this code.";
        case Failure::RoomExists:
            return "This session code is already in use.";
        case Failure::RoomFull:
            return "This session is full.";
        case Failure::TooManyAttempts:
            return "Too many attempts. Wait a minute and try again.";
        case Failure::TooMuchTraffic:
            return "The session could not keep up with its traffic.";
        case Failure::OtherContent:
            return "The session's training is not installed here.";
        case Failure::SessionTooLarge:
            return "The session holds more than the session server keeps.";
        case Failure::SiteFull:
            return "Too many sessions from this network. End one and try again.";
    }
    return "The connection to the session server was lost.";
}

bool IsReliable(const Message& message) {
    // Only the settled state has to arrive: it ends a change, so no later state would make up for
    // its loss.
    if (const auto* state = std::get_if<State>(&message)) return state->settled;
    return !std::holds_alternative<Voice>(message);
}

}  // namespace varnel::wire
