// The preferred height that layout groups report: active rows only.

#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/test_scene_fixture.h"

namespace {

// Asks for preferred heights inside the load callback, straight after building the objects, so the
// answers come from the groups' settings and children without a frame having run.
class LayoutGroupTest : public engine::test::SceneFixture {
protected:
    // The width is a filler; these tests look at heights. The row is active when returned, and a
    // test that wants it skipped switches it off itself.
    engine::GameObject& Row(engine::Scene& scene, engine::GameObject& parent, float height) {
        engine::GameObject& row = scene.CreateObject("Row", &parent.transform());
        row.AddComponent<engine::RectTransform>().sizeDelta = {100, height};
        return row;
    }
};

TEST_F(LayoutGroupTest, VerticalAddsRowsSpacingAndPadding) {
    LoadNow("Layout", [this](engine::Scene& scene) {
        engine::GameObject& list = scene.CreateObject("List");
        auto& rect = list.AddComponent<engine::RectTransform>();
        // The height of 7 is a decoy: if the group's answer did not take precedence over the
        // rectangle's own size, the result would be 7.
        rect.sizeDelta = {100, 7};
        auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
        group.spacing = 4;
        group.padding.top = 3;
        group.padding.bottom = 2;
        Row(scene, list, 10);
        Row(scene, list, 20);
        // An inactive row must add neither its 30 nor another spacing of 4.
        Row(scene, list, 30).SetActive(false);
        // Has no RectTransform, so it is not a row and must not bring a spacing either. The total
        // stays 3 + 10 + 4 + 20 + 2 = 39.
        scene.CreateObject("NotARow", &list.transform());
        EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(rect), 3 + 10 + 4 + 20 + 2);
    });
}

TEST_F(LayoutGroupTest, GridCountsWholeRowsAndNoGroupKeepsTheRectangle) {
    LoadNow("Layout", [this](engine::Scene& scene) {
        engine::GameObject& grid = scene.CreateObject("Grid");
        auto& rect = grid.AddComponent<engine::RectTransform>();
        auto& group = grid.AddComponent<engine::GridLayoutGroup>();
        group.cellSize = {50, 30};
        group.spacing = {5, 10};
        group.constraintCount = 3;
        // Seven cells in three columns need three rows, the last one partly filled: 3 * 30 + 2 *
        // 10 = 110. The children's own height of 1 plays no part, since the cell size rules.
        for (int i = 0; i < 7; ++i) Row(scene, grid, 1);
        EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(rect), 3 * 30 + 2 * 10);
        // A count of zero must not be divided by: it behaves as one column, so seven cells make
        // seven rows, 7 * 30 + 6 * 10 = 270.
        group.constraintCount = 0;
        EXPECT_FLOAT_EQ(group.PreferredHeight(), 7 * 30 + 6 * 10);

        engine::GameObject& plain = scene.CreateObject("Plain");
        auto& plainRect = plain.AddComponent<engine::RectTransform>();
        // With no layout group on the object, the preferred height falls back to the rectangle's
        // own 42.
        plainRect.sizeDelta = {10, 42};
        EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(plainRect), 42);
    });
}

} // namespace

// --- placing the children, resolved as a frame resolves them -----------------------------

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// A child's rectangle from its group's top-left corner, y down, in canvas units.
struct Placed {
    glm::vec2 topLeft;
    glm::vec2 size;
};

class LayoutPlacementTest : public UiFixture {
protected:
    RectTransform& Group(glm::vec2 size) { return RectAt("Group", Anchor::Center, {0, 0}, size); }
    // The number in the name is the child count before this one is added, so the names tell
    // siblings apart in failure traces. The centre anchor and zero position are just starting
    // values for the group to replace.
    RectTransform& Child(RectTransform& group, glm::vec2 size) {
        return RectAt("Child" + std::to_string(group.transform().childCount()), Anchor::Center, {0, 0}, size,
                      &group.transform());
    }
    // Screen boxes have y up, so the top edge is max.y and the distance down is the group's top
    // minus the child's. With a group top at 790 and a child top at 760, the result is 30.
    static Placed PlacedIn(const RectTransform& group, const RectTransform& child) {
        const ScreenBox g = group.ScreenBounds();
        const ScreenBox c = child.ScreenBounds();
        return {{c.min.x - g.min.x, g.max.y - c.max.y}, c.max - c.min};
    }
    // The trace names the child, as several calls in one test would otherwise fail at the same
    // helper line.
    static void ExpectPlaced(const RectTransform& group, const RectTransform& child, Placed expected) {
        SCOPED_TRACE(child.gameObject().name);
        const Placed p = PlacedIn(group, child);
        ExpectPoint(p.topLeft, expected.topLeft);
        ExpectPoint(p.size, expected.size);
    }
};

