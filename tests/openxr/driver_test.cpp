/*
 * Drives the headset driver against a simulated device whose fields the tests set by hand. A test
 * fills in `device`, calls Connect, runs frames, and compares what the driver did with what the
 * device was told: the input that the simulator got, the pictures and poses that the device
 * recorded, or the error that was thrown. What is set in `device` before Connect shapes the
 * connection, and later changes act on the running session. Tests with several cases call Reset
 * after each, which also checks that the case ended cleanly and puts every field of the device
 * back.
 */
#include <epoxy/gl.h>

#include <cstring>

#include "openxr_fixture.h"
#include "runtime/toolkit/interactable.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/xr/openxr/system.h"

namespace varnel {
namespace {

using test_runtime::kEyeDistance;
using test_runtime::kFields;
using testing::HasSubstr;

// Has to match the '#c08040' of the markers below. Its three channels differ, so swapped channels
// would not pass for it.
constexpr glm::ivec3 kMarkerColor{0xC0, 0x80, 0x40};

// The middle of the pixels that have the marker's colour, from the top left. Only a picture with
// the right gamma has any.
vec3 FindMarker(const Picture& picture) {
    // The z component counts the matching pixels while x and y add up their centres, so a single
    // match in column 10 gives 10.5. With no match the division is 0/0, which yields NaN rather
    // than a place in the picture.
    vec3 sum(0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* pixel = picture.At(x, y);
            const vec3 off = glm::ivec3(pixel[0], pixel[1], pixel[2]) - kMarkerColor;
            // The distance is taken over all three channels: an error of 2 in each is about 3.5
            // and passes, while 3 in two of them is about 4.2 and does not.
            if (glm::length(off) < 4) sum += vec3(x + 0.5F, y + 0.5F, 1);
        }
    }
    return {sum.x / sum.z, sum.y / sum.z, 0};
}

// Where an eye sees a point that is given from the head.
vec3 Project(vec3 point, size_t eye, vec2 size) {
    // Eye 0 is the left one and sits half of kEyeDistance to the left of the head, so seen from it
    // the point moves right by that much; for eye 1 it moves left.
    point.x -= (eye - 0.5F) * kEyeDistance;
    const XrFovf& field = kFields[eye];
    const vec2 from = glm::tan(vec2(field.angleLeft, field.angleUp));
    const vec2 to = glm::tan(vec2(field.angleRight, field.angleDown));
    // Dividing by the depth gives tangents, which are then placed between the tangents of the
    // field's edges. Since `from` is the upper left, y counts downwards as in a picture. In a
    // field as wide to the left as to the right, a point straight ahead of the eye lands at half
    // the width.
    return {size * (vec2(point) / -point.z - from) / (to - from), 0};
}

template <class Event>
XrEventDataBuffer Buffered(const Event& event) {
    // The rest of the buffer stays zero. The event must not be larger than the buffer; its type
    // comes first in both structures, so the copy carries it over.
    XrEventDataBuffer buffer{};
    std::memcpy(&buffer, &event, sizeof event);
    return buffer;
}

// Without this, the empty message file that Reset expects would prove nothing. Taking the messages
// also empties the file, so the deliberate mistake does not fail the test again when the fixture
// is destroyed.
TEST_F(OpenXr, TheValidationLayerIsListening) {
    const openxr::System system;
    const XrSystemGetInfo wrong{.type = XR_TYPE_VIEW};
    XrSystemId id = XR_NULL_SYSTEM_ID;
    xrGetSystem(system.instance(), &wrong, &id);
    EXPECT_THAT(TakeValidationMessages(), HasSubstr("VUID-XrSystemGetInfo-type-type"));
}

TEST_F(OpenXr, EachEyeSeesFromItsOwnPlaceInTrueColour) {
    AddUser();
    Object& marker = Make("{Canvas: {}, Image: {size: 0.06, color: '#c08040'}}");
    for (const int64_t format : {GL_SRGB8_ALPHA8, GL_RGBA16F, GL_RGB10_A2}) {
        SCOPED_TRACE(format);
        device.formats = {GL_RGBA8, format};
        // Only the first format runs with a stage; the other two cover the same views without one.
        device.hasStage = format == GL_SRGB8_ALPHA8;
        device.head = {{0.3F, 1.4F, -0.2F}, Euler({-20, 35, 10})};
        Connect();
        // The user stands away from the origin and turned, so a view that left out the rig's own
        // pose would miss the marker, which is placed from the head's pose in the scene.
        TrackedRig::Local()->PlaceAt({1, 0, 2}, Euler({0, -70, 0}));
        for (const vec3 point : {vec3(0.1F, 0.08F, -0.4F), vec3(-0.3F, -0.2F, -1)}) {
            marker.SetPose(TrackedRig::Local()->head->pose() * Pose{point});
            Frames(1);
            for (size_t eye = 0; eye < 2; ++eye) {
                EXPECT_THAT(FindMarker(device.pictures[eye]),
                            IsNear(Project(point, eye, device.eyeSize), 0.8F));
                // This is compared in the device's own space, where the rig's place in the scene
                // must not appear.
                EXPECT_THAT(device.shownFrom[eye].position,
                            IsNear(device.head * (kRight * kEyeDistance * (eye - 0.5F)), 1e-4F));
            }
        }
        Reset();
    }
}

// The window shows all that the left eye sees, though its shape is another: a point near the
// eye's top edge is in the window too, where the whole picture, fitted in, has it.
TEST_F(OpenXr, TheWindowMirrorsAllOfTheLeftEye) {
    AddUser();
    Object& marker = Make("{Canvas: {}, Image: {size: 0.03, color: '#c08040'}}");
    Connect();
    const vec2 eye = device.eyeSize;
    const vec2 shown = window.size();
    // The smaller ratio fits the whole picture in, and the corner centres it. A square eye of 100
    // pixels in the window of 320 by 180 would be scaled by 1.8 and start 70 pixels from the left
    // edge.
    const float scale = std::min(shown.x / eye.x, shown.y / eye.y);
    const vec2 corner = (shown - eye * scale) / 2.0F;
    const XrFovf& field = kFields[0];
    const vec2 from = glm::tan(vec2(field.angleLeft, field.angleUp));
    const vec2 to = glm::tan(vec2(field.angleRight, field.angleDown));
    for (const vec2 place : {vec2(0.5F, 0.5F), vec2(0.3F, 0.1F), vec2(0.6F, 0.9F)}) {
        SCOPED_TRACE(fmt::format("at {} {} of the eye's picture", place.x, place.y));
        // Turns a fraction of the picture into a point half a metre deep, as seen from the middle
        // of the head. The left eye sees it slightly shifted, so the expected place comes from
        // Project and not from the fraction itself.
        const vec3 point = vec3(from + (to - from) * place, -1) * 0.5F;
        marker.SetPose(TrackedRig::Local()->head->pose() * Pose{point});
        Frames(2);
        const vec2 expected = corner + vec2(Project(point, 0, eye)) * scale;
        EXPECT_THAT(FindMarker(Screenshot()), IsNear(vec3(expected, 0), 1.5F));
    }
}

TEST_F(OpenXr, TheFloorIsTheStagesOrAUsualHeightBelowTheLocalSpace) {
    Connect();
    EXPECT_THAT(input().head.position, IsNear(device.head.position, 1e-4F));
    EXPECT_FLOAT_EQ(input().seconds, test_runtime::kFramePeriod / 1e9F);
    Reset();
    device.hasStage = false;
    // With the head at the origin of the local space, the height that comes out is just the one
    // the driver assumes for that origin.
    device.head.position = test_runtime::kLocalOrigin;
    Connect();
    EXPECT_THAT(input().head.position, IsNear(vec3(0, 1.65F, 0), 1e-4F));
}

TEST_F(OpenXr, EveryKindOfControllerWorks) {
    struct Case {
        const char* profile;
        size_t hand;
        std::map<std::string, vec2> inputs;
        Controller expected;
    };
    const vec2 on(1);
    const vec2 half(0.5F);
    const vec2 some(0.25F);
    const vec2 push(-0.5F, 0.75F);
    const Controller all{.grip = 0.5F, .trigger = 0.25F, .primary = true, .stick = push};
    // The Vive cases differ in the click: a touched trackpad alone must leave the stick at rest,
    // and only a pressed one moves it. The simple controller has a single select button, which has
    // to serve as both grip and trigger.
    const Case cases[] = {
        {"oculus/touch_controller",
         0,
         {{"squeeze/value", half}, {"trigger/value", some}, {"x/click", on}, {"thumbstick", push}},
         all},
        {"oculus/touch_controller", 1, {{"a/click", on}}, {.primary = true}},
        {"valve/index_controller",
         1,
         {{"squeeze/value", half}, {"trigger/value", some}, {"a/click", on}, {"thumbstick", push}},
         all},
        {"htc/vive_controller",
         1,
         {{"squeeze/click", on}, {"trigger/value", some}, {"trackpad", push}},
         {.grip = 1, .trigger = 0.25F}},
        {"htc/vive_controller",
         0,
         {{"menu/click", on}, {"trackpad", push}, {"trackpad/click", on}},
         {.primary = true, .stick = push}},
        {"khr/simple_controller",
         1,
         {{"select/click", on}, {"menu/click", on}},
         {.grip = 1, .trigger = 1, .primary = true}}};
    // Leaves out poses and tracking, which differ from a default controller. The values used are
    // exact in binary, so comparing them for equality is sound.
    const auto buttons = [](const Controller& c) {
        return std::tuple(c.grip, c.trigger, c.primary, c.stick.x, c.stick.y);
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.profile);
        device.profile = each.profile;
        // A runtime that refuses the bindings of one profile must not keep the others from
        // working.
        if (device.profile == "khr/simple_controller") device.refusedProfile = cases[0].profile;
        device.hands[each.hand] = {.aim = {{1, 2, 3}}, .inputs = each.inputs};
        Connect();
        EXPECT_EQ(buttons(input().hands[each.hand]), buttons(each.expected));
        EXPECT_EQ(buttons(input().hands[1 - each.hand]), buttons({}));
        EXPECT_THAT(input().hands[each.hand].aim.position, IsNear(vec3(1, 2, 3), 1e-4F));
        Reset();
    }
}

