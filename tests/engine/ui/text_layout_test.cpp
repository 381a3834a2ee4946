// How a text lays itself out in its box: breaks at spaces, inside a word
// only when it must, best fit, the ellipsis, UTF-8, and never outside the box.

#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// Glyphs of the uniform test font: each half an em, lines 1.2 ems apart.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The metrics are global to the process, so they are saved here and put back in TearDown;
        // otherwise later tests would measure with this font.
        saved_ = CurrentFontMetrics();
        SetFontMetrics(FontMetrics::Uniform(0.5f));
    }
    void TearDown() override { SetFontMetrics(saved_); }

    // The size is also the upper bound for best fit, which searches between minSize and size. With
    // bestFit off the text is laid out at exactly this size.
    static TextStyle Style(float size, bool wrap = true, bool bestFit = false, float minSize = 10) {
        TextStyle s;
        s.fontSize = size;
        s.wrap = wrap;
        s.bestFit = bestFit;
        s.minSize = minSize;
        s.maxSize = size;
        return s;
    }
    // The drawn characters of each line, ASCII only.
    static std::vector<std::string> TextsOf(const TextLayout& layout) {
        std::vector<std::string> out;
        for (const TextLine& line : layout.lines) {
            std::string s;
            // A line is a half-open range [first, last) into the glyph array that all lines share;
            // the dots of an ellipsis are glyphs in it too.
            for (std::uint32_t i = line.first; i < line.last; ++i) s += static_cast<char>(layout.glyphs[i]);
            out.push_back(s);
        }
        return out;
    }
    static std::vector<std::string> LayOut(const std::string& text, const TextStyle& style, glm::vec2 box,
                                           TextLayout* kept = nullptr) {
        // Callers that need more than the strings, such as widths or the truncated flag, pass kept
        // and get a copy of the whole layout.
        TextLayout layout;
        LayOutText(text, style, box, layout);
        if (kept) *kept = layout;
        return TextsOf(layout);
    }

private:
    FontMetrics saved_;
};

using Lines = std::vector<std::string>;

TEST_F(TextLayoutTest, BreaksAtSpacesAndInsideAWordOnlyWhenItAloneIsTooWide) {
    // At size 10 every glyph is 5 wide.
    EXPECT_EQ(LayOut("aaa bbb ccc", Style(10), {40, 100}), (Lines{"aaa bbb", "ccc"}));
    // A width of 20 holds four glyphs, so ten letters break into 4, 4 and 2.
    EXPECT_EQ(LayOut("abcdefghij", Style(10), {20, 100}), (Lines{"abcd", "efgh", "ij"}));
    // The long word starts on a line of its own rather than filling the room left after "hi".
    EXPECT_EQ(LayOut("hi abcdefghij", Style(10), {20, 100}), (Lines{"hi", "abcd", "efgh", "ij"}));
    EXPECT_EQ(LayOut("one\ntwo three", Style(10), {100, 100}), (Lines{"one", "two three"}));
    // Spaces at a break take no room and start no line.
    EXPECT_EQ(LayOut("aaaa    bbbb", Style(10), {20, 100}), (Lines{"aaaa", "bbbb"}));
    TextLayout layout;
    LayOut("aaa bbb ccc", Style(10), {40, 100}, &layout);
    // Seven glyphs of 5, the inner space included; the space at the break is not counted.
    EXPECT_FLOAT_EQ(layout.lines[0].width, 35);
    EXPECT_FLOAT_EQ(layout.lineHeight, 12);
    EXPECT_FALSE(layout.truncated);
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const std::string text = "aaaa bbbb cccc dddd";
    TextLayout fitted;
    // Two lines need 2.4 times the size, so a height of 30 allows them up to 12.5. At 12 a glyph
    // is 6 wide and the text breaks after 14 glyphs (84 wide), taking 28.8 of the height.
    LayOut(text, Style(20, true, true, 4), {100, 30}, &fitted);
    EXPECT_FALSE(fitted.truncated);
    EXPECT_LT(fitted.fontSize, 20);
    EXPECT_LE(fitted.blockSize().x, 100.01f);
    EXPECT_LE(fitted.blockSize().y, 30.01f);
    // One size up does not fit: it would have to cut the text.
    TextLayout larger;
    // Best fit is off here, so the size cannot shrink again. From 13 up two lines take at least
    // 31.2, and the one line left cannot hold 19 glyphs in a width of 100.
    LayOut(text, Style(fitted.fontSize + 1), {100, 30}, &larger);
    EXPECT_TRUE(larger.truncated);
}

TEST_F(TextLayoutTest, BestFitStopsAtTheMinimumAndThenEndsInAnEllipsis) {
    TextLayout layout;
    // At the minimum of 12 the box holds two lines of ten glyphs, too few for the 37 in the text,
    // so it has to be cut.
    const Lines lines = LayOut("far too many words for so small a box", Style(20, true, true, 12), {60, 30}, &layout);
    EXPECT_FLOAT_EQ(layout.fontSize, 12);
    EXPECT_TRUE(layout.truncated);
    // An assert, not an expect: back() on an empty vector below would be undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().substr(lines.back().size() - 3), "...");
    EXPECT_LE(layout.blockSize().y, 30.01f);
}

