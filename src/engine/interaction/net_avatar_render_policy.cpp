#include "engine/interaction/net_avatar_render_policy.h"

#include "platform/platform.h"
#include "runtime/multiplayer/multiplayer.h"

namespace varnel {
namespace {

// In bytes. It keeps the call within a message.
constexpr size_t kLongestUserName = 128;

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

void NetAvatarRenderPolicy::UpdateUserNameRPC(const NetCall& call) {
    userNameText->text = call.Get<std::string>(0) + (IsTrainers() ? " (Trainer)" : "");
}

// Anybody can claim the role, so it counts only for the one who has opened the room.
bool NetAvatarRenderPolicy::IsTrainers() const {
    const Multiplayer& service = Multiplayer::Get();
    const auto owner = service.participants().find(netView->owner());
    return owner != service.participants().end() && owner->first == service.master() &&
           owner->second == static_cast<int32_t>(e_UserRole::trainer);
}

}  // namespace varnel
