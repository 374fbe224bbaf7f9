/*
 * Builds the common actions of steps from audio calls, tweens and waits. Sounds and pop-in timing
 * come from Style(), which is asked anew at each use. Plain methods start something and return,
 * while the tasks suspend until a delay or an event is over. A snap task runs through OpenZones,
 * SnapAll and CloseZones: the first lights the places, the second settles each part as it snaps,
 * and the third releases the parts and hides the zones.
 */
#include "engine/recipes.h"

#include "engine/interaction/surface_cleaner.h"

namespace varnel {
namespace {

constexpr float kHomeStep = 4;

}  // namespace

void Recipes::Init(SimScript* sim, int index) {
    StepScriptBase::Init(sim, index);
    context_ = sim;
}

Task Recipes::VoiceOver(const Clip& clip) {
    audio().PlayAudio(clip);
    // Clip lengths are in seconds and Wait takes milliseconds, so a clip of 2.5 seconds waits
    // 2500.
    co_await Wait(clip.length() * 1000);
}

Task Recipes::Reminder(const Clip& clip, float startDelay) {
    StartReminder(clip, startDelay);
    co_await Wait(clip.length() * 1000);
}

void Recipes::StartReminder(const Clip& clip, float startDelay) {
    // The interval counts from start to start: a clip of 3 seconds repeats every 10.
    audio().PlayRepeatingReminder(clip, startDelay, clip.length() + kReminderPause);
}

void Recipes::Chime() {
    // Only the clip is given, so the chime plays on the default effects source.
    Play({Style().chime});
}

Task Recipes::ChimeAfter(float ms) {
    co_await Wait(ms);
    Chime();
}

void Recipes::Play(const ModuleStyle::Sound& sound) {
    if (!sound.clip) return;
    sound.source == ModuleStyle::Voice ? audio().PlayAudio(*sound.clip)
                                       : audio().PlaySFXAudio(*sound.clip);
}

void Recipes::PopIn(const Objects& objects) {
    Show(objects);
    PlaySpawn();
    for (const Ref<Object>& object : objects) SpawnAnimation(object);
}

Tween Recipes::SpawnAnimation(const Ref<Object>& object) {
    const ModuleStyle style = Style();
    if (style.popInFromZero) object->SetLocalScale(vec3(0));
    return Animate(ScaleTo(object, vec3(1), style.popInTime));
}

void Recipes::GrowIn(const Ref<Object>& object, vec3 scale, Axis axis) {
    Show(object);
    PlaySpawn();
    object->SetLocalScale(scale);
    Animate(ScaleTo(object, axis, 1, Style().popInTime));
}

Tween Recipes::MoveAndStopPulse(const Ref<Object>& object, Motion motion) {
    return Animate(std::move(motion)).OnComplete([object] { StopPulse(object); });
}

void Recipes::OpenZones(const SnapSlots& slots) {
    for (const SnapSlot& slot : slots) {
        if (slot.glow.given()) Pulse(slot.glow);
        Show(slot.zone);
        ShowAndPulse(slot.target);
    }
}

Task Recipes::SnapAll(SnapSlots slots, ReminderEnds reminder, std::function<void(size_t)> onSnap) {
    const auto allIn = std::make_shared<Event<>>();
    // The count is shared by all the listeners: with three slots it goes 3, 2, 1, 0. The list must
    // hold at least one slot, since only a snap can raise the awaited event.
    const auto missing = std::make_shared<size_t>(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        // Listening once keeps a part that is taken out and snapped again from being counted
        // twice.
        slots[i].zone->Snapped.Once(this, [=, this, slot = slots[i]] {
            Settle(slot);
            if (reminder == ReminderEnds::AtFirstSnap) StopReminder();
            PlayPlacement();
            if (onSnap) onSnap(i);
            // Counted down last, so that onSnap has run for the final slot before the waiting step
            // goes on.
            if (--*missing == 0) (*allIn)();
        });
    }
    co_await *allIn;
}

void Recipes::Settle(const SnapSlot& slot) {
    slot.markHiddenOnly ? Hide(slot.target) : StopPulseAndHide(slot.target);
    const bool tied = slot.part.given();
    const Ref<Object> part = tied ? Ref<Object>(slot.part) : slot.zone->snappedObject();
    part->Get<Interactable>().DisableGrab();
    // Without a tied part, the pulse to stop is that of the part that really snapped, which may
    // differ from the slot's own glow.
    if (slot.glow.given()) StopPulse(tied ? Ref<Object>(slot.glow) : part);
}

void Recipes::CloseZones(const SnapSlots& slots) {
    for (const SnapSlot& slot : slots) slot.zone->Unsnap();
    for (const SnapSlot& slot : slots) Hide(slot.zone);
}

Task Recipes::TurnedHome(Ref<Drive> drive) {
    // The comparison is exact: a report of 3 or 3.9 keeps the wait going.
    const auto isHome = [](float step) { return step == kHomeStep; };
    co_await RaisedWith(*this, drive->StepValueChanged, isHome);
}

Task Recipes::TurnBar(Ref<Drive> drive, Ref<ObjectHighlighter> mark, Ref<Interactable> handle) {
    EnableColliders(drive->object(), true, Collider::Shape::Box);
    co_await TurnedHome(drive);
    StopPulseAndHide(mark);
    EnableColliders(drive->object(), false, Collider::Shape::Box);
    handle->Ungrab();
    drive->object().GetInChildren<Interactable>().DisableGrab();
    PlayPlacement();
}

Task Recipes::WatchVideo(Ref<Object> panel, Ref<VideoPlayer> player) {
    Show(panel);
    co_await player->Ended;
    co_await Wait(1000);
    Hide(panel);
    co_await ChimeAfter(1000);
}

Task Recipes::ClothGrabbed(Ref<Interactable> cloth) {
    co_await cloth->Grabbed;
    StopPulse(cloth);
    StopReminder();
}

void Recipes::SetDirt(const Objects& stains) {
    // The list is static and outlives the step, so the stains of an earlier wipe must go first.
    SurfaceCleaner::dirtMat.clear();
    for (const Ref<Object>& stain : stains) {
        SurfaceCleaner::dirtMat.emplace_back(stain->Get<MeshRenderer>().material());
    }
}

Task Recipes::Wipe(Ref<Object> dirtHandler, Ref<Object> progressCircle) {
    Show({dirtHandler, progressCircle});
    co_await SurfaceCleaner::CleaningDone;
    Hide({dirtHandler, progressCircle});
}

Task Recipes::PointAt(ListenerList<const PointerEventData&>& selected, Ref<BooleanAction> ray,
                      std::string tag) {
    ray->Receive(true);
    // Capturing the tag by reference holds because the parameter lives in this coroutine's frame
    // during the wait. A selection without a target does not match.
    const auto hasTag = [&tag](const PointerEventData& data) {
        return data.target && data.target->tag() == tag;
    };
    co_await RaisedWith(*this, selected, hasTag);
    ray->Receive(false);
}

Task Recipes::BlendEnd(Ref<BlendShapes> blends) {
    co_await blends->blendAnim;
    Chime();
}

}  // namespace varnel
