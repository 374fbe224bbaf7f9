#include "modules/standard/module14/module14_step.h"

namespace varnel {
namespace {

/// The trainee takes a fresh cloth and wipes the flange round the gaskets.
class M14_S4_Final_Cleanup final : public Module14Step {
    INTERNAL_STEPS(ClothGrab, Cleaning, PersistentMenu)
};

Task M14_S4_Final_Cleanup::ClothGrab() {
    co_await VoiceOver(clips().Top_Inlet_Device_VO14);
    PopIn(sim->cleaningCloth2);
    sim->cleaningCloth2->DisableGrab();
    co_await Wait(1500);
    co_await OfferCloth(clips().Top_Inlet_Device_VO15, sim->cleaningCloth2, sim->ClothHighlighter2);
    CompleteInternalStep();
}

Task M14_S4_Final_Cleanup::Cleaning() {
    Show(sim->GasketDirtPlanes);
    co_await Clean(sim->DirtHighligters2, sim->dirtHandler2, sim->progressCircle2);
    Hide(sim->cleaningCloth2);
    Chime();
    CompleteInternalStep();
}

// The module rests here until the user leaves through the menu.
Task M14_S4_Final_Cleanup::PersistentMenu() {
    co_await Wait(1000);
    co_await VoiceOver(clips().Top_Inlet_Device_VO16);
    co_await Wait(1000);
    co_await VoiceOver(clips().Top_Inlet_Device_VO17);
}

}  // namespace

REGISTER_TYPE(M14_S4_Final_Cleanup);

}  // namespace varnel
