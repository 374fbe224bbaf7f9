#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "walkthrough/body.h"

namespace varnel {

/// Presses what the user sees, in one way, through the headset's hands alone, and counts how
/// often each thing answers: a button its click, a touch button its press, a field its taking
/// of the keyboard, and a target that looks like a button its selection by a ray.
class Presser {
public:
    enum class Way { Finger, Ray };

    /// Something in view to be pressed.
    struct Pressable {
        Ref<Object> object;
        std::string label;
        long answers = 0;
        bool tried = false;
    };

    /// `frame` runs one frame of the program; the presser moves the body before it.
    Presser(ScriptedHeadset& headset, std::function<void()> frame, Way way)
        : headset_(headset), frame_(std::move(frame)), way_(way) {}

    /// What is in view and has not been pressed yet, but for what `later` holds back.
    std::vector<Pressable*> Untried(const std::function<bool(const Pressable&)>& later = {});
    /// Whether something with this label has been seen.
    bool Seen(std::string_view label) const;
    /// Presses it once, and expects one answer. `where` begins the message of a failure.
    void Press(Pressable& pressable, const std::string& where);
    /// Forgets what the scene before held.
    void Clear() { pressables_.clear(); }
    /// Where the user stands before each press, as one who stands before a menu does.
    std::optional<vec3> stand;
    /// Walks back there.
    void GoBack();
    const char* way() const { return way_ == Way::Finger ? "fingertip" : "ray and trigger"; }

private:
    Pressable& Note(Object& object);
    void Step(walkthrough::Body& hands);
    void Await(walkthrough::Body& hands, const Task& task);

    ScriptedHeadset& headset_;
    std::function<void()> frame_;
    Way way_;
    Owner owner_;
    std::map<const Object*, Pressable> pressables_;
};

}  // namespace varnel
