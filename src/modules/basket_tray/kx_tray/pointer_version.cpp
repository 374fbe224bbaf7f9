/*
 * Builds the KX tray part by part, as a chain of coroutines that each end in CompleteInternalStep.
 * A part is grown by a blend shape, confirmed with the ray where the user has a say, and seated by
 * shape 0. The steps share the ray, the reminder and the blender sim->bs, and they hand state on:
 * Step1 leaves the ray on for Step2 to switch off, Step12 moves to a second scaffold that Step13
 * leaves, and the cloth taken in Step13 is used in Step14. Their order therefore matters.
 */
#include "engine/ui/pointer_checklist.h"
#include "modules/basket_tray/pointer_step.h"

namespace varnel {
namespace {

constexpr int kChecklistPages = 4;
constexpr vec3 kClothPosition{0, 10.3F, -0.3F};
constexpr vec3 kProgressPosition{-0.443F, 10.419F, -0.693F};
constexpr vec3 kProgressAngles{0, 40.363F, 0};

/// The KX tray in one step. A part's highest blend shape grows it into view, and the others bring
/// it to its seat: by themselves, or once the user has selected it.
class KX_Tray final : public PointerStep {
    INTERNAL_STEPS(Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                   Step11, Step12, Step13, Step14)

    /// Grows a part, and pulses it for two seconds.
    Task Present(Ref<MeshRenderer> part, int blend, Ref<ObjectHighlighter> glow);
    /// Brings a part to its seat, and chimes when it is there.
    Task Seat(Ref<MeshRenderer> part);
    /// Names a part, grows and pulses it, and seats it, with no more than a chime at the end.
    Task PlaceItself(const Clip& clip, Ref<MeshRenderer> part, Ref<ObjectHighlighter> glow);
    /// Has the user select a group of split sets, which pulses and has just been grown.
    Task SelectSplitSets(Ref<Object> volume, std::string tag, Objects glows, const Clip& reminder);
    Task ChangeScaffold(Ref<Object> from, Ref<Object> anchor, Ref<Object> to);
};

// Returns with the part still in its grown shape and its pulse ended, so the caller has to seat
// it. The blend is not awaited; the two seconds cover both the growing and the pulse.
Task KX_Tray::Present(Ref<MeshRenderer> part, int blend, Ref<ObjectHighlighter> glow) {
    Blend(part, blend);
    Pulse(glow);
    co_await Wait(2000);
    StopPulse(glow);
}

// Waits on the shared blender and not on the part, so the blend started here has to be the one
// that is running.
Task KX_Tray::Seat(Ref<MeshRenderer> part) {
    Blend(part, 0);
    co_await BlendEnd(sim->bs);
}

// Completes the internal step itself, so Step7 and Step9, which consist of this call, must not
// complete it again.
Task KX_Tray::PlaceItself(const Clip& clip, Ref<MeshRenderer> part, Ref<ObjectHighlighter> glow) {
    co_await VoiceOver(clip);
    co_await Present(part, 1, glow);
    co_await Seat(part);
    CompleteInternalStep();
}

// The collider is on from the first pulse until the right tag has been selected, but the ray comes
// on only after three seconds, inside Confirmation. The reminder is still running on return: each
// caller stops it once the sets are seated.
Task KX_Tray::SelectSplitSets(Ref<Object> volume, std::string tag, Objects glows,
                              const Clip& reminder) {
    Pulse(glows);
    CheckColliderON(volume);
    StartReminder(reminder);
    co_await Wait(3000);
    co_await Confirmation(tag, glows);
    CheckColliderOFF(volume);
    co_await Wait(2000);
}

// The user is moved between the hiding of one scaffold and the showing of the other. Step12 goes
// to FourthPosition this way, and Step13 comes back to SecondPosition with the two scaffolds
// exchanged, so that the cleaning takes place from the first one again.
Task KX_Tray::ChangeScaffold(Ref<Object> from, Ref<Object> anchor, Ref<Object> to) {
    co_await Wait(2000);
    Hide(from);
    Teleporter(*anchor);
    Show(to);
    co_await Wait(2000);
}

Task KX_Tray::Step0() {
    co_await Wait(2000);
    Teleporter(*sim->firstPosition);
    co_await Wait(2000);
    co_await Selection("KX_Start");
    // Each participant starts their own run here, so a trainer who leaves later leaves it running.
    sim->MarkStarted();
    Hide(sim->AxisMovemovement);
    Teleporter(*sim->SecondPosition);
    Hide(sim->KX_tray_StartUI);
    CompleteInternalStep();
}

Task KX_Tray::Step1() {
    co_await VoiceOver(clips().KX_1a);
    co_await Wait(1000);
    Show(sim->Instriction_Kx_Tray_UI);
    co_await Wait(2000);
    // Switched on directly, because this step waits for the panel's event and not for Selection,
    // which would do it otherwise.
    sim->activateRay->Receive(true);
    // Not awaited, so the user can turn a page while this clip is still playing.
    audio().PlayAudio(clips().KX_1b);
    const std::array sounds{&clips().KX_1c, &clips().KX_1d, &clips().KX_1e};
    // The panel's own count of pages decides the end, and this one which clip plays.
    int count = 0;
    // Runs for each page event and ends the wait when it returns true. With events for pages 1, 2,
    // 3 and 4, the first three play KX_1c, KX_1d and KX_1e; at the fourth, count is 3, so there is
    // a chime without a clip, and 4 == kChecklistPages ends the step. The captured locals live in
    // the coroutine's frame, which lasts through the wait.
    const auto turned = [this, &sounds, &count](int pages) {
        Chime();
        if (count < std::ssize(sounds)) audio().PlayAudio(*sounds[count]);
        ++count;
        return pages == kChecklistPages;
    };
    co_await RaisedWith(*this, UI_Handler::UI_Next, turned);
    Hide(sim->Instriction_Kx_Tray_UI);
    log::Info("All Text Complete");
    CompleteInternalStep();
}

Task KX_Tray::Step2() {
    sim->activateRay->Receive(false);
    co_await VoiceOver(clips().KX_2a);
    co_await Wait(2000);
    Blend(sim->SM_KX_MainBeams, 1);
    co_await Wait(2000);
    Pulse(sim->KX_MainBeam);
    co_await Wait(2000);
    CheckColliderON(sim->Main_Beams);
    StartReminder(clips().KX_2b);
    // With the glow passed here, its pulse ends at the first selection, even a wrong one, while
    // the wait goes on. The later steps use Confirmation, which pulses until the right part is
    // selected and chimes by itself.
    co_await Selection("MainBeam", sim->KX_MainBeam);
    Chime();
    co_await Seat(sim->SM_KX_MainBeams);
    CheckColliderOFF(sim->Main_Beams);
    StopReminder();
    CompleteInternalStep();
}

Task KX_Tray::Step3() {
    co_await Wait(2000);
    co_await VoiceOver(clips().KX_3a);
    Blend(sim->SM_KX_ClosingGates, 1);
    co_await Wait(2000);
    Pulse(sim->KX_ClosingPlates);
    co_await Wait(2000);
    CheckColliderON(sim->ClosingPlates);
    StartReminder(clips().KX_3b);
    co_await Confirmation("ClosingPlates", sim->KX_ClosingPlates);
    co_await Seat(sim->SM_KX_ClosingGates);
    CheckColliderOFF(sim->ClosingPlates);
    StopReminder();
    CompleteInternalStep();
}

Task KX_Tray::Step4() {
    co_await VoiceOver(clips().KX_4a);
    co_await Present(sim->SM_KX_GlueTapeGasket, 1, sim->KX_GlueCutGasket);
    Chime();
    co_await Seat(sim->SM_KX_GlueTapeGasket);
    CompleteInternalStep();
}

Task KX_Tray::Step5() {
    co_await Wait(2000);
    co_await VoiceOver(clips().KX_6a);
    co_await Wait(2000);
    Blend(sim->SM_KX_Panel4Parts, 1);
    co_await Wait(2000);
    CheckColliderON(sim->KX_Panels_Parts);
    Pulse(sim->KX_PanelsParts);
    StartReminder(clips().KX_6b);
    co_await Wait(3000);
    co_await Confirmation("KXPanels", sim->KX_PanelsParts);
    co_await Seat(sim->SM_KX_Panel4Parts);
    CheckColliderOFF(sim->KX_Panels_Parts);
    StopReminder();
    co_await Wait(2000);
    // The user confirms the four parts only; the remaining panels grow and seat themselves.
    Blend(sim->SM_KX_PanelsAll, 1);
    Chime();
    co_await Wait(2000);
    co_await Seat(sim->SM_KX_PanelsAll);
    CompleteInternalStep();
}

Task KX_Tray::Step6() {
    co_await VoiceOver(clips().KX_5a);
    co_await Present(sim->SM_KX_PreCutGasketParts, 2, sim->KX_PrecutGasket);
    // This mesh has a stage between growing and seating: shape 2 shows the parts, shape 1 moves
    // them on, and shape 0 seats them.
    Blend(sim->SM_KX_PreCutGasketParts, 1);
    co_await Wait(2000);
    Blend(sim->SM_KX_PreCutGasketParts, 0);
    co_await sim->bs->blendAnim;
    co_await Wait(2000);
    co_await Present(sim->SM_Pre_Cut_Gasket_All, 1, sim->KX_PreCutGAsketAll);
    co_await Seat(sim->SM_Pre_Cut_Gasket_All);
    CompleteInternalStep();
}

Task KX_Tray::Step7() {
    co_await PlaceItself(clips().KX_7a, sim->SM_RopeCutGasket, sim->KX_RopeGasket);
}

Task KX_Tray::Step8() {
    co_await VoiceOver(clips().KX_8a);
    Blend(sim->SM_Thermocouple, 1);
    CheckColliderON(sim->KX_Thermocouple);
    Pulse(sim->KX_Thermocouple);
    co_await Wait(3000);
    co_await Confirmation("Thermocouple", sim->KX_Thermocouple);
    co_await Wait(2000);
    Blend(sim->SM_Thermocouple, 0);
    StopReminder();
    co_await BlendEnd(sim->bs);
    CompleteInternalStep();
}

Task KX_Tray::Step9() {
    co_await PlaceItself(clips().KX_9a, sim->SM_Manway, sim->KX_ManWay);
}

Task KX_Tray::Step10() {
    co_await VoiceOver(clips().KX_10a);
    // The wedge stay goes to its seat at once. It still pulses with the split sets, and the one
    // confirmation ends both pulses.
    Blend(sim->SM_WedgeStayForPAnel, 0);
    Blend(sim->SM_SpitSetsForPanel, 1);
    const Objects glows{sim->KX_WedgeStay, sim->KX_SpitSetsForPanel};
    co_await SelectSplitSets(sim->SplitSets_KXPanel, "SplitSetPanel", glows, clips().KX_10b);
    co_await Seat(sim->SM_SpitSetsForPanel);
    StopReminder();
    CompleteInternalStep();
}

Task KX_Tray::Step11() {
    co_await VoiceOver(clips().KX_11a);
    Blend(sim->SM_SplitForMainBeam, 2);
    co_await SelectSplitSets(sim->Splitset_MainBeam, "SplitSetMainBeam",
                             sim->Kx_SplitSetForMainBeam, clips().KX_11b);
    Blend(sim->SM_SplitForMainBeam, 1);
    co_await Seat(sim->SM_SplitForMainBeam);
    StopReminder();
    CompleteInternalStep();
}

Task KX_Tray::Step12() {
    co_await ChangeScaffold(sim->Kx_Scaffolding, sim->FourthPosition, sim->KX_Scaffolding2);
    co_await VoiceOver(clips().KX_12a);
    Blend(sim->SM_SplitforSupportingRing, 1);
    co_await SelectSplitSets(sim->Splitset_supportingRing, "SplitSetSR",
                             sim->Kx_SplitsetForSupportingRing, clips().KX_12b);
    co_await Seat(sim->SM_SplitforSupportingRing);
    StopReminder();
    CompleteInternalStep();
}

Task KX_Tray::Step13() {
    co_await ChangeScaffold(sim->KX_Scaffolding2, sim->SecondPosition, sim->Kx_Scaffolding);
    co_await VoiceOver(clips().KX_13a);
    co_await Wait(1000);
    StartReminder(clips().KX_13b, 1);
    LayClothAt(kClothPosition);
    co_await Wait(2000);
    Pulse(sim->Cloth);
    // Ends with the cloth in the user's hand, where it stays until EndCleaning in Step14 takes it
    // out.
    co_await ClothTaken();
    StopReminder();
    CompleteInternalStep();
}

Task KX_Tray::Step14() {
    co_await Wait(2000);
    co_await VoiceOver(clips().KX_14a);
    sim->SliderGO->SetPose({kProgressPosition, Euler(kProgressAngles)});
    ShowProgress();
    CheckColliderON(sim->Main_Beams);
    // The dirt panel is given the beams' own material before it is shown, so that it has the
    // material from the moment it appears.
    sim->Kx_matMainBeam = sim->SM_KX_MainBeams->material();
    sim->KxPanelDirt->matMainBeam_dirt = sim->Kx_matMainBeam;
    Show(sim->KxPanelDirt);
    Pulse(sim->KX_MainBeam);
    co_await Wait(3000);
    StopPulse(sim->KX_MainBeam);
    co_await sim->KxPanelDirt->CleaningBeam;
    log::Info("Cleaning Done");
    Hide(sim->KxPanelDirt);
    co_await EndCleaning();
    co_await Wait(2000);
    co_await VoiceOver(clips().KX_14b);
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(KX_Tray);

}  // namespace varnel
