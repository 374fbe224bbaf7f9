#pragma once

#include "engine/interaction/trigger_handler.h"

namespace varnel {

/// A trigger in which a part counts only once it has been let go and has come to rest.
class TableTrigger : public TriggerHandler {
public:
    FIELD(Ref<ObjectHighlighter>, _highlighter);
    /// Whether a part counts even while it still moves.
    FIELD(bool, _ignorePhysics, false);

    const Ref<ObjectHighlighter>& Highlighter() const { return _highlighter; }
    bool IgnorePhysics() const { return _ignorePhysics; }
    void StartPulse(int loops, float pulseInterval, std::optional<Color> color = {});
    void StopPulse();

protected:
    void OnCreate() override;
    void OnLateUpdate() override { CheckForValidTrigger(false); }
    bool CheckIfEntered(const TriggerInfo& record) override;

private:
    void HideRenderers() const;
};

}  // namespace varnel
