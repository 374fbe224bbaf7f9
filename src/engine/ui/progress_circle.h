#pragma once

#include "runtime/ui/image.h"

namespace varnel {

/// Fills a ring smoothly toward a share from 0 to 1.
class ProgressCircle : public Component {
public:
    FIELD(Ref<Image>, _progressImage);
    /// In rings a second.
    FIELD(float, _fillSpeed, 1.0F);

    void Reset() { SetProgress(0, true); }
    void SetProgress(float progress, bool updateImmediatly);

protected:
    void OnCreate() override { Reset(); }
    void OnUpdate() override;

private:
    float _currentProgress = 0;
    float _targetProgress = 0;
};

}  // namespace varnel
