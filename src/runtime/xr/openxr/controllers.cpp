/*
 * Reads both hand controllers through OpenXR actions. The constructor makes the action set and its
 * actions, suggests bindings for several kinds of controller, makes two spaces for each hand, and
 * attaches the set to the session last, because OpenXR takes no new actions or bindings after
 * that. Read then syncs the set and builds each hand from the states of the actions and from where
 * its spaces are at the given time. The session is held by reference and has to outlive the
 * object.
 */
#include "runtime/xr/openxr/controllers.h"

#include <string_view>

#include "runtime/core/log.h"

namespace varnel::openxr {

/// Which inputs of one kind of controller do what. Those that it lacks are null.
struct Controllers::Profile {
    const char* name;
    const char* grip;
    const char* trigger;
    // Indexed like the hands, left first, as a kind of controller may name its buttons differently
    // on each side.
    std::array<const char*, 2> primary;
    const char* stick;
    const char* pad;
    // While this is held, ReadHand takes the pad's position in place of the stick's.
    const char* padPressed;
};

namespace {

// In the order of Side, whose values index hands_ as well.
constexpr std::array kHandPaths{"/user/hand/left", "/user/hand/right"};

// The grip pose lies inside the fist, with -Z along the handle towards the thumb and +X to the
// right. A handle crosses the palm at a slant, so the stretched fingers are not square to it.
constexpr float kFingersBelowHandle = 60;
// This is for the right hand. PalmOf mirrors X for the left, which gives -0.03, 0, 0.03.
constexpr vec3 kRightPalmFromFist{0.03F, 0, 0.03F};

// The turn comes before the shift, so the shift runs along the axes of the palm and not of the
// handle: 0.03 sideways, and 0.03 along +Z, which is away from the fingertips.
Pose PalmOf(const Pose& grip, Side side) {
    const vec3 mirror(side == Side::Right ? 1 : -1, 1, 1);
    return grip * Pose{.rotation = Euler({-kFingersBelowHandle, 0, 0})} *
           Pose{kRightPalmFromFist * mirror};
}

// One template serves float, boolean and vector actions, because their states share the field
// names used here. An action that is not active, for example because nothing is bound to it, reads
// as zero or false and is not an error.
template <class State>
auto ValueOf(XrResult (*get)(XrSession, const XrActionStateGetInfo*, State*), XrStructureType type,
             XrSession session, XrAction action, XrPath hand) {
    const XrActionStateGetInfo info{
        .type = XR_TYPE_ACTION_STATE_GET_INFO, .action = action, .subactionPath = hand};
    // OpenXR wants the type filled in before the call. The other fields start at zero.
    State state{type};
    Check(get(session, &info, &state), "read a controller");
    return state.isActive ? state.currentState : decltype(state.currentState){};
}

}  // namespace

Controllers::Controllers(XrInstance instance, const Session& session)
    : instance_(instance), session_(session) {
    // The paths have to be there before the first MakeAction, which names both of them in every
    // action.
    for (size_t i = 0; i < hands_.size(); ++i) hands_[i].path = Path(kHandPaths[i]);
    const XrActionSetCreateInfo info{XR_TYPE_ACTION_SET_CREATE_INFO, nullptr, "hands", "Hands"};
    set_.Make("make the set of actions", xrCreateActionSet, instance, &info);
    gripPose_ = MakeAction(XR_ACTION_TYPE_POSE_INPUT, "grip_pose", "Hand");
    aimPose_ = MakeAction(XR_ACTION_TYPE_POSE_INPUT, "aim_pose", "Pointer");
    grip_ = MakeAction(XR_ACTION_TYPE_FLOAT_INPUT, "grip", "Grab");
    trigger_ = MakeAction(XR_ACTION_TYPE_FLOAT_INPUT, "trigger", "Select");
    primary_ = MakeAction(XR_ACTION_TYPE_BOOLEAN_INPUT, "primary", "Primary button");
    stick_ = MakeAction(XR_ACTION_TYPE_VECTOR2F_INPUT, "stick", "Teleport and scroll");
    pad_ = MakeAction(XR_ACTION_TYPE_VECTOR2F_INPUT, "pad", "Teleport and scroll by pad");
    padPressed_ = MakeAction(XR_ACTION_TYPE_BOOLEAN_INPUT, "pad_pressed", "Pad pressed");

    // Inputs left out at the end of an entry are null, and Suggest skips them. A click that is
    // bound to a float action reads as 0 or 1. The last entry has one button for both grip and
    // trigger, so the two change together there.
    constexpr Profile kProfiles[] = {
        {"oculus/touch_controller",
         "squeeze/value",
         "trigger/value",
         {"x/click", "a/click"},
         "thumbstick"},
        {"valve/index_controller",
         "squeeze/value",
         "trigger/value",
         {"a/click", "a/click"},
         "thumbstick"},
        {"htc/vive_controller",
         "squeeze/click",
         "trigger/value",
         {"menu/click", "menu/click"},
         nullptr,
         "trackpad",
         "trackpad/click"},
        {"khr/simple_controller", "select/click", "select/click", {"menu/click", "menu/click"}}};
    for (const Profile& profile : kProfiles) Suggest(profile);

    for (Hand& hand : hands_) {
        MakeSpace(hand.grip, gripPose_, hand.path);
        MakeSpace(hand.aim, aimPose_, hand.path);
    }
    // The attach info needs the address of a plain XrActionSet, and a Handle only gives its object
    // by value.
    const XrActionSet set = set_;
    const XrSessionActionSetsAttachInfo attach{
        .type = XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO, .countActionSets = 1, .actionSets = &set};
    Check(xrAttachSessionActionSets(session.handle(), &attach), "attach the actions");
}

XrPath Controllers::Path(const std::string& text) const {
    XrPath path = XR_NULL_PATH;
    Check(xrStringToPath(instance_, text.c_str(), &path), "name an input");
    return path;
}

// Both hands share each action. The subaction paths are what lets ValueOf and MakeSpace ask for
// one hand alone.
XrAction Controllers::MakeAction(XrActionType type, const char* name, const char* label) const {
    const std::array hands{hands_[0].path, hands_[1].path};
    XrActionCreateInfo info{.type = XR_TYPE_ACTION_CREATE_INFO,
                            .actionType = type,
                            .countSubactionPaths = hands.size(),
                            .subactionPaths = hands.data()};
    // The copy writes no closing zero. Stopping one byte short keeps the zero that the initialiser
    // put at the end, and a longer name would be cut off.
    std::string_view(name).copy(info.actionName, sizeof info.actionName - 1);
    std::string_view(label).copy(info.localizedActionName, sizeof info.localizedActionName - 1);
    XrAction action = XR_NULL_HANDLE;
    Check(xrCreateAction(set_, &info, &action), "make an action");
    return action;
}

// All bindings for a profile go into one call, because another call for the same profile would
// replace them.
void Controllers::Suggest(const Profile& profile) const {
    std::vector<XrActionSuggestedBinding> bindings;
    for (size_t i = 0; i < hands_.size(); ++i) {
        const std::pair<XrAction, const char*> inputs[] = {
            {gripPose_, "grip/pose"},    {aimPose_, "aim/pose"},           {grip_, profile.grip},
            {trigger_, profile.trigger}, {primary_, profile.primary[i]},   {stick_, profile.stick},
            {pad_, profile.pad},         {padPressed_, profile.padPressed}};
        for (const auto& [action, input] : inputs) {
            if (!input) continue;
            // For the left hand and "squeeze/value" this gives
            // "/user/hand/left/input/squeeze/value".
            bindings.push_back({action, Path(fmt::format("{}/input/{}", kHandPaths[i], input))});
        }
    }
    const XrInteractionProfileSuggestedBinding suggestion{
        .type = XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING,
        .interactionProfile = Path(fmt::format("/interaction_profiles/{}", profile.name)),
        .countSuggestedBindings = static_cast<uint32_t>(bindings.size()),
        .suggestedBindings = bindings.data()};
    const XrResult result = xrSuggestInteractionProfileBindings(instance_, &suggestion);
    // One kind of controller that the runtime does not know is no reason to do without the others.
    if (result == XR_ERROR_PATH_UNSUPPORTED) {
        log::Warning("The OpenXR runtime refuses the bindings for {}", profile.name);
    } else {
        // Any other failure throws, and so ends the constructor that called this.
        Check(result, "bind a controller");
    }
}

// The space follows the pose action of one hand. Raised(0) is the identity, so nothing is added to
// the pose that the runtime reports.
void Controllers::MakeSpace(Space& space, XrAction action, XrPath hand) const {
    const XrActionSpaceCreateInfo info{.type = XR_TYPE_ACTION_SPACE_CREATE_INFO,
                                       .action = action,
                                       .subactionPath = hand,
                                       .poseInActionSpace = Raised(0)};
    space.Make("track a controller", xrCreateActionSpace, session_.handle(), &info);
}

std::array<Controller, 2> Controllers::Read(XrTime time) const {
    const XrActiveActionSet active{set_, XR_NULL_PATH};
    const XrActionsSyncInfo info{
        .type = XR_TYPE_ACTIONS_SYNC_INFO, .countActiveActionSets = 1, .activeActionSets = &active};
    // The states that ReadHand asks for change only through this call, so it comes before both
    // hands are read.
    const XrResult result = Check(xrSyncActions(session_.handle(), &info), "read the controllers");
    // This is a success code, which Check lets through, so it has to be told apart here.
    if (result == XR_SESSION_NOT_FOCUSED) return {};
    return {ReadHand(Side::Left, time), ReadHand(Side::Right, time)};
}

Controller Controllers::ReadHand(Side side, XrTime time) const {
    const Hand& hand = hands_[static_cast<size_t>(side)];
    const XrSession session = session_.handle();
    const auto amount = [&](XrAction action) {
        return ValueOf(xrGetActionStateFloat, XR_TYPE_ACTION_STATE_FLOAT, session, action,
                       hand.path);
    };
    const auto pressed = [&](XrAction action) {
        return ValueOf(xrGetActionStateBoolean, XR_TYPE_ACTION_STATE_BOOLEAN, session, action,
                       hand.path) != XR_FALSE;
    };
    // A thumb rests on a pad, which therefore counts only while it is pressed.
    const XrVector2f stick = ValueOf(xrGetActionStateVector2f, XR_TYPE_ACTION_STATE_VECTOR2F,
                                     session, pressed(padPressed_) ? pad_ : stick_, hand.path);
    // The buttons of a controller that is out of sight still work, so its hand keeps what it holds.
    Controller controller{.grip = amount(grip_),
                          .trigger = amount(trigger_),
                          .primary = pressed(primary_),
                          .stick = {stick.x, stick.y}};
    const std::optional<Pose> grip = session_.Locate(hand.grip, time).pose;
    const std::optional<Pose> aim = session_.Locate(hand.aim, time).pose;
    // A hand counts as tracked only with both poses. With one missing, palm and aim keep their
    // defaults, while the buttons read above still hold.
    if (grip && aim) {
        controller.tracked = true;
        controller.palm = PalmOf(*grip, side);
        controller.aim = *aim;
    }
    return controller;
}

}  // namespace varnel::openxr
