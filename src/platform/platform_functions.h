#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace varnel {

/// Makes the codes under which trainers open their rooms.
class PlatformFunctions : public Component {
public:
    /// Six capitals and digits. It does not check that no room has them.
    static std::string GenerateRandomRoomName();
};

}  // namespace varnel
