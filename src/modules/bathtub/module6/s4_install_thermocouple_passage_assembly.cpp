/*
 * Closes the passage with a block and two covers, bolts them, and then lets the trainee place two
 * split keys. ThermocoupleFix is one long phase that awaits ClosePassage and BoltCovers in turn,
 * so the keys appear only after the bolts are down. When it completes, the handler shows the key
 * set, and End finishes the step.
 */
#include "modules/bathtub/module6/module6_step.h"

namespace varnel {
namespace {

// The block and the bolts are given a height, the covers a Z coordinate on either side of zero.
// The bolts end 0.025 above the block (11.897 against 11.872).
constexpr float kBlockSeatHeight = 11.872F;
constexpr float kCover1SeatZ = 0.112F;
constexpr float kCover2SeatZ = -0.1106F;
constexpr float kBoltSeatHeight = 11.897F;

/// The passage round the thermocouple is closed and bolted, and the trainee keys its covers.
class M6_S4_Install_Thermocouple_Passage_Assembly final : public Module6Step {
    INTERNAL_STEPS(ThermocoupleFix, End)

    SnapSlots Keys() const {
        return {{sim->SplitKey1Snapzone, sim->SplitKey1Highlighter, sim->SplitKey1ObjHighlighter},
                {sim->SplitKey2Snapzone, sim->SplitKey2Highlighter, sim->SplitKey2ObjHighlighter}};
    }

    Task ClosePassage();
    Task BoltCovers();

    void OnEnter() override {
        Module6Step::OnEnter();
        sim->dirtMaterial2->SetFloat(FloatProperty::_Transtion1, 0);
        // Nothing in this class enables the collider again, so it is still off when the step ends.
        sim->InnerCSGPanelLeftCollider->SetEnabled(false);
        Hide(sim->WoodenPanel1);
        Show(sim->WoodenPanel2);
        Teleport(sim->onCSGPanelThermoCouple);
    }

    void OnInternalStepComplete(InternalStepsHandler&, CompleteStepArgs args) override {
        if (Is(args, InternalStep::ThermocoupleFix)) Show(sim->ThermocoupleSplitKeySet);
    }
};

Task M6_S4_Install_Thermocouple_Passage_Assembly::ThermocoupleFix() {
    co_await Wait(2000);
    co_await Explain(clips().Bathtub_CSG_VO23, clips().Bathtub_CSG_VO24);
    co_await ClosePassage();
    // ClosePassage has already waited 2 seconds for its moves, so the chime comes about 4.5
    // seconds after the parts set off.
    co_await ChimeAfter(2500);
    co_await Wait(1000);
    co_await VoiceOver(clips().Bathtub_CSG_VO25);
    co_await BoltCovers();
    co_await Wait(1000);
    // The slots in Keys name no part, so the keys are brought in here. Their zones open only in
    // PlaceParts, after the clip.
    PopIn({sim->SplitKey1Interactable, sim->SplitKey2Interactable});
    co_await VoiceOver(clips().Bathtub_CSG_VO26);
    co_await PlaceParts(Keys());
    CompleteInternalStep();
}

Task M6_S4_Install_Thermocouple_Passage_Assembly::ClosePassage() {
    const Objects parts{sim->ThermocouplePassageBlock, sim->ThermocoupleCPanle1,
                        sim->ThermocoupleCPanle2};
    PopIn(parts);
    Pulse(parts);
    Animate(MoveTo(sim->ThermocouplePassageBlock, Y, kBlockSeatHeight, 2));
    Animate(MoveTo(sim->ThermocoupleCPanle1, Z, kCover1SeatZ, 2));
    Animate(MoveTo(sim->ThermocoupleCPanle2, Z, kCover2SeatZ, 2));
    // This wait equals the length of the three moves, so the pulse stops as the parts arrive. A
    // change to one duration needs the same change in the other.
    co_await Wait(2000);
    StopPulse(parts);
}

Task M6_S4_Install_Thermocouple_Passage_Assembly::BoltCovers() {
    PopIn(sim->ThermocoupleNuts);
    Pulse(sim->ThermocoupleNuts);
    co_await Wait(2000);
    StopPulse(sim->ThermocoupleNuts);

    ShowAndPulse(sim->ThermocoupleBolts);
    // Nothing in the loop is awaited, so the bolts go down together. Each makes two full turns
    // (720 degrees) during its 2-second descent, and the single wait after the loop covers them
    // all.
    for (const Ref<Object>& bolt : sim->ThermocoupleBolts) {
        SpawnAnimation(bolt);
        Animate(MoveTo(bolt, Y, kBoltSeatHeight, 2));
        Animate(RotateTo(bolt, {0, 720, 0}, 2));
    }
    co_await Wait(2000);
    StopPulse(sim->ThermocoupleBolts);
}

Task M6_S4_Install_Thermocouple_Passage_Assembly::End() {
    // This chime answers the placing of the keys; Conclude sounds another after its clip.
    Chime();
    co_await Conclude(clips().Bathtub_CSG_VO27);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(M6_S4_Install_Thermocouple_Passage_Assembly);

}  // namespace varnel
