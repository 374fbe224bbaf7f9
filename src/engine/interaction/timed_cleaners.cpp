/*
 * Runs a countdown while the cloth is in the volume, and leaves it to the subclasses to show the
 * progress and announce the end. The trigger callbacks switch active, and OnUpdate spends
 * timeleft. CleaningFunctionality also exchanges its start and end with the other participants.
 */
#include "engine/interaction/timed_cleaners.h"

#include "platform/platform.h"
#include "runtime/core/clock.h"
#include "runtime/toolkit/markers.h"

namespace varnel {
namespace {

constexpr float kCleaningTime = 5;

bool IsCloth(const Collider& collider) {
    return collider.object().tag() == "Cloth";
}

}  // namespace

REGISTER_TYPE(Cleaning);
REGISTER_TYPE(CleaningBB);
REGISTER_TYPE(CleaningFunctionality);
REGISTER_TYPE(CleaningKXMainBeams);

void TimedCleaner::OnCreate() {
    object().Add<WorkSurface>();
}

void TimedCleaner::OnTriggerEnter(Collider& other) {
    if (!IsCloth(other)) return;
    active = true;
    OnClothEntered();
}

void TimedCleaner::OnTriggerExit(Collider& other) {
    if (IsCloth(other)) active = false;
}

void TimedCleaner::OnUpdate() {
    if (!active) return;
    // What is left is kept when the cloth leaves, so cleaning resumes where it stopped.
    if (timeleft >= 0) timeleft -= FrameTime();
    if (timeleft < 0) {
        // Cleared so that the end is reported once for an entry and not on every frame after it.
        active = false;
        Finish();
    }
    // With 2 seconds left this is (5 - 2) / 5 = 0.6. It begins at 0 only if timeleft begins at
    // kCleaningTime: a field set to 3 begins at 0.4.
    const float filler = (kCleaningTime - timeleft) / kCleaningTime;
    ShowProgress(filler);
    fillAmount->SetValue(filler);
}

void Cleaning::Finish() {
    CleaningCollider->SetEnabled(false);
    CleaningGO->SetActive(false);
    log::Info("Timeleft");
    cleaning();
}

void Cleaning::ShowProgress(float filler) {
    Cleaningmaterial->SetFloat(FloatProperty::_Transtion1, filler);
}

void CleaningBB::Finish() {
    log::Info("event checking{:.7g}", Now());
    cleaningBB();
}

void CleaningBB::ShowProgress(float filler) {
    bbDirtRight->material().SetFloat(FloatProperty::_Transition, filler);
    bbDirtLeft->material().SetFloat(FloatProperty::_Transition, filler);
}

void CleaningFunctionality::OnCreate() {
    TimedCleaner::OnCreate();
    netView = object().Find<NetView>();
    if (!netView) return;
    netView->On("OnCleaningStartedRPC").Add(this, &CleaningFunctionality::OnCleaningStartedRPC);
    netView->On("OnCleaningFinishRPC").Add(this, &CleaningFunctionality::OnCleaningFinishRPC);
}

void CleaningFunctionality::OnClothEntered() {
    // The cloth may leave and come back during one clean-up; only its first entry is announced.
    // Finish clears the flag for the next.
    if (std::exchange(isStarted, true)) return;
    started();
    TellOthers(netView, "OnCleaningStartedRPC");
}

void CleaningFunctionality::Finish() {
    log::Info("Timeleft");
    cleaning();
    isStarted = false;
    TellOthers(netView, "OnCleaningFinishRPC");
}

// Raises the event directly instead of calling Finish, which would send the message out again.
void CleaningFunctionality::OnCleaningFinishRPC() {
    isStarted = false;
    cleaning();
}

void CleaningFunctionality::ShowProgress(float filler) {
    reactormaterial->SetFloat(FloatProperty::_Opacity, filler);
}

void CleaningKXMainBeams::Finish() {
    log::Info("event checking{:.7g}", Now());
    CleaningBeam();
}

void CleaningKXMainBeams::ShowProgress(float filler) {
    matMainBeam_dirt->SetFloat(FloatProperty::_Transition, filler);
}

}  // namespace varnel
