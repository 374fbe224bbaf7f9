/*
 * Turns UTF-8 text into textured quads with FreeType. A letter is measured when it is first asked
 * for, but drawn into the atlas only when it is first painted, so `Width` and `Wrap` use no atlas
 * space. Each font keeps its own map of glyphs, measured in ems, while the shared `GlyphAtlas`
 * holds the pixels and the next free place.
 */
#include "runtime/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <bit>

#include "runtime/core/content.h"

namespace varnel {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kPixelsPerEm = 48;
constexpr int kSpread = 6;
constexpr char32_t kUnknownLetter = 0xFFFD;

}  // namespace

/// The one texture that holds the letters of all fonts, so that a panel is one draw.
struct GlyphAtlas {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(
        Texture{Picture{kAtlasSize, kAtlasSize, 1,
                        std::vector<uint8_t>(static_cast<size_t>(kAtlasSize) * kAtlasSize)},
                1});
    // Letters fill the atlas in rows: the next one goes here, and `rowHeight` is the tallest of
    // the present row with its gap.
    glm::ivec2 next{0};
    int rowHeight = 0;
};

Font& Font::Get(bool bold) {
    Content& content = Content::Get();
    const std::string name = bold ? "fonts/bold.otf" : "fonts/regular.otf";
    return *content.Cached<Font>(name, [&] {
        const auto atlas =
            content.Cached<GlyphAtlas>("", [] { return std::make_shared<GlyphAtlas>(); });
        return std::make_shared<Font>(content.Locate(name).string(), atlas);
    });
}

Font::Font(const std::string& file, std::shared_ptr<GlyphAtlas> atlas) : atlas_(std::move(atlas)) {
    if (FT_Init_FreeType(&library_) || FT_New_Face(library_, file.c_str(), 0, &face_)) {
        // The destructor does not run when the constructor throws, so the library is freed here.
        FT_Done_FreeType(library_);
        throw Error("{}: this is not a usable font", file);
    }
    // FreeType's `bsdf` renderer makes fields from bitmaps. The spread pads each side, so a letter
    // 20 pixels wide takes 32.
    FT_Property_Set(library_, "bsdf", "spread", &kSpread);
    FT_Set_Pixel_Sizes(face_, 0, kPixelsPerEm);
}

Font::~Font() {
    // This frees the face too, which belongs to the library.
    FT_Done_FreeType(library_);
}

Font::Glyph& Font::Measured(char32_t letter) {
    const auto [entry, fresh] = glyphs_.try_emplace(letter);
    if (fresh && FT_Load_Char(face_, letter, FT_LOAD_NO_HINTING) == 0) {
        // FreeType gives the advance in 64ths of a pixel: 1536 is 24 pixels, or 0.5 of an em. A
        // letter that fails to load keeps an advance of 0 and is not tried again.
        entry->second.advance = static_cast<float>(face_->glyph->advance.x) / (64 * kPixelsPerEm);
    }
    return entry->second;
}

// The field is made from a bitmap, which is far quicker than from the outline.
void Font::Draw(char32_t letter, Glyph& glyph) {
    // Set before anything can fail, so a letter that is blank, broken or finds the atlas full is
    // not tried at every painting. Its rectangle stays zero, and `Paint` then adds no quad but
    // still moves on by the advance.
    glyph.drawn = true;
    const FT_GlyphSlot slot = face_->glyph;
    if (FT_Load_Char(face_, letter, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) ||
        slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return;
    }
    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    auto& [texture, next, rowHeight] = *atlas_;
    // A full row ends: the next starts below its tallest letter, and `exchange` sets the height
    // back to 0 for it.
    if (next.x + size.x > kAtlasSize) next = {0, next.y + std::exchange(rowHeight, 0)};
    if (next.y + size.y > kAtlasSize) return;
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch, size.x,
                    texture->picture.At(next.x, next.y + y));
    }
    ++texture->revision;
    // The vertical coordinates are swapped, because the rectangle's y grows upward while the
    // bitmap's rows run downward.
    glyph.uv = vec4(next.x, next.y + size.y, next.x + size.x, next.y) / float{kAtlasSize};
    glyph.rectangle = vec4(slot->bitmap_left, slot->bitmap_top - size.y, slot->bitmap_left + size.x,
                           slot->bitmap_top) /
                      float{kPixelsPerEm};
    next.x += size.x + 1;
    rowHeight = std::max(rowHeight, size.y + 1);
}

float Font::Width(std::string_view line) {
    float width = 0;
    while (!line.empty()) width += Measured(TakeLetter(line)).advance;
    return width;
}

// The lines are views into `text`, so they last only as long as the caller's string.
std::vector<std::string_view> Font::Wrap(std::string_view text, float width) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = std::min(text.find_first_of(" \n"), text.size());
        // Adds a word at a time while the line fits. The first word is taken even if it is wider
        // than `width`, so each pass makes progress. With room for seven equal letters, "one two
        // three" gives "one two" and "three".
        while (end < text.size() && text[end] == ' ') {
            const size_t further = std::min(text.find_first_of(" \n", end + 1), text.size());
            if (Width(text.substr(0, further)) > width) break;
            end = further;
        }
        lines.push_back(text.substr(0, end));
        // The space or line feed at the break is dropped. So "a\n\nb" has an empty line in the
        // middle, but "a\n" has none at its end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

void Font::Paint(std::string_view line, vec2 baseline, float size, Quad style, QuadList& quads) {
    style.kind = Quad::Glyph;
    while (!line.empty()) {
        const char32_t letter = TakeLetter(line);
        Glyph& glyph = Measured(letter);
        if (!glyph.drawn) Draw(letter, glyph);
        style.rectangle = vec4(baseline, baseline) + glyph.rectangle * size;
        style.uv = glyph.uv;
        if (glyph.rectangle != vec4(0)) quads.Add(style, atlas_->texture);
        baseline.x += glyph.advance * size;
    }
}

char32_t TakeLetter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length, and ASCII has none. For "é", 0xC3
    // 0xA9, the length is 2; 0xC3 leaves 3, and 3 << 6 | 0x29 is 0xE9.
    const size_t length = std::max(std::countl_one(first), 1);
    // A stray continuation byte, an impossible length or a letter cut off by the end of the text
    // costs one byte, and reading goes on at the next.
    if (first >= 0x80 && (length == 1 || length > 4 || length > text.size())) {
        text.remove_prefix(1);
        return kUnknownLetter;
    }
    char32_t letter = length == 1 ? first : first & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) letter = letter << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return letter;
}

}  // namespace varnel
