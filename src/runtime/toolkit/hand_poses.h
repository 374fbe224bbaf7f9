#pragma once

#include <vector>

#include "runtime/toolkit/animator.h"

namespace varnel {

/// Curls the fingers of a hand model as the `Animator` beside it says.
class HandPoses : public Component {
public:
    /// The first joint of each finger, thumb first. Each further joint is the first child of the
    /// last.
    FIELD(std::vector<Ref<Object>>, fingers);
    /// How far each finger is curled when no parameter is set, from 0 to 1.
    FIELD(std::vector<float>, relaxed);
    /// For each parameter, the curls at its full value; -1 leaves a finger alone. Later ones win.
    FIELD(Named<std::vector<float>>, poses);
    /// How far each joint turns, in degrees, when its finger is fully curled.
    FIELD(vec3, bend, 0.0F, 75.0F, 0.0F);

    void Validate() override;

protected:
    void OnCreate() override;

private:
    void Apply();

    std::vector<quat> rest_;
};

}  // namespace varnel
