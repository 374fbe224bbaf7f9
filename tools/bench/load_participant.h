#pragma once

#include <map>
#include <random>

#include "runtime/multiplayer/relay_link.h"
#include "runtime/voice/jitter_buffer.h"

namespace varnel::bench {

/// What the participants of one process share, and what they find.
struct LoadRecord {
    /// The whole run is timed on the clock that all processes share, in seconds.
    double start = 0;
    double end = 0;
    std::vector<CodedSpeech> speech;
    /// Where each piece stands in the sentence; a piece that occurs twice has none.
    std::map<CodedSpeech, int> pieceIndex;
    /// When each call left, by its number.
    std::vector<double> callsSent;

    std::vector<double> callMs;
    size_t callsExpected = 0;
    size_t callsArrived = 0;
    std::vector<double> voiceMs;
    std::vector<double> upKbit;
};

/// One participant as the relay sees it: it enters a room, brings a rig, moves its head and hands,
/// touches a part now and then, and may speak. It listens as a simulator would, through the
/// jitter buffer. It has no scene: it is the wire protocol and nothing more.
class LoadParticipant {
public:
    struct Role {
        /// On the bare forwarder, which needs no entering.
        bool bare = false;
        bool master = false;
        bool speaker = false;
        uint32_t room = 0;
        /// Its place in the room, from zero.
        int place = 0;
        int roomSize = 0;
        /// Whether the speech is decoded too, which costs the participants' processes more than
        /// all the rest, and changes no time.
        bool decodes = true;
    };

    LoadParticipant(const RelayAddress& relay, Role role, LoadRecord& record);

    /// Takes in what has come, and takes the next step into the room.
    void Exchange(double now);
    /// The master has entered, so that the others can follow.
    bool entered() const { return you_ != kNobody; }
    void Enter();
    /// In the room with its rig, and knowing those of all the others.
    bool ready() const;
    /// Runs the participant's side of a frame, a stream or a touch where one is due.
    void Act(double now);
    void Flush() { link_.Flush(); }

private:
    void Receive(const wire::Packet& packet, double now);
    void Listen(const wire::Voice& voice, double now);
    void Play(double now);
    void Speak(double now);
    void Move(double now);
    void Touch(double now);
    void CountUp(double now);
    void Send(wire::Message message) { link_.Send({std::move(message), you_}); }

    Role role_;
    LoadRecord& record_;
    RelayLink link_;
    std::minstd_rand random_;
    bool askedLobby_ = false;
    bool inLobby_ = false;
    bool askedEnter_ = false;
    ParticipantId you_ = kNobody;
    bool spawned_ = false;
    int othersRigs_ = 0;

    std::optional<double> actingSince_;
    double nextFrame_ = 0;
    double nextMove_ = 0;
    double nextTouch_ = 0;
    int32_t stateSequence_ = 0;
    int32_t spoken_ = 0;
    JitterBuffer buffer_;
    SpeechDecoder decoder_;
    double playedUntil_ = 0;
    Transport::Traffic sentAtStart_;
    bool counted_ = false;
};

}  // namespace varnel::bench