TEST_F(OpenXr, ThePalmsLieOutsideTheHandlesWithTheFingersForward) {
    // As in a handshake: the handles point up and a little forward.
    for (test_runtime::Hand& hand : device.hands) hand.grip.rotation = Euler({60, 0, 0});
    Connect();
    for (const Controller& hand : input().hands) {
        EXPECT_THAT(hand.palm.forward(), IsNear(kForward, 0.2F));
        EXPECT_THAT(hand.palm.rotation * kUp, IsNear(kUp, 0.2F));
    }
    EXPECT_LT(input().hand(Side::Left).palm.position.x, -0.01F);
    EXPECT_GT(input().hand(Side::Right).palm.position.x, 0.01F);
}

// The squeeze stays pressed on the device from the first grab to the end. Every later change of
// `grabbed` therefore comes from tracking or focus, not from the button.
TEST_F(OpenXr, AHeldPartOutlastsLostTrackingAndStaysPutWithoutTheFocus) {
    AddUser();
    const vec3 start(0.2F, 1.2F, -0.4F);
    const vec3 carried = start + vec3(-0.3F, 0.2F, 0);
    Object& part = Make("{use: grabbable, model: rv_tray/clamp, at: [0.2, 1.2, -0.4]}");
    const Interactable& interactable = part.Get<Interactable>();
    test_runtime::Hand& hand = device.hands[1];
    hand.grip.position = start;
    Connect();
    hand.inputs["squeeze/value"] = vec2(1);
    Frames();
    hand.grip.position = carried;
    Frames();
    EXPECT_THAT(part.position(), IsNear(carried, 1e-3F));

    // Only the orientation is valid now, so the hand has no position to carry the part to, and the
    // part must neither drop nor jump.
    hand.tracking = XR_SPACE_LOCATION_ORIENTATION_VALID_BIT;
    Frames();
    EXPECT_TRUE(interactable.grabbed());
    EXPECT_THAT(part.position(), IsNear(carried, 1e-3F));

    // The other hand is aiming a teleport, which a stick that goes back to rest would set off.
    hand.tracking = test_runtime::kTracked;
    device.hands[0] = {.aim = {{0, 1, 0}}, .inputs = {{"thumbstick", {0, 1}}}};
    Frames();
    device.goal = XR_SESSION_STATE_VISIBLE;
    // If the hand were still followed without the focus, the part would be carried far off.
    hand.grip.position = vec3(5);
    const int shown = device.framesShown;
    Frames(4);
    EXPECT_EQ(device.framesShown, shown + 4);
    EXPECT_FALSE(interactable.grabbed());
    EXPECT_EQ(input().hand(Side::Left).stick, vec2(0));
    // Leaves time for a teleport or a falling part to show, should losing the focus have been
    // taken for a release.
    Frames(40);
    EXPECT_THAT(part.position(), IsNear(carried, 1e-3F));
    EXPECT_THAT(TrackedRig::Local()->feet(), IsNear(vec3(0), 1e-3F));

    device.goal = XR_SESSION_STATE_FOCUSED;
    // The hand has to be back at the part, since the squeeze that is still held can only take hold
    // of what is within reach.
    hand.grip.position = carried;
    Frames();
    EXPECT_TRUE(interactable.grabbed());
}

