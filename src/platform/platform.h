#pragma once

#include <string>

#include "platform/menu_controller.h"
#include "platform/user_role.h"
#include "runtime/multiplayer/net_view.h"

namespace varnel {

/// Who the user is and how they train. It comes with the menu scene and stays for the whole run; a
/// training scene that is opened directly has none, and behaves as in solo training.
class Platform : public Component {
public:
    static inline Ref<Platform> Instance;

    /// Whether the run is a networked session.
    FIELD(bool, multiplayerEnabled, true);
    UserRole userRole;
    std::string userName;

    int GetCurrentModuleIndex() const { return menuManager->selectedModuleIndex; }
    void ReportAPIToken(std::string token) { apiToken = std::move(token); }
    void BackToMainMenu() { menuManager->BackToMainMenu(); }

protected:
    void OnCreate() override;

private:
    std::string apiToken;
    FIELD(Ref<MenuController>, menuManager);
};

/// Whether there is a platform and it runs a networked session.
bool InSession();

/// In a session, sends a call without arguments to the other participants.
void TellOthers(const Ref<NetView>& view, std::string_view call);

}  // namespace varnel
