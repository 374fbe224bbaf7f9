#pragma once

#include <array>
#include <string>

#include "runtime/core/event.h"
#include "runtime/core/math.h"
#include "runtime/core/service.h"

namespace varnel {

/// One of the user's hands.
enum class Side { Left, Right };
constexpr const char* EnumNames(Side) {
    return "Left Right";
}

/// A controller's state. Poses are in the tracking space, whose origin lies on the floor.
struct Controller {
    bool tracked = false;
    /// The middle of the palm, with the stretched fingers along -Z and the thumb up.
    Pose palm;
    /// Where the controller points, along -Z.
    Pose aim;
    float grip = 0;
    float trigger = 0;
    bool primary = false;
    vec2 stick{0};
};

/// The keys and mouse actions by which components are tried out at a desk.
struct DevelopmentKeys {
    /// The letters that went down, in upper case.
    std::string pressed;
    bool fire = false;
    bool leftMouseReleased = false;
    bool rightMouseReleased = false;
};

/// All that the user does in one frame.
struct InputFrame {
    Controller& hand(Side side) { return hands[static_cast<size_t>(side)]; }
    const Controller& hand(Side side) const { return hands[static_cast<size_t>(side)]; }

    float seconds = 0;
    Pose head{{0, 1.65F, 0}};
    /// False while `head` is only a guess.
    bool headTracked = true;
    std::array<Controller, 2> hands;
    /// What was typed on a real keyboard, as UTF-8, with '\b', '\t' and '\n' for their keys.
    std::string typed;
    /// The notches by which a mouse wheel was turned away from the user.
    float scroll = 0;
    DevelopmentKeys development;
    bool quit = false;
};

/// The changes of one controller's buttons.
struct ControllerActions {
    /// The grip has a new value above zero.
    Event<float> GripPerformed;
    Event<> GripCancelled;
    /// The trigger has a new value.
    Event<float> TriggerPerformed;
    Event<> PrimaryPerformed;
};

/// The current frame's input, for components. They cannot tell which driver it comes from.
class Input : public Service<Input> {
public:
    /// Takes a new frame's input and raises the events.
    void Receive(const InputFrame& frame);

    const InputFrame& frame() const { return frame_; }
    ControllerActions& actions(Side side) { return actions_[static_cast<size_t>(side)]; }
    /// Whether a development key went down in this frame.
    bool KeyPressed(char letter) const {
        return frame_.development.pressed.find(letter) != std::string::npos;
    }

    /// Raised first in every frame, before the actions.
    Event<> Received;
    /// Set while a text field has the keyboard, so that letters are typed and do not walk.
    bool typing = false;
    /// Set while Enter in the field that has the keyboard leads on to the next field, where at
    /// other times it sends.
    bool enterMovesOn = false;

private:
    InputFrame frame_;
    std::array<ControllerActions, 2> actions_;
};

/// Turns a grip or a trigger into a switch that does not flutter.
class AnalogSwitch {
public:
    enum class Change { None, Pressed, Released };

    Change Update(float value);
    bool on() const { return on_; }

private:
    bool on_ = false;
};

}  // namespace varnel
