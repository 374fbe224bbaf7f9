#pragma once

#include <string>
#include <vector>

#include "bake/shapes.h"

namespace varnel::bake {

/// The bytes of a `.glb` file for `models/GROUP/`. Its textures are the shared files of
/// `textures/`.
std::string WriteGlb(const std::vector<Piece>& pieces);

}  // namespace varnel::bake
