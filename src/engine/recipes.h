#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/interaction/blend_shapes.h"
#include "engine/objects.h"
#include "engine/step_script.h"
#include "runtime/scene/motions.h"
#include "runtime/toolkit/boolean_action.h"
#include "runtime/toolkit/drive.h"
#include "runtime/toolkit/pointer.h"
#include "runtime/toolkit/snap_zone.h"
#include "runtime/toolkit/teleporter.h"
#include "runtime/video/video_player.h"

namespace varnel {

/// What differs from one module to the next, and is the same in all of its steps.
struct ModuleStyle {
    /// On the voice source a sound cuts the narration off, and is what a reminder then repeats.
    enum Source { Effects, Voice };
    /// A sound with the source that it plays on. Without one, the module is silent there.
    struct Sound {
        const Clip* clip = nullptr;
        Source source = Effects;
    };

    const Clip* chime = nullptr;
    Sound spawn;
    Sound blink;
    Sound placement;
    float popInTime = 2.5F;
    /// Otherwise parts grow from the scale that the scene gives them.
    bool popInFromZero = true;
};

/// One place of a snap task.
struct SnapSlot {
    Ref<SnapZone> zone;
    /// The mark of the place.
    Ref<ObjectHighlighter> target;
    /// The highlighter of the part that is meant for it; left out where parts do not pulse.
    Ref<ObjectHighlighter> glow;
    /// Set where the step ties a part to the zone. Otherwise the part that snapped is the one that
    /// is locked and stops pulsing.
    Ref<Interactable> part;
    /// Whether the snap only hides the mark, which then pulses on unseen.
    bool markHiddenOnly = false;
};
using SnapSlots = std::vector<SnapSlot>;

/// When the reminder of a snap task ends.
enum class ReminderEnds { AtFirstSnap, Later };

/// The building blocks that the modules' steps are told in.
class Recipes : public StepScriptBase {
public:
    void Init(SimScript* sim, int index) override;

protected:
    /// The silence between two playings of a reminder, in seconds.
    static constexpr float kReminderPause = 7;

    virtual ModuleStyle Style() const = 0;
    AudioManager& audio() const { return *context_->audioManager; }

    /// Plays a clip on the voice source and waits its length.
    Task VoiceOver(const Clip& clip);
    /// Starts the reminder and waits the clip's length.
    Task Reminder(const Clip& clip, float startDelay = 0);
    void StartReminder(const Clip& clip, float startDelay = 0);
    void StopReminder() { audio().StopRepeatingReminder(); }
    void Chime();
    Task ChimeAfter(float ms);
    void PlaySpawn() { Play(Style().spawn); }
    void PlayBlink() { Play(Style().blink); }
    void PlayPlacement() { Play(Style().placement); }
    void StopEffectsLoop() { audio().sfxAudioSource->SetLoop(false); }

    /// Starts a motion and does not wait for it.
    Tween Animate(Motion motion) { return {*this, std::move(motion)}; }
    /// Shows the objects, plays the spawn sound once, and grows each to scale one.
    void PopIn(const Objects& objects);
    /// The growing of a pop-in alone.
    Tween SpawnAnimation(const Ref<Object>& object);
    /// Shows an object at a scale that is zero along `axis`, plays the spawn sound, and grows that
    /// axis to one.
    void GrowIn(const Ref<Object>& object, vec3 scale, Axis axis);
    /// Starts a motion of a pulsing object, whose pulse stops when it has arrived.
    Tween MoveAndStopPulse(const Ref<Object>& object, Motion motion);

    /// Pulses the parts, shows the zones, and shows and pulses the marks.
    void OpenZones(const SnapSlots& slots);
    /// Ends within the last zone's snapped event. Each snap clears its mark, locks its part, ends
    /// that part's pulse and plays the placement sound; then `onSnap` is given the slot's index.
    Task SnapAll(SnapSlots slots, ReminderEnds reminder, std::function<void(size_t)> onSnap = {});
    /// The zones let go of their parts and are hidden.
    void CloseZones(const SnapSlots& slots);

    /// Ends when the drive reports its home step.
    Task TurnedHome(Ref<Drive> drive);
    /// Lets the user turn a bar home, and then takes it out of their hand and locks it.
    Task TurnBar(Ref<Drive> drive, Ref<ObjectHighlighter> mark, Ref<Interactable> handle);

    /// Shows the panel until a second after its video has ended, and chimes a second later.
    Task WatchVideo(Ref<Object> panel, Ref<VideoPlayer> player);

    /// Ends when the cloth is taken; its pulse and the reminder stop.
    Task ClothGrabbed(Ref<Interactable> cloth);
    /// Makes the materials of these objects' renderers the dirt that is wiped next.
    void SetDirt(const Objects& stains);
    /// Shows the cleaner and its progress ring until the surface is clean.
    Task Wipe(Ref<Object> dirtHandler, Ref<Object> progressCircle);

    /// Switches the ray on until it selects something with this tag.
    Task PointAt(ListenerList<const PointerEventData&>& selected, Ref<BooleanAction> ray,
                 std::string tag);
    /// Waits for the end of the next blend, whichever it is, and chimes.
    Task BlendEnd(Ref<BlendShapes> blends);

    /// Teleports with a teleporter that is kept switched off. `to` is an anchor or a position.
    template <class Destination>
    void TeleportSwitched(const Ref<Teleporter>& teleporter, const Destination& to) {
        Show(teleporter);
        teleporter->Teleport(to);
        Hide(teleporter);
    }

private:
    void Play(const ModuleStyle::Sound& sound);
    void Settle(const SnapSlot& slot);

    Ref<SimScript> context_ = Ref<SimScript>::ForField("sim");
};

}  // namespace varnel
