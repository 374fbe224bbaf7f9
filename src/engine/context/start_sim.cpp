/*
 * Starts the run at once outside a session; within one, a press counts only where the local role
 * is trainer.
 */
#include "engine/context/start_sim.h"

#include "platform/platform.h"

namespace varnel {

REGISTER_TYPE(StartSim);

void StartSim::OnSimStart() {
    log::Info("OnStartSim");
    if (!InSession()) {
        log::Info("StartSim");
        _sim->StartSim();
    } else if (Platform::Instance->userRole.Get() == e_UserRole::trainer) {
        _sim->StartSim();
        log::Info("StartSim");
    }
}

}  // namespace varnel