TEST_F(LayoutPlacementTest, VerticalStacksActiveRowsWithPaddingAndSpacingAsWideAsTheGroup) {
    RectTransform& group = Group({300, 500});
    auto& rows = group.gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. Rows are therefore 300 - 10 - 20 = 270 wide and start
    // 30 down; the next ones begin at 30 + 50 + 5 = 85 and 85 + 60 + 5 = 150, with the inactive
    // row taking no place.
    rows.padding = {10, 20, 30, 40};
    rows.spacing = 5;
    RectTransform& a = Child(group, {100, 50});
    RectTransform& b = Child(group, {100, 60});
    RectTransform& hidden = Child(group, {100, 70});
    hidden.gameObject().SetActive(false);
    RectTransform& c = Child(group, {100, 40});
    Resolve();

    ExpectPlaced(group, a, {{10, 30}, {270, 50}});
    ExpectPlaced(group, b, {{10, 85}, {270, 60}});
    ExpectPlaced(group, c, {{10, 150}, {270, 40}});
    EXPECT_FLOAT_EQ(hidden.sizeDelta.x, 100) << "an inactive row is left as it was";
}

struct AlignCase {
    const char* name;
    TextAnchor alignment;
    glm::vec2 firstTopLeft; // of the first row, from the group's top-left
};
// Prints the case by name in failure messages, in place of the struct's bytes.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class VerticalAlignmentTest : public LayoutPlacementTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(VerticalAlignmentTest, TheBlockOfRowsSitsWhereTheAlignmentSays) {
    RectTransform& group = Group({300, 500});
    auto& rows = group.gameObject().AddComponent<VerticalLayoutGroup>();
    rows.padding = {10, 20, 30, 40};
    rows.spacing = 5;
    // Rows keep their own width of 100. Filled to the inner 270 they would leave no horizontal
    // slack, and the alignment could not be seen in x.
    rows.childControlWidth = false;
    rows.childAlignment = GetParam().alignment;
    RectTransform& a = Child(group, {100, 50});
    RectTransform& b = Child(group, {100, 60});
    Resolve();

    // Half the slack goes before the block when centred: 10 + (270 - 100) / 2 = 95 and 30 + (430 -
    // 115) / 2 = 187.5. All of it does at the lower right: 10 + 170 = 180 and 30 + 315 = 345.
    const glm::vec2 first = GetParam().firstTopLeft;
    ExpectPlaced(group, a, {first, {100, 50}});
    ExpectPlaced(group, b, {first + glm::vec2(0, 55), {100, 60}});
}

// Inner box 270 x 430 at (10, 30); the block is 100 x 115.
INSTANTIATE_TEST_SUITE_P(Table, VerticalAlignmentTest,
                         ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, {10, 30}},
                                           AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, {95, 187.5f}},
                                           AlignCase{"LowerRight", TextAnchor::LowerRight, {180, 345}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutPlacementTest, HorizontalSharesTheWidthWhenForcedToExpand) {
    RectTransform& group = Group({400, 100});
    auto& cells = group.gameObject().AddComponent<HorizontalLayoutGroup>();
    cells.padding = {10, 10, 5, 5};
    cells.spacing = 10;
    // The inner width of 380 less two gaps of 10 leaves 360, so the three active cells get 120
    // whatever they asked for. The inactive one takes neither a share nor a gap.
    cells.childForceExpandWidth = true;
    RectTransform& a = Child(group, {50, 20});
    Child(group, {50, 20}).gameObject().SetActive(false);
    RectTransform& b = Child(group, {60, 20});
    RectTransform& c = Child(group, {70, 20});
    Resolve();

    ExpectPlaced(group, a, {{10, 5}, {120, 90}});
    ExpectPlaced(group, b, {{140, 5}, {120, 90}});
    ExpectPlaced(group, c, {{270, 5}, {120, 90}});

    // Not expanded: each takes the width it asks for, the block aligned to the right.
    cells.childForceExpandWidth = false;
    // The group stops writing heights, so the first and last cells keep the 90 that the earlier
    // resolve gave them.
    cells.childControlHeight = false;
    cells.childAlignment = TextAnchor::LowerRight;
    // The first resolve overwrote the size deltas with 120, so the wanted widths now come from
    // layout elements. The block is 50 + 60 + 70 + 2 * 10 = 200 wide and, ending at 390, starts at
    // 190.
    a.gameObject().AddComponent<LayoutElement>().preferredWidth = 50;
    b.gameObject().AddComponent<LayoutElement>().preferredWidth = 60;
    c.gameObject().AddComponent<LayoutElement>().preferredWidth = 70;
    b.sizeDelta.y = 30; // the group no longer sets it
    Resolve();
    ExpectPlaced(group, a, {{190, 5}, {50, 90}});
    // Lower alignment puts the 30 high cell's top at 100 - 5 - 30 = 65.
    ExpectPlaced(group, b, {{250, 65}, {60, 30}});
    ExpectPlaced(group, c, {{320, 5}, {70, 90}});
}

