/*
 * Draws one eye's picture and passes it to the OpenXR runtime. Draw renders into the eye's own
 * target, and HandOver copies that into a swapchain image between acquiring and releasing it.
 * Swapchain calls may leave another graphics context current, so the binding reclaims the window's
 * before OpenGL is used again.
 */
#include "runtime/xr/openxr/eye.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>

namespace varnel::openxr {
namespace {

// Best first. A runtime takes all but the first as linear light, for which 8 bits are coarse.
constexpr std::array<int64_t, 6> kFormats{GL_SRGB8_ALPHA8, GL_RGBA16F,  GL_RGBA16,
                                          GL_RGB16F,       GL_RGB10_A2, GL_RGBA8};

// The order of kFormats decides, not the runtime's: when GL_RGBA8 is offered before GL_RGBA16F,
// the latter is still taken.
int64_t ChooseFormat(XrSession session) {
    const auto offered =
        Enumerate("list its image formats", int64_t{}, xrEnumerateSwapchainFormats, session);
    const auto* const best = std::ranges::find_first_of(kFormats, offered);
    if (best == kFormats.end()) throw Error("The OpenXR runtime offers no usable image format");
    return *best;
}

// The angles are signed radians. Their tangents are the edges of the view on a plane at distance
// one, so 45 degrees to the left becomes -1.
FieldOfView ToField(const XrFovf& angles) {
    return {glm::tan(angles.angleLeft), glm::tan(angles.angleRight), glm::tan(angles.angleDown),
            glm::tan(angles.angleUp)};
}

}  // namespace

Eye::Eye(XrSession session, const GraphicsBinding& graphics, glm::ivec2 size)
    : graphics_(graphics), picture_(size.x, size.y) {
    const XrSwapchainCreateInfo info{
        .type = XR_TYPE_SWAPCHAIN_CREATE_INFO,
        .usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT | XR_SWAPCHAIN_USAGE_TRANSFER_DST_BIT,
        .format = ChooseFormat(session),
        .sampleCount = 1,
        .width = static_cast<uint32_t>(size.x),
        .height = static_cast<uint32_t>(size.y),
        .faceCount = 1,
        .arraySize = 1,
        .mipCount = 1};
    swapchain_.Make("make an eye's images", xrCreateSwapchain, session, &info);
    textures_ = GraphicsBinding::Textures(swapchain_);
    graphics_.Reclaim();
}

// A swapchain may only be destroyed once the graphics device is done with its images.
Eye::~Eye() {
    // glFinish waits only for the context that is current. The swapchain goes after this body,
    // with the other members.
    graphics_.Reclaim();
    glFinish();
}

XrCompositionLayerProjectionView Eye::Draw(Renderer& renderer, const Pose& origin,
                                           const XrView& view) {
    renderer.Draw({origin * ToPose(view.pose), ToField(view.fov)}, picture_);
    HandOver();
    // Pose and angles go back as they came, in the tracking space, since `origin` only places the
    // camera in the world.
    return {.type = XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW,
            .pose = view.pose,
            .fov = view.fov,
            .subImage = {swapchain_, {{0, 0}, {picture_.width(), picture_.height()}}}};
}

void Eye::HandOver() {
    uint32_t index = 0;
    const XrSwapchainImageAcquireInfo acquire{XR_TYPE_SWAPCHAIN_IMAGE_ACQUIRE_INFO};
    Check(xrAcquireSwapchainImage(swapchain_, &acquire, &index), "give an image to draw into");
    const XrSwapchainImageWaitInfo wait{.type = XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO,
                                        .timeout = XR_INFINITE_DURATION};
    // A timeout is a success code, so Check does not throw. The image must not be written to
    // before the wait succeeds.
    while (Check(xrWaitSwapchainImage(swapchain_, &wait), "free an image") == XR_TIMEOUT_EXPIRED) {
    }
    graphics_.Reclaim();
    // The target around a texture is made when its index first comes up, and is used again after
    // that.
    picture_.CopyTo(
        images_.try_emplace(index, picture_.width(), picture_.height(), textures_.at(index))
            .first->second);
    const XrSwapchainImageReleaseInfo release{XR_TYPE_SWAPCHAIN_IMAGE_RELEASE_INFO};
    Check(xrReleaseSwapchainImage(swapchain_, &release), "take an image back");
    graphics_.Reclaim();
}

}  // namespace varnel::openxr
