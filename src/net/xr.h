#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// Marks the local user's tracked rig, which an avatar follows.
class XR : public Component {};

}  // namespace varnel
