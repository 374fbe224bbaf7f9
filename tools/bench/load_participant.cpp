#include "bench/load_participant.h"

#include <cmath>
#include <utility>

namespace varnel::bench {
namespace {

// A headset's frame, and the stream of a moving rig.
constexpr double kFrameSeconds = 1.0 / 90;
constexpr double kMoveSeconds = 0.05;
// Grabs, snaps and button presses come far more seldom than this.
constexpr double kTouchSeconds = 0.5;
// The rig's views in the order of its template; its avatar's body, face and gloves move.
constexpr int32_t kRigViews = 7;
constexpr int32_t kFirstMovingView = 3;
constexpr int32_t kMovingViews = 4;
// What UDP and IPv4 add to each datagram.
constexpr size_t kHeaderBytes = 28;

double Uniform(std::minstd_rand& random, double most) {
    return std::uniform_real_distribution<double>(0, most)(random);
}

}  // namespace

LoadParticipant::LoadParticipant(const RelayAddress& relay, Role role, LoadRecord& record)
    : role_(role),
      record_(record),
      link_(relay, role.bare ? role.room : wire::kProtocolVersion),
      random_(role.room * 1000 + role.place + 1) {
    if (role.bare) you_ = role.place + 1;
}

void LoadParticipant::Exchange(double now) {
    link_.Exchange();
    if (link_.failure()) throw Error("A participant was cut off: {}", Describe(*link_.failure()));
    for (const wire::Packet& packet : std::exchange(link_.inbox, {})) Receive(packet, now);
    if (role_.bare || !link_.established()) return;
    if (!std::exchange(askedLobby_, true)) Send(wire::Lobby{});
    if (role_.master) Enter();
}

void LoadParticipant::Enter() {
    if (role_.bare || !inLobby_ || std::exchange(askedEnter_, true)) return;
    Send(wire::Enter{fmt::format("ROOM{}", role_.room), role_.master, role_.master ? 1 : 0});
}

bool LoadParticipant::ready() const {
    if (role_.bare) return link_.established();
    return spawned_ && othersRigs_ == role_.roomSize - 1;
}

void LoadParticipant::Receive(const wire::Packet& packet, double now) {
    const wire::Message& message = packet.message;
    if (std::holds_alternative<wire::Lobby>(message)) {
        inLobby_ = true;
    } else if (const auto* refused = std::get_if<wire::Refused>(&message)) {
        throw Error("A participant was refused: {}", Describe(refused->why));
    } else if (const auto* entered = std::get_if<wire::Entered>(&message)) {
        you_ = entered->you;
        if (role_.master) Send(wire::Load{"reactor"});
    } else if (const auto* load = std::get_if<wire::Load>(&message)) {
        spawned_ = true;
        Send(wire::Spawn{"PlayerRig", true, load->number, you_ * wire::kViewsPerParticipant,
                         kRigViews});
    } else if (const auto* spawn = std::get_if<wire::Spawn>(&message)) {
        othersRigs_ += spawn->rig;
    } else if (const auto* call = std::get_if<wire::Call>(&message)) {
        const auto number = static_cast<size_t>(ValueAt<int32_t>(call->arguments, 0));
        record_.callMs.push_back((now - record_.callsSent.at(number)) * 1e3);
        ++record_.callsArrived;
    } else if (const auto* voice = std::get_if<wire::Voice>(&message)) {
        buffer_.Put(voice->sequence, voice->data, now);
    }
}

void LoadParticipant::Act(double now) {
    if (!actingSince_) {
        // Simulators do not keep step with each other.
        actingSince_ = now;
        nextFrame_ = now + Uniform(random_, kFrameSeconds);
        nextMove_ = now + Uniform(random_, kMoveSeconds);
        nextTouch_ = now + Uniform(random_, kTouchSeconds);
        sentAtStart_ = link_.sent();
    }
    if (now < record_.end) {
        Move(now);
        Touch(now);
    } else {
        CountUp(now);
    }
    // The recorder sends each piece as soon as it is made, between frames too.
    if (role_.speaker && now < record_.end) Speak(now);
    if (now < nextFrame_) return;
    nextFrame_ += kFrameSeconds * std::ceil((now - nextFrame_) / kFrameSeconds + 1e-9);
    if (!role_.speaker) Play(now);
}

void LoadParticipant::Speak(double now) {
    // A piece goes out once its last sound has been recorded.
    for (; record_.start + (spoken_ + 1) * kPieceSeconds <= now; ++spoken_) {
        const CodedSpeech& piece = record_.speech[spoken_ % record_.speech.size()];
        Send(wire::Voice{spoken_, piece});
    }
}

void LoadParticipant::Play(double now) {
    // The mixer takes the sound as fast as it plays; `playedUntil_` is where it will have got to.
    // A headset's frames come about as often as the mixer takes more.
    const auto remaining = [&] { return static_cast<float>(std::max(0.0, playedUntil_ - now)); };
    const auto frame = static_cast<float>(kFrameSeconds);
    while (const auto piece = buffer_.Take(now, remaining(), frame, frame)) {
        if (role_.decodes) decoder_.Decode(*piece);
        const double heard = std::max(now, playedUntil_);
        playedUntil_ = heard + kPieceSeconds;
        const auto found = record_.pieceIndex.find(*piece);
        if (found == record_.pieceIndex.end() || found->second < 0) continue;
        // The latest time that this piece of the sentence was said.
        const double sentence = kPieceSeconds * static_cast<double>(record_.speech.size());
        const double first = record_.start + found->second * kPieceSeconds;
        const double said = first + sentence * std::floor((heard - first) / sentence);
        if (said >= record_.start) record_.voiceMs.push_back((heard - said) * 1e3);
    }
}

void LoadParticipant::Move(double now) {
    if (now < nextMove_) return;
    nextMove_ += kMoveSeconds;
    const auto angle = static_cast<float>(now - record_.start + role_.place);
    const quat turn = glm::angleAxis(angle, vec3(0, 1, 0));
    for (int32_t view = 0; view < kMovingViews; ++view) {
        const vec3 at(std::sin(angle), 1 + 0.2F * static_cast<float>(view), std::cos(angle));
        wire::State state{you_ * wire::kViewsPerParticipant + kFirstMovingView + view,
                          ++stateSequence_,
                          false,
                          {{at, turn}}};
        Send(std::move(state));
    }
}

void LoadParticipant::Touch(double now) {
    if (now < nextTouch_) return;
    nextTouch_ += kTouchSeconds;
    const auto number = static_cast<int32_t>(record_.callsSent.size());
    record_.callsSent.push_back(now);
    record_.callsExpected += role_.roomSize - 1;
    Send(wire::Call{you_ * wire::kViewsPerParticipant, "Touched", {number}, false});
}

void LoadParticipant::CountUp(double now) {
    if (!role_.speaker || std::exchange(counted_, true)) return;
    const Transport::Traffic sent = link_.sent();
    const size_t datagrams = sent.datagrams - sentAtStart_.datagrams;
    const size_t bytes = sent.bytes - sentAtStart_.bytes + kHeaderBytes * datagrams;
    record_.upKbit.push_back(static_cast<double>(bytes) * 8 / 1e3 / (now - *actingSince_));
}

}  // namespace varnel::bench
