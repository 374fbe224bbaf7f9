#include "platform/platform.h"

#include "runtime/scene/singleton.h"

namespace varnel {

REGISTER_TYPE(Platform);

void Platform::OnCreate() {
    BecomeSingleton(*this, Instance);
}

bool InSession() {
    return Platform::Instance && Platform::Instance->multiplayerEnabled;
}

void TellOthers(const Ref<NetView>& view, std::string_view call) {
    if (InSession()) view->CallOthers(call);
}

}  // namespace varnel
