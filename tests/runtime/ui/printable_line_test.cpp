#include <gtest/gtest.h>

#include "runtime/ui/text.h"

namespace varnel {
namespace {

TEST(PrintableLineTest, KeepsWholeLettersOnOneLineWithinTheBound) {
    const struct {
        std::string_view given;
        std::string_view shown;
    } cases[] = {
        {"Zoë Łukas", "Zoë Łukas"},
        {"  Ann\tLee\n", "AnnLee"},
        {"Eve\x1b[31m", "Eve[31m"},
        {"Bo\xc2\x85"
         "b",
         "Bob"},  // a control character of two bytes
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
         "Fred"},                                // half of a surrogate pair
        {"Gus\xf4\x90\x80\x80", "Gus"},          // beyond the last letter of Unicode
        {"ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ", "ÅÅÅÅÅÅÅÅÅÅ"},  // twenty letters of two bytes each
        {"Hal Ng    Extra", "Hal Ng"},
    };
    for (const auto& [given, shown] : cases)
        EXPECT_EQ(PrintableLine(given, 10), shown) << testing::PrintToString(std::string(given));
}

TEST(PrintableLineTest, BoundsAHugeNameOfAnyBytes) {
    std::string noise(900, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 37 + 11);
    const std::string line = PrintableLine(noise, 24);
    EXPECT_LE(CountLetters(line), 24U);
    EXPECT_EQ(PrintableLine(line, 24), line) << "what it keeps is kept again";
}

}  // namespace
}  // namespace varnel
