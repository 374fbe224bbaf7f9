/*
 * Has the trainee place keys twice, first in the wedge stays and then near the clamps, before the
 * remaining keys drive themselves in. Both placing steps pop their keys in and pass their slots to
 * PlaceParts, and the completion handler closes the same slots. The last step has no slots and is
 * completed by the end of a tween.
 */
#include "modules/bathtub/module3/module3_step.h"

namespace varnel {
namespace {

constexpr float kKeyTravel = 0.15F;

/// The trainee keys three wedge stays and three clamps, and the other keys are driven in for them.
class M3_S5_Tightening_Panels final : public Module3Step {
    INTERNAL_STEPS(PlaceBetweenPanels, PlaceNearClamps, Outro)

    SnapSlots StayKeys() const {
        return HidingMarksOnly(
            {{sim->leftKeySnapZone, sim->leftKeyHighlighter, sim->leftKeyIntHighlighter},
             {sim->centerKeySnapZone, sim->centerKeyHighlighter, sim->centreKeyIntHighlighter},
             {sim->rightKeySnapZone, sim->rightKeyHighlighter, sim->rightKeyIntHighlighter}});
    }

    SnapSlots ClampKeys() const {
        return HidingMarksOnly({{sim->innerLeftKeySnapZone, sim->innerLeftKeyHighlighter,
                                 sim->innerLeftKeyIntHighlighter},
                                {sim->innerRightKeySnapZone, sim->innerRightKeyHighlighter,
                                 sim->innerRightIntHighlighter},
                                {sim->outerLeftKeySnapZone, sim->outerLeftKeyHighlighter,
                                 sim->innerCenterIntHighlighter}});
    }

    /// The keys appear, pulse, and slide home together.
    Tween DriveIn(const Objects& keys, Axis axis, float travel);

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        // The Outro has to leave here, since the choice below takes whatever is not
        // PlaceBetweenPanels for the clamp keys.
        if (Is(args, InternalStep::Outro)) return;
        CloseZones(Is(args, InternalStep::PlaceBetweenPanels) ? StayKeys() : ClampKeys());
        // Not awaited, so the handler returns at once and the chime follows a second later.
        ChimeAfter(1000);
    }
};

Task M3_S5_Tightening_Panels::PlaceBetweenPanels() {
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO11);
    for (const Ref<Object>& stay : sim->wedge_stays) {
        Show(stay);
        PlaySpawn();
        Pulse(stay);
        // Captured by value, as the callback runs after the loop variable has gone.
        SpawnAnimation(stay).OnComplete([stay] { StopPulse(stay); });
    }
    co_await Wait(1000);
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO12);
    PopIn({sim->leftKey, sim->centerKey, sim->rightKey});
    co_await Wait(1000);
    co_await PlaceParts(clips().Bathtub_RV_Tray_VO13, StayKeys());
    CompleteInternalStep();
}

Task M3_S5_Tightening_Panels::PlaceNearClamps() {
    co_await VoiceOver(clips().Bathtub_RV_Tray_VO14);
    PopIn({sim->innerLeftKey, sim->innerRightKey, sim->outerLeftKey});
    co_await Wait(1500);
    co_await PlaceParts(clips().Bathtub_RV_Tray_VO15, ClampKeys());
    CompleteInternalStep();
}

Task M3_S5_Tightening_Panels::Outro() {
    co_await Wait(1000);
    co_await VoiceOver(clips().autoplace_vo);
    // The keys on opposite sides slide towards opposite ends of Z, hence the changed sign.
    DriveIn(sim->autoPlacedKeysNearClamps, Z, -kKeyTravel);
    DriveIn(sim->autoPlacedKeysNearClampsOpposite, Z, kKeyTravel);
    // Of the three groups only this one completes the step. They start together and their moves
    // last equally long, so its end stands for the others too.
    DriveIn(sim->autoPlacedKeysBetweenPanels, X, -kKeyTravel).OnComplete([this] {
        CompleteInternalStep();
    });
    // It sounds when the next step has already begun.
    co_await ChimeAfter(2500);
}

// The travel is added to where each key is now, so keys at different places move by the same
// distance: with a travel of -0.15, a key at 2.00 ends at 1.85. The moves are joined into one
// tween, which gives the caller a single end to wait for.
Tween M3_S5_Tightening_Panels::DriveIn(const Objects& keys, Axis axis, float travel) {
    ShowAndPulse(keys);
    Tween moves(*this);
    for (const Ref<Object>& key : keys)
        moves.Join(MoveTo(key, axis, key->position()[axis] + travel, 1));
    // The list is copied into the callback, which runs after this function has returned.
    return moves.OnComplete([keys] { StopPulse(keys); });
}

}  // namespace

REGISTER_TYPE(M3_S5_Tightening_Panels);

}  // namespace varnel
