/*
 * Runs the client's side of a session, driven once a frame. Receive exchanges data with the relay,
 * follows a scene load and passes queued packets to Handle, which raises events, updates the room
 * or forwards to the shared scene; Transmit streams that scene and flushes the link. Requests send
 * a message or note a failure, and the outcome comes up in a later Receive. Since an event handler
 * may go offline, link_ and the room are looked at again after calling out.
 */
#include "runtime/multiplayer/multiplayer.h"

#include "runtime/multiplayer/relay_link.h"
#include "runtime/multiplayer/shared_scene.h"

namespace varnel {
namespace {

constexpr float kAlmostLoaded = 0.99F;
// Some pings of the link's unanswered: long enough for a lost one or a late frame, short enough
// for the user to be told at once.
constexpr std::chrono::milliseconds kSilence{1500};

}  // namespace

Multiplayer::Multiplayer() = default;
Multiplayer::~Multiplayer() {
    // Others may hold the route for longer than this object lives, while the link it uses is
    // destroyed with the members.
    speechRoute_->Open(nullptr);
}

void Multiplayer::Connect() {
    // This also clears failure_, so it has to come before a new failure is noted below.
    GoOffline();
    try {
        link_ = std::make_unique<RelayLink>(relay);
    } catch (const Error& failure) {
        log::Warning("{}", failure.what());
        failure_ = wire::Failure::Unreachable;
    }
}

void Multiplayer::GoOffline() {
    // The route was opened with a bare pointer to the link, so it is closed before the link is
    // destroyed.
    speechRoute_->Open(nullptr);
    link_.reset();
    connected_ = loadAskedFor_ = false;
    failure_.reset();
    load_.reset();
    roomName_.clear();
    // The room and the participants are emptied before the events are raised, so a handler of
    // ParticipantLeft already finds the client outside the room.
    const ParticipantId self = std::exchange(room_, {}).you;
    if (const auto scene = std::exchange(scene_, nullptr)) scene->GoOnAlone();
    for (const auto& [participant, itsRole] : std::exchange(participants_, {})) {
        if (participant != self) ParticipantLeft(participant);
    }
}

void Multiplayer::Fail(wire::Failure failure) {
    log::Warning("{} ({}:{})", Describe(failure), relay.host, relay.port);
    GoOffline();
    Failed(failure);
}

void Multiplayer::Send(wire::Message message) {
    if (connected_) link_->Send({std::move(message)});
}

void Multiplayer::Enter(const std::string& name, bool create) {
    if (inRoom()) return;
    if (!connected_) {
        failure_ = wire::Failure::ConnectionLost;
    } else if (!wire::IsName(name)) {
        // A refusal put into the inbox raises Failed in a later frame and leaves the connection
        // up, whereas failure_ would take the client offline.
        link_->inbox.push_back({wire::Refused{wire::Failure::NoSuchRoom}});
    } else {
        roomName_ = name;
        Send(wire::Enter{name, create, role});
    }
}

void Multiplayer::LoadScene(const std::string& scene) {
    if (!IsMaster()) throw Error("Only the master of a room loads a scene for it");
    loadAskedFor_ = true;
    Send(wire::Load{scene});
}

float Multiplayer::loadProgress() const {
    // Covers the time until BeginLoad, in which an empty load_ would give 1, as if no load were
    // coming.
    if (loadAskedFor_) return 0;
    return load_ ? std::min(load_->progress, kAlmostLoaded) : 1;
}

void Multiplayer::BeginLoad(const wire::Load& load) {
    if (!scenes_.contains(load.scene)) return Fail(wire::Failure::OtherContent);
    loadAskedFor_ = false;
    loadNumber_ = load.number;
    load_ = SceneLoader::Get().Load(load.scene);
    scene_ = std::make_shared<SharedScene>(room_, std::bind_front(&Multiplayer::Send, this));
}

bool Multiplayer::Allows(const std::string& name, bool rig) const {
    const auto found = templates_.find(name);
    return found != templates_.end() && (found->second == Kind::Rig) == rig;
}

Object& Multiplayer::Instantiate(const std::string& name, const Placement& placement) {
    const auto scene = scene_;
    if (!scene) throw Error("'{}' cannot be shared before the room has loaded a scene", name);
    const bool rig = Allows(name, true);
    if (!rig && !(IsMaster() && Allows(name, false))) throw Error("'{}' may not be shared", name);
    return scene->Spawn({name, rig, loadNumber_}, nextView_, placement);
}

void Multiplayer::Receive() {
    if (failure_) return Fail(*failure_);
    if (!link_) return;
    link_->Exchange();
    if (link_->established() && !std::exchange(connected_, true)) Connected();
    // Emptying load_ lets the loop below go on with the packets that were held back during the
    // load.
    if (load_ && load_->done) {
        const std::string error = std::exchange(load_, nullptr)->error;
        if (!error.empty()) {
            log::Error("{}", error);
            return Fail(wire::Failure::OtherContent);
        }
    }
    // The conditions are checked again for each packet, because handling one may drop the link or
    // begin a load. Whatever follows a Load then waits for its scene.
    while (link_ && !load_ && !link_->inbox.empty()) {
        // The packet is moved out first, since handling it may destroy the link and the inbox with
        // it.
        const wire::Packet packet = std::move(link_->inbox.front());
        link_->inbox.pop_front();
        log::Guarded([&] { Handle(packet); });
    }
    if (!link_) return;
    // Calls wait for the scene; speech and poses would be stale by then.
    std::erase_if(link_->inbox, [](const auto& packet) { return !IsReliable(packet.message); });
    // A load under way is seen through first, so that those who listen know where the user is.
    if (link_->failure() && !load_) Fail(*link_->failure());
}

void Multiplayer::Handle(const wire::Packet& packet) {
    const auto& [message, sender] = packet;
    // This raises Failed directly and not through Fail, so a refusal does not end the connection.
    if (const auto* refused = std::get_if<wire::Refused>(&message)) return Failed(refused->why);
    if (!inRoom()) {
        if (std::holds_alternative<wire::Lobby>(message)) LobbyJoined();
        const auto* entered = std::get_if<wire::Entered>(&message);
        // The upper bound keeps view numbers within 32 bits: participant 32766 starts at
        // 2147352576, and its 65536 numbers still fit.
        if (!entered || entered->you <= kNobody || entered->you > wire::kLastParticipant) return;
        room_ = *entered;
        participants_[room_.you] = role;
        // Ranges do not overlap: participant 3 starts at 196608 and participant 4 at 262144.
        nextView_ = room_.you * wire::kViewsPerParticipant;
        speechRoute_->Open(link_.get());
        return RoomJoined();
    }
    if (const auto* load = std::get_if<wire::Load>(&message)) return BeginLoad(*load);
    if (const auto* voice = std::get_if<wire::Voice>(&message))
        return VoiceReceived(sender, *voice);
    if (const auto* arrived = std::get_if<wire::Arrived>(&message))
        participants_[sender] = arrived->role;
    const auto* spawn = std::get_if<wire::Spawn>(&message);
    if (spawn && !Allows(spawn->name, spawn->rig))
        return log::Warning("Participant {} may not make '{}'", sender, spawn->name);

    // Takes any message type; those for which the scene has no Receive are passed over at compile
    // time.
    const auto forScene = [scene = scene_, from = sender](const auto& any) {
        if constexpr (requires { scene->Receive(from, any); }) scene->Receive(from, any);
    };
    if (scene_) std::visit(forScene, message);
    // The scene has had the message by now. If that took the client offline, participants_ is
    // empty and OnLeft does nothing.
    if (std::holds_alternative<wire::Left>(message)) OnLeft(sender);
}

void Multiplayer::OnLeft(ParticipantId participant) {
    if (participants_.erase(participant) > 0) ParticipantLeft(participant);
    // Nobody else can load the scene that the user is waiting for.
    if (inRoom() && participant == room_.master && !scene_) Fail(wire::Failure::NoSuchRoom);
}

bool Multiplayer::relaySilent() const {
    return connected_ && link_ && !link_->failure() && link_->silence() > kSilence;
}

void Multiplayer::Transmit() {
    if (!link_) return;
    if (scene_) log::Guarded([this] { scene_->Stream(); });
    link_->Flush();
}

bool Multiplayer::KeepAlive() {
    if (!link_) return true;
    link_->Exchange();
    // A failed link counts as done, as a missing one does above, so a caller that waits for true
    // does not wait for ever. Packets that came in stay in the inbox until the next Receive.
    return link_->failure() || link_->confirmed();
}

}  // namespace varnel