TEST_F(OpenXr, ALostHeadStaysWhereItWasAndNothingIsShown) {
    // An inferred pose is valid though not tracked: it is still good enough to show a frame,
    // unlike the orientation alone that follows.
    device.headTracking = test_runtime::kInferred;
    Connect();
    EXPECT_FALSE(input().headTracked);
    EXPECT_EQ(device.framesShown, 1);
    device.headTracking = XR_SPACE_LOCATION_ORIENTATION_VALID_BIT;
    Frames();
    EXPECT_EQ(device.framesShown, 1);
    EXPECT_THAT(input().head.position, IsNear(device.head.position, 1e-4F));
    device.headTracking = test_runtime::kTracked;
    Frames(1);
    EXPECT_TRUE(input().headTracked);
    EXPECT_EQ(device.framesShown, 2);
}

TEST_F(OpenXr, TheSessionRestsResumesAndExitsAsTheRuntimeSays) {
    device.goal = XR_SESSION_STATE_IDLE;
    // Neither event asks anything of the driver here, and taking them in must not upset the
    // session that follows.
    device.events = {{XR_TYPE_EVENT_DATA_EVENTS_LOST},
                     {XR_TYPE_EVENT_DATA_INTERACTION_PROFILE_CHANGED}};
    Connect();
    // Going back to idle and then to focused makes the driver end a running session and begin it
    // again on the same connection.
    for (const XrSessionState goal : {XR_SESSION_STATE_FOCUSED, XR_SESSION_STATE_SYNCHRONIZED,
                                      XR_SESSION_STATE_IDLE, XR_SESSION_STATE_FOCUSED}) {
        device.goal = goal;
        const int shown = device.framesShown;
        Frames();
        EXPECT_EQ(device.state, goal);
        EXPECT_EQ(device.framesShown > shown, goal == XR_SESSION_STATE_FOCUSED);
        EXPECT_EQ(input().hand(Side::Left).tracked, goal == XR_SESSION_STATE_FOCUSED);
    }
    EXPECT_FALSE(simulator.quitting());
    device.goal = XR_SESSION_STATE_EXITING;
    Frames(1);
    EXPECT_TRUE(simulator.quitting());
}

