/*
 * Draws a line of points as a row of stretched rods, one for each pair of neighbours, with the
 * spot at the last point. Rods are added when needed and switched off, not destroyed, when a later
 * line is shorter.
 */
#include "runtime/toolkit/beam.h"

#include "runtime/scene/scene.h"

namespace varnel {

REGISTER_TYPE(Beam);

void Beam::Show(std::span<const vec3> points, Color color) {
    // Adding 1 here, rather than taking it from points.size(), keeps an empty span from wrapping
    // around to a huge count.
    while (segments_.size() + 1 < points.size()) {
        auto& added = Scene::Get().Create("Segment", &object()).Add<MeshRenderer>();
        added.model = segment;
        added.sharedMaterial = material;
        // A pointer is seen at the menu that it points at, even one drawn over everything.
        added.overPanels = true;
        segments_.emplace_back(added);
    }
    for (size_t i = 0; i < segments_.size(); ++i) {
        Object& rod = segments_[i]->object();
        rod.SetActive(i + 1 < points.size());
        if (!rod.activeSelf()) continue;
        const vec3 span = points[i + 1] - points[i];
        rod.SetPose({points[i], LookRotation(span)});
        rod.SetLocalScale({thickness, thickness, glm::length(span)});
        segments_[i]->material().SetColor(ColorProperty::_Color, color);
    }
    spot->object().SetActive(points.size() > 1);
    if (points.size() < 2) return;
    spot->object().SetPose({points.back()});
    spot->material().SetColor(ColorProperty::_Color, color);
}

}  // namespace varnel
