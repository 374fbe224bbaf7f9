#include <map>
#include <string>
#include <vector>

#include "engine/ui/vr_button.h"
#include "runtime/toolkit/straight_pointer.h"
#include "runtime/toolkit/tracked_rig.h"
#include "runtime/ui/button.h"
#include "runtime/ui/input_field.h"
#include "support/scene_test.h"
#include "walkthrough/handling.h"
#include "walkthrough/module_run.h"

namespace varnel {
namespace {

// How often the scene is looked over for a button that has come into view: sooner than the trainee
// reacts to one.
constexpr double kLookout = 0.2;
// Long enough for a second answer to a single press to show.
constexpr double kSettle = 1;
constexpr double kStandUp = 1.5;

enum class Way { Finger, Ray };

/// Something in the scene that the trainee presses, and how often it has answered.
struct Pressable {
    Ref<Object> object;
    std::string label;
    long answers = 0;
    bool tried = false;
};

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
           !object.Find<PointerTarget>();
}

/// Plays every simulation with the scripted trainee. Whenever a button comes into view, the test
/// takes the user over and presses it once, in one way, through the headset's hands alone; then
/// the trainee goes on. The exit comes last, once the work is done.
class EveryButton : public SceneTest, public testing::WithParamInterface<Way> {
protected:
    void Play(const Simulation& simulation) {
        pressables_.clear();
        simulator.Open(simulation);
        walkthrough::Recorder recorder(headset, {}, {});
        for (bool ended = false; !ended;) {
            {
                walkthrough::ModuleRun run({simulator, headset, recorder}, simulation, {}, false);
                // It may have come to its end while the user pressed buttons.
                const auto atEnd = [&] { return run.AtEnd() || recorder.completions() > 0; };
                double look = Now();
                run.PlayUntil([&] {
                    if (Now() < look) return false;
                    look = Now() + kLookout;
                    return atEnd() || !Untried(false).empty();
                });
                ended = atEnd();
            }
            for (Pressable* button : Untried(ended)) Press(simulation.id, *button);
        }
        EXPECT_TRUE(std::ranges::any_of(
            pressables_, [](const auto& seen) { return seen.second.label == "Exit"; }))
            << simulation.id << ": the exit was never in view";
    }

private:
    /// What is in view and has not been pressed yet; the exit only once the work is done.
    std::vector<Pressable*> Untried(bool withExit) {
        std::vector<Pressable*> untried;
        for (Object* object : InView()) {
            Pressable& button = Note(*object);
            if (!button.tried && (withExit || button.label != "Exit")) untried.push_back(&button);
        }
        return untried;
    }

    static std::vector<Object*> InView() {
        std::vector<Object*> shown;
        for (PointerTarget* target : Scene::Get().root().FindAll<PointerTarget>()) {
            const bool pressable = dynamic_cast<Button*>(target) ||
                                   dynamic_cast<TouchButton*>(target) ||
                                   dynamic_cast<InputField*>(target);
            if (pressable && target->running() && target->Exposed())
                shown.push_back(&target->object());
        }
        for (Collider* collider : Scene::Get().root().FindAll<Collider>()) {
            if (IsRayTarget(collider->object())) shown.push_back(&collider->object());
        }
        return shown;
    }

    /// Counts the answers of a button from the moment it is first seen.
    Pressable& Note(Object& object) {
        const auto [found, added] = pressables_.try_emplace(&object);
        Pressable& button = found->second;
        if (!added) return button;
        button = {object, LabelOf(object)};
        const auto answer = [&button] { ++button.answers; };
        if (auto* plain = object.Find<Button>()) plain->onClick.Add(&owner, answer);
        if (auto* touch = object.Find<TouchButton>()) touch->ButtonPressed.Add(&owner, answer);
        if (auto* field = object.Find<InputField>()) field->onSelect.Add(&owner, answer);
        if (IsRayTarget(object)) {
            for (StraightPointer* ray :
                 TrackedRig::Local()->origin->FindAll<StraightPointer>(Hidden::Include)) {
                ray->Selected.Add(&owner, [&button](const PointerEventData& data) {
                    if (data.target == button.object) ++button.answers;
                });
            }
        }
        return button;
    }

    void Press(const std::string& id, Pressable& button) {
        button.tried = true;
        if (!button.object || !button.object->active()) return;
        walkthrough::Body hands(headset);
        Await(hands, walkthrough::LetGo(hands));
        // The trainee may have knelt to work; the user stands up before reaching out.
        for (const double stood = Now() + kStandUp; Now() < stood;) Step(hands);
        // A field that has the keyboard already would not take it again.
        if (InputField::Focused() == button.object->Find<InputField>()) {
            button.object->SetActive(false);
            button.object->SetActive(true);
        }
        const long before = button.answers;
        // A teleport in the middle of a press puts the arm out of its aim, and the user tries
        // again.
        for (int tries = 0; tries < 2 && button.answers == before && button.object->active();
             ++tries) {
            const vec3 stood = TrackedRig::Local()->origin->position();
            Await(hands, GetParam() == Way::Finger
                             ? hands.Poke(Side::Right, button.object)
                             : hands.Click(Side::Right, button.object->position()));
            hands.RestHand(Side::Right);
            if (TrackedRig::Local()->origin->position() == stood) break;
        }
        for (const double settled = Now() + kSettle; Now() < settled;) Step(hands);
        EXPECT_EQ(button.answers - before, 1)
            << id << ": '" << button.label << "' by the "
            << (GetParam() == Way::Finger ? "fingertip" : "ray and trigger");
    }

    void Step(walkthrough::Body& hands) {
        hands.Step();
        simulator.Frame(headset);
    }
    void Await(walkthrough::Body& hands, const Task& task) {
        for (const double limit = Now() + 60; task.running(); Step(hands)) {
            if (Now() > limit) throw Error("A press has not ended in a minute");
        }
    }

    std::map<const Object*, Pressable> pressables_;
};

// Each button of each simulation answers a single press once, by a finger and by the ray alike:
// the panels' buttons, the touch buttons such as the basket's Start and the menu's fold, the
// targets that look like buttons and are selected by the ray, and the fields.
TEST_P(EveryButton, AnswersOnePressOnce) {
    for (const Simulation& simulation : Simulation::All()) {
        SCOPED_TRACE(simulation.id);
        Play(simulation);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryButton, testing::Values(Way::Finger, Way::Ray),
                         [](const auto& way) {
                             return way.param == Way::Finger ? "Fingertip" : "RayAndTrigger";
                         });

}  // namespace
}  // namespace varnel
