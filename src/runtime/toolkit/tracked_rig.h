#pragma once

#include <optional>

#include "runtime/scene/component.h"
#include "runtime/xr/input.h"

namespace varnel {

/// Moves a head and two hands as the local user moves, and keeps the user on the floor.
class TrackedRig : public Listed<TrackedRig> {
public:
    /// The local user's rig, or null while there is none.
    static TrackedRig* Local() { return Running().empty() ? nullptr : Running().back(); }

    /// The tracking space. The others are children of it.
    FIELD(Ref<Object>, origin);
    FIELD(Ref<Object>, head);
    /// Hidden until their controllers are first tracked.
    FIELD(Ref<Object>, leftPalm);
    FIELD(Ref<Object>, rightPalm);
    FIELD(Ref<Object>, leftAim);
    FIELD(Ref<Object>, rightAim);

    /// The point of the floor below the head.
    vec3 feet() const;
    /// Moves the tracking space so that the user stands at `position`, and turns it so that they
    /// face as `facing` does.
    void PlaceAt(vec3 position, std::optional<quat> facing);

    /// The pitch of the last `facing`, for a driver that moves the head itself.
    std::optional<float> suggestedPitch;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Track();

    /// The last place asked for, until the head has been seen.
    std::optional<Pose> provisional_;
};

}  // namespace varnel
