#include "support/presser.h"

#include <gtest/gtest.h>

#include "engine/ui/vr_button.h"
#include "runtime/core/clock.h"
#include "runtime/scene/scene.h"
#include "runtime/toolkit/straight_pointer.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/ui/button.h"
#include "runtime/ui/input_field.h"
#include "walkthrough/handling.h"

namespace varnel {
namespace {

// Long enough for a second answer to a single press to show.
constexpr double kSettle = 0.6;
// Whoever has knelt to work stands up before reaching out.
constexpr double kStandUp = 1.5;

/// Its words, or for an empty field what it asks for.
std::string LabelOf(const Object& object) {
    for (const Text* text : object.FindAll<Text>(Hidden::Include)) {
        if (!text->text.empty()) return text->text;
    }
    return object.name();
}

/// Looks like a button, and is selected by the ray as a part is, by its tag.
bool IsRayTarget(const Object& object) {
    return !object.tag().empty() && object.Find<Image>() && object.Find<Collider>() &&
           !object.Find<Selectable>() && !object.Find<TouchButton>();
}

std::vector<Object*> InView() {
    std::vector<Object*> shown;
    const Object& root = Scene::Get().root();
    for (const Selectable* element : root.FindAll<Selectable>()) {
        const bool pressable =
            dynamic_cast<const Button*>(element) || dynamic_cast<const InputField*>(element);
        if (pressable && element->running() && element->Exposed())
            shown.push_back(&element->object());
    }
    for (const TouchButton* button : root.FindAll<TouchButton>()) {
        if (button->running()) shown.push_back(&button->object());
    }
    for (const Collider* collider : root.FindAll<Collider>()) {
        if (IsRayTarget(collider->object())) shown.push_back(&collider->object());
    }
    return shown;
}

}  // namespace

std::vector<Presser::Pressable*> Presser::Untried(
    const std::function<bool(const Pressable&)>& later) {
    std::vector<Pressable*> untried;
    for (Object* object : InView()) {
        Pressable& pressable = Note(*object);
        if (!pressable.tried && !(later && later(pressable))) untried.push_back(&pressable);
    }
    return untried;
}

bool Presser::Seen(std::string_view label) const {
    return std::ranges::any_of(pressables_,
                               [label](const auto& seen) { return seen.second.label == label; });
}

// Counting begins when it is first seen.
Presser::Pressable& Presser::Note(Object& object) {
    const auto [found, added] = pressables_.try_emplace(&object);
    Pressable& pressable = found->second;
    if (!added) return pressable;
    pressable = {object, LabelOf(object)};
    const auto answer = [&pressable] { ++pressable.answers; };
    if (auto* button = object.Find<Button>()) button->onClick.Add(&owner_, answer);
    if (auto* touch = object.Find<TouchButton>()) touch->ButtonPressed.Add(&owner_, answer);
    if (auto* field = object.Find<InputField>()) field->onSelect.Add(&owner_, answer);
    if (IsRayTarget(object)) {
        for (StraightPointer* ray :
             TrackedRig::Local()->origin->FindAll<StraightPointer>(Hidden::Include)) {
            ray->Selected.Add(&owner_, [&pressable](const PointerEventData& data) {
                if (data.target == pressable.object) ++pressable.answers;
            });
        }
    }
    return pressable;
}

void Presser::Press(Pressable& pressable, const std::string& where) {
    pressable.tried = true;
    if (!pressable.object || !pressable.object->active()) return;
    walkthrough::Body hands(headset_);
    Await(hands, walkthrough::LetGo(hands));
    if (stand) Await(hands, hands.WalkTo(*stand));
    for (const double stood = Now() + kStandUp; Now() < stood;) Step(hands);
    // A field that has the keyboard already would not take it again, so it is made to let go of it.
    if (InputField* field = pressable.object->Find<InputField>();
        field && field == InputField::Focused()) {
        const bool selectOnShow = std::exchange(field->selectOnShow, false);
        pressable.object->SetActive(false);
        pressable.object->SetActive(true);
        field->selectOnShow = selectOnShow;
    }
    const long before = pressable.answers;
    // A teleport in the middle of a press puts the arm out of its aim, and the user tries again.
    for (int tries = 0; tries < 2 && pressable.answers == before && pressable.object->active();
         ++tries) {
        const vec3 stood = TrackedRig::Local()->origin->position();
        Await(hands, way_ == Way::Finger ? hands.Poke(Side::Right, pressable.object)
                                         : hands.Click(Side::Right, pressable.object->position()));
        hands.RestHand(Side::Right);
        if (TrackedRig::Local()->origin->position() == stood) break;
    }
    for (const double settled = Now() + kSettle; Now() < settled;) Step(hands);
    EXPECT_EQ(pressable.answers - before, 1)
        << where << ": '" << pressable.label << "' by the " << way();
}

void Presser::GoBack() {
    walkthrough::Body legs(headset_);
    if (stand) Await(legs, legs.WalkTo(*stand));
}

void Presser::Step(walkthrough::Body& hands) {
    hands.Step();
    frame_();
}

void Presser::Await(walkthrough::Body& hands, const Task& task) {
    for (const double limit = Now() + 60; task.running(); Step(hands)) {
        if (Now() > limit) throw Error("A press has not ended in a minute");
    }
}

}  // namespace varnel
