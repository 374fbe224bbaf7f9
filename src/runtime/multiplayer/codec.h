#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/multiplayer/messages.h"

namespace varnel::wire {

/// A packet as MessagePack: `[kind, sender, [fields]]`.
std::string Encode(Packet packet);

/// Empty unless the bytes are exactly one sound packet: within the size limits, with proper names,
/// places that are finite and near, and rotations of length one.
std::optional<Packet> Decode(std::string_view bytes);

}  // namespace varnel::wire
