/*
 * Holds back the entry of a part until it lies free and still. CheckIfEntered may refuse at first
 * contact, so the late update asks again through CheckForValidTrigger.
 */
#include "engine/interaction/table_trigger.h"

namespace varnel {
namespace {

// In metres, and in radians, a second.
constexpr float kRestingSpeed = 0.05F;

}  // namespace

REGISTER_TYPE(TableTrigger);

void TableTrigger::OnCreate() {
    // The base class also subscribes to triggers on child objects, whose contacts would otherwise
    // not arrive.
    TriggerHandler::OnCreate();
    HideRenderers();
}

void TableTrigger::HideRenderers() const {
    for (MeshRenderer* renderer : object().FindAll<MeshRenderer>(Hidden::Include))
        renderer->SetEnabled(false);
}

void TableTrigger::StartPulse(int loops, float pulseInterval, std::optional<Color> color) {
    if (_highlighter) _highlighter->StartPulse(loops, pulseInterval, color);
}

void TableTrigger::StopPulse() {
    _highlighter->StopPulse();
    HideRenderers();
}

bool TableTrigger::CheckIfEntered(const TriggerInfo& record) {
    // A hand's record has no Item, so hands do not count here.
    if (!record.Item || record.Item->interactableObj->grabbed()) return false;
    const RigidBody* body = record.Item->object().FindInChildren<RigidBody>();
    return !body || _ignorePhysics || body->Resting(kRestingSpeed);
}

}  // namespace varnel
