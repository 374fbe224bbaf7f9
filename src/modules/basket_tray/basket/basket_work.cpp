/*
 * Switches scene objects and starts blends for the bottom basket. Nothing here waits, so the
 * calling step has to.
 */
#include "modules/basket_tray/basket/basket_work.h"

#include "engine/objects.h"

namespace varnel {

void OpenFlangeCleaner(BasketReferences& scene) {
    Hide(scene.SnapZoneforFeller);
    // Stored first, because the cleaner is handed this same material below.
    scene.ReactorMat = scene.Reactor->material();
    Show(scene.cleaninganim);
    scene.cleaninganim->reactormaterial = scene.ReactorMat;
}

void SoilBasket(const BasketReferences& scene) {
    Show({scene.BBDirt, scene.BBDirt->bbDirtLeft, scene.BBDirt->bbDirtRight});
}

void TightenJoint(const BasketReferences& scene, BlendShapes& blends) {
    blends.StartBlend(scene.BB_Bolts_Movement, 1);
    blends.StartReverseBlend(scene.BB_Bolts_Nuts, 1);
    blends.StartReverseBlend(scene.BB_Bolts_Nuts, 2);
}

}  // namespace varnel
