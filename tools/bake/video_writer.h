#pragma once

#include <filesystem>
#include <functional>

#include "runtime/render/picture.h"

namespace varnel::bake {

inline constexpr int kFramesPerSecond = 25;

/// Writes an MP4 file of `count` frames, which are asked for in their order and are of one size.
void WriteVideo(const std::filesystem::path& file, int count,
                const std::function<Picture(int index)>& frameAt);

}  // namespace varnel::bake
