#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "runtime/core/owner.h"
#include "runtime/render/picture.h"

namespace varnel {

/// How a surface is lit and blended.
enum class Shading {
    Solid,
    /// Lit, and see-through by its alpha.
    Glass,
    /// The translucent stand-in for a part, at the place where it belongs.
    Ghost,
    /// A stain, which thins out as it is wiped.
    Dirt,
    /// Its own colour whatever the light, and see-through by its alpha.
    Unlit,
};

/// What a piece of a model is made of.
struct Surface {
    /// In linear light.
    vec4 color{1};
    vec3 emissive{0};
    float metallic = 0;
    float roughness = 0.6F;
    std::shared_ptr<const Texture> texture;
    vec2 textureOffset{0};
    Shading shading = Shading::Solid;
    bool doubleSided = false;
};

/// The surface that an entry of the materials file describes, without its texture.
Surface ReadSurface(const Node& entry);

/// The colours of a material that may change while it is shown.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the names are those that content files use.
enum class ColorProperty { _Color, _EmissionColor };
constexpr const char* EnumNames(ColorProperty) {
    return "_Color _EmissionColor";
}

/// How far dirt has been wiped off. "_Transtion1" is clean at 0.4, and the others at 1.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the names are those that content files use.
enum class FloatProperty { _Transtion1, _Transition, _Opacity };

/// The values that vary between objects that are drawn together, and optionally a surface that
/// takes the place of the model's own.
class Material : public Owner {
public:
    /// The shared material of that name in `materials.yaml`.
    static Material& Find(const Node& name);

    std::unique_ptr<Material> Clone() const;

    /// "_Color" tints the surface; "_EmissionColor" makes it glow.
    Color GetColor(ColorProperty property) const { return colors_[static_cast<int>(property)]; }
    void SetColor(ColorProperty property, Color value) {
        colors_[static_cast<int>(property)] = value;
    }
    float GetFloat(FloatProperty property) const { return floats_[static_cast<int>(property)]; }
    void SetFloat(FloatProperty property, float value) {
        floats_[static_cast<int>(property)] = value;
    }
    /// From 0 for untouched dirt to 1 for none left.
    float cleanliness() const;

    /// Null while the model's own surfaces show.
    const std::shared_ptr<const Surface>& surface() const { return surface_; }
    void SetSurface(std::shared_ptr<const Surface> surface) { surface_ = std::move(surface); }
    /// Sets "_MainTex".
    void SetTexture(std::shared_ptr<const Texture> texture);
    void SetTextureOffset(vec2 offset);

private:
    /// Gives it a surface that no other material shares.
    Surface& EditSurface();

    std::shared_ptr<const Surface> surface_;
    std::array<Color, 2> colors_{Color(1), Color(0, 0, 0, 1)};
    std::array<float, 3> floats_{};
};

}  // namespace varnel
