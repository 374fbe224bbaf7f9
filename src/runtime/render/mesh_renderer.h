#pragma once

#include <memory>
#include <vector>

#include "runtime/render/model.h"
#include "runtime/scene/component.h"

namespace varnel {

/// Shows a model at its object's place.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    FIELD(std::shared_ptr<const Model>, model);
    /// A material whose surface takes the place of the model's own. Changes to it reach every
    /// renderer that has no material of its own yet.
    FIELD(Ref<Material>, sharedMaterial);
    FIELD(bool, castsShadow, true);
    /// Also drawn over the panels that stand over everything, where it is nearer than they are:
    /// a hand or a pointer at such a panel is seen at it.
    FIELD(bool, overPanels, false);
    /// The weight of each morph target, from 0 to 100.
    FIELD(std::vector<float>, blendShapes);

    /// Its own material, copied from the shared one when first asked for.
    Material& material();
    /// Changes the surface, and keeps the glow and the other values of its own material.
    void SetSharedMaterial(Material& shared);
    /// The material that it is drawn with, or null when the model shows as it is.
    const Material* shownMaterial() const { return own_ ? own_.get() : sharedMaterial.get(); }

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// Shows the model as `clip`, one of its animations, has it at that time.
    void Animate(const AnimationClip& clip, float time);
    const std::vector<mat4>& nodeMatrices() const {
        return animated_.empty() ? model->restMatrices : animated_;
    }

    /// The box in the world that holds the model at rest.
    Bounds bounds() const { return model->bounds.Transformed(object().matrix()); }

    void Validate() override;

private:
    std::unique_ptr<Material> own_;
    std::vector<mat4> animated_;
};

}  // namespace varnel
