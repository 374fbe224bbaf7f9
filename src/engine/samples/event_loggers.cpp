#include "engine/audio/voice_over_manager.h"
#include "engine/interaction/interactable_detector.h"
#include "engine/interaction/pumping_handlers.h"
#include "engine/interaction/table_trigger.h"
#include "runtime/core/clock.h"
#include "runtime/toolkit/pointer.h"
#include "runtime/toolkit/snap_zone.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

// Small components that tell, in the log or on a panel, what other components report.
namespace varnel {
namespace {

/// Logs that an event of the scene has come.
class SampleDebugger final : public Component {
    void Displaythis(const std::string& text) { log::Info("Action : {}", text); }
    void DebugGO(Object& go) { log::Info("{}", go.name()); }
    SCENE_ACTION(Displaythis);
    SCENE_ACTION(DebugGO);
};

/// Gives a button another pressed colour when it is clicked.
class ButtonTest final : public Component {
    FIELD(Ref<Button>, button);
    FIELD(Color, color, 1.0F);

    void OnButtonClick() {
        button->pressedColor = color;
        log::Info("Button Clicked");
    }
    SCENE_ACTION(OnButtonClick);
};

/// Tells whether another of its kind sits on a cloth.
class CheckGrabbed final : public Component {
    void checkGrabbed(const Ref<Object>& other) {
        if (other->Get<CheckGrabbed>().object().tag() == "Cloth") log::Info("yuss");
    }
    SCENE_ACTION(checkGrabbed);
};

/// Logs the events of two pumps.
class PumpEventsTestingScript final : public Component {
    FIELD(Ref<CircularPumpinghandler>, _circularPumpinghandler);
    FIELD(Ref<LinearPumpinghandler>, _linearPumpinghandler);

    void OnStart() override {
        Listen(*_circularPumpinghandler, "CircularPumpinghandler");
        Listen(*_linearPumpinghandler, "LinearPumpinghandler");
    }

    void Listen(PumpingHandler& pump, const char* name) {
        pump.OnPumpCompleted.Add(
            this, [name](int count) { log::Info("{} Pump number {} Completed", name, count); });
        pump.OnRequiredPumpsCompleted.Add(this,
                                          [name] { log::Info("{} OnRequiredPumpsReached", name); });
    }
};

/// Logs what snaps into a zone.
class SnapZoneTest final : public Component {
    FIELD(Ref<SnapZone>, facade);

    void OnStart() override {
        facade->Snapped.Add(this, [](Object& part) { log::Info("{}", part.name()); });
    }
};

/// Logs what a zone holds.
class snapObj final : public Component {
    void Onsnap(const Ref<SnapZone>& zone) { log::Info("{}", zone->snappedObject()->name()); }
    SCENE_ACTION(Onsnap);
};

/// Lists what comes to rest on a table, and what leaves it.
class TableTriggerExampleScene final : public Component {
    FIELD(Ref<Text>, DebugText);
    FIELD(Ref<TableTrigger>, tableTrigger);

    void OnStart() override {
        tableTrigger->EnteredEvent.Add(this, Note("Entered"));
        tableTrigger->ExitEvent.Add(this, Note("Exited"));
    }

    std::function<void(const TriggerHandler::Arguments&)> Note(const char* what) {
        return [this, what](const TriggerHandler::Arguments& args) {
            DebugText->text += fmt::format("\n Item {} is: {}", what, args.Item->object().name());
        };
    }
};

/// Lists what a detector finds.
class InteractableDetectorExample final : public Component {
    FIELD(Ref<Text>, DebugText);
    FIELD(Ref<InteractableDetector>, interactableDetector);

    void OnStart() override {
        interactableDetector->ItemDetectedEvent.Add(this, &InteractableDetectorExample::Note);
    }

    void Note(InteractableDetector&, const InteractableDetector::ItemDetectedArgs& args) {
        DebugText->text += "\n Detected Item is: " + args.DetectedItem->object().name();
    }
};

/// Logs what a pointer has hit.
class Test final : public Component {
    /// For a pointer of the rig, whose events a simulation's file cannot bind.
    FIELD(Ref<Pointer>, pointer);

    void OnStart() override {
        if (pointer) pointer->Selected.Add(this, &Test::CheckValid);
    }

    void CheckValid(const PointerEventData& data) { log::Info("{}", data.target->name()); }
    SCENE_ACTION(CheckValid);
};

/// Two fixed messages.
class Testing final : public Component {
    void Testing1() { log::Info("Did not work"); }
    void Testing2() { log::Info("It worked"); }
    SCENE_ACTION(Testing1);
    SCENE_ACTION(Testing2);
};

/// Plays one voice-over after the other, and does not stop at the end of the list.
class VoiceOverTester final : public Component {
    FIELD(Ref<VoiceOverManager>, voManager);

    void OnEnable() override { run_ = PlayAll(); }
    void OnDisable() override { run_.Cancel(); }

    Task PlayAll() {
        constexpr float kPause = 3;
        log::Info("Playing VO: 0");
        for (int number = 0;; ++number) {
            co_await Delay(kPause);
            voManager->PlayVoiceOver(number, 0);
            co_await voManager->OnVoiceOverFinished;
            log::Info("Vo Manager reports done");
        }
    }

    Task run_;
};

}  // namespace

REGISTER_TYPE(SampleDebugger);
REGISTER_TYPE(ButtonTest);
REGISTER_TYPE(CheckGrabbed);
REGISTER_TYPE(PumpEventsTestingScript);
REGISTER_TYPE(SnapZoneTest);
REGISTER_TYPE(snapObj);
REGISTER_TYPE(TableTriggerExampleScene);
REGISTER_TYPE(InteractableDetectorExample);
REGISTER_TYPE(Test);
REGISTER_TYPE(Testing);
REGISTER_TYPE(VoiceOverTester);

}  // namespace varnel
