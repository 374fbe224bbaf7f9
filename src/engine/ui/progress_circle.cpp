/*
 * Moves a fill towards its target a little each frame, or sets it at once on request.
 */
#include "engine/ui/progress_circle.h"

#include "runtime/core/clock.h"

namespace varnel {

REGISTER_TYPE(ProgressCircle);

void ProgressCircle::SetProgress(float progress, bool updateImmediatly) {
    _targetProgress = std::clamp(progress, 0.0F, 1.0F);
    // Setting both values together leaves `OnUpdate` nothing to animate.
    if (updateImmediatly) _progressImage->fillAmount = _currentProgress = _targetProgress;
}

void ProgressCircle::OnUpdate() {
    if (_currentProgress == _targetProgress) return;
    _currentProgress = MoveTowards(_currentProgress, _targetProgress, _fillSpeed * FrameTime());
    _progressImage->fillAmount = _currentProgress;
}

}  // namespace varnel
