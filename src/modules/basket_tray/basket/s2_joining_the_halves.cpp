/*
 * Leads through the joining of the basket in four internal steps: the halves are snapped into
 * their zones, the whole basket takes their place and rises while the cross appears, the user sets
 * it down in its own zone, and it is bolted. Grabbing is switched off while the basket is not to
 * be moved by hand, and a filled zone is closed so that it keeps its part. The first step ends
 * through listeners, the others at the end of their own coroutine.
 */
#include "modules/basket_tray/basket/basket_step.h"

namespace varnel {
namespace {

constexpr vec3 kLift{0, 0.35F, 1};
constexpr float kLiftTime = 3;

/// Marks the left half of the basket.
class BB_Left_Interactable final : public Component {};
/// Marks the right half of the basket.
class BB_Right_Interactable final : public Component {};

/// The trainee joins the halves and sets the basket down, where it is bolted together.
class BB_Step2 final : public BasketStep {
    INTERNAL_STEPS(InternalStepOne, InternalStepTwo, InternalStepThree, InternalStepFour)

    void OnEnter() override {
        panel().SetStep(2, "Join the two halves, then set the basket on the trestle.");
        // Counted anew on each entry, or a second run would complete after a single half.
        snapCount = 0;
        BasketStep::OnEnter();
    }

    void AwaitHalf(InteractableEventSync& half, const Ref<ObjectHighlighter>& glow,
                   const Ref<SnapZoneSync>& zone);
    Interactable& basket() const { return *sim->Interactable_BB_Full->interactable; }

    int snapCount = 0;
};

Task BB_Step2::InternalStepOne() {
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_5);
    co_await VoiceOver(clips().BB_6);
    Show({sim->Interactable_BB_Left, sim->Interactable_BB_Right});
    PlaySpawn();
    Show({sim->SnapZone_BB_Left, sim->SnapZone_BB_Right});
    InitAndPulse(sim->OH_BB_Right);
    InitAndPulse(sim->OH_BB_Left);
    // Both are awaited at once, so either half may come first.
    AwaitHalf(*sim->Interactable_BB_Left, sim->OH_BB_Left, sim->SnapZone_BB_Left);
    AwaitHalf(*sim->Interactable_BB_Right, sim->OH_BB_Right, sim->SnapZone_BB_Right);
}

void BB_Step2::AwaitHalf(InteractableEventSync& half, const Ref<ObjectHighlighter>& glow,
                         const Ref<SnapZoneSync>& zone) {
    half.Grabbed.Once(this, [glow] { StopPulse(glow); });
    zone->Snapped.Once(this, [this, zone](Object& snapped) {
        PlayPlacement();
        CloseZone(zone);
        // Without this the half could be pulled out of its closed zone again.
        snapped.Get<Interactable>().DisableGrab();
        log::Info("{}", ++snapCount);
        // The first snap makes 1 and does nothing more; the second makes 2 and completes the step.
        if (snapCount > 1) CompleteInternalStep();
    });
}

Task BB_Step2::InternalStepTwo() {
    co_await Wait(1000);
    log::Info("{}", snapCount);
    co_await VoiceOver(clips().BB_7);
    Hide({sim->Interactable_BB_Left, sim->Interactable_BB_Right});
    PlayDisappear();
    Hide({sim->SnapZone_BB_Right, sim->SnapZone_BB_Left});
    Show(sim->Interactable_BB_Full);
    // The lift below moves the basket, so no hand may take it; `InternalStepThree` gives the grab
    // back.
    basket().DisableGrab();
    Animate(MoveTo(basket().object(), basket().object().position() + kLift, kLiftTime));
    // `MoveTo` takes seconds and `Wait` milliseconds, so 3 * 1000 covers the whole lift, which is
    // not awaited itself. A basket at (0, 1, 0) ends at (0, 1.35, 1).
    co_await Wait(kLiftTime * 1000);

    Object& cross = *sim->GO_LocatingCross;
    Show(sim->GO_LocatingCross);
    InitAndPulse(cross.Get<ObjectHighlighter>());
    Blend(cross.Get<MeshRenderer>(), 0);
    co_await sim->bs->blendAnim;
    StopPulse(sim->GO_LocatingCross);
    CompleteInternalStep();
}

Task BB_Step2::InternalStepThree() {
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_8);
    Show(sim->SnapZone_BB_Full);
    InitAndPulse(sim->OH_BB_Full);
    basket().EnableGrab();
    sim->Interactable_BB_Full->Grabbed.Add(this, [this] { StopPulse(sim->OH_BB_Full); });
    co_await sim->SnapZone_BB_Full->Snapped;
    CloseZone(sim->SnapZone_BB_Full);
    CompleteInternalStep();
}

Task BB_Step2::InternalStepFour() {
    basket().DisableGrab();
    co_await Wait(1000);
    co_await VoiceOver(clips().BB_9);
    co_await Wait(1000);
    Show({sim->BB_BoltsObj, sim->BB_Bolts_NutsGO});
    PlaySpawn();
    TightenJoint(*sim, *sim->bs);
    Chime();
    co_await Wait(2000);
    co_await VoiceOver(clips().BB_10);
    // Hung on the basket's mesh container, the cross, bolts and nuts move with it from here on.
    for (const Ref<Object>& piece : {sim->GO_LocatingCross, sim->BB_BoltsObj, sim->BB_Bolts_NutsGO})
        piece->SetParent(basket().meshContainer.get());
    CompleteInternalStep();
}

}  // namespace

REGISTER_TYPE(BB_Left_Interactable);
REGISTER_TYPE(BB_Right_Interactable);
REGISTER_TYPE(BB_Step2);

}  // namespace varnel
