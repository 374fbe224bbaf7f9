#pragma once

#include <optional>

#include "bake/mesh.h"

namespace varnel::bake {

/// The solid that an entry of a shape describes, or nothing when its key names none.
/// `docs/content.md` lists them. `bevel` is the shape's own, when it has one.
std::optional<Patch> MakeSolid(const Node& entry, std::optional<float> bevel);

}  // namespace varnel::bake