TEST_F(OpenXr, AProgramThatEndsWindsItsSessionDown) {
    Connect();
    driver.reset();
    // Has to be read before Reset, which replaces the device and its state.
    EXPECT_EQ(device.state, XR_SESSION_STATE_EXITING);
}

TEST_F(OpenXr, ALostConnectionIsAnErrorThatLeavesNothingBehind) {
    const XrEventDataSessionStateChanged pending{.type = XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED,
                                                 .state = XR_SESSION_STATE_LOSS_PENDING};
    // The loss is reported in two ways, through events and through the result of a call, and both
    // must end in the same error. Only the session's event needs Buffered, as its state lies
    // beyond the type.
    const std::function<void()> losses[] = {
        [&] { device.events = {{XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING}}; },
        [&] { device.events = {Buffered(pending)}; },
        [&] { device.failure = XR_ERROR_SESSION_LOST; },
        [&] { device.failure = XR_ERROR_INSTANCE_LOST; }};
    for (const auto& lose : losses) {
        Connect();
        lose();
        EXPECT_THAT(ErrorOf([&] { Frames(1); }), HasSubstr("connection to the headset was lost"));
        Reset();
    }
}

TEST_F(OpenXr, AnUnfitRuntimeIsRefusedWithTheReason) {
    // Each device is unfit in one respect and keeps the defaults otherwise, so the reason given
    // can only stem from that one.
    const std::pair<test_runtime::Device, const char*> cases[] = {
        {{.connected = false}, "no headset connected"},
        {{.hasOpenGl = false}, "lacks XR_KHR_opengl_enable"},
        {{.leastOpenGl = XR_MAKE_VERSION(9, 1, 0)}, "needs OpenGL 9.1"},
        {{.formats = {GL_DEPTH_COMPONENT16}}, "no usable image format"}};
    for (const auto& [unfit, reason] : cases) {
        device = unfit;
        EXPECT_THAT(ErrorOf([&] { Connect(); }), HasSubstr(reason));
        // A GL query gives null when no context is current, so this shows that the refusal left
        // the window's context in place.
        EXPECT_NE(glGetString(GL_VERSION), nullptr) << "The desktop needs the window's context";
        Reset();
    }
}

}  // namespace
}  // namespace varnel