TEST_F(TextLayoutTest, TheLastLineThatFitsEndsInAnEllipsis) {
    TextLayout layout;
    // Two lines of 12 fit in 24; "three..." is just 40 wide.
    EXPECT_EQ(LayOut("one two three four five six", Style(10), {40, 24}, &layout), (Lines{"one two", "three..."}));
    EXPECT_TRUE(layout.truncated);
    // Too narrow for a letter and the dots: nothing rather than a spill.
    EXPECT_EQ(LayOut("abcdef", Style(10, false), {12, 100}), (Lines{""}));
}

TEST_F(TextLayoutTest, WithoutWrapEachLineTooLongIsCutAtItsOwnEdge) {
    // Newlines still break with wrap off, and a cut line does not stop the ones after it. Twelve
    // glyphs fit in 60: nine of "this line" and three dots.
    EXPECT_EQ(LayOut("short\nthis line is too long\nlast", Style(10, false), {60, 100}),
              (Lines{"short", "this line...", "last"}));
    // The cut may fall inside a word: eight glyphs fit, five letters and spaces plus the dots.
    EXPECT_EQ(LayOut("a very long line", Style(10, false), {40, 100}), (Lines{"a ver..."}));
}

TEST_F(TextLayoutTest, Utf8IsOneGlyphPerCharacterAndABrokenSequenceOneQuestionMark) {
    struct Case {
        const char* utf8;
        std::u32string glyphs;
    };
    // Some literals are split after a hex escape because the next letter, A or b, is itself a hex
    // digit and would be read as part of the escape.
    const Case cases[] = {
        {"caf\xC3\xA9", U"caf\u00E9"},
        {"\xE2\x82\xAC 5", U"\u20AC 5"},
        {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
        {"a\xC3", U"a?"},                 // cut short at the end
        {"\xC3" "A", U"?A"},              // a lead byte before a plain letter
        {"\xE2\x82" "b", U"??b"},         // three bytes promised, two given
        {"\xFF\x80x", U"??x"},            // never a lead byte; a stray continuation
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        DecodeUtf8(c.utf8, decoded);
        EXPECT_EQ(decoded, c.glyphs) << c.utf8;
    }
    // Each character takes one advance: four glyphs, 20 wide at size 10.
    TextLayout layout;
    LayOut("caf\xC3\xA9", Style(10), {100, 100}, &layout);
    // Counting the five bytes instead of the four characters would give 25.
    EXPECT_FLOAT_EQ(layout.lines.at(0).width, 20);
}

TEST_F(TextLayoutTest, LinesStartWhereTheAlignmentPutsThem) {
    TextLayout layout;
    LayOut("aaaa\nbb", Style(10), {100, 100}, &layout);
    // Baseline: the em box (10) centred in its line (12), ascender 0.76.
    const float ascent = 7.6f + 1;
    const glm::vec2 lo{0, 0}, hi{100, 100};
    // Y points up: the first baseline lies 8.6 below the box's top, at 91.4.
    const glm::vec2 upperLeft = LineOrigin(layout, 0, lo, hi, TextAnchor::UpperLeft);
    EXPECT_NEAR(upperLeft.x, 0, 1e-4f);
    EXPECT_NEAR(upperLeft.y, 100 - ascent, 1e-4f);
    // The block is 24 high and centred on 50, so its top is at 62 and the second line's baseline
    // at 41.4. Each line is aligned by its own width: "bb" is 10 wide and starts at 45.
    const glm::vec2 middle = LineOrigin(layout, 1, lo, hi, TextAnchor::MiddleCenter);
    EXPECT_NEAR(middle.x, 45, 1e-4f);
    EXPECT_NEAR(middle.y, 62 - 12 - ascent, 1e-4f);
    // The block stands on the bottom edge with its top at 24, which puts the second baseline at
    // 3.4.
    const glm::vec2 lowerRight = LineOrigin(layout, 1, lo, hi, TextAnchor::LowerRight);
    EXPECT_NEAR(lowerRight.x, 90, 1e-4f);
    EXPECT_NEAR(lowerRight.y, 24 - 12 - ascent, 1e-4f);
}

// A Text lays out again when the font's metrics change, even when nothing
// of its own did.
TEST_F(TextLayoutTest, ATextLaysOutAgainWhenOnlyTheFontMetricsChange) {
    Text text;
    text.text = "aaaa";
    text.fontSize = 10;
    text.LayOut({100, 50});
    EXPECT_FLOAT_EQ(text.layout().lines.at(0).width, 20);
    FontMetrics narrow = FontMetrics::Uniform(0.25f);
    // Advance and spacing both change, so the second layout must pick up each: four glyphs of 2.5
    // make 10, and a line becomes 10 * 1.5 = 15 high.
    narrow.lineSpacing = 1.5f;
    SetFontMetrics(narrow);
    // Same text, size and box as before, so only the new metrics can bring about a new layout.
    text.LayOut({100, 50});
    EXPECT_FLOAT_EQ(text.layout().lines.at(0).width, 10);
    EXPECT_FLOAT_EQ(text.layout().lineHeight, 15);
}

// --- never outside its box --------------------------------------------------------------

struct BoxCase {
    // Points at a string literal, so a case can be copied and outlive the function that made it.
    const char* text;
    glm::vec2 box;
    float size;
    bool wrap;
    bool bestFit;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in BoxCase's namespace; a
// failing case is then printed readably rather than as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" in " << c.box.x << "x" << c.box.y << " at " << c.size << (c.wrap ? " wrapped" : "")
        << (c.bestFit ? " best fit" : "");
}

// Crosses 9 texts, 8 boxes, 2 sizes and 3 modes into 432 cases. Mode 0 wraps, mode 1 does not, and
// mode 2 wraps with best fit.
std::vector<BoxCase> BoxCases() {
    const char* texts[] = {"",
                           "x",
                           "hello world",
                           "Supercalifragilisticexpialidocious",
                           "multi\nline\ntext\n",
                           "trailing spaces     ",
                           "   leading",
                           ("Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e \xE2\x82\xAC 12"),
                           "The quick brown fox jumps over the lazy dog while WWWW mmmm iiii watch it go by"};
    const glm::vec2 boxes[] = {{1, 1}, {10, 5}, {30, 12}, {100, 20}, {200, 100}, {1000, 1000}, {5, 200}, {57.3f, 33.3f}};
    std::vector<BoxCase> cases;
    for (const char* text : texts)
        for (glm::vec2 box : boxes)
            for (float size : {10.0f, 31.0f})
                for (int mode = 0; mode < 3; ++mode) cases.push_back({text, box, size, mode != 1, mode == 2});
    return cases;
}

// Deriving from TextLayoutTest brings its TearDown, which puts back the metrics the test body
// replaces.
class TextNeverOutsideTest : public TextLayoutTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(TextNeverOutsideTest, EveryLineLiesInsideTheBoxForEveryAlignmentAndFont) {
    const BoxCase& c = GetParam();
    FontMetrics uneven = FontMetrics::Uniform(0.5f);
    // Advances in ems from 0.25 to 0.97, so that lines with equal glyph counts differ in width; W
    // is then made wider than the em itself.
    for (int ch = 0; ch < 256; ++ch) uneven.advances[static_cast<std::size_t>(ch)] = 0.25f + static_cast<float>(ch % 7) * 0.12f;
    uneven.advances['W'] = 1.1f;
    for (const FontMetrics& metrics : {FontMetrics::Uniform(0.5f), uneven}) {
        SetFontMetrics(metrics);
        TextLayout layout;
        LayOutText(c.text, Style(c.size, c.wrap, c.bestFit, 6), c.box, layout);
        // A box lower than one line must get no lines at all: at size 10 a line takes 12, and even
        // at the best-fit minimum of 6 it takes 7.2, more than the 5 of the second box.
        EXPECT_LE(static_cast<float>(layout.lines.size()) * layout.lineHeight, c.box.y + 0.02f);
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.first, line.last);
            EXPECT_LE(line.last, layout.glyphs.size());
            EXPECT_LE(line.width, c.box.x + 0.02f);
            float measured = 0;
            // Measured at the layout's own size, since best fit may have gone below the size asked
            // for.
            for (std::uint32_t i = line.first; i < line.last; ++i) measured += metrics.Advance(layout.glyphs[i]) * layout.fontSize;
            EXPECT_NEAR(line.width, measured, 0.02f) << "a line's width is what its glyphs take";
        }
        // The box lies away from the origin, so a position that left out lo would fall outside it.
        const glm::vec2 lo{-40, 300};
        const glm::vec2 hi = lo + c.box;
        // Relies on the nine TextAnchor values being 0 to 8. Layouts without lines pass through
        // here too, and their block must also stay within the box.
        for (int a = 0; a < 9; ++a) {
            glm::vec2 min, max;
            BlockBox(layout, lo, hi, static_cast<TextAnchor>(a), min, max);
            EXPECT_GE(min.x, lo.x - 0.02f) << "alignment " << a;
            EXPECT_GE(min.y, lo.y - 0.02f) << "alignment " << a;
            EXPECT_LE(max.x, hi.x + 0.02f) << "alignment " << a;
            EXPECT_LE(max.y, hi.y + 0.02f) << "alignment " << a;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TextNeverOutsideTest, ::testing::ValuesIn(BoxCases()));

} // namespace
} // namespace engine
