/*
 * Answers where things are. A space is stored as what it follows plus an offset; `PlaceOf` works
 * out its pose in the room from `device` at the moment of asking, so a moved head or hand shows at
 * once. `LocateSpace` and `LocateViews` turn such a room pose into the base space with `Within`
 * and into OpenXR's form with `ToXr`. Poses that come from the program enter through `FromXr`,
 * which refuses a rotation whose length is not close to one.
 */
#include "test_runtime/state.h"

namespace varnel::test_runtime {
namespace {

// What is not valid may hold anything.
XrPosef ToXr(const Pose& pose, XrFlags64 flags) {
    // A position of 99 and a rotation of length zero stand out if a program uses a pose without
    // looking at its flags.
    const vec3 at = flags & XR_SPACE_LOCATION_POSITION_VALID_BIT ? pose.position : vec3(99);
    const quat turn =
        flags & XR_SPACE_LOCATION_ORIENTATION_VALID_BIT ? pose.rotation : quat(0, 0, 0, 0);
    return {{turn.x, turn.y, turn.z, turn.w}, {at.x, at.y, at.z}};
}

Pose Within(XrSpace base, const Pose& pose, XrTime time) {
    Require(time == state.displayTime, XR_ERROR_TIME_INVALID, "poses are for the predicted time");
    const Pose place = PlaceOf(Get(base));
    // The conjugate undoes a rotation only at length one. With no turns, a head at (0, 1.7, 0) is
    // at (-0.2, 0.2, -0.1) in a local space whose origin is (0.2, 1.5, 0.1).
    const quat back = glm::conjugate(place.rotation);
    return {back * (pose.position - place.position), back * pose.rotation};
}

std::vector<XrReferenceSpaceType> Offered() {
    std::vector types{XR_REFERENCE_SPACE_TYPE_VIEW, XR_REFERENCE_SPACE_TYPE_LOCAL};
    if (device.hasStage) types.push_back(XR_REFERENCE_SPACE_TYPE_STAGE);
    return types;
}

XrResult EnumerateReferenceSpaces(XrSession, uint32_t room, uint32_t* count,
                                  XrReferenceSpaceType* out) {
    return List(Offered(), room, count, out);
}

XrResult CreateReferenceSpace(XrSession, const XrReferenceSpaceCreateInfo* info, XrSpace* space) {
    Require(std::ranges::count(Offered(), info->referenceSpaceType) > 0,
            XR_ERROR_REFERENCE_SPACE_UNSUPPORTED, "a reference space is one that is offered");
    state.spaces.push_back({info->referenceSpaceType, FromXr(info->poseInReferenceSpace)});
    *space = HandleOf<XrSpace>(state.spaces.back());
    return XR_SUCCESS;
}

XrResult CreateActionSpace(XrSession, const XrActionSpaceCreateInfo* info, XrSpace* space) {
    Require(Get(info->action).type == XR_ACTION_TYPE_POSE_INPUT, XR_ERROR_ACTION_TYPE_MISMATCH,
            "a space follows a pose action");
    state.spaces.push_back(
        {{}, FromXr(info->poseInActionSpace), info->action, HandOf(info->subactionPath)});
    *space = HandleOf<XrSpace>(state.spaces.back());
    return XR_SUCCESS;
}

XrResult DestroySpace(XrSpace) {
    return XR_SUCCESS;
}

XrResult LocateSpace(XrSpace handle, XrSpace base, XrTime time, XrSpaceLocation* location) {
    const Space& space = Get(handle);
    location->locationFlags = device.headTracking;
    if (space.action) {
        // A controller is located once a sync in focus has been made and a pose is bound for this
        // hand; otherwise no flag is set, and `ToXr` gives its filler values. `Within` checks the
        // time in either case.
        const bool active = state.synced && !Get(space.action).inputs[space.hand].empty();
        location->locationFlags = active ? device.hands[space.hand].tracking : 0;
    }
    location->pose = ToXr(Within(base, PlaceOf(space), time), location->locationFlags);
    return XR_SUCCESS;
}

XrResult LocateViews(XrSession, const XrViewLocateInfo* info, XrViewState* viewState, uint32_t room,
                     uint32_t* count, XrView* out) {
    // The flags of a view state have the same bits as those of a space location, so one value from
    // the test serves for both.
    viewState->viewStateFlags = device.headTracking;
    std::vector<XrView> views;
    for (size_t eye = 0; eye < 2; ++eye) {
        // Eye 0 is at -0.032 along `kRight` and eye 1 at 0.032. 0.5F makes the subtraction one of
        // floats, so eye 0 does not wrap round below zero.
        const Pose pose = device.head * Pose{kRight * kEyeDistance * (eye - 0.5F)};
        views.push_back({XR_TYPE_VIEW, nullptr,
                         ToXr(Within(info->space, pose, info->displayTime), device.headTracking),
                         kFields[eye]});
    }
    return List(views, room, count, out);
}

OFFER(EnumerateReferenceSpaces);
OFFER(CreateReferenceSpace);
OFFER(CreateActionSpace);
OFFER(DestroySpace);
OFFER(LocateSpace);
OFFER(LocateViews);

}  // namespace

Pose FromXr(const XrPosef& pose) {
    // `quat` takes w first, while `XrPosef` stores it last.
    const quat turn(pose.orientation.w, pose.orientation.x, pose.orientation.y, pose.orientation.z);
    Require(std::abs(glm::length(turn) - 1) < 0.01F, XR_ERROR_POSE_INVALID,
            "a rotation has length one");
    return {{pose.position.x, pose.position.y, pose.position.z}, turn};
}

Pose PlaceOf(const Space& space) {
    if (space.action) {
        const Hand& hand = device.hands[space.hand];
        const bool aim = Get(space.action).inputs[space.hand] == "aim/pose";
        return (aim ? hand.aim : hand.grip) * space.offset;
    }
    if (space.type == XR_REFERENCE_SPACE_TYPE_VIEW) return device.head * space.offset;
    if (space.type == XR_REFERENCE_SPACE_TYPE_LOCAL) return Pose{kLocalOrigin} * space.offset;
    // What is left is the stage, whose origin is that of the room.
    return space.offset;
}

}  // namespace varnel::test_runtime
