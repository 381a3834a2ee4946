/*
 * Checks the report parser and the box and quad geometry against values worked out by hand. Single
 * tests cover accepted reports, file reading and box edge cases, while two parameterized suites
 * run one test body over a table: BadReport rows for refused input, QuadCase rows for quad shapes.
 * The refusal tests start from a vector that already holds elements, so a parser that cleared or
 * partly filled it before failing would be caught. Error texts are matched by a fragment, which
 * lets a row check just the part it is about.
 */
#include "tests/screen/ui_report.h"

#include <gtest/gtest.h>

#include "tests/app/temp_dir.h"

namespace {

// The three entries differ in which optional keys they carry, so this covers fields that are set,
// empty and absent, and shows that array order is kept.
TEST(UiReportTest, ReadsEveryFieldOfAnEntryInDrawingOrder) {
    const std::string report = R"([
      {"name": "Panel_Menu", "kind": "image", "quad": [[0,100],[0,0],[200,0],[200,100]],
       "clip": [0,0,200,100], "color": [0.1,0.2,0.3,0.9], "sprite": "panel_bg", "picture": "icon:panel", "parent": ""},
      {"name": "Text", "kind": "text", "quad": [[10,40],[10,10],[90,10],[90,40]], "clip": [10,10,50,40],
       "text": "Play", "fontSize": 28, "color": [1,1,1,1], "sprite": "", "covered": true,
       "textBounds": [20,14,80,36], "label": "", "parent": "Button_Play", "owner": "Panel_Shop"},
      {"name": "Button_Play", "kind": "button", "quad": [[5,45],[5,5],[95,5],[95,45]], "label": "Play"}
    ])";
    std::vector<UiElement> elements;
    std::string error;
    ASSERT_TRUE(ParseUiReport(report, elements, error)) << error;
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].name, "Panel_Menu");
    EXPECT_EQ(elements[0].sprite, "panel_bg");
    EXPECT_EQ(elements[0].picture, "icon:panel");
    // This entry has no "picture" key, so the default stays and nothing carries over from the
    // entry before it.
    EXPECT_EQ(elements[1].picture, "");
    // Exact comparison works here: the parser narrows the JSON doubles to float, which gives the
    // same values as the float literals.
    EXPECT_EQ(elements[0].color, glm::vec4(0.1f, 0.2f, 0.3f, 0.9f));

    const UiElement& text = elements[1];
    EXPECT_TRUE(text.IsText());
    // Corners 0 and 2 are opposite ends of the quad, so a swapped axis or a changed corner order
    // would show.
    EXPECT_EQ(text.quad[0], glm::vec2(10, 40));
    EXPECT_EQ(text.quad[2], glm::vec2(90, 10));
    // The clip ends at 50 while the quad reaches 90, which proves the given clip wins over the
    // quad's bounds.
    EXPECT_EQ(text.clip.x1, 50);
    EXPECT_EQ(text.text, "Play");
    EXPECT_EQ(text.fontSize, 28);
    EXPECT_TRUE(text.covered);
    EXPECT_EQ(text.textBounds.x0, 20);
    EXPECT_EQ(text.textBounds.y1, 36);
    EXPECT_EQ(text.parent, "Button_Play");
    EXPECT_EQ(text.owner, "Panel_Shop");

    EXPECT_EQ(elements[2].kind, "button");
    EXPECT_EQ(elements[2].label, "Play");
}

TEST(UiReportTest, MissingOptionalFieldsReadAsAnUnmaskedOpaqueElement) {
    std::vector<UiElement> elements;
    std::string error;
    // The null "text" checks that null is treated like a missing key rather than as a value of the
    // wrong type.
    ASSERT_TRUE(ParseUiReport(R"([{"name": "Icon", "kind": "image", "quad": [[4,30],[4,10],[24,10],[24,30]],
                                   "text": null}])",
                              elements, error))
        << error;
    ASSERT_EQ(elements.size(), 1u);
    const UiElement& icon = elements[0];
    // No clip: the whole quad shows.
    EXPECT_EQ(icon.clip.x0, 4);
    // The first corner listed is (4, 30), so the top edge of 10 has to come from the minimum over
    // the corners.
    EXPECT_EQ(icon.clip.y0, 10);
    EXPECT_EQ(icon.clip.x1, 24);
    EXPECT_EQ(icon.clip.y1, 30);
    EXPECT_EQ(icon.color, glm::vec4(1));
    // The clip falls back to the quad, but the text bounds have no such fallback and stay an empty
    // box.
    EXPECT_TRUE(icon.textBounds.Empty());
    EXPECT_FALSE(icon.covered);
    EXPECT_EQ(icon.text, "");
    EXPECT_EQ(icon.fontSize, 0);
    EXPECT_EQ(icon.owner, "");
}

TEST(UiReportTest, AThreeChannelColourIsOpaque) {
    std::vector<UiElement> elements;
    std::string error;
    ASSERT_TRUE(ParseUiReport(R"([{"name": "A", "kind": "image", "quad": [[0,1],[0,0],[1,0],[1,1]],
                                   "color": [0.5, 0.25, 0]}])",
                              elements, error))
        << error;
    EXPECT_EQ(elements[0].color, glm::vec4(0.5f, 0.25f, 0, 1));
}

