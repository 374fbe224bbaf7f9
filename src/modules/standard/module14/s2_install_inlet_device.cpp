/*
 * Brings in the device, explains it, and waits until it has been placed in its single snap zone.
 * Grabbing stays off until the instruction has been spoken, and a clip and a chime close the step.
 */
#include "modules/standard/module14/module14_step.h"

namespace varnel {
namespace {

/// The trainee lowers the inlet device into the nozzle.
class M14_S2_Install_Inlet_Device final : public Module14Step {
    INTERNAL_STEPS(InletDevice, EndStep)

    SnapSlots Device() const {
        return {{sim->InletDeviceSanpzone, sim->InletDeviceHighlighter,
                 sim->InletDeviceObjHighlighter, sim->InletDeviceInteractable}};
    }

    void OnEnter() override {
        Module14Step::OnEnter();
        ResetDirt(sim->dirtMaterial2);
    }
};

Task M14_S2_Install_Inlet_Device::InletDevice() {
    co_await Wait(1500);
    co_await VoiceOver(clips().Top_Inlet_Device_VO9);
    PopIn(sim->InletDeviceInteractable);
    sim->InletDeviceInteractable->DisableGrab();
    co_await Wait(2500);
    co_await VoiceOver(clips().Top_Inlet_Device_VO10);
    RemindOf(clips().Top_Inlet_Device_VO10);
    // The zone opens before the grab is allowed, so a device picked up at once already has its
    // place to go.
    OpenZones(Device());
    sim->InletDeviceInteractable->EnableGrab();
    // With one slot the first snap is also the last, so the reminder ends as the placement does.
    co_await SnapAll(Device(), ReminderEnds::AtFirstSnap);
    CompleteInternalStep();
}

Task M14_S2_Install_Inlet_Device::EndStep() {
    co_await Wait(1000);
    co_await VoiceOver(clips().Top_Inlet_Device_VO11);
    co_await ChimeAndPause();
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M14_S2_Install_Inlet_Device);

}  // namespace varnel
