#pragma once

#include <optional>

#include "runtime/scene/component.h"

namespace varnel {

/// A move that the scene lays down and a step only starts. It takes its object along with all that
/// is below it, where an `Animation` moves the pieces of one model.
class ObjectAnimation : public Component {
public:
    /// The position and the Euler angles at which it ends, relative to its parent.
    FIELD(std::optional<vec3>, to);
    FIELD(std::optional<vec3>, turnTo);
    /// In seconds.
    FIELD(float, time, 1.0F);
    /// What holds the object while it moves by itself, if anything: shown for the move alone.
    FIELD(Ref<Object>, sling);

    void Play();

    void Validate() override;
};

}  // namespace varnel
