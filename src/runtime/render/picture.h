#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/core/node.h"

namespace varnel {

/// Pixels in rows from the top: sRGB with alpha, or one linear channel.
struct Picture {
    /// Decodes a PNG or JPEG file; `origin` names it in an error.
    static Picture Decode(std::string_view bytes, const std::string& origin);
    void SavePng(const std::filesystem::path& file) const;

    const uint8_t* At(int x, int y) const { return &bytes[Index(x, y)]; }
    uint8_t* At(int x, int y) { return &bytes[Index(x, y)]; }

    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> bytes;

private:
    // In size_t, so that a large picture's offset does not overflow an int.
    size_t Index(int x, int y) const { return (static_cast<size_t>(y) * width + x) * channels; }
};

/// A picture that surfaces and panels show.
struct Texture {
    /// A file of `textures/`; without an ending it is a PNG.
    static std::shared_ptr<const Texture> Load(const Node& name);

    /// For a texture that a `Camera` draws into, only the size is set.
    Picture picture;
    /// Whoever changes the picture counts this up.
    uint32_t revision = 0;
};

}  // namespace varnel
