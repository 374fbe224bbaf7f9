#pragma once

#include "engine/interaction/fades.h"
#include "engine/interaction/hand_types.h"
#include "runtime/toolkit/interactor.h"
#include "runtime/toolkit/pointer.h"
#include "runtime/toolkit/teleporter.h"
#include "runtime/voice/voice_view.h"

namespace varnel {

/// The user's body in the scene: it leads to the hands, the pointers, the teleporter and the fade.
class PlayerRig : public Component {
public:
    /// The rig that the scene's spawner has recorded, or null.
    static PlayerRig* Local();

    /// These two are found among the children when the scene leaves them out.
    FIELD(Ref<FadeController>, fadeController);
    FIELD(Ref<Teleporter>, teleporterFacade);
    FIELD(Ref<Interactor>, LeftInteractorFacade);
    FIELD(Ref<Interactor>, RightInteractorFacade);
    FIELD(Ref<Pointer>, RightStraightPointer);
    FIELD(Ref<Pointer>, LeftStraightPointer);
    FIELD(Ref<Pointer>, RightCurvedPointer);
    FIELD(Ref<Pointer>, LeftCurvedPointer);
    FIELD(Ref<MeshRenderer>, hands);
    FIELD(float, teleportWaitTime, 1.0F);
    /// In a session it is found on the rig, and given the recorder.
    FIELD(Ref<VoiceView>, voiceView);

    const Ref<Pointer>& rightStraightPointer() const { return RightStraightPointer; }
    const Ref<Pointer>& lefttStraightPointer() const { return LeftStraightPointer; }
    const Ref<Pointer>& rightCurvedPointer() const { return RightCurvedPointer; }
    const Ref<Pointer>& leftCurvedPointer() const { return LeftCurvedPointer; }

    void FillReferences();
    /// Darkens the view, teleports after `teleportWaitTime`, and clears the view again.
    void TeleportPlayer(const Ref<Object>& target);
    void SetFade(bool fade) { fade ? fadeController->FadeIn() : fadeController->FadeOut(); }
    /// Empty for `HandType::None`.
    Ref<Interactor> GetInteractor(HandType hand) const;
    const Ref<Teleporter>& GetTeleporter() const { return teleporterFacade; }
    void SetHandMaterial() {}
    SCENE_ACTION(TeleportPlayer);

protected:
    void OnCreate() override { FillReferences(); }

private:
    Task TeleportAfterFade(Ref<Object> target);
    void TeleportDone();

    Task teleportSequence;
    bool isTeleporting = false;
};

}  // namespace varnel
