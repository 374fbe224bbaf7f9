#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/render/sheet.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace varnel {

struct GlyphAtlas;

/// A typeface whose letters are kept as distance fields, so that they are sharp at every size.
/// Text is UTF-8, and lengths are in units of the font size.
class Font {
public:
    static Font& Get(bool bold);

    Font(const std::string& file, std::shared_ptr<GlyphAtlas> atlas);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float Width(std::string_view line);
    /// Breaks a text at line feeds, and between words, into lines no longer than `width`.
    std::vector<std::string_view> Wrap(std::string_view text, float width);
    /// Adds one line, beginning at `baseline`, with the colour and clipping of `style`.
    void Paint(std::string_view line, vec2 baseline, float size, Quad style, QuadList& quads);

private:
    struct Glyph {
        float advance = 0;
        bool drawn = false;
        vec4 rectangle{0};
        vec4 uv{0};
    };

    Glyph& Measured(char32_t letter);
    void Draw(char32_t letter, Glyph& glyph);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::shared_ptr<GlyphAtlas> atlas_;
    std::map<char32_t, Glyph> glyphs_;
};

/// Takes the first letter off a UTF-8 text, which must not be empty.
char32_t TakeLetter(std::string_view& text);

}  // namespace varnel
