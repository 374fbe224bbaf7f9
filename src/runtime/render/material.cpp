/*
 * Reads surfaces from the materials document and manages how materials share them. Find gives one
 * cached material per name, while Clone makes a separate one that at first points to the same
 * surface. Surfaces are never changed in place once shared: the texture setters go through
 * EditSurface, which swaps in a copy.
 */
#include "runtime/render/material.h"

#include <algorithm>

#include "runtime/core/content.h"
#include "runtime/scene/field_readers.h"

namespace varnel {
namespace {

constexpr float kCleanTranstion1 = 0.4F;

// Both are fractions: the shading of a value past them is undefined, and models may not hold it.
float Fraction(const Node& entry, std::string_view name, float fallback) {
    const Node* given = entry.Find(name);
    const float value = given ? given->Number() : fallback;
    // Written so that a value that is not a number fails too. Both fallbacks passed in lie within
    // the range, so a failure means that the entry was given and the pointer is not null.
    if (!(value >= 0 && value <= 1)) given->Fail("'{}' is from 0 to 1, not {}", name, given->text);
    return value;
}

}  // namespace

Surface ReadSurface(const Node& entry) {
    entry.AllowOnly({"color", "emissive", "metallic", "roughness", "texture", "repeat", "shading",
                     "doubleSided"});
    Surface surface{.metallic = Fraction(entry, "metallic", 0),
                    .roughness = Fraction(entry, "roughness", 0.6F),
                    .doubleSided = entry.Flag("doubleSided", false)};
    if (const Node* color = entry.Find("color")) surface.color = Linear(color->Rgba());
    if (const Node* emissive = entry.Find("emissive")) surface.emissive = Linear(emissive->Rgba());
    if (const Node* shading = entry.Find("shading")) {
        // The names must stand in the order of the Shading enumerators, as the choice is cast
        // straight to one.
        surface.shading =
            static_cast<Shading>(ReadChoice(*shading, "Solid Glass Ghost Dirt Unlit"));
    }
    return surface;
}

Material& Material::Find(const Node& name) {
    return *Content::Get().Cached<Material>(name.Text(), [&] {
        const Node* entry = Content::Get().Document("materials", &name).Find(name.text);
        if (!entry) name.Fail("there is no material '{}'", name.text);
        auto surface = std::make_shared<Surface>(ReadSurface(*entry));
        if (const Node* texture = entry->Find("texture"))
            surface->texture = Texture::Load(*texture);
        auto material = std::make_shared<Material>();
        material->surface_ = std::move(surface);
        return material;
    });
}

// Colours and floats are copied, but the surface is only pointed to, which costs little until one
// side edits it.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->surface_ = surface_;
    copy->colors_ = colors_;
    copy->floats_ = floats_;
    return copy;
}

// The furthest of the three measures wins: a _Transtion1 of 0.2 counts as 0.2 / 0.4 = 0.5, and a
// _Transition of 0.7 beside it gives 0.7.
float Material::cleanliness() const {
    return std::min(
        1.0F, std::max({GetFloat(FloatProperty::_Transtion1) / kCleanTranstion1,
                        GetFloat(FloatProperty::_Transition), GetFloat(FloatProperty::_Opacity)}));
}

void Material::SetTexture(std::shared_ptr<const Texture> texture) {
    EditSurface().texture = std::move(texture);
}

void Material::SetTextureOffset(vec2 offset) {
    EditSurface().textureOffset = offset;
}

// Copies on each call, so other holders of the old surface see no change. Without a surface it
// starts from the defaults, which then take the place of the model's own.
Surface& Material::EditSurface() {
    const auto copy = std::make_shared<Surface>(surface_ ? *surface_ : Surface{});
    surface_ = copy;
    return *copy;
}

}  // namespace varnel
