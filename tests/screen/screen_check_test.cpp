/*
 * Tests CheckScreen and its colour measurement on screens made up in memory. GoodMenu builds a
 * report without faults, a case edits it, Render paints a picture from the edited report, and
 * CheckScreen must then return the expected number of faults with the expected words. Because the
 * picture is painted after the edit, report and screenshot agree unless a test breaks one on
 * purpose. Cases reach elements through enum indices that follow the order of GoodMenu, so each
 * insertion or removal shifts the indices behind it. A second parameterised suite measures single
 * texts on plain backdrops with known contrast.
 */
#include "tests/screen/screen_check.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

namespace {

using namespace screen_check;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
const glm::vec3 kScene(0.1f);                  // the complex behind the UI
const glm::vec4 kMidBlue(0.2f, 0.45f, 0.85f, 1); // white on it: about 4.6:1
// White on this is about 5.9:1, enough for the title (20 px) and the hint (16 px), which both need
// 4.5:1.
const glm::vec4 kPanelBlue(0.16f, 0.38f, 0.75f, 1);
const glm::vec4 kWhite(1);

// Corners run bottom left, top left, top right, bottom right, with y growing downwards; the report
// in screen_capture_test.cpp lists its quad in the same order.
Quad QuadOf(const Box& box) {
    return {glm::vec2(box.x0, box.y1), glm::vec2(box.x0, box.y0), glm::vec2(box.x1, box.y0), glm::vec2(box.x1, box.y1)};
}

// The mask starts out equal to the rectangle, so a new element shows in full. A case that moves
// the quad has to move `clip` too, or the element stays masked to its old place.
UiElement Element(std::string kind, std::string name, Box box, glm::vec4 color, std::string parent = "") {
    UiElement element;
    element.kind = std::move(kind);
    element.name = std::move(name);
    element.quad = QuadOf(box);
    element.clip = box;
    element.color = color;
    element.parent = std::move(parent);
    return element;
}

// `box` is the text's rectangle and `glyphs` the area its letters fill. They are separate so that
// a case can push the glyphs out of the rectangle or the mask while the rest stays put.
UiElement Text(std::string name, std::string words, Box box, Box glyphs, glm::vec4 color, float fontSize,
               std::string parent) {
    UiElement text = Element("text", std::move(name), box, color, std::move(parent));
    text.text = std::move(words);
    text.textBounds = glyphs;
    text.fontSize = fontSize;
    return text;
}

// Blends one pixel over what is already there. Pixels outside the picture are skipped, which lets
// Render draw elements that hang over an edge. Each blend is rounded to 8 bits, so colours read
// back differ slightly from those asked for.
void Paint(Picture& picture, int x, int y, glm::vec3 colour, float alpha) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    const glm::vec3 under = glm::vec3(p[0], p[1], p[2]) / 255.0f;
    const glm::vec3 over = glm::clamp(alpha * colour + (1 - alpha) * under, 0.0f, 1.0f);
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::lround(over[c] * 255));
    p[3] = 255;
}

// Strokes standing in for glyphs: in every `period` columns, all but the last
// two are full ink, then one antialiased half-ink column, then one of
// background; the top and bottom rows are background. period 4 inks half the
// box, period 10 four fifths of it (a heavy face).
void DrawGlyphs(Picture& picture, const Box& area, glm::vec4 colour, int period) {
    // Phases count from the left edge of the area, so wherever a text lies its box begins with a
    // full-ink column. With period 4, phases 0 and 1 are ink, 2 is half ink and 3 is background;
    // with period 10, phases 0 to 7 are ink.
    const int x0 = static_cast<int>(area.x0);
    // One row is left free at the top and bottom: a box from y 20 to 40 gets strokes in rows 21 to
    // 38.
    for (int y = static_cast<int>(area.y0) + 1; y < static_cast<int>(area.y1) - 1; ++y)
        for (int x = x0; x < static_cast<int>(area.x1); ++x) {
            const int phase = (x - x0) % period;
            if (phase < period - 2) Paint(picture, x, y, glm::vec3(colour), colour.a);
            else if (phase == period - 2) Paint(picture, x, y, glm::vec3(colour), colour.a * 0.5f);
        }
}

