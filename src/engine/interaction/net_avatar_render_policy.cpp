#include "engine/interaction/net_avatar_render_policy.h"

#include "platform/platform.h"
#include "runtime/multiplayer/multiplayer.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/ui/plain_name.h"

namespace varnel {
namespace {

// In bytes. It keeps the call within a message.
constexpr size_t kLongestUserName = 128;
// In letters: enough for a first and a last name, and few enough to read on the name plate.
constexpr size_t kLongestShownName = 24;
// From the user's eyes to the avatar's neck, in metres.
constexpr float kTooNear = 0.5F;

}  // namespace

REGISTER_TYPE(NetAvatarRenderPolicy);

void NetAvatarRenderPolicy::OnCreate() {
    netView = object().FindInParents<NetView>();
    renderer = object().GetInChildren<MeshRenderer>();
    followTransforms = object().GetInChildren<FollowTransforms>();
    renderer->SetEnabled(!netView->IsMine());
    namePlate->SetActive(!netView->IsMine());
    followTransforms->SetEnabled(netView->IsMine());
    netView->On("UpdateUserNameRPC", Caller::Owner)
        .Add(this, &NetAvatarRenderPolicy::UpdateUserNameRPC);
}

void NetAvatarRenderPolicy::OnStart() {
    if (!Platform::Instance) return;
    if (netView->IsMine()) {
        netView->Call("UpdateUserNameRPC", Audience::AllBuffered,
                      {Platform::Instance->userName.substr(0, kLongestUserName)});
    }
    if (!IsTrainers()) return;
    renderer->model = trainerMesh;
    renderer->SetSharedMaterial(*trainerMaterial);
}

// Participants are sent to the same anchors, and would look out from inside each other.
void NetAvatarRenderPolicy::OnUpdate() {
    const TrackedRig* user = TrackedRig::Local();
    if (netView->IsMine() || !user) return;
    const bool inTheWay =
        glm::distance(user->head->position(), renderer->object().position()) < kTooNear;
    if (std::exchange(inTheWay_, inTheWay) == inTheWay) return;
    for (MeshRenderer* part : object().FindAll<MeshRenderer>()) part->SetEnabled(!inTheWay);
    namePlate->SetActive(!inTheWay);
}

// Brackets are kept for the role, which only the room says, so that no name can claim one.
void NetAvatarRenderPolicy::UpdateUserNameRPC(const NetCall& call) {
    userNameText->text =
        PlainName(call.Get<std::string>(0), kLongestShownName) + (IsTrainers() ? " (Trainer)" : "");
}

// Anybody can claim the role, so it counts only for the one who has opened the room.
bool NetAvatarRenderPolicy::IsTrainers() const {
    const Multiplayer& service = Multiplayer::Get();
    const auto owner = service.participants().find(netView->owner());
    return owner != service.participants().end() && owner->first == service.master() &&
           owner->second == static_cast<int32_t>(e_UserRole::trainer);
}

}  // namespace varnel