TEST(UiReportTest, AnEmptyArrayIsAScreenWithoutUi) {
    // Starts with one element, so the test passes only if success replaces the old contents
    // instead of adding to them.
    std::vector<UiElement> elements(1);
    std::string error;
    ASSERT_TRUE(ParseUiReport("[]", elements, error)) << error;
    EXPECT_TRUE(elements.empty());
}

// One refused input: `json` is the whole report and `message` a fragment that must appear in the
// error. Both are std::string because some rows are joined from pieces.
struct BadReport {
    const char* name;
    std::string json;
    std::string message;
};

// GoogleTest finds this overload through the argument's type and prints the row's name instead of
// its raw bytes.
void PrintTo(const BadReport& c, std::ostream* out) { *out << c.name; }

class UiReportBadTest : public ::testing::TestWithParam<BadReport> {};

TEST_P(UiReportBadTest, IsRefusedSayingWhereAndLeavesTheElementsAlone) {
    // Two default elements stand for an earlier result; the size must still be 2 after the
    // refusal.
    std::vector<UiElement> elements(2);
    std::string error;
    EXPECT_FALSE(ParseUiReport(GetParam().json, elements, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(elements.size(), 2u);
}

// A valid entry placed ahead of a bad one, so the expected index is 1 and a parser that always
// reported 0 would fail. It is a plain C string, so joining has to begin with a std::string.
constexpr const char* kGood = R"({"name": "Ok", "kind": "image", "quad": [[0,1],[0,0],[1,0],[1,1]]})";

// Rows run from faults of the whole text, through entries that lack a required key, to single
// fields of the wrong type, length or range. Where the fault comes before the name is read, as in
// NoKind, the expected text has the index alone; NoQuad fails later and also expects (\"B\"). The
// lambda turns the row's name into the test's name, so names must be unique and hold only
// characters GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(
    UiReportFiles, UiReportBadTest,
    ::testing::Values(
        BadReport{"NotJson", "[{", "not JSON"},
        BadReport{"Empty", "", "not JSON"},
        BadReport{"AnObject", R"({"name": "A"})", "not a JSON array"},
        BadReport{"EntryNotAnObject", std::string("[") + kGood + ", 3]", "element 1: not an object"},
        BadReport{"NoKind", std::string("[") + kGood + R"(, {"name": "B", "quad": []}])",
                  "element 1: needs \"name\" and \"kind\" strings"},
        BadReport{"NullName", R"([{"name": null, "kind": "text", "quad": [[0,1],[0,0],[1,0],[1,1]]}])",
                  "element 0: needs \"name\""},
        BadReport{"NoQuad", R"([{"name": "B", "kind": "text"}])", "element 0 (\"B\"): \"quad\" must be four"},
        BadReport{"ThreeCorners", R"([{"name": "B", "kind": "text", "quad": [[0,1],[0,0],[1,0]]}])",
                  "\"quad\" must be four [x, y] corners"},
        BadReport{"CornerOfText", R"([{"name": "B", "kind": "text", "quad": [[0,1],[0,0],[1,0],["1",1]]}])",
                  "\"quad\" must be four"},
        BadReport{"NumberAsText",
                  R"([{"name": "B", "kind": "text", "quad": [[0,1],[0,0],[1,0],[1,1]], "text": 5}])",
                  "element 0 (\"B\"): \"text\" must be a string"},
        BadReport{"FontSizeAsText",
                  R"([{"name": "B", "kind": "text", "quad": [[0,1],[0,0],[1,0],[1,1]], "fontSize": "28"}])",
                  "\"fontSize\" must be a number"},
        BadReport{"CoveredAsNumber",
                  R"([{"name": "B", "kind": "text", "quad": [[0,1],[0,0],[1,0],[1,1]], "covered": 1}])",
                  "\"covered\" must be true or false"},
        BadReport{"FontSizeBeyondAFloat",
                  R"([{"name": "B", "kind": "text", "quad": [[0,1],[0,0],[1,0],[1,1]], "fontSize": 1e39}])",
                  "\"fontSize\" must be a number"},
        BadReport{"CornerBeyondAFloat", R"([{"name": "B", "kind": "text", "quad": [[0,1],[0,0],[1,0],[-1e300,1]]}])",
                  "\"quad\" must be four"},
        BadReport{"ShortClip", R"([{"name": "B", "kind": "text", "quad": [[0,1],[0,0],[1,0],[1,1]], "clip": [0,0,1]}])",
                  "\"clip\" must be [x0, y0, x1, y1]"},
        BadReport{"TwoChannelColour",
                  R"([{"name": "B", "kind": "text", "quad": [[0,1],[0,0],[1,0],[1,1]], "color": [1,1]}])",
                  "\"color\" must be [r, g, b, a]"}),
    [](const ::testing::TestParamInfo<BadReport>& info) { return info.param.name; });

// Takes one path through each outcome: a file that can't be opened, one that opens but doesn't
// parse, and one that reads well. Both failures must name the file.
TEST(UiReportTest, AFileThatCannotBeReadIsNamed) {
    TempDir dir;
    std::vector<UiElement> elements;
    std::string error;
    EXPECT_FALSE(ReadUiReport(dir / "none.json", elements, error));
    EXPECT_NE(error.find("none.json"), std::string::npos) << error;

    WriteFile(dir / "bad.json", "{}");
    EXPECT_FALSE(ReadUiReport(dir / "bad.json", elements, error));
    // The fragment spans the quote after the path and the parser's own message, so it checks that
    // the two are joined and the reason isn't lost.
    EXPECT_NE(error.find("bad.json': not a JSON array"), std::string::npos) << error;

    WriteFile(dir / "good.json", std::string("[") + kGood + "]");
    ASSERT_TRUE(ReadUiReport(dir / "good.json", elements, error)) << error;
    // The same vector went through both failures above, so a size of 1 also shows that they left
    // nothing behind.
    EXPECT_EQ(elements.size(), 1u);
}

// A quad with its expected bounds, centre and area, the area being that of the shape itself and
// not of its bounds.
struct QuadCase {
    const char* name;
    Quad quad;
    Box bounds;
    glm::vec2 centre;
    float area;
};

void PrintTo(const QuadCase& c, std::ostream* out) { *out << c.name; }

class UiReportQuadTest : public ::testing::TestWithParam<QuadCase> {};

TEST_P(UiReportQuadTest, BoundsCentreAndArea) {
    const QuadCase& c = GetParam();
    const Box bounds = Bounds(c.quad);
    EXPECT_FLOAT_EQ(bounds.x0, c.bounds.x0);
    EXPECT_FLOAT_EQ(bounds.y0, c.bounds.y0);
    EXPECT_FLOAT_EQ(bounds.x1, c.bounds.x1);
    EXPECT_FLOAT_EQ(bounds.y1, c.bounds.y1);
    EXPECT_FLOAT_EQ(Centre(c.quad).x, c.centre.x);
    EXPECT_FLOAT_EQ(Centre(c.quad).y, c.centre.y);
    // An absolute tolerance, because the turned square's corners are rounded decimals and the
    // products in the area sum add to that error.
    EXPECT_NEAR(Area(c.quad), c.area, 1e-3);
}

// The turned square's half diagonal is 20 / sqrt(2) = 14.1421356, so its corners lie that far from
// (50, 50). Its bounds are about 28.28 on a side and cover 800, twice the true area of 400. The
// mirrored row reverses the sign of the area sum and must still give 3000, and the collapsed row
// checks that four equal corners give zero.
INSTANTIATE_TEST_SUITE_P(
    UiReportQuads, UiReportQuadTest,
    ::testing::Values(
        QuadCase{"Upright", Quad{{{10, 50}, {10, 20}, {110, 20}, {110, 50}}}, {10, 20, 110, 50}, {60, 35}, 3000},
        // A 20 x 20 square turned 45 degrees about (50, 50): its bounds are
        // wider than it, its area is not theirs.
        QuadCase{"TurnedSquare", Quad{{{50, 64.1421356f}, {35.8578644f, 50}, {50, 35.8578644f}, {64.1421356f, 50}}},
                 {35.8578644f, 35.8578644f, 64.1421356f, 64.1421356f}, {50, 50}, 400},
        // Mirrored by a negative scale: the corners go round the other way.
        QuadCase{"Mirrored", Quad{{{110, 50}, {110, 20}, {10, 20}, {10, 50}}}, {10, 20, 110, 50}, {60, 35}, 3000},
        QuadCase{"Collapsed", Quad{{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}, {5, 5, 5, 5}, {5, 5}, 0}),
    [](const ::testing::TestParamInfo<QuadCase>& info) { return info.param.name; });

TEST(UiReportTest, BoxIntersectionAndEmptiness) {
    const Box a{0, 0, 10, 10};
    const Box b{5, 8, 20, 20};
    const Box both = Intersection(a, b);
    // The overlap is {5, 8, 10, 10}: 5 wide and 2 high.
    EXPECT_FLOAT_EQ(both.Area(), 10);
    const Box beside{10, 0, 20, 10};
    EXPECT_TRUE(Intersection(a, beside).Empty()) << "touching edges share nothing";
    const Box inverted{3, 3, 1, 9};
    // Width() and Height() both return 0 for an empty box; plain subtraction would give -2 x 6 =
    // -12.
    EXPECT_FLOAT_EQ(inverted.Area(), 0) << "an inverted box is empty, not negative";
    // The left and bottom edges lie exactly 1 beyond `a`, so this also shows that the tolerance
    // limit itself is allowed. The next box goes 1.5 beyond on the left and is refused.
    const Box withinTolerance{-1, 0, 10, 11};
    const Box beyondTolerance{-1.5f, 0, 10, 10};
    EXPECT_TRUE(a.Contains(withinTolerance, 1));
    EXPECT_FALSE(a.Contains(beyondTolerance, 1));
}

} // namespace
