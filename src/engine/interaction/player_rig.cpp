/*
 * Finds the local user's rig, fills in its references and teleports the user behind a fade.
 * TeleportPlayer darkens the view and starts TeleportAfterFade; the teleporter's event then leads
 * to TeleportDone, which clears the view. Requests made while isTeleporting is set are dropped.
 */
#include "engine/interaction/player_rig.h"

#include "net/player_spawner.h"
#include "platform/platform.h"
#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(PlayerRig);

PlayerRig* PlayerRig::Local() {
    const Ref<PlayerSpawner>& spawner = PlayerSpawner::Instance;
    return spawner && spawner->localPlayer ? spawner->localPlayer->Find<PlayerRig>() : nullptr;
}

void PlayerRig::FillReferences() {
    log::Info("Filling References");
    try {
        // References that are already set are kept. An Error from a lookup skips the ones after
        // it, but those filled before it stay.
        if (!fadeController)
            fadeController = object().GetInChildren<FadeController>(Hidden::Include);
        if (!teleporterFacade)
            teleporterFacade = object().GetInChildren<Teleporter>(Hidden::Include);
        if (!voiceView && InSession()) {
            voiceView = object().Get<VoiceView>();
            voiceView->recorderInUse = &Recorder::Get();
        }
        log::Info("Done!");
    } catch (const Error&) {
        log::Error("Failed to fill references properly");
    }
}

void PlayerRig::TeleportPlayer(const Ref<Object>& target) {
    if (isTeleporting)
        return log::Warning("Player is already teleporting, suspending new teleport ask");
    isTeleporting = true;
    teleportSequence.Cancel();
    fadeController->FadeIn();
    teleportSequence = TeleportAfterFade(target);
}

// The target is taken by value, because the coroutine is still waiting after the caller's
// reference may have ended.
Task PlayerRig::TeleportAfterFade(Ref<Object> target) {
    co_await Delay(teleportWaitTime);
    // The teleporter reports within the call, so the rig must be listening by then.
    teleporterFacade->Teleported.Once(this, &PlayerRig::TeleportDone);
    teleporterFacade->Teleport(*target);
}

void PlayerRig::TeleportDone() {
    fadeController->FadeOut();
    isTeleporting = false;
}

Ref<Interactor> PlayerRig::GetInteractor(HandType hand) const {
    if (hand == HandType::None) return nullptr;
    return hand == HandType::RightHand ? RightInteractorFacade : LeftInteractorFacade;
}

}  // namespace varnel
