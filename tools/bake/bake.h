#pragma once

#include <filesystem>

namespace varnel::bake {

/// Turns the text sources of `source` into models, textures, sounds and fonts in `out`. Gives the
/// number of files that had to be made.
size_t Bake(const std::filesystem::path& source, const std::filesystem::path& out);

}  // namespace varnel::bake
