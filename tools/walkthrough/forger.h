#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/core/log.h"
#include "runtime/multiplayer/values.h"

namespace varnel::walkthrough {

/// A participant whose client has been altered to send what an honest one never would, over its
/// own connection to the room: a press of the trainer's Start, a snap of a part before its step, a
/// snap of a part that another has, and a grab with the trainer's hand. Each goes once, as soon as
/// all are there to hear it and it could do harm. It does no work of its own.
class Forger : public Owner {
public:
    explicit Forger(int participants);

    /// The calls that have been sent so far.
    const std::vector<std::string>& sent() const { return sent_; }
    /// An error unless every call has been sent.
    void CheckAllSent() const;

private:
    struct Forgery {
        std::string what;
        /// Sends the call when its moment has come, and tells whether it has.
        std::function<bool()> send;
    };

    void Frame();

    int participants_;
    double allThere_ = -1;
    std::vector<Forgery> forgeries_;
    std::vector<std::string> sent_;
};

/// Counts the calls that the log says were dropped, by their senders.
class DropTally {
public:
    DropTally();

    int From(ParticipantId sender) const;
    /// Of anybody but that sender.
    int Besides(ParticipantId sender) const;

private:
    std::vector<ParticipantId> senders_;
    log::Tap tap_;
};

}  // namespace varnel::walkthrough
