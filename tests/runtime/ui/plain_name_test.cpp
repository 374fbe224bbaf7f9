#include <gtest/gtest.h>

#include "runtime/ui/plain_name.h"
#include "runtime/ui/text.h"

namespace varnel {
namespace {

constexpr size_t kShown = 24;

std::string Repeated(std::string_view text, size_t times) {
    std::string repeated;
    for (size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST(PlainNameTest, KeepsANameOfAnyScriptOnOneLineWithinTheBound) {
    const struct {
        std::string given;
        std::string shown;
    } cases[] = {
        {"Zoë Łukas", "Zoë Łukas"},
        {"O’Brien-Smith, Jr.", "O’Brien-Smith, Jr."},
        {"Ann_Lee R2-D2", "Ann_Lee R2-D2"},
        {"王小明", "王小明"},
        {"محمد ٣", "محمد ٣"},
        {"देवनागरी", "देवनागरी"},
        {"Nguye\u0302\u0303n", "Nguye\u0302\u0303n"},  // two accents, as typed apart
        {"  Ann\tLee\n", "Ann Lee"},
        {"Ann\u00a0\u00a0Lee", "Ann Lee"},  // no-break spaces
        {"Ann\u3000Lee ", "Ann Lee"},       // the ideographic space
        {"Hal Ng    Extra", "Hal Ng Extra"},
        {"Eve\x1b[31m", "Eve31m"},
        {"Bo\xc2\x85"
         "b",
         "Bo b"},  // a line break of two bytes
        {"Al\xff\xfe"
         "ice",
         "Alice"},  // bytes that begin nothing
        {"Ca\xc3"
         "rl",
         "Carl"},  // a letter cut short
        {"Di\xc0\xaf"
         "na",
         "Dina"},  // an overlong form of '/'
        {"Fr\xed\xa0\x80"
         "ed",
         "Fred"},                        // half of a surrogate pair
        {"Gus\xf4\x90\x80\x80", "Gus"},  // beyond the last letter of Unicode
        {Repeated("Å", 30), Repeated("Å", kShown)},
        {"Annabel Leigh-Worthington Smythe", "Annabel Leigh-Worthingto"},
        {"Annabel Leigh Worthingto Smythe", "Annabel Leigh Worthingto"},
        {"Ann 🔧+$ Lee ♛", "Ann Lee"},  // symbols
    };
    for (const auto& [given, shown] : cases) {
        EXPECT_EQ(PlainName(given, kShown), shown) << testing::PrintToString(given);
    }
}

// Brackets are the role's, which the room gives; and what a font draws as nothing, or draws over
// the line, could make a name look like another.
TEST(PlainNameTest, LeavesNothingThatPosesAsTheRoleOrHides) {
    const struct {
        std::string given;
        std::string shown;
    } cases[] = {
        {"Name (Trainer)", "Name Trainer"},
        {"Name ( Trainer )", "Name Trainer"},
        {"Ann\u208dTrainer\u208e", "AnnTrainer"},
        {"Ann \u207dTrainer\u207e", "Ann Trainer"},
        {"Ann \uff08Trainer\uff09", "Ann Trainer"},
        {"Ann [T] {T} <T> \u00abT\u00bb \u2039T\u203a", "Ann T T T T T"},
        {"Ann \u2768T\u2769 \u27eeT\u27ef \u3008T\u3009 \u2985T\u2986 \ufd3eT\ufd3f",
         "Ann T T T T T"},
        {"Ann \u2045T\u2046 \u2e28T\u2e29 \ufe59T\ufe5a \u300cT\u300d", "Ann T T T T"},
        {"Ann \u2474 \u24a3", "Ann"},  // letters and digits in brackets
        {"T\u20dd Ann", "T Ann"},      // an enclosing circle
        {Repeated("A\u200b", 30), Repeated("A", kShown)},
        {"Ann\u200b\u200c\u200d\u2060\ufeff Lee", "Ann Lee"},
        {"\u202erenniarT Ann", "renniarT Ann"},
        {"Ann\u2066\u2069\u200e\u200f\u061c", "Ann"},
        {"\u3164\u3164 \u115f\u1160\uffa0", ""},  // fillers that show nothing
        {"Ann\ufe0f\U000e0041", "Ann"},           // a variation selector and a tag
        {"Z" + Repeated("\u0301", 23), "Z\u0301\u0301\u0301"},
        {"\u0301Ann 2\u0301 -\u0301 \u0301Lee", "Ann 2 - Lee"},  // marks on no letter
        {"Ann (\u0301Lee", "Ann Lee"},
    };
    for (const auto& [given, shown] : cases) {
        EXPECT_EQ(PlainName(given, kShown), shown) << testing::PrintToString(given);
    }
}

TEST(PlainNameTest, BoundsAHugeNameOfAnyBytes) {
    std::string noise(900, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 37 + 11);
    const std::string line = PlainName(noise, kShown);
    EXPECT_LE(CountLetters(line), kShown);
    EXPECT_EQ(PlainName(line, kShown), line) << "what it keeps is kept again";
}

}  // namespace
}  // namespace varnel
