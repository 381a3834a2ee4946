// Outside text reaches the log on one line, as valid UTF-8.

#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `name` becomes the end of the generated test's name through the lambda below, so it must be
// unique among the rows and hold just letters, digits or underscores. `logged` is the exact byte
// sequence expected, not a printable form of it.
struct OutsideText {
    const char* name;
    std::string text;
    std::string logged;
};

// GoogleTest finds this through argument-dependent lookup and shows a failing row by its name;
// without it the struct would be dumped as raw bytes.
void PrintTo(const OutsideText& text, std::ostream* out) { *out << text.name; }

class StripControlCharactersTest : public ::testing::TestWithParam<OutsideText> {};

TEST_P(StripControlCharactersTest, LeavesOneLineOfValidText) {
    EXPECT_EQ(engine::StripControlCharacters(GetParam().text), GetParam().logged);
}

// Well-formed controls and separators vanish, with tab turned into a space, while each byte of a
// malformed sequence yields its own U+FFFD (EF BF BD): F0 82 80 A8 gives four of them. Literals
// are split, as in "\x7f" "e", because a hex escape would swallow a following hex digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, StripControlCharactersTest,
    ::testing::Values(
        OutsideText{"Plain", "Button_Play", "Button_Play"},
        OutsideText{"AsciiControls", "a\nb\rc\x1b[2Jd\x7f" "e", "abc[2Jde"},
        OutsideText{"TabAsSpace", "a\tb", "a b"},
        OutsideText{"Accents", "caf\xC3\xA9 \xF0\x9F\x8E\xAE", "caf\xC3\xA9 \xF0\x9F\x8E\xAE"},
        OutsideText{"NextLine", "a\xC2\x85" "b", "ab"},
        OutsideText{"OtherC1", "a\xC2\x80\xC2\x9F" "b", "ab"},
        OutsideText{"NoBreakSpaceStays", "a\xC2\xA0" "b", "a\xC2\xA0" "b"},
        OutsideText{"LineSeparator", "a\xE2\x80\xA8" "b", "ab"},
        OutsideText{"ParagraphSeparator", "a\xE2\x80\xA9" "b", "ab"},
        OutsideText{"LoneContinuationByte", "a\x85" "b", "a\xEF\xBF\xBD" "b"},
        OutsideText{"NotALead", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        OutsideText{"OverlongNewline", "a\xC0\x8A" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
        OutsideText{"OverlongLineSeparator", "a\xF0\x82\x80\xA8" "b",
                    "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
        OutsideText{"Surrogate", "a\xED\xA0\x80" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
        OutsideText{"CutShortAtTheEnd", "a\xE2\x80", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        OutsideText{"PastTheLastCodePoint", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