TEST_F(LayoutPlacementTest, GridFillsRowsOfColumnsFromTheTopLeft) {
    RectTransform& group = Group({500, 300});
    auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    grid.constraintCount = 3;
    grid.padding.left = 20;
    grid.padding.top = 10;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&Child(group, {1, 1}));
    // Six active cells are left, which fill two rows of three. Cell 3 becomes the third in the
    // first row, at x 20 + 2 * 110 = 240, and cell 4 starts the second, at y 10 + 55 = 65.
    cells[2]->gameObject().SetActive(false);
    Resolve();

    // The inactive third cell leaves no hole: the fourth takes its place.
    ExpectPlaced(group, *cells[0], {{20, 10}, {100, 50}});
    ExpectPlaced(group, *cells[3], {{240, 10}, {100, 50}});
    ExpectPlaced(group, *cells[4], {{20, 65}, {100, 50}});
    ExpectPlaced(group, *cells[6], {{240, 65}, {100, 50}});

    // Centred: the block (320 x 105) in the inner box (480 x 290).
    grid.childAlignment = TextAnchor::MiddleCenter;
    Resolve();
    // Half the slack on both axes: 20 + (480 - 320) / 2 = 100 and 10 + (290 - 105) / 2 = 102.5.
    // The last cell is two columns and one row further on, at 320 and 157.5.
    ExpectPlaced(group, *cells[0], {{100, 102.5f}, {100, 50}});
    ExpectPlaced(group, *cells[6], {{320, 157.5f}, {100, 50}});
}

// --- lists that size themselves --------------------------------------------------------------

