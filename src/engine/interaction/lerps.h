#pragma once

#include <vector>

#include "runtime/scene/component.h"

namespace varnel {

/// Moves one object toward another at a fixed speed.
class LerpPos : public Component {
public:
    /// Raised when the movement is switched on.
    FIELD(Event<>, Started);
    /// Raised in every frame at the target, until the movement is switched off.
    FIELD(Event<>, PosLerp);
    /// In metres a second.
    FIELD(float, Ttime, 1.0F);
    FIELD(Ref<Object>, target);
    /// The object that moves.
    FIELD(Ref<Object>, BB_Basket);

    void ActiveLerp(bool lp);
    void lerpPosition();
    SCENE_ACTION(ActiveLerp);

protected:
    void OnUpdate() override;

private:
    bool checklerp = false;
};

/// Scales a list of objects toward one scale.
class LerpScale : public Component {
public:
    /// `Lerp` slows down as it gets near; `MoveTowards` keeps its speed.
    enum class Mode { Lerp = 0, MoveTowards = 1 };

    FIELD(Event<>, LerpComplete);

    /// It works on its own copy of the list.
    void Run(vec3 scale, std::vector<Ref<Object>> objects, bool istrue, Mode how, float rate);
    void Run(vec3 scale, const Ref<Object>& object, bool istrue, Mode how, float rate) {
        Run(scale, std::vector{object}, istrue, how, rate);
    }
    void StopLerp() { IsActive = false; }

protected:
    void OnUpdate() override;

private:
    vec3 targetScale{1};
    float speed = 1;
    Mode mode = Mode::Lerp;
    bool IsActive = false;
    std::vector<Ref<Object>> currentgameobj;
};

}  // namespace varnel
