#pragma once

#include <string>
#include <vector>

#include "engine/context/sim_script.h"
#include "engine/ui/persistent_menu_handler.h"

namespace varnel {

/// Lets somebody who joins a session after its start look on at the run as it stands. The owner
/// of the simulation streams which of its objects show and what the step card says; a participant
/// who was not there at the start shows the same, with their own steps stopped and their hands
/// kept off the parts, whose poses and holders come with the parts themselves.
class RunMirror : public NetObserved {
public:
    FIELD(std::string, watchingText, "The run had begun when you joined, so you look on.");

    /// Whether the local participant looks on at another's run.
    bool watching() const { return watching_; }

    NetValues WriteState() const override;
    void ReadState(const NetValues& state) override;

protected:
    void OnUpdate() override;

private:
    /// Its state is asked for as soon as the simulation is made, before it starts.
    void Gather() const;
    void Watch();
    std::string Shown() const;

    mutable Ref<SimScript> sim_;
    mutable Ref<ModulePanelHandler> card_;
    /// Every object of the simulation as it was made, in the same order on every participant.
    mutable std::vector<Ref<Object>> objects_;
    /// Who was in the room when the run began here, as "1,2,3"; empty before.
    std::string crew_;
    bool watching_ = false;
};

}  // namespace varnel
