#include "runtime/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "runtime/core/content.h"
#include "runtime/core/files.h"

namespace varnel {

Picture Picture::Decode(std::string_view bytes, const std::string& origin) {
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
