#pragma once

#include <string_view>
#include <tuple>

#include "runtime/multiplayer/values.h"

// What a client and the relay say to each other. Any change here needs a new protocol version.
namespace varnel::wire {

inline constexpr uint32_t kProtocolVersion = 1;
/// It fits one datagram, so nothing is ever sent in pieces.
inline constexpr size_t kMostMessageBytes = 1024;
inline constexpr size_t kMostVoiceBytes = 400;
/// A participant numbers the views that they make from their own number times this.
inline constexpr ViewId kViewsPerParticipant = 1 << 16;
inline constexpr ParticipantId kLastParticipant = INT32_MAX / kViewsPerParticipant - 1;

/// Whether it can name a room, a scene, a template or a call: 1 to 64 printable ASCII characters.
bool IsName(std::string_view text);

/// Why there is no session, or none any more.
enum class Failure : uint32_t {
    ConnectionLost,
    Unreachable,
    OtherVersion,
    NoSuchRoom,
    RoomExists,
    RoomFull,
    TooManyAttempts,
    TooMuchTraffic,
    OtherContent,
    /// What a session or a site has the relay keep for latecomers is beyond its bounds.
    SessionTooLarge,
    SiteFull,
};

/// A sentence for the user.
const char* Describe(Failure failure);

/// Lists a message's members in the order in which they travel.
#define WIRE_FIELDS(...)              \
    auto Fields() {                   \
        return std::tie(__VA_ARGS__); \
    }

/// Asks for the lobby, from which rooms are entered. The relay answers with the same.
struct Lobby {
    WIRE_FIELDS()
};

/// Asks to create a room or to join one.
struct Enter {
    std::string room;
    bool create = false;
    int32_t role = 0;
    WIRE_FIELDS(room, create, role)
};

/// The relay's no to `Enter`.
struct Refused {
    Failure why{};
    WIRE_FIELDS(why)
};

/// The relay's yes to `Enter`. All that the newcomer has to know of the room follows.
struct Entered {
    ParticipantId you = kNobody;
    ParticipantId master = kNobody;
    WIRE_FIELDS(you, master)
};

/// The sender is in the room.
struct Arrived {
    int32_t role = 0;
    WIRE_FIELDS(role)
};

/// The sender has gone. Their rig goes with them, and `heir` owns whatever else they did.
struct Left {
    ParticipantId heir = kNobody;
    WIRE_FIELDS(heir)
};

/// The master has everybody load a scene. The relay counts the loads of a room in `number`.
struct Load {
    std::string scene;
    int32_t number = 0;
    WIRE_FIELDS(scene, number)
};

/// Instantiates a template in the scene of that load. Its views are numbered depth first.
struct Spawn {
    std::string name;
    /// Whether it is the sender's rig. Anything else is the room's, and only the master makes it.
    bool rig = false;
    int32_t load = 0;
    ViewId firstView = kNoView;
    int32_t views = 0;
    vec3 position{0};
    quat rotation = kNoRotation;
    WIRE_FIELDS(name, rig, load, firstView, views, position, rotation)
};

/// A remote call to the others.
struct Call {
    ViewId view = kNoView;
    std::string name;
    NetValues arguments;
    bool buffered = false;
    WIRE_FIELDS(view, name, arguments, buffered)
};

/// Asks to own and keep a view, or lets others have it again.
struct Keep {
    ViewId view = kNoView;
    bool keep = false;
    WIRE_FIELDS(view, keep)
};

/// The sender now owns the view.
struct Owned {
    ViewId view = kNoView;
    WIRE_FIELDS(view)
};

/// What a view's observed components have written. It may be lost or overtaken, unless it is the
/// `settled` state in which a change has ended.
struct State {
    ViewId view = kNoView;
    int32_t sequence = 0;
    bool settled = false;
    std::vector<NetValues> components;
    WIRE_FIELDS(view, sequence, settled, components)
};

/// A piece of coded speech for the others. It may be lost or overtaken.
struct Voice {
    int32_t sequence = 0;
    /// At most `kMostVoiceBytes`.
    std::vector<uint8_t> data;
    WIRE_FIELDS(sequence, data)
};

#undef WIRE_FIELDS

using Message = std::variant<Lobby, Enter, Refused, Entered, Arrived, Left, Load, Spawn, Call, Keep,
                             Owned, State, Voice>;

/// A message with the participant it is from. The relay writes that, whatever a client has put.
struct Packet {
    Message message;
    ParticipantId sender = kNobody;
};

/// Whether it is sure to arrive, and in order. Nothing else ever holds such a message up.
bool IsReliable(const Message& message);

}  // namespace varnel::wire
