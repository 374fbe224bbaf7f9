#pragma once

#include <string>
#include <vector>

#include "runtime/render/picture.h"

namespace varnel::bake {

/// The finishes that materials can name. Most are nearly grey, and take the material's colour.
std::vector<std::string> TextureNames();

/// A picture that tiles, with any grain running along its width.
Picture MakeTexture(const std::string& name);

}  // namespace varnel::bake
