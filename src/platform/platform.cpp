/*
 * Sets up the run's one `Platform` from the settings and the components around it, and tells other
 * code whether a networked session is on.
 */
#include "platform/platform.h"

#include "platform/brask_api.h"
#include "platform/current_settings.h"
#include "platform/platform_functions.h"
#include "runtime/scene/singleton.h"

namespace varnel {

REGISTER_TYPE(Platform);

void Platform::OnCreate() {
    // An instance that does not become the singleton stops here, before it takes over settings or
    // components.
    if (!BecomeSingleton(*this, Instance)) return;
    const PlatformSettings& settings = CurrentSettings::Get().platform;
    requiresPIN = settings.requiresPIN;
    loginType = settings.deviceLogin ? e_LoginType::Device : e_LoginType::Username;
    braskApi = object().Find<BraskApi>();
    platformFunctions = object().FindInChildren<PlatformFunctions>();
}

bool InSession() {
    // The first test lets scenes without a platform count as solo training.
    return Platform::Instance && Platform::Instance->multiplayerEnabled;
}

void TellOthers(const Ref<NetView>& view, std::string_view call) {
    if (InSession()) view->CallOthers(call);
}

}  // namespace varnel
