#pragma once

#include <array>

#include "runtime/physics/collider.h"

namespace varnel {

/// Keeps a small panel, such as the progress ring of a wipe, with the work that it tells of, facing
/// the local user. While a tool, such as the cloth, is in one of an object's trigger volumes, the
/// panel goes along beside the tool; otherwise it stands beside the volume that the tool is
/// nearest. Beside is beyond it, or to its left or right, as the user sees it. Of those places the
/// panel keeps to one while that is in sight, and moves to the one nearest the middle of the view
/// once it is not.
class StayBeside : public Component {
public:
    /// Whose trigger volumes.
    FIELD(Ref<Object>, areas);
    FIELD(Ref<Object>, tool);
    /// From the tool, or from the volume's edge, to the panel's middle, in metres.
    FIELD(float, gap, 0.2F);
    /// Above the tool, or above the volume's middle, in metres.
    FIELD(float, lift, 0.15F);

protected:
    void OnEnable() override { placed_ = false; }
    void OnLateUpdate() override;

private:
    const Collider* Area() const;
    /// Beyond the tool or the volume, to its left and to its right, as seen from `eye`.
    std::array<vec3, 3> Places(const Collider& area, bool withTool, vec3 eye) const;

    const Collider* area_ = nullptr;
    bool withTool_ = false;
    size_t place_ = 0;
    bool placed_ = false;
};

}  // namespace varnel
