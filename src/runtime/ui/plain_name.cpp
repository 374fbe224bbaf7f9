#include "runtime/ui/plain_name.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace varnel {
namespace {

// Enough for the accents of Vietnamese and the vowel signs of Indic scripts; more would stack
// out of the name plate.
constexpr int kMarksToALetter = 3;

enum class Kind { Letter, Mark, Other, Space, Dropped };

Kind KindOf(UChar32 letter) {
    if (letter < 0) return Kind::Dropped;
    if (u_isUWhiteSpace(letter)) return Kind::Space;
    // What shows nothing, and what is mirrored in a line written from the right, as a bracket is.
    if (u_hasBinaryProperty(letter, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
        u_hasBinaryProperty(letter, UCHAR_BIDI_MIRRORED)) {
        return Kind::Dropped;
    }
    switch (u_charType(letter)) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
            return Kind::Letter;
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
            return Kind::Mark;
        case U_DECIMAL_DIGIT_NUMBER:
        case U_CONNECTOR_PUNCTUATION:
        case U_DASH_PUNCTUATION:
        case U_OTHER_PUNCTUATION:
        case U_INITIAL_PUNCTUATION:
        case U_FINAL_PUNCTUATION:
            return Kind::Other;
        default:
            // Opening and closing punctuation, enclosing marks, symbols, other numbers, controls,
            // format characters, private and unassigned code points.
            return Kind::Dropped;
    }
}

}  // namespace

std::string PlainName(std::string_view text, size_t letters) {
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    std::string line;
    size_t kept = 0;
    int marksLeft = 0;
    bool spaceDue = false;
    for (int32_t next = 0; next < length && kept < letters;) {
        const int32_t start = next;
        UChar32 letter = 0;
        U8_NEXT(text.data(), next, length, letter);
        const Kind kind = KindOf(letter);
        const std::string_view bytes = text.substr(start, next - start);
        if (kind == Kind::Mark) {
            if (marksLeft > 0) {
                --marksLeft;
                line.append(bytes);
            }
            continue;
        }
        marksLeft = 0;
        if (kind == Kind::Space) spaceDue = !line.empty();
        if (kind == Kind::Space || kind == Kind::Dropped) continue;
        if (std::exchange(spaceDue, false)) {
            if (kept + 2 > letters) break;
            line += ' ';
            ++kept;
        }
        line.append(bytes);
        ++kept;
        if (kind == Kind::Letter) marksLeft = kMarksToALetter;
    }
    return line;
}

}  // namespace varnel
