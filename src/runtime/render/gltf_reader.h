#pragma once

#include <filesystem>

#include "runtime/render/model.h"

namespace varnel {

/// Reads a `.glb` or `.gltf` file: triangles, metal-roughness materials with a colour texture,
/// morph targets and node animations. A faulty file gives an error that names it.
Model ReadGltf(const std::filesystem::path& file);

}  // namespace varnel
