#pragma once

#include <algorithm>
#include <deque>
#include <optional>

#include "test_runtime/device.h"

namespace varnel::test_runtime {

/// A space: fixed in the room, or on the head or a controller.
struct Space {
    XrReferenceSpaceType type{};
    Pose offset;
    XrAction action = XR_NULL_HANDLE;
    size_t hand = 0;
};

/// A ring of textures, of which the program has at most one at a time.
struct Swapchain {
    enum class Stage { Free, Acquired, TimedOut, Ready };

    XrSwapchainCreateInfo info{};
    std::array<unsigned, 3> textures{};
    uint32_t index = 0;
    Stage stage = Stage::Free;
    std::optional<Picture> released;
};

/// An action, with its bindings for the controllers in use: the input's path for each hand.
struct Action {
    XrActionType type;
    std::string name;
    std::string label;
    std::array<std::string, 2> inputs;
};

/// All that belongs to the one instance and its one session.
struct State {
    std::vector<std::string> paths;
    std::deque<Space> spaces;
    std::deque<Swapchain> swapchains;
    std::deque<Action> actions;
    bool requirementsAsked = false;
    bool running = false;
    bool attached = false;
    bool synced = false;
    bool waited = false;
    bool begun = false;
    bool shouldRender = false;
    XrTime displayTime = 1'000'000'000;
};

extern State state;

/// Ends the current call with a result.
struct Refusal {
    XrResult result;
};

/// Unless `kept`, notes that the program has broken `rule`, and refuses the call.
void Require(bool kept, XrResult result, const std::string& rule);

/// A handle is the address of what it stands for.
template <class Handle, class Thing>
Handle HandleOf(Thing& thing) {
    return reinterpret_cast<Handle>(&thing);
}
inline Space& Get(XrSpace handle) {
    return *reinterpret_cast<Space*>(handle);
}
inline Swapchain& Get(XrSwapchain handle) {
    return *reinterpret_cast<Swapchain*>(handle);
}
inline Action& Get(XrAction handle) {
    return *reinterpret_cast<Action*>(handle);
}

template <class Item>
XrResult List(const std::vector<Item>& items, uint32_t room, uint32_t* count, Item* out) {
    *count = items.size();
    if (room == 0) return XR_SUCCESS;
    Require(room >= items.size(), XR_ERROR_SIZE_INSUFFICIENT, "a list needs room");
    std::ranges::copy(items, out);
    return XR_SUCCESS;
}

/// 0 for the path of the left hand, and 1 for that of the right.
size_t HandOf(XrPath path);
/// Where a space is in the room.
Pose PlaceOf(const Space& space);
Pose FromXr(const XrPosef& pose);
/// Leaves no graphics context current, as a runtime that draws with one of its own may.
void DropContext();

using Functions = std::map<std::string, PFN_xrVoidFunction, std::less<>>;
Functions& functions();

/// Offers a function to the loader. A `Refusal` from it becomes its result.
template <auto kFunction, class... Arguments>
bool Offer(const char* name, XrResult (*)(Arguments...)) {
    XrResult (*const guarded)(Arguments...) = [](Arguments... arguments) {
        try {
            return kFunction(arguments...);
        } catch (const Refusal& refusal) {
            return refusal.result;
        }
    };
    return functions().emplace(name, reinterpret_cast<PFN_xrVoidFunction>(guarded)).second;
}

/// Offers `Name` as `xrName`, whose signature it must have.
#define OFFER(Name) \
    const bool kOffered##Name = Offer<Name>("xr" #Name, static_cast<PFN_xr##Name>(Name))

}  // namespace varnel::test_runtime
