#pragma once

#include <openxr/openxr.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/render/picture.h"

// An OpenXR runtime for tests. A test links the same library that the loader opens, and so can play
// the user through `device`.
namespace varnel::test_runtime {

inline constexpr XrSpaceLocationFlags kInferred =
    XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT;
inline constexpr XrSpaceLocationFlags kTracked =
    kInferred | XR_SPACE_LOCATION_POSITION_TRACKED_BIT | XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT;
inline constexpr XrDuration kFramePeriod = 12'500'000;
inline constexpr float kEyeDistance = 0.064F;
/// The origin of the local space, in the room.
inline constexpr vec3 kLocalOrigin{0.2F, 1.5F, 0.1F};
/// Each eye sees further outwards than inwards, and further down than up.
inline constexpr std::array<XrFovf, 2> kFields{
    {{-0.92F, 0.70F, 0.76F, -0.88F}, {-0.70F, 0.92F, 0.76F, -0.88F}}};

/// A controller in the room.
struct Hand {
    XrSpaceLocationFlags tracking = kTracked;
    Pose grip;
    Pose aim;
    /// By the path below `input/`, such as "trigger/value". All but sticks and pads use x alone.
    std::map<std::string, vec2> inputs;
};

/// The headset that the runtime pretends to have, and what the program has done with it.
struct Device {
    bool connected = true;
    bool hasOpenGl = true;
    bool hasStage = true;
    XrVersion leastOpenGl = XR_MAKE_VERSION(4, 3, 0);
    /// The swapchain formats; without any, 8-bit linear and sRGB in that order.
    std::vector<int64_t> formats;
    glm::ivec2 eyeSize{240, 264};
    std::string profile = "oculus/touch_controller";
    std::string refusedProfile;

    Pose head{{0, 1.7F, 0}};
    XrSpaceLocationFlags headTracking = kTracked;
    std::array<Hand, 2> hands;
    /// The session goes there step by step: idle, synchronized, visible, focused or exiting.
    XrSessionState goal = XR_SESSION_STATE_FOCUSED;
    /// Events to give before any other.
    std::vector<XrEventDataBuffer> events;
    /// From now on the calls of a frame fail with this.
    XrResult failure = XR_SUCCESS;

    XrSessionState state = XR_SESSION_STATE_UNKNOWN;
    bool instanceAlive = false;
    int framesEnded = 0;
    int framesShown = 0;
    /// The last pictures shown, as sRGB, and the places in the room that they were given for.
    std::array<Picture, 2> pictures;
    std::array<Pose, 2> shownFrom;
    /// The rules of OpenXR that the program has broken.
    std::vector<std::string> faults;
};

extern Device device;

}  // namespace varnel::test_runtime
