#pragma once

#include "runtime/scene/component.h"

namespace varnel {

/// A switch that code sets and that the scene wires to whatever it should work.
class BooleanAction : public Component {
public:
    FIELD(Event<bool>, ValueChanged);
    FIELD(Event<>, Activated);
    FIELD(Event<>, Deactivated);

    void Receive(bool value);
    bool value() const { return value_; }
    SCENE_ACTION(Receive);

private:
    bool value_ = false;
};

}  // namespace varnel
