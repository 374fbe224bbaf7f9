#pragma once

#include "runtime/core/tween.h"
#include "runtime/toolkit/animator.h"
#include "runtime/ui/image.h"

namespace varnel {

/// Darkens the view with the `Image` beside it while the "Fade" of the `Animator` beside it is
/// false.
class FadeCanvas : public Component {
public:
    FIELD(float, duration, 0.5F);

protected:
    void OnCreate() override;

private:
    void Follow();

    Tween fade_;
};

}  // namespace varnel
