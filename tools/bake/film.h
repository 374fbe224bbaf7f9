#pragma once

#include <filesystem>

#include "runtime/core/node.h"

namespace varnel::bake {

/// Sets up the scene of a file of `videos/` in the runtime, and films it from where its `Camera`
/// is. The models that it shows must have been baked. It needs neither a display nor a graphics
/// card.
void Film(const Node& script, const std::filesystem::path& file);

}  // namespace varnel::bake
