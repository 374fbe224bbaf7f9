/*
 * Adds up the moves of the cloth inside the trigger and turns the sum into faded dirt and a
 * progress circle. The trigger callbacks note the cloth, and OnFixedUpdate measures how far it is
 * from where it last counted.
 */
#include "engine/interaction/surface_cleaner.h"

#include "runtime/core/clock.h"
#include "runtime/toolkit/markers.h"

namespace varnel {
namespace {

constexpr std::string_view kClothName = "S_Cloth";
constexpr float kCleaningPerMove = 10 * kFixedStep;

}  // namespace

REGISTER_TYPE(SurfaceCleaner);

void SurfaceCleaner::OnCreate() {
    object().Add<WorkSurface>();
    progCircle->Reset();
}

void SurfaceCleaner::OnTriggerEnter(Collider& other) {
    if (other.object().name() != kClothName) return;
    cleaning_cloth = other.object();
    isClothInRange = true;
}

void SurfaceCleaner::OnTriggerExit(Collider& other) {
    if (other.object().name() != kClothName) return;
    cleaning_cloth = nullptr;
    isClothInRange = false;
}

void SurfaceCleaner::OnFixedUpdate() {
    if (!isClothInRange || !cleaning_cloth) return;
    cleaning_cloth_current_position = cleaning_cloth->position();
    // The last position stays put on a short move, so slow wiping adds up: with a dead zone of
    // 0.1, two steps of 0.06 in one direction count as one move.
    if (glm::distance(cleaning_cloth_current_position, cleaning_cloth_last_position) <= deadzone)
        return;
    timeUnderCleaning += kCleaningPerMove;
    const float progress = timeUnderCleaning / transitionDuration;
    // At half progress, a transitionMaxValue of 0.4 sets 0.2.
    for (const Ref<Material>& dirt : dirtMat) {
        // The list is shared, and may still hold the dirt of a scene that has been left.
        if (dirt) dirt->SetFloat(FloatProperty::_Transtion1, transitionMaxValue * progress);
    }
    progCircle->SetProgress(progress, false);
    if (timeUnderCleaning >= transitionDuration) {
        log::Info("Cleaning Complete!");
        CleaningDone();
    }
    cleaning_cloth_last_position = cleaning_cloth_current_position;
}

}  // namespace varnel