// A list as the builders make one: a masked viewport, the content anchored
// across its top, sized by a fitter to the rows its group stacks.
class FittedListTest : public LayoutPlacementTest {
protected:
    void SetUp() override {
        LayoutPlacementTest::SetUp();
        viewport = &RectAt("Viewport", Anchor::Center, {0, 0}, {400, 300});
        viewport->gameObject().AddComponent<RectMask2D>();
        content = &Rect("Content", &viewport->transform());
        content->anchorMin = Anchor::TopLeft;
        content->anchorMax = Anchor::TopRight;
        // With the pivot on the top edge, a change of height moves the bottom edge alone, so the
        // list's top stays put as rows come and go.
        content->pivot = Anchor::Top;
        // Across the stretched axis zero means the viewport's full 400; the height is a
        // placeholder until the fitter writes it.
        content->sizeDelta = {0, 0};
        auto& rows = content->gameObject().AddComponent<VerticalLayoutGroup>();
        rows.spacing = 5;
        rows.padding = {10, 10, 10, 10};
        content->gameObject().AddComponent<ContentSizeFitter>();
    }
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(FittedListTest, TheListGrowsAndShrinksWithItsActiveRows) {
    Child(*content, {1, 40});
    Child(*content, {1, 40});
    Resolve();
    EXPECT_FLOAT_EQ(content->rectSize().y, 10 + 40 + 5 + 40 + 10);

    RectTransform* last = nullptr;
    for (int i = 0; i < 3; ++i) last = &Child(*content, {1, 40});
    // Runs a whole frame instead of a direct resolve, to show that the list refits itself when
    // rows are added. Three more rows bring 40 + 5 each, from 105 to 240.
    Step();
    EXPECT_FLOAT_EQ(content->rectSize().y, 105 + 3 * 45);
    // Its top stays at the viewport's top; the rows fill its width less padding.
    ExpectBox(content->ScreenBounds(), {760, 690 - 240}, {1160, 690});
    // The fifth row has four rows and gaps above it: 10 + 4 * 45 = 190.
    ExpectPlaced(*content, *last, {{10, 10 + 4 * 45}, {380, 40}});

    last->gameObject().SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(content->rectSize().y, 195);
}

TEST_F(FittedListTest, AGroupInsideTheFittedListCountsItsOwnRows) {
    Child(*content, {1, 30});
    // The section has no fitter. Its height comes from the outer group asking the inner one, 20 +
    // 4 + 20 = 44, so the 1 by 1 size given here must be replaced.
    RectTransform& section = Child(*content, {1, 1});
    auto& inner = section.gameObject().AddComponent<VerticalLayoutGroup>();
    inner.spacing = 4;
    RectTransform& first = Child(section, {1, 20});
    RectTransform& second = Child(section, {1, 20});
    Resolve(); // one resolve places everything, nested groups included

    EXPECT_FLOAT_EQ(section.rectSize().y, 44);
    EXPECT_FLOAT_EQ(content->rectSize().y, 10 + 30 + 5 + 44 + 10);
    ExpectPlaced(*content, section, {{10, 45}, {380, 44}});
    ExpectPlaced(*content, first, {{10, 45}, {380, 20}});
    // The section starts at 10 + 30 + 5 = 45, and its second row lies 20 + 4 lower, at 69.
    ExpectPlaced(*content, second, {{10, 69}, {380, 20}});
}

// Rows of wrapped text, each sized to its lines: the height is the one for
// the width the list gives the row, from the first resolve on.
TEST_F(FittedListTest, FittedTextRowsTakeTheHeightOfTheirLinesAtTheListsWidth) {
    // Font metrics are global, so they are put back at the end. The checks here are non-fatal
    // EXPECTs, which keeps a failure from leaving the test before that.
    const FontMetrics saved = CurrentFontMetrics();
    SetFontMetrics(FontMetrics::Uniform(0.5f));
    std::vector<RectTransform*> rows;
    // 20 glyphs of 10 each per 380 wide line at size 20 (lines 24 high).
    for (const char* words : {"one line only", "this row needs two lines of text to hold it all", "short"}) {
        RectTransform& row = Child(*content, {1, 1});
        auto& text = row.gameObject().AddComponent<Text>();
        text.text = words;
        text.fontSize = 20;
        // The group sets the row's width and this fitter its height. The width has to be settled
        // first, because the number of lines depends on it.
        row.gameObject().AddComponent<ContentSizeFitter>();
        rows.push_back(&row);
    }
    // The second text has 47 glyphs, 470 units against a width of 380, so it breaks into two lines
    // and is 48 high. Heights measured at the initial width of 1 would come out far too tall.
    Resolve();

    EXPECT_FLOAT_EQ(rows[0]->rectSize().y, 24);
    EXPECT_FLOAT_EQ(rows[1]->rectSize().y, 48);
    ExpectPlaced(*content, *rows[1], {{10, 10 + 24 + 5}, {380, 48}});
    ExpectPlaced(*content, *rows[2], {{10, 10 + 24 + 5 + 48 + 5}, {380, 24}});
    EXPECT_FLOAT_EQ(content->rectSize().y, 10 + 24 + 5 + 48 + 5 + 24 + 10);
    EXPECT_EQ(rows[1]->gameObject().GetComponent<Text>()->layout().lines.size(), 2u);
    SetFontMetrics(saved);
}

// A text stretched across its parent and fitted to its lines: its width is
// the parent's, not its size delta.
TEST_F(LayoutPlacementTest, AStretchedFittedTextWrapsAtItsResolvedWidth) {
    const FontMetrics saved = CurrentFontMetrics();
    SetFontMetrics(FontMetrics::Uniform(0.5f));
    RectTransform& panel = Group({200, 400});
    RectTransform& label = Rect("Label", &panel.transform());
    label.anchorMin = Anchor::TopLeft;
    label.anchorMax = Anchor::TopRight;
    label.pivot = Anchor::Top;
    // On a stretched axis the delta is added to the parent's width: 200 - 20 = 180. Taken as a
    // width by itself, -20 would leave no room for a word.
    label.sizeDelta = {-20, 0};
    auto& text = label.gameObject().AddComponent<Text>();
    text.text = "aaaa bbbb cccc dddd eeee"; // 5 glyphs of 10 a word: three words a 180 wide line
    text.fontSize = 20;
    label.gameObject().AddComponent<ContentSizeFitter>();
    Resolve();

    EXPECT_FLOAT_EQ(label.rectSize().x, 180);
    // Three words with their spaces are 14 glyphs, 140 wide; a fourth would make 190 and overflow
    // 180. Five words thus take two lines of 24, and the label is 48 high.
    EXPECT_EQ(text.layout().lines.size(), 2u);
    EXPECT_FLOAT_EQ(label.rectSize().y, 48);
    SetFontMetrics(saved);
}

} // namespace
} // namespace engine::test
