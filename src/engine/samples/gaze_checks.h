#pragma once

#include "runtime/toolkit/beam.h"

namespace varnel {

/// Reports when the user looks straight at something tagged "Cloth".
class Raycasttest : public Component {
public:
    FIELD(Ref<Object>, Headset);
    /// Whether it looks.
    FIELD(bool, ray, false);
    /// Raised in every frame in which it sees the cloth.
    FIELD(Event<>, checkObj);
    /// Shows the line of sight, where the scene gives one.
    FIELD(Ref<Beam>, debugRay);

    void ActiveRay(bool on) { ray = on; }
    SCENE_ACTION(ActiveRay);

protected:
    void OnUpdate() override;
};

/// Tells whether a target lies within about 45 degrees of where the user looks.
class LookingAtTheCorretObj : public Component {
public:
    FIELD(Ref<Object>, taget);
    FIELD(Ref<Object>, Headset);

    vec3 dirToTarget{0};
    float Dot = 0;
    bool front = false;

protected:
    void OnUpdate() override;
};

}  // namespace varnel
