#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "runtime/core/event.h"
#include "runtime/core/service.h"
#include "runtime/multiplayer/messages.h"
#include "runtime/multiplayer/relay_address.h"
#include "runtime/multiplayer/speech_route.h"
#include "runtime/scene/scene_loader.h"

namespace varnel {

class RelayLink;
class SharedScene;

/// The client of the relay: lobby, room, the scene that all load, and the objects that all have.
/// Until `Connect` it is in offline mode, where every view is the local user's.
class Multiplayer : public Service<Multiplayer> {
public:
    /// A rig is its maker's alone and goes when they do. Anything else is made by the master, stays
    /// with the room, and can change hands.
    enum class Kind { Rig, Common };

    Multiplayer();
    ~Multiplayer();

    RelayAddress relay;
    /// The local participant's role, which the others learn when a room is entered.
    int32_t role = 0;

    /// Only what has been allowed is ever loaded or instantiated at another participant's word.
    void AllowScene(const std::string& scene) { scenes_.insert(scene); }
    void AllowTemplate(const std::string& name, Kind kind) { templates_[name] = kind; }

    // Each request ends, in a later frame, in its own event or in `Failed`.

    /// Leaves any room and connects afresh.
    void Connect();
    void JoinLobby() { Send(wire::Lobby{}); }
    /// Whoever creates a room is its master. Once they have left, nobody else gets in.
    void CreateRoom(const std::string& name) { Enter(name, true); }
    void JoinRoom(const std::string& name) { Enter(name, false); }
    /// Leaves the room and the relay. The others' rigs go, and all that stays is the local user's.
    void GoOffline();

    Event<> Connected;
    Event<> LobbyJoined;
    Event<> RoomJoined;
    /// After a refused room the client is still in the lobby; after anything else it is offline.
    Event<wire::Failure> Failed;
    Event<ParticipantId> ParticipantLeft;

    bool connected() const { return connected_; }
    /// Whether the relay has fallen silent. The connection is given up only well after that.
    bool relaySilent() const;
    bool inRoom() const { return room_.you != kNobody; }
    bool IsMaster() const { return inRoom() && room_.you == room_.master; }
    const std::string& roomName() const { return roomName_; }
    ParticipantId local() const { return room_.you; }
    ParticipantId master() const { return room_.master; }
    /// Everybody in the room, the local participant too, with their roles.
    const std::map<ParticipantId, int32_t>& participants() const { return participants_; }

    /// For the master: has all load a scene. What is sent to one who is loading waits for them.
    void LoadScene(const std::string& scene);
    /// From 0 to 1, which it is only when no load is under way.
    float loadProgress() const;
    /// Makes an allowed template's object on every participant, and on those who join later.
    Object& Instantiate(const std::string& name, const Placement& placement = {});

    /// Sends speech to the others in the room, if there is one, from any thread. It outlives the
    /// client, which closes it when it leaves the room.
    const std::shared_ptr<SpeechRoute>& speechRoute() const { return speechRoute_; }
    /// Raised with the speaker, whom the relay vouches for.
    Event<ParticipantId, const wire::Voice&> VoiceReceived;

    /// The runtime calls these at the start and at the end of a frame.
    void Receive();
    void Transmit();
    /// Keeps the connection alive between frames, and tells whether the relay has all calls so far.
    bool KeepAlive();

private:
    void Send(wire::Message message);
    void Enter(const std::string& name, bool create);
    void Fail(wire::Failure failure);
    void Handle(const wire::Packet& packet);
    void BeginLoad(const wire::Load& load);
    void OnLeft(ParticipantId participant);
    bool Allows(const std::string& name, bool rig) const;

    std::set<std::string> scenes_;
    std::map<std::string, Kind> templates_;

    std::unique_ptr<RelayLink> link_;
    std::shared_ptr<SpeechRoute> speechRoute_ = std::make_shared<SpeechRoute>();
    bool connected_ = false;
    std::optional<wire::Failure> failure_;

    wire::Entered room_;
    std::string roomName_;
    std::map<ParticipantId, int32_t> participants_;
    ViewId nextView_ = kNoView;

    bool loadAskedFor_ = false;
    std::shared_ptr<const SceneLoad> load_;
    int32_t loadNumber_ = 0;
    /// Whoever calls into it holds a copy, since a handler may leave the room.
    std::shared_ptr<SharedScene> scene_;
};

}  // namespace varnel
