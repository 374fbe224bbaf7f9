#pragma once

#include <vector>

#include "engine/ui/progress_circle.h"
#include "runtime/physics/collider.h"

namespace varnel {

/// Fades the dirt as the object named "S_Cloth" is moved about within its trigger volume.
class SurfaceCleaner : public Component {
public:
    /// Raised by every counted move once the surface is clean.
    static inline Event<> CleaningDone;
    /// The dirt of the current clean-up; the steps fill it.
    static inline std::vector<Ref<Material>> dirtMat;

    FIELD(Ref<ProgressCircle>, progCircle);
    /// The amount of cleaning at which the surface is clean.
    FIELD(float, transitionDuration, 1.25F);
    /// How far the cloth must move to count, in metres.
    FIELD(float, deadzone, 0.1F);
    FIELD(float, transitionMaxValue, 0.4F);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    bool isClothInRange = false;
    float timeUnderCleaning = 0.2F;
    Ref<Object> cleaning_cloth;
    vec3 cleaning_cloth_last_position{0};
    vec3 cleaning_cloth_current_position{0};
};

}  // namespace varnel
