#include "runtime/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/core/content.h"
#include "runtime/core/files.h"

namespace varnel {
namespace {

// Past its largest texture a graphics processor draws black, and a picture this large already
// holds 256 MB.
constexpr uint32_t kWidest = 8192;
// The signature, then the header's length and name.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);

// The size that a picture's header gives, if it can be read. A PNG's is read here, since the
// decoder refuses one too large for it without saying how large.
std::optional<std::pair<uint32_t, uint32_t>> HeaderSize(std::string_view bytes) {
    constexpr size_t kSizeBytes = 8;
    if (bytes.starts_with(kPngStart) && bytes.size() >= kPngStart.size() + kSizeBytes) {
        const auto number = [&](size_t at) {
            uint32_t value = 0;
            for (size_t i = 0; i < 4; ++i)
                value = value << 8 | static_cast<uint8_t>(bytes[kPngStart.size() + at + i]);
            return value;
        };
        return std::pair{number(0), number(4)};
    }
    int width = 0;
    int height = 0;
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, nullptr) == 0) {
        return std::nullopt;
    }
    return std::pair{static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
}

}  // namespace

Picture Picture::Decode(std::string_view bytes, const std::string& origin) {
    // The header alone, so that a picture too large is refused before its pixels take memory.
    if (const auto size = HeaderSize(bytes);
        size && std::max(size->first, size->second) > kWidest) {
        throw Error("{}: a picture is at most {} pixels a side, and this one is {} x {}", origin,
                    kWidest, size->first, size->second);
    }
    Picture picture;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &picture.width, &picture.height,
                              nullptr, picture.channels),
        &stbi_image_free);
    if (!pixels) throw Error("{}: this is not a readable PNG or JPEG picture", origin);
    picture.bytes.assign(pixels.get(), pixels.get() + size_t{4} * picture.width * picture.height);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, width, height, channels, bytes.data(), 0);
    WriteFile(file, png);
}

std::shared_ptr<const Texture> Texture::Load(const Node& name) {
    return Content::Get().Cached<Texture>(name.Text(), [&] {
        const auto file = Content::Get().Locate(WithEnding("textures/" + name.text, ".png"), &name);
        return std::make_shared<Texture>(Picture::Decode(ReadFile(file), file.string()));
    });
}

}  // namespace varnel