// Draws a report the way the game would, back to front: images as flat
// colour over their visible part, texts as strokes over their glyph box.
Picture Render(const std::vector<UiElement>& elements, int width = kWidth, int height = kHeight,
               glm::vec3 backdrop = kScene, int period = 4) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Paint(picture, x, y, backdrop, 1);
    // The order of the vector is the drawing order, so a later element paints over an earlier one.
    // `covered` is not read here: a case that sets it changes the report, not the picture.
    for (const UiElement& element : elements) {
        if (element.IsText()) {
            // Strokes stop at the mask, so glyphs that a case pushes past `clip` are in the report
            // but not in the picture.
            DrawGlyphs(picture, Intersection(element.textBounds, element.clip), element.color, period);
            continue;
        }
        const Box area = Intersection(Bounds(element.quad), element.clip);
        for (int y = static_cast<int>(std::floor(area.y0)); y < static_cast<int>(std::ceil(area.y1)); ++y)
            for (int x = static_cast<int>(std::floor(area.x0)); x < static_cast<int>(std::ceil(area.x1)); ++x)
                Paint(picture, x, y, glm::vec3(element.color), element.color.a);
    }
    return picture;
}

// A menu that passes every check: a panel, its title, a button with a white
// label on mid-blue, a toggle with only an icon, a hint, and a notice drawn
// over the panel it belongs to.
enum : std::size_t { kPanel, kTitle, kButton, kButtonLabel, kToggle, kHint, kNotice };

// The elements must be pushed in the order of the enum above, as the cases index this vector with
// it. Positions also show up in expected messages, such as "#3" for the button's label.
std::vector<UiElement> GoodMenu() {
    std::vector<UiElement> menu;
    menu.push_back(Element("image", "Panel_Menu", {40, 20, 280, 160}, kPanelBlue));
    menu.back().sprite = "panel";
    menu.push_back(Text("Title", "Caretaker", {60, 24, 260, 50}, {100, 28, 220, 46}, kWhite, 20, "Panel_Menu"));
    menu.push_back(Element("button", "Button_Play", {100, 60, 220, 100}, kMidBlue, "Panel_Menu"));
    menu.back().label = "Play";
    // At 28 px this counts as large text and needs 3.0:1; white on kMidBlue gives about 4.6:1.
    menu.push_back(Text("Text", "Play", {100, 60, 220, 100}, {136, 70, 184, 90}, kWhite, 28, "Button_Play"));
    menu.push_back(Element("toggle", "Toggle_Sound", {100, 110, 140, 150}, glm::vec4(0.9f, 0.9f, 0.9f, 1), "Panel_Menu"));
    menu.back().sprite = "icon_sound";
    menu.push_back(Text("Hint", "Sound on", {150, 110, 270, 150}, {150, 120, 262, 136}, kWhite, 16, "Panel_Menu"));
    // Shares 60 by 10 pixels with the panel, x 220 to 280 and y 150 to 160. That is no fault while
    // the notice comes later in the vector; DrawNoticeFirst turns the same overlap into one.
    menu.push_back(Element("image", "Notice_Saved", {220, 150, 310, 175}, glm::vec4(0.95f, 0.8f, 0.2f, 1)));
    menu.back().owner = "Panel_Menu";
    return menu;
}

// One edit of GoodMenu and what CheckScreen must say about it. A null `change` leaves the menu as
// it is, and an empty `faults` means that the screen must pass.
struct ScreenCase {
    const char* name;
    std::function<void(std::vector<UiElement>&)> change;
    // One entry per fault expected: words its message must hold.
    std::vector<std::vector<std::string>> faults;
};

// gtest names a failing case by its name, not its bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

std::string Join(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << "\n  " << line;
    return out.str();
}

