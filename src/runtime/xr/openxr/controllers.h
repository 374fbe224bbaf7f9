#pragma once

#include <array>

#include "runtime/xr/input.h"
#include "runtime/xr/openxr/session.h"

namespace varnel::openxr {

/// The actions through which both controllers are read, and their bindings.
class Controllers {
public:
    Controllers(XrInstance instance, const Session& session);

    /// Both hands as they will be at `time`. Without the focus they are untracked and at rest.
    std::array<Controller, 2> Read(XrTime time) const;

private:
    struct Hand {
        XrPath path = XR_NULL_PATH;
        Space grip;
        Space aim;
    };
    struct Profile;

    XrPath Path(const std::string& text) const;
    XrAction MakeAction(XrActionType type, const char* name, const char* label) const;
    void Suggest(const Profile& profile) const;
    void MakeSpace(Space& space, XrAction action, XrPath hand) const;
    Controller ReadHand(Side side, XrTime time) const;

    XrInstance instance_;
    const Session& session_;
    /// The actions go with their set.
    Handle<XrActionSet, xrDestroyActionSet> set_;
    XrAction gripPose_, aimPose_, grip_, trigger_, primary_, stick_, pad_, padPressed_;
    std::array<Hand, 2> hands_;
};

}  // namespace varnel::openxr
