#pragma once

#include "modules/basket_tray/basket/basket_work.h"
#include "modules/basket_tray/basket_tray_step.h"
#include "platform/platform.h"

namespace varnel {

/// What the steps of the bottom basket that is fitted by hand have in common.
class BasketStep : public BasketTrayStep {
protected:
    /// In a session, only a trainer leads: one whose role the platform has not told is a trainee.
    static bool Leads() {
        return InSession() && Platform::Instance->userRole.Get() == e_UserRole::trainer;
    }

    ModulePanelHandler& panel() const { return *sim->PersistentMenu->modulePanelHandler; }
    void PlayDisappear() { audio().PlayAudio(clips().DisappearSFX); }

    /// The zone keeps the part that it has, and takes no other.
    static void CloseZone(const Ref<Object>& zone) {
        zone->GetInChildren<Collider>().SetEnabled(false);
    }

    void GrowCloth() {
        Show({sim->cloth, sim->BB_Cloth, sim->ClothObj});
        PlaySpawn();
        Blend(sim->BB_Cloth, 0);
    }
};

}  // namespace varnel