// Shared by the groups of cases below, each instantiated under its own prefix. gtest builds test
// names from the case names, so these must be unique within a group and hold no spaces or
// punctuation.
class ScreenCheckMenuTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenCheckMenuTest, FindsExactlyTheFaultsOfTheScreen) {
    std::vector<UiElement> menu = GoodMenu();
    // Calling an empty std::function throws, and the GoodMenu case passes nullptr.
    if (GetParam().change) GetParam().change(menu);
    const std::vector<std::string> found = CheckScreen(menu, Render(menu));
    // The exact count catches side effects: an edit that also sets off a second check fails here,
    // even if the expected message is among those found.
    ASSERT_EQ(found.size(), GetParam().faults.size()) << Join(found);
    for (const std::vector<std::string>& words : GetParam().faults) {
        // All the words of an entry must occur in one and the same message; words spread over two
        // messages do not count.
        const bool named = std::any_of(found.begin(), found.end(), [&](const std::string& fault) {
            return std::all_of(words.begin(), words.end(),
                               [&](const std::string& word) { return fault.find(word) != std::string::npos; });
        });
        EXPECT_TRUE(named) << "no fault with \"" << words.front() << "\" ... among" << Join(found);
    }
}

// Elements from `at` on move up by one, so afterwards their enum constants point one place too
// low.
void Insert(std::vector<UiElement>& menu, std::size_t at, UiElement element) {
    menu.insert(menu.begin() + static_cast<std::ptrdiff_t>(at), std::move(element));
}

