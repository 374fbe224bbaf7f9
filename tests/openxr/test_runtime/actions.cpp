/*
 * Plays the input half of an OpenXR runtime: a program creates actions, suggests what they are
 * bound to, attaches them, syncs, and then reads them. Set-up and use are kept apart by
 * `state.attached`, so creating or binding an action is refused after the attach, and syncing or
 * reading before it. The suggested inputs end up as text in `Action::inputs`, one for each hand,
 * and `Read` uses that text to look up what the test has put into `device.hands`.
 */
#include <set>

#include "test_runtime/state.h"

namespace varnel::test_runtime {
namespace {

const std::array<std::string, 2> kHands{"/user/hand/left", "/user/hand/right"};

// What programs may bind on each kind of controller, leaving out the touch sensors.
bool Has(const std::string& profile, size_t hand, const std::string& input) {
    // Built anew on each call because the touch controller's buttons depend on the hand: `a/click`
    // is found for hand 1 and `x/click` for hand 0.
    const std::map<std::string, std::set<std::string>> inputs{
        {"khr/simple_controller", {"select/click", "menu/click"}},
        {"htc/vive_controller",
         {"squeeze/click", "menu/click", "trigger/click", "trigger/value", "trackpad",
          "trackpad/click"}},
        {"valve/index_controller",
         {"a/click", "b/click", "squeeze/value", "squeeze/force", "trigger/click", "trigger/value",
          "thumbstick", "thumbstick/click", "trackpad"}},
        {"oculus/touch_controller",
         {hand ? "a/click" : "x/click", hand ? "b/click" : "y/click", "squeeze/value",
          "trigger/value", "thumbstick", "thumbstick/click"}}};
    return inputs.contains(profile) &&
           (input == "grip/pose" || input == "aim/pose" || inputs.at(profile).contains(input));
}

void RequireUnattached() {
    Require(!state.attached, XR_ERROR_ACTIONSETS_ALREADY_ATTACHED,
            "actions are set up before they are attached");
}

void RequireAttached() {
    Require(state.attached, XR_ERROR_ACTIONSET_NOT_ATTACHED, "actions are attached before use");
}

XrResult CreateActionSet(XrInstance, const XrActionSetCreateInfo*, XrActionSet* set) {
    *set = HandleOf<XrActionSet>(state.actions);
    return XR_SUCCESS;
}

XrResult DestroyActionSet(XrActionSet) {
    return XR_SUCCESS;
}

// The entry is added after the checks, with no inputs, which means unbound. A deque that grows at
// its end leaves earlier entries where they are, so the handles already given out keep pointing at
// their actions.
XrResult CreateAction(XrActionSet, const XrActionCreateInfo* info, XrAction* action) {
    RequireUnattached();
    const std::string name = info->actionName;
    const std::string label = info->localizedActionName;
    Require(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_.") == std::string::npos,
            XR_ERROR_PATH_FORMAT_INVALID, "an action's name can be part of a path");
    for (const Action& other : state.actions) {
        Require(other.name != name && other.label != label, XR_ERROR_NAME_DUPLICATED,
                "an action has names of its own");
    }
    *action = HandleOf<XrAction>(state.actions.emplace_back(Action{info->actionType, name, label}));
    return XR_SUCCESS;
}

XrResult SuggestInteractionProfileBindings(XrInstance,
                                           const XrInteractionProfileSuggestedBinding* info) {
    RequireUnattached();
    // Paths count from 1, so the text for path n is at n - 1.
    const std::string profile = state.paths.at(info->interactionProfile - 1)
                                    .substr(std::string("/interaction_profiles/").size());
    // Returned without `Require`, so a refused profile is not noted among the program's faults.
    if (profile == device.refusedProfile) return XR_ERROR_PATH_UNSUPPORTED;
    for (uint32_t i = 0; i < info->countSuggestedBindings; ++i) {
        const auto [action, binding] = info->suggestedBindings[i];
        const std::string& path = state.paths.at(binding - 1);
        // The test gives 1 for the right hand and 0 for anything else; a path of neither hand then
        // fails the prefix check below. `/user/hand/right/input/a/click` gives hand 1 and the
        // input `a/click`.
        const size_t hand = path.starts_with(kHands[1]);
        const std::string prefix = kHands[hand] + "/input/";
        Require(path.starts_with(prefix) && Has(profile, hand, path.substr(prefix.size())),
                // NOLINTNEXTLINE(performance-inefficient-string-concatenation): set-up, once.
                XR_ERROR_PATH_UNSUPPORTED, profile + " has no " + path);
        // Suggestions for other profiles are checked but not kept. A later binding of the same
        // action and hand replaces the one before.
        if (profile == device.profile) Get(action).inputs[hand] = path.substr(prefix.size());
    }
    return XR_SUCCESS;
}

XrResult AttachSessionActionSets(XrSession, const XrSessionActionSetsAttachInfo*) {
    RequireUnattached();
    state.attached = true;
    return XR_SUCCESS;
}

XrResult SyncActions(XrSession, const XrActionsSyncInfo*) {
    RequireAttached();
    // Stays as it is until the next sync, so actions go quiet when a sync finds the session out of
    // focus, not at the moment the focus is lost.
    state.synced = device.state == XR_SESSION_STATE_FOCUSED;
    return state.synced ? XR_SUCCESS : XR_SESSION_NOT_FOCUSED;
}

vec2 Read(const XrActionStateGetInfo& info, XrActionType type, XrBool32& active) {
    RequireAttached();
    const Action& action = Get(info.action);
    Require(action.type == type, XR_ERROR_ACTION_TYPE_MISMATCH, "an action is read as its type");
    const size_t hand = HandOf(info.subactionPath);
    // An action without a binding for this hand is inactive. One that is bound to an input the
    // test has not set is active and reads as zero.
    active = state.synced && !action.inputs[hand].empty();
    const auto& inputs = device.hands[hand].inputs;
    return active && inputs.contains(action.inputs[hand]) ? inputs.at(action.inputs[hand])
                                                          : vec2(0);
}

XrResult GetActionStateBoolean(XrSession, const XrActionStateGetInfo* info,
                               XrActionStateBoolean* out) {
    out->currentState = Read(*info, XR_ACTION_TYPE_BOOLEAN_INPUT, out->isActive).x > 0.5F;
    return XR_SUCCESS;
}

XrResult GetActionStateFloat(XrSession, const XrActionStateGetInfo* info, XrActionStateFloat* out) {
    out->currentState = Read(*info, XR_ACTION_TYPE_FLOAT_INPUT, out->isActive).x;
    return XR_SUCCESS;
}

XrResult GetActionStateVector2f(XrSession, const XrActionStateGetInfo* info,
                                XrActionStateVector2f* out) {
    const vec2 value = Read(*info, XR_ACTION_TYPE_VECTOR2F_INPUT, out->isActive);
    out->currentState = {value.x, value.y};
    return XR_SUCCESS;
}

OFFER(CreateActionSet);
OFFER(DestroyActionSet);
OFFER(CreateAction);
OFFER(SuggestInteractionProfileBindings);
OFFER(AttachSessionActionSets);
OFFER(SyncActions);
OFFER(GetActionStateBoolean);
OFFER(GetActionStateFloat);
OFFER(GetActionStateVector2f);

}  // namespace

size_t HandOf(XrPath path) {
    const auto* const found = std::ranges::find(kHands, state.paths.at(path - 1));
    Require(found != kHands.end(), XR_ERROR_PATH_UNSUPPORTED, "an action is asked for by hand");
    return found - kHands.begin();
}

}  // namespace varnel::test_runtime