// Glyphs may reach one pixel past the rectangle or the mask. The title's rectangle ends at x 260,
// so glyphs to 262 are a fault while 260.9 passes. There the mask equals the rectangle, so
// CheckSpill does not see the text as masked and reports the spill alone. For the hint, a mask
// ending at 263 is narrower than its rectangle (270) but still holds the glyphs (262); one ending
// at 240 cuts them.
INSTANTIATE_TEST_SUITE_P(
    ScreenCheckSpill, ScreenCheckMenuTest,
    ::testing::Values(
        ScreenCase{"GoodMenu", nullptr, {}},
        ScreenCase{"TextPastItsRectangle", [](auto& m) { m[kTitle].textBounds.x1 = 262; },
                   {{"text \"Title\" (#1 in \"Panel_Menu\"): \"Caretaker\"", "spills out of its rectangle",
                     "[100, 28, 262, 46]", "[60, 24, 260, 50]"}}},
        ScreenCase{"TextAboveItsRectangle", [](auto& m) { m[kButtonLabel].textBounds.y0 = 58; },
                   {{"\"Text\" (#3 in \"Button_Play\")", "spills out"}}},
        ScreenCase{"TextWithinAPixelOfItsRectangle", [](auto& m) { m[kTitle].textBounds = {59.2f, 23.1f, 260.9f, 50.8f}; },
                   {}},
        ScreenCase{"TextCutByItsMask", [](auto& m) { m[kHint].clip.x1 = 240; },
                   {{"\"Hint\"", "cut by its mask", "visible [150, 110, 240, 150]"}}},
        ScreenCase{"MaskNarrowerThanTheRectangleButNotTheGlyphs", [](auto& m) { m[kHint].clip.x1 = 263; }, {}},
        ScreenCase{"SpillOfATextMaskedAway",
                   [](auto& m) {
                       // 30 pixels past the hint's rectangle, a clear spill if the text were seen.
                       m[kHint].textBounds.x1 = 300;
                       // An empty mask makes Visible false, and CheckScreen drops the element
                       // before any check.
                       m[kHint].clip = {0, 0, 0, 0};
                   },
                   {}},
        ScreenCase{"SpillOfATransparentText",
                   [](auto& m) {
                       m[kHint].textBounds.x1 = 300;
                       // Below kVisibleAlpha (0.01), so the spilling text counts as unseen.
                       m[kHint].color.a = 0.005f;
                   },
                   {}},
        ScreenCase{"EmptyTextWithAStrayBox",
                   [](auto& m) {
                       // Blank text is still visible as an element, but HasWords is false for it,
                       // so its box is neither checked for spill nor for contrast.
                       m[kHint].text = " ";
                       m[kHint].textBounds.x1 = 300;
                   },
                   {}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// A second text to be drawn right after the title, whose glyph box is {100, 28, 220, 46}.
UiElement Subtitle(Box box, Box glyphs) {
    return Text("Subtitle", "Keep it clean", box, glyphs, kWhite, 16, "Panel_Menu");
}

// The limit is two square pixels, and reaching it exactly is allowed. Against the title's box,
// glyphs starting at {218, 45} share x 218 to 220 and y 45 to 46, an area of 2, and pass; starting
// at 217 they share 3 and are reported. The full overlap, [100, 40, 220, 46], is 720.
INSTANTIATE_TEST_SUITE_P(
    ScreenCheckOverlap, ScreenCheckMenuTest,
    ::testing::Values(
        ScreenCase{"TextsOverEachOther",
                   [](auto& m) { Insert(m, kTitle + 1, Subtitle({60, 40, 260, 60}, {100, 40, 220, 56})); },
                   {{"\"Title\" (#1", "\"Subtitle\" (#2", "drawn over each other in [100, 40, 220, 46]"}}},
        ScreenCase{"TextsSharingTwoSquarePixels",
                   [](auto& m) { Insert(m, kTitle + 1, Subtitle({210, 44, 250, 62}, {218, 45, 240, 60})); },
                   {}},
        ScreenCase{"TextsSharingThreeSquarePixels",
                   [](auto& m) { Insert(m, kTitle + 1, Subtitle({210, 44, 250, 62}, {217, 45, 240, 60})); },
                   {{"\"Title\"", "\"Subtitle\"", "drawn over each other"}}},
        ScreenCase{"OverlapWithACoveredText",
                   [](auto& m) {
                       Insert(m, kTitle + 1, Subtitle({60, 40, 260, 60}, {100, 40, 220, 56}));
                       // The same overlap as in the first case, but the overlap loop skips a
                       // covered text on either side of a pair.
                       m[kTitle + 1].covered = true;
                   },
                   {}},
        ScreenCase{"OverlapWithATextMaskedAway",
                   [](auto& m) {
                       Insert(m, kTitle + 1, Subtitle({60, 40, 260, 60}, {100, 40, 220, 56}));
                       // A mask of no height: the glyph boxes still cross, but nothing of the
                       // subtitle shows.
                       m[kTitle + 1].clip = {60, 60, 260, 60};
                   },
                   {}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// A grey backing under the hint that leaves white text at about 3.5:1.
void GreyBacking(std::vector<UiElement>& menu, float fontSize) {
    // Inserted at the hint's own index, so the backing is painted after the panel and just before
    // the hint, which moves to kHint + 1.
    Insert(menu, kHint, Element("image", "Backing", {150, 110, 270, 150}, glm::vec4(0.54f, 0.54f, 0.54f, 1)));
    menu[kHint + 1].fontSize = fontSize;
}

// The needed ratio depends on the size: from 24 px up it is 3.0:1, below that 4.5:1. The same grey
// backing, at about 3.5:1, therefore passes at 24 px and fails at 23. The title at alpha 0.15 is
// still visible, but it is judged as the blend that shows, about 1.4:1 on the panel.
INSTANTIATE_TEST_SUITE_P(
    ScreenCheckContrast, ScreenCheckMenuTest,
    ::testing::Values(
        ScreenCase{"WhiteOnWhite", [](auto& m) { m[kButton].color = kWhite; },
                   {{"text \"Text\" (#3 in \"Button_Play\"): \"Play\"", "too little contrast", "1.00:1",
                     "3.0:1 is needed at 28 px"}}},
        ScreenCase{"DarkGreyOnBlack",
                   [](auto& m) {
                       // Only the hint becomes unreadable, at about 2:1. The title stays white,
                       // and the button's label lies on the button, not on the panel.
                       m[kPanel].color = glm::vec4(0, 0, 0, 1);
                       m[kHint].color = glm::vec4(0.25f, 0.25f, 0.25f, 1);
                   },
                   {{"\"Hint\"", "too little contrast", "4.5:1 is needed at 16 px"}}},
        ScreenCase{"LargeTextAtThreeAndAHalfToOne", [](auto& m) { GreyBacking(m, 24); }, {}},
        ScreenCase{"SmallerTextAtThreeAndAHalfToOne", [](auto& m) { GreyBacking(m, 23); },
                   {{"\"Hint\"", "too little contrast", "4.5:1 is needed at 23 px"}}},
        ScreenCase{"WhiteFadedAlmostAway", [](auto& m) { m[kTitle].color.a = 0.15f; },
                   {{"\"Title\"", "too little contrast"}}},
        ScreenCase{"CoveredTextIsNotJudged",
                   [](auto& m) {
                       // Text in the panel's own colour has a contrast of 1:1, so only the covered
                       // flag keeps this case free of faults.
                       m[kTitle].color = kPanelBlue;
                       m[kTitle].covered = true;
                   },
                   {}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// CheckScreen looks at the `label` field of the button or toggle, not at the text drawn on it. The
// cases that clear the field and show no covered text therefore remove the text as well, so that
// report and picture tell the same story.
INSTANTIATE_TEST_SUITE_P(
    ScreenCheckLabels, ScreenCheckMenuTest,
    ::testing::Values(
        ScreenCase{"ButtonSayingNothing",
                   [](auto& m) {
                       m[kButton].label = "";
                       // Removes the label's text and moves the toggle, the hint and the notice
                       // down by one. The button lies before it and is still #2.
                       m.erase(m.begin() + kButtonLabel);
                   },
                   {{"button \"Button_Play\" (#2 in \"Panel_Menu\")", "neither a label nor a picture"}}},
        ScreenCase{"ToggleSayingNothing", [](auto& m) { m[kToggle].sprite = ""; },
                   {{"toggle \"Toggle_Sound\"", "a toggle with neither"}}},
        ScreenCase{"ButtonWithOnlyAPicture",
                   [](auto& m) {
                       m[kButton].label = "";
                       // A sprite of its own is enough for HasPicture, so the missing label is no
                       // fault.
                       m[kButton].sprite = "icon_play";
                       m.erase(m.begin() + kButtonLabel);
                   },
                   {}},
        ScreenCase{"CoveredButtonSayingNothing",
                   [](auto& m) {
                       m[kButton].label = "";
                       // What covers the button covers its label as well, so both are flagged. The
                       // label would otherwise still be judged as a text in view.
                       m[kButton].covered = true;
                       m[kButtonLabel].covered = true;
                   },
                   {}},
        ScreenCase{"HiddenButtonSayingNothing",
                   [](auto& m) {
                       m[kButton].label = "";
                       m[kButton].color.a = 0;
                       // Hiding the button does not hide its label, which is an element of its own
                       // and would stay in view without it.
                       m.erase(m.begin() + kButtonLabel);
                   },
                   {}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// Has no parent, so its description has no "in" part. Pushed after the seven elements of the menu,
// it is reported as #7.
UiElement Arrow(Box box) { return Element("image", "Arrow", box, glm::vec4(1, 0.2f, 0.2f, 1)); }

// The share outside is measured by area and must exceed one half. At x 305 to 345, 25 of 40
// columns lie past the edge at 320: 62.5%, which lround makes 63%. At 300 to 340 it is exactly
// half and passes. Past the corner, 10 by 10 of 40 by 40 pixels remain in view, so 93.75% is
// outside, shown as 94%.
INSTANTIATE_TEST_SUITE_P(
    ScreenCheckOffScreen, ScreenCheckMenuTest,
    ::testing::Values(
        ScreenCase{"MostlyPastTheRightEdge", [](auto& m) { m.push_back(Arrow({305, 20, 345, 60})); },
                   {{"image \"Arrow\" (#7)", "63% of it lies off screen", "[305, 20, 345, 60] in a 320x180 window"}}},
        ScreenCase{"HalfPastTheRightEdge", [](auto& m) { m.push_back(Arrow({300, 20, 340, 60})); }, {}},
        ScreenCase{"PastTheTopLeftCorner", [](auto& m) { m.push_back(Arrow({-30, -30, 10, 10})); },
                   {{"\"Arrow\"", "94% of it lies off screen"}}},
        ScreenCase{"BelowTheBottom", [](auto& m) { m.push_back(Arrow({100, 200, 140, 240})); },
                   {{"\"Arrow\"", "100% of it lies off screen"}}},
        ScreenCase{"OffScreenButTransparent",
                   [](auto& m) {
                       m.push_back(Arrow({305, 20, 345, 60}));
                       // Exactly kVisibleAlpha: Visible asks for more than that, so the limit
                       // itself counts as unseen.
                       m.back().color.a = 0.01f;
                   },
                   {}},
        ScreenCase{"OffScreenButMaskedAway",
                   [](auto& m) {
                       m.push_back(Arrow({305, 20, 345, 60}));
                       // A mask of no width leaves nothing to see. The quad alone, with 62.5%
                       // outside, would be a fault.
                       m.back().clip = {305, 20, 305, 60};
                   },
                   {}},
        ScreenCase{"OffScreenButCovered",
                   [](auto& m) {
                       m.push_back(Arrow({305, 20, 345, 60}));
                       m.back().covered = true;
                   },
                   {}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// Moves the notice to the bottom of the drawing order; the panel becomes #1 and all that follows
// it moves up too. Edits through kNotice must come before this call, since afterwards that index
// holds the hint.
void DrawNoticeFirst(std::vector<UiElement>& menu) {
    UiElement notice = menu[kNotice];
    menu.erase(menu.begin() + kNotice);
    Insert(menu, 0, notice);
}

// A notice is at fault only if a visible element that bears its owner's name comes later in the
// order and their rectangles meet. Each passing case takes away one of these conditions: the
// overlap, the presence of the owner, or its place after the notice.
INSTANTIATE_TEST_SUITE_P(
    ScreenCheckOwner, ScreenCheckMenuTest,
    ::testing::Values(
        ScreenCase{"NoticeUnderItsPanel", DrawNoticeFirst,
                   {{"image \"Notice_Saved\" (#0)", "drawn under the panel it belongs to",
                     "image \"Panel_Menu\" (#1)"}}},
        ScreenCase{"NoticeUnderItsPanelButBesideIt",
                   [](auto& m) {
                       // The panel ends at x 280, so a notice starting at 290 lies beside it,
                       // still inside the 320 by 180 window. Mask and quad move together to keep
                       // it visible.
                       m[kNotice].quad = QuadOf({290, 150, 318, 178});
                       m[kNotice].clip = {290, 150, 318, 178};
                       DrawNoticeFirst(m);
                   },
                   {}},
        ScreenCase{"NoticeOfAPanelNotOpen",
                   [](auto& m) {
                       m[kNotice].owner = "Panel_Shop";
                       DrawNoticeFirst(m);
                   },
                   {}},
        // Over its own panel, under the menu: the menu is not its panel.
        ScreenCase{"NoticeUnderAnotherPanel",
                   [](auto& m) {
                       m[kNotice].owner = "Panel_Shop";
                       DrawNoticeFirst(m);
                       // Goes in below the notice, giving the order Panel_Shop, notice,
                       // Panel_Menu. The search for an owner starts after the notice, so it meets
                       // Panel_Menu alone, whose name does not match.
                       Insert(m, 0, Element("image", "Panel_Shop", {200, 140, 300, 178}, kPanelBlue));
                   },
                   {}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

TEST(ScreenCheckTest, WithoutAScreenshotSaysSoAndStillChecksTheLayout) {
    std::vector<UiElement> menu = GoodMenu();
    menu[kToggle].sprite = "";
    menu.push_back(Arrow({305, 20, 345, 60}));
    // An empty picture adds one message and switches off the contrast and off-screen checks. The
    // arrow, 62.5% outside a real window, is therefore not reported, while the silent toggle still
    // is: two faults, the picture's first.
    const std::vector<std::string> found = CheckScreen(menu, Picture{});
    ASSERT_EQ(found.size(), 2u) << Join(found);
    EXPECT_NE(found[0].find("the screenshot is empty or malformed (0x0)"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("\"Toggle_Sound\""), std::string::npos) << found[1];

    Picture truncated = Render(menu);
    // Width and height still say 320 by 180, which takes 230400 bytes; 16 bytes hold four pixels.
    // The size of the buffer must give it away, not the dimensions.
    truncated.rgba.resize(16);
    EXPECT_NE(CheckScreen(GoodMenu(), truncated).at(0).find("malformed (320x180)"), std::string::npos);
}

TEST(ScreenCheckTest, ContrastRatiosOfWcag) {
    // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21, the largest
    // there is.
    EXPECT_NEAR(ContrastRatio(glm::vec3(0), glm::vec3(1)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(glm::vec3(1), glm::vec3(0)), 21.0, 1e-9) << "either way round";
    EXPECT_NEAR(ContrastRatio(glm::vec3(0.3f, 0.6f, 0.1f), glm::vec3(0.3f, 0.6f, 0.1f)), 1.0, 1e-9);
    // #767676 is the lightest grey that reads on white at 4.5:1.
    EXPECT_NEAR(ContrastRatio(glm::vec3(118 / 255.0f), glm::vec3(1)), 4.54, 0.01);
    // A full channel becomes 1 when made linear, so what remains is the weight of that channel
    // alone.
    EXPECT_NEAR(RelativeLuminance(glm::vec3(1, 0, 0)), 0.2126, 1e-6);
    EXPECT_NEAR(RelativeLuminance(glm::vec3(0, 0, 1)), 0.0722, 1e-6);
}

// One text on a plain colour, with the background and the contrast that MeasureTextColours should
// lead to.
struct Backdrop {
    const char* name;
    glm::vec3 behind;
    glm::vec4 ink;
    int period;      // of the strokes: 4 inks half the glyph box, 10 four fifths
    Box quad;        // the text's rectangle, around the glyph box at {20, 20, 80, 40}
    glm::vec3 background; // measured
    double contrast;
};

void PrintTo(const Backdrop& c, std::ostream* out) { *out << c.name; }

class ScreenCheckBackgroundTest : public ::testing::TestWithParam<Backdrop> {};

TEST_P(ScreenCheckBackgroundTest, IsThePictureBehindTheGlyphs) {
    const Backdrop& c = GetParam();
    // The mask equals `quad`, so the rectangle of the case also decides how much of the ring
    // around the glyph box may be sampled.
    const UiElement text = Text("Text", "Words", c.quad, {20, 20, 80, 40}, c.ink, 20, "");
    const Picture picture = Render({text}, 100, 60, c.behind, c.period);
    TextColours colours;
    ASSERT_TRUE(MeasureTextColours(text, picture, colours));
    // The tolerance leaves room for the rounding to 8 bits in Paint.
    EXPECT_NEAR(colours.background.r, c.background.r, 0.01);
    EXPECT_NEAR(colours.background.g, c.background.g, 0.01);
    EXPECT_NEAR(colours.background.b, c.background.b, 0.01);
    EXPECT_NEAR(ContrastRatio(colours.glyphs, colours.background), c.contrast, 0.05);
}

// kTight is the glyph box itself, so no ring is left and only gaps between the strokes show the
// background. kRoomy leaves 10 pixels on each side, so the full ring of 2 counts: 64 by 24 samples
// instead of 60 by 20.
constexpr Box kTight{20, 20, 80, 40};
constexpr Box kRoomy{10, 10, 90, 50};

// In the heavy face, 228 of 1200 samples are pure background: 6 gap columns over 18 rows and two
// free rows of 60. The 108 half-ink pixels are too few to move the median off it. Half-transparent
// white reaches 2.29:1 where solid white on the same blue has 4.57:1, as the ratio uses the
// blended colour.
INSTANTIATE_TEST_SUITE_P(
    ScreenCheckTexts, ScreenCheckBackgroundTest,
    ::testing::Values(
        Backdrop{"WhiteOnMidBlue", glm::vec3(kMidBlue), kWhite, 4, kRoomy, glm::vec3(kMidBlue), 4.57},
        Backdrop{"WhiteOnWhite", glm::vec3(1), kWhite, 4, kRoomy, glm::vec3(1), 1.0},
        Backdrop{"DarkGreyOnBlack", glm::vec3(0), glm::vec4(0.25f, 0.25f, 0.25f, 1), 4, kRoomy, glm::vec3(0), 2.02},
        // Mostly ink and no room around it: the few gaps still tell.
        Backdrop{"HeavyFaceFillingItsBox", glm::vec3(kMidBlue), kWhite, 10, kTight, glm::vec3(kMidBlue), 4.57},
        Backdrop{"BlackOnYellow", glm::vec3(1, 0.9f, 0.1f), glm::vec4(0, 0, 0, 1), 4, kTight,
                 glm::vec3(1, 0.9f, 0.1f), 16.59},
        // Half-transparent white shows as light blue: judged as it shows.
        Backdrop{"HalfTransparentWhiteOnMidBlue", glm::vec3(kMidBlue), glm::vec4(1, 1, 1, 0.5f), 4, kRoomy,
                 glm::vec3(kMidBlue), 2.29}),
    [](const ::testing::TestParamInfo<Backdrop>& info) { return info.param.name; });

TEST(ScreenCheckTest, ATextOffThePictureOrTooSmallIsNotMeasured) {
    const Picture picture = Render({}, 100, 60);
    TextColours colours;
    // The glyphs begin at x 130 and the picture ends at 100, so nothing is left to sample and the
    // measurement stops before it sets `samples`.
    const UiElement off = Text("Off", "Gone", {120, 10, 200, 40}, {130, 12, 190, 38}, kWhite, 20, "");
    EXPECT_FALSE(MeasureTextColours(off, picture, colours));
    // The mask is as small as the glyph box and cuts the ring off, which leaves the single pixel
    // (50, 50), fewer than the 4 needed.
    const UiElement tiny = Text("Tiny", ".", {50, 50, 51, 51}, {50, 50, 51, 51}, kWhite, 20, "");
    EXPECT_FALSE(MeasureTextColours(tiny, picture, colours));
    // The count is written before the measurement gives up, so it is available even when the
    // result is false.
    EXPECT_EQ(colours.samples, 1);
}

} // namespace

namespace {

// Pictures: a stand-in pattern where a picture belongs is a fault while it is
// seen; a button's picture may be an icon on it.
INSTANTIATE_TEST_SUITE_P(
    ScreenCheckPictures, ScreenCheckMenuTest,
    ::testing::Values(
        ScreenCase{"AnIconIsAPicture", [](std::vector<UiElement>& menu) { menu[kToggle].picture = "icon:volume_up"; }, {}},
        ScreenCase{"APatternIsAStandIn",
                   [](std::vector<UiElement>& menu) { menu[kToggle].picture = "pattern:icon_sound"; },
                   {{"\"Toggle_Sound\"", "stand-in pattern of \"icon_sound\""}}},
        ScreenCase{"APatternUnderAnotherElementIsNotSeen",
                   [](std::vector<UiElement>& menu) {
                       // The toggle keeps its sprite, so it has a picture as far as the label
                       // check goes; the prefix "pattern:" is what would be reported if it were in
                       // view.
                       menu[kToggle].picture = "pattern:icon_sound";
                       menu[kToggle].covered = true;
                   },
                   {}},
        ScreenCase{"AClearPatternIsNotSeen",
                   [](std::vector<UiElement>& menu) {
                       menu[kToggle].picture = "pattern:icon_sound";
                       menu[kToggle].color.a = 0;
                   },
                   {}},
        ScreenCase{"AButtonWithAnIconOnItHasAPicture",
                   [](std::vector<UiElement>& menu) {
                       // Without a sprite of its own, the toggle depends on an element that names
                       // it as parent, has a sprite and is visible.
                       menu[kToggle].sprite = "";
                       UiElement icon = Element("image", "Toggle_Sound_Icon", {108, 118, 132, 142}, kWhite, "Toggle_Sound");
                       icon.sprite = "SoundOn";
                       icon.picture = "icon:volume_up";
                       // Must come after the toggle: HasPicture searches only the elements behind
                       // the control.
                       menu.insert(menu.begin() + kToggle + 1, icon);
                   },
                   {}},
        ScreenCase{"AButtonWhoseIconIsHiddenHasNone",
                   [](std::vector<UiElement>& menu) {
                       menu[kToggle].sprite = "";
                       UiElement icon = Element("image", "Toggle_Sound_Icon", {108, 118, 132, 142}, kWhite, "Toggle_Sound");
                       icon.sprite = "SoundOn";
                       // An icon at alpha 0 is not visible, so HasPicture passes over it and the
                       // toggle is left with neither label nor picture.
                       icon.color.a = 0;
                       menu.insert(menu.begin() + kToggle + 1, icon);
                   },
                   {{"\"Toggle_Sound\"", "neither a label nor a picture"}}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

} // namespace
