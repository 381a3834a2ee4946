// Where UiTree::Resolve puts rectangles on screens of several shapes, how
// rotation and scale carry to children, what a mask clips, what the one hit
// test reaches, and that SetPosition and position agree on a scaled canvas.

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text_layout.h"
#include "engine/objects.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// One row is a screen in pixels with the scale and canvas size the tree should work out for it;
// canvas times scale gives the pixels back.
struct ScreenShape {
    const char* name;
    glm::ivec2 pixels;
    float scale;      // screen pixels per canvas unit
    glm::vec2 canvas; // canvas units
};

const ScreenShape kScreens[] = {
    {"Reference", {1920, 1080}, 1.0f, {1920, 1080}},
    {"Hd720", {1280, 720}, 2.0f / 3.0f, {1920, 1080}},
    {"FourThree", {1024, 768}, 1024.0f / 1920.0f, {1920, 1440}},
    {"UltraWide", {2560, 1080}, 1.0f, {2560, 1080}},
    {"TallPhone", {1080, 1920}, 0.5625f, {1920, 1920 / 0.5625f}},
};

// Expectations are in canvas units and take the canvas size as an argument, so one case holds on
// every screen and only the test itself turns units into pixels.
struct AnchorCase {
    const char* name;
    std::function<void(RectTransform&)> place;
    // The rectangle in canvas units, given the canvas size.
    std::function<void(glm::vec2 canvas, glm::vec2& min, glm::vec2& max)> expected;
};

// The cases that set no anchors, such as Centre and the two PivotAt ones, count on a new rectangle
// being anchored at the middle of its parent; their expected boxes are built around c * 0.5.
const AnchorCase kAnchorCases[] = {
    {"BottomLeftCorner",
     [](RectTransform& r) { r.AnchorAt(Anchor::BottomLeft); r.anchoredPosition = {10, 20}; r.sizeDelta = {200, 100}; },
     [](glm::vec2, glm::vec2& min, glm::vec2& max) { min = {10, 20}; max = {210, 120}; }},
    {"TopRightCorner",
     [](RectTransform& r) { r.AnchorAt(Anchor::TopRight); r.anchoredPosition = {-10, -20}; r.sizeDelta = {200, 100}; },
     [](glm::vec2 c, glm::vec2& min, glm::vec2& max) { min = c - glm::vec2(210, 120); max = c - glm::vec2(10, 20); }},
    {"TopLeftCorner",
     [](RectTransform& r) { r.AnchorAt(Anchor::TopLeft); r.anchoredPosition = {30, -30}; r.sizeDelta = {60, 40}; },
     [](glm::vec2 c, glm::vec2& min, glm::vec2& max) { min = {30, c.y - 70}; max = {90, c.y - 30}; }},
    {"BottomRightCorner",
     [](RectTransform& r) { r.AnchorAt(Anchor::BottomRight); r.sizeDelta = {60, 40}; },
     [](glm::vec2 c, glm::vec2& min, glm::vec2& max) { min = {c.x - 60, 0}; max = {c.x, 40}; }},
    {"Centre",
     [](RectTransform& r) { r.sizeDelta = {300, 200}; },
     [](glm::vec2 c, glm::vec2& min, glm::vec2& max) { min = c * 0.5f - glm::vec2(150, 100); max = c * 0.5f + glm::vec2(150, 100); }},
    {"StretchedWithInsets",
     [](RectTransform& r) { r.Stretch(25); },
     [](glm::vec2 c, glm::vec2& min, glm::vec2& max) { min = {25, 25}; max = c - glm::vec2(25); }},
    {"TopBarStretchedAcross",
     [](RectTransform& r) {
         // The anchors span the full width, so sizeDelta.x is added to that width: -40 leaves 20
         // free on either side. They share one height, so sizeDelta.y is the plain height of 80.
         // With the pivot on the top edge and an offset of -10, the bar runs from c.y - 90 to c.y
         // - 10.
         r.anchorMin = Anchor::TopLeft; r.anchorMax = Anchor::TopRight; r.pivot = Anchor::Top;
         r.anchoredPosition = {0, -10}; r.sizeDelta = {-40, 80};
     },
     [](glm::vec2 c, glm::vec2& min, glm::vec2& max) { min = {20, c.y - 90}; max = {c.x - 20, c.y - 10}; }},
    {"FractionsOfTheCanvas",
     [](RectTransform& r) { r.anchorMin = {0.25f, 0.5f}; r.anchorMax = {0.75f, 1}; r.sizeDelta = {0, 0}; },
     [](glm::vec2 c, glm::vec2& min, glm::vec2& max) { min = {c.x * 0.25f, c.y * 0.5f}; max = {c.x * 0.75f, c.y}; }},
    {"PivotAtItsBottomLeft",
     [](RectTransform& r) { r.pivot = Anchor::BottomLeft; r.sizeDelta = {100, 50}; },
     [](glm::vec2 c, glm::vec2& min, glm::vec2& max) { min = c * 0.5f; max = c * 0.5f + glm::vec2(100, 50); }},
    {"PivotAtItsTopRight",
     [](RectTransform& r) { r.pivot = Anchor::TopRight; r.anchoredPosition = {5, 5}; r.sizeDelta = {100, 50}; },
     [](glm::vec2 c, glm::vec2& min, glm::vec2& max) {
         // The top right corner sits at the centre plus the offset of 5, and the size reaches back
         // from there: 5 - 100 = -95 across and 5 - 50 = -45 down.
         min = c * 0.5f - glm::vec2(95, 45); max = c * 0.5f + glm::vec2(5, 5);
     }},
};

// Both pointers lead into the constant tables above, which live as long as the program, so a
// parameter can be copied freely.
struct AnchorParam {
    const AnchorCase* rect;
    const ScreenShape* screen;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in a failure message;
// without it the two pointers would show up as raw bytes.
void PrintTo(const AnchorParam& p, std::ostream* os) { *os << p.rect->name << "_on_" << p.screen->name; }

// Pairs the 10 anchor cases with the 5 screens, 50 parameters in all; a new row in either table is
// picked up here without further changes.
std::vector<AnchorParam> AllAnchorParams() {
    std::vector<AnchorParam> params;
    // The loops must bind by reference: the addresses are stored, and the address of a by-value
    // loop copy would dangle after its iteration.
    for (const AnchorCase& c : kAnchorCases)
        for (const ScreenShape& s : kScreens) params.push_back({&c, &s});
    return params;
}

class UiTreeAnchorTest : public UiFixture, public ::testing::WithParamInterface<AnchorParam> {};

// Runs one rectangle through placing, resolving and reading back, and compares the readings in
// pixels (bounds, corners) and in canvas units (size, transform position).
TEST_P(UiTreeAnchorTest, CornersFollowAnchorsAndPivotOnEveryScreen) {
    const AnchorParam& p = GetParam();
    // Replaces the 1920 x 1080 that SetUp chose, and has to come before the resolve that measures
    // the screen; TearDown puts the saved size back.
    Screen::SetSize(p.screen->pixels.x, p.screen->pixels.y);
    RectTransform& rect = Rect("Panel");
    p.rect->place(rect);
    Resolve();

    // An assertion rather than an expectation, since the pixel checks below multiply by this scale
    // and would only repeat the same failure.
    ASSERT_NEAR(engine.ui().scaleFactor(), p.screen->scale, 1e-5f);
    ExpectPoint(engine.ui().canvasSize(), p.screen->canvas, 0.05f);
    glm::vec2 min, max;
    p.rect->expected(p.screen->canvas, min, max);
    const float s = p.screen->scale;
    // From canvas units to pixels: BottomLeftCorner on Hd720 is (10, 20) to (210, 120), times 2/3
    // about (6.7, 13.3) to (140, 80).
    ExpectBox(rect.ScreenBounds(), min * s, max * s, 0.02f);
    ExpectPoint(rect.corners()[0], min * s, 0.02f); // bottom-left first, unturned
    ExpectPoint(rect.corners()[2], max * s, 0.02f);
    // rectSize stays in canvas units, so it is compared without the scale.
    ExpectPoint(rect.rectSize(), max - min, 0.02f);
    // The transform stands at the pivot, in canvas units.
    ExpectPoint(glm::vec2(rect.transform().position()), min + rect.pivot * (max - min), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Table, UiTreeAnchorTest, ::testing::ValuesIn(AllAnchorParams()),
                         [](const auto& info) {
                             // Gives names like Centre_Hd720. GoogleTest wants parameter names
                             // unique and made of letters, digits and underscores, so the names in
                             // both tables must keep to that.
                             return std::string(info.param.rect->name) + "_" + info.param.screen->name;
                         });

class UiTreeTest : public UiFixture {};

// The parent's pivot is its bottom left corner, yet the children are measured from its box, which
// is (100, 100) to (900, 500) in canvas units. The inset of 10 gives (110, 110) to (890, 490); the
// corner child ends 5 short of (900, 500), at (895, 495), and starts at (845, 475).
TEST_F(UiTreeTest, ChildrenAnchorToTheirParentWhateverItsPivot) {
    Screen::SetSize(1280, 720);
    RectTransform& parent = RectAt("Parent", Anchor::BottomLeft, {100, 100}, {800, 400});
    RectTransform& inset = Rect("Inset", &parent.transform());
    inset.Stretch(10);
    RectTransform& corner = RectAt("Corner", Anchor::TopRight, {-5, -5}, {50, 20}, &parent.transform());
    Resolve();

    const float s = 2.0f / 3.0f;
    ExpectBox(inset.ScreenBounds(), glm::vec2(110, 110) * s, glm::vec2(890, 490) * s);
    ExpectBox(corner.ScreenBounds(), glm::vec2(845, 475) * s, glm::vec2(895, 495) * s);
}

// A rectangle is worked out again only when its own fields or its parent's
// placement changed; whatever changed between two frames, and whatever
// happened above it while it was switched off, it ends where a fresh
// resolve puts it.
TEST_F(UiTreeTest, EachFrameEveryRectangleIsWhereItsFieldsAndItsParentsPutIt) {
    // On this screen a canvas unit is a pixel. The parent is (100, 100) to (900, 500), the child's
    // top right is 5 inside that, giving (845, 475) to (895, 495), and the grandchild's inset of 5
    // gives (850, 480) to (890, 490).
    RectTransform& parent = RectAt("Parent", Anchor::BottomLeft, {100, 100}, {800, 400});
    RectTransform& child = RectAt("Child", Anchor::TopRight, {-5, -5}, {50, 20}, &parent.transform());
    RectTransform& grandchild = Rect("Grandchild", &child.transform());
    grandchild.Stretch(5);
    Resolve();
    ExpectBox(grandchild.ScreenBounds(), {850, 480}, {890, 490});

    // The box is in pixels and always that of the grandchild, the deepest rectangle, so a change
    // that fails to travel down the chain shows up in it.
    struct Change {
        const char* what;
        std::function<void()> apply;
        glm::vec2 min, max; // of the grandchild after it
    };
    // The changes add up: each starts from what the ones before it left, so reordering or
    // inserting a row changes the boxes after it. The scaled row shrinks about the parent's pivot
    // at (200, 100): the left edge goes from 935 to 200 + 735 * 0.5 = 567.5.
    const std::vector<Change> changes = {
        {"the parent moves", [&] { parent.anchoredPosition = {200, 100}; }, {950, 480}, {990, 490}},
        {"the child grows", [&] { child.sizeDelta = {70, 40}; }, {930, 460}, {990, 490}},
        {"the grandchild's inset", [&] { grandchild.Stretch(10); }, {935, 465}, {985, 485}},
        {"the parent scaled", [&] { parent.transform().localScale = glm::vec3(0.5f, 0.5f, 1); }, {567.5f, 282.5f},
         {592.5f, 292.5f}},
        {"the parent moves while the child is off",
         [&] {
             // The parent moves and is resolved while the child is switched off, so by the time
             // the child returns the parent no longer counts as changed. The child must still end
             // up at the parent's new place, not at the one it last saw.
             parent.transform().localScale = glm::vec3(1);
             child.gameObject().SetActive(false);
             Resolve();
             parent.anchoredPosition = {0, 0};
             Resolve();
             child.gameObject().SetActive(true);
         },
         {735, 365}, {785, 385}},
        {"the screen changes shape", [&] { Screen::SetSize(960, 540); }, {367.5f, 182.5f}, {392.5f, 192.5f}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        Resolve();
        ExpectBox(grandchild.ScreenBounds(), change.min, change.max);
    }
}

// A parent turned by an angle about its pivot turns its child with it: the
// child's middle and corners are where the angle takes them.
TEST_F(UiTreeTest, AChildOfATurnedParentTurnsWithIt) {
    // The parent is centred on a 1920 x 1080 screen where a canvas unit is a pixel, so its pivot
    // is at (960, 540) and the expected points need no scale.
    for (float degrees : {30.0f, 90.0f, 180.0f, -45.0f}) {
        SCOPED_TRACE(degrees);
        RectTransform& parent = RectAt("Wheel", Anchor::Center, {0, 0}, {400, 200});
        RectTransform& child = RectAt("Spoke", Anchor::Center, {100, 0}, {40, 20}, &parent.transform());
        parent.transform().localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
        Resolve();

        const float a = glm::radians(degrees);
        // Plain counter-clockwise rotation with y pointing up, worked out apart from the
        // quaternion. At 90 degrees (100, 0) becomes (0, 100), so the child's middle is (960,
        // 640), and its corner (-20, -10) becomes (10, -20), landing on (970, 620).
        const auto turn = [a](glm::vec2 v) {
            return glm::vec2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
        };
        const glm::vec2 pivot{960, 540};
        const glm::vec2 middle = pivot + turn({100, 0});
        ExpectPoint(child.ScreenCenter(), middle);
        // The corners keep their order while turned: bottom left, top left, top right, bottom
        // right as seen by the rectangle itself, wherever they now lie on the screen.
        ExpectPoint(child.corners()[0], middle + turn({-20, -10}));
        ExpectPoint(child.corners()[1], middle + turn({-20, 10}));
        ExpectPoint(child.corners()[2], middle + turn({20, 10}));
        ExpectPoint(child.corners()[3], middle + turn({20, -10}));
        ExpectPoint(parent.corners()[2], pivot + turn({200, 100}));
        ExpectPoint(glm::vec2(child.transform().position()), middle, 0.01f);
        // The next angle builds a wheel and spoke of its own, so this pair is destroyed and a step
        // is run first.
        Destroy(parent.gameObject());
        Step();
    }
}

// The scale acts on the child's offset as well as its size: (100, 50) becomes (200, 25), and the
// half size (20, 10) becomes (40, 5). In canvas units that is (1120, 560) to (1200, 570), then
// times 2/3 for the pixels.
TEST_F(UiTreeTest, AScaledParentScalesItsChildrenAndTheirOffsets) {
    Screen::SetSize(1280, 720);
    RectTransform& parent = RectAt("Parent", Anchor::Center, {0, 0}, {400, 200});
    parent.transform().localScale = glm::vec3(2, 0.5f, 1);
    RectTransform& child = RectAt("Child", Anchor::Center, {100, 50}, {40, 20}, &parent.transform());
    Resolve();

    const float s = 2.0f / 3.0f;
    ExpectBox(parent.ScreenBounds(), glm::vec2(960 - 400, 540 - 50) * s, glm::vec2(960 + 400, 540 + 50) * s);
    ExpectBox(child.ScreenBounds(), glm::vec2(960 + 200 - 40, 540 + 25 - 5) * s,
              glm::vec2(960 + 200 + 40, 540 + 25 + 5) * s);
    // Its own size stays what it asked for; only the drawing is scaled.
    ExpectPoint(child.rectSize(), {40, 20});
}

TEST_F(UiTreeTest, AHitOnATurnedRectangleFollowsItsCornersNotItsUnturnedBox) {
    // Unturned, the bar covers 760 to 1160 across and 520 to 560 up; after the quarter turn it
    // covers 940 to 980 across and 340 to 740 up.
    RectTransform& bar = RectAt("Bar", Anchor::Center, {0, 0}, {400, 40});
    bar.gameObject().AddComponent<Image>();
    bar.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    Resolve();

    // The first point is inside the turned bar but above its unturned box; the second is inside
    // the unturned box but beside the turned bar. A test against the wrong shape fails on both.
    EXPECT_EQ(engine.ui().HitTest({960, 540 + 150}).target, &bar.gameObject());
    EXPECT_EQ(engine.ui().HitTest({960 + 150, 540}).target, nullptr);
    // Normalised across its turned length: its start is at the bottom after a quarter turn.
    ExpectPoint(bar.NormalizedPoint({960, 540 - 200}), {0, 0.5f}, 1e-4f);
}

// --- masks ---------------------------------------------------------------------------

TEST_F(UiTreeTest, AMaskClipsItsChildrenForDrawingAndForThePointer) {
    // Outer is (760, 440) to (1160, 640) and Inner is (1010, 340) to (1210, 740), so Inner sticks
    // out of Outer on the right, above and below. Row runs from 810 to 1410, past both masks, so
    // the masks alone decide where it can be hit.
    RectTransform& outer = RectAt("Outer", Anchor::Center, {0, 0}, {400, 200});
    outer.gameObject().AddComponent<RectMask2D>();
    RectTransform& inner = RectAt("Inner", Anchor::Center, {150, 0}, {200, 400}, &outer.transform());
    inner.gameObject().AddComponent<RectMask2D>();
    RectTransform& row = RectAt("Row", Anchor::Center, {0, 0}, {600, 50}, &inner.transform());
    row.gameObject().AddComponent<Image>();
    Resolve();

    // The mask itself is not clipped by its own mask; its children are, by every mask above.
    ExpectBox(outer.clip(), {0, 0}, {1920, 1080});
    // Inner carries a mask too, but its own clip is just Outer's box.
    ExpectBox(inner.clip(), {760, 440}, {1160, 640});
    // The overlap of both masks: the left edge comes from Inner, the other three from Outer.
    ExpectBox(row.clip(), {1010, 440}, {1160, 640});

    // All the points used from here on lie inside Row's own rectangle, so a miss can only come
    // from clipping. Contains obeys the clip as well: 1300 is short of Row's right edge at 1410
    // but past the mask's edge at 1160.
    EXPECT_EQ(engine.ui().HitTest({1100, 540}).target, &row.gameObject());
    EXPECT_EQ(engine.ui().HitTest({1000, 540}).target, nullptr) << "left of the inner mask";
    EXPECT_EQ(engine.ui().HitTest({1200, 540}).target, nullptr) << "right of the outer mask";
    EXPECT_FALSE(row.Contains({1300, 540}));
}

// --- SetPosition and position ---------------------------------------------------------

struct PositionCase {
    const char* name;
    std::function<void(RectTransform&)> place;
};

class UiTreePositionTest : public UiFixture, public ::testing::WithParamInterface<PositionCase> {};

// World positions are in canvas units, so a pivot set to (500, 300) must show up at (333.3, 200)
// in pixels. The parent's offset and its scale of 1.5 have to be undone when the anchored position
// is worked out.
TEST_P(UiTreePositionTest, SetPositionLandsThePivotThereUnderAScaledCanvas) {
    Screen::SetSize(1280, 720);
    const float s = 2.0f / 3.0f;
    RectTransform& parent = RectAt("Parent", Anchor::BottomLeft, {300, 200}, {600, 400});
    parent.transform().localScale = glm::vec3(1.5f, 1.5f, 1);
    RectTransform& rect = Rect("Knob", &parent.transform());
    rect.sizeDelta = {40, 40};
    // Runs after the size is set, so a case that stretches the rectangle can replace that size.
    GetParam().place(rect);
    Resolve();

    // The scaled parent covers (300, 200) to (1200, 800) in canvas units. The first point is
    // inside it and the other two are outside, so the position is not held within the parent.
    for (const glm::vec3 world : {glm::vec3(500, 300, 0), glm::vec3(123.5f, 777.25f, 0), glm::vec3(0, 0, 0)}) {
        SCOPED_TRACE(testing::Message() << world.x << "," << world.y);
        rect.SetPosition(world);
        // At once, before any resolve, and the same after one.
        ExpectPoint(glm::vec2(rect.transform().position()), glm::vec2(world), 0.01f);
        // The resolve places the rectangle again from its fields. If SetPosition had moved only
        // the transform, the rectangle would jump back here.
        Resolve();
        ExpectPoint(glm::vec2(rect.position()), glm::vec2(world), 0.01f);
        // Finds the pivot from the drawn corners alone: from the bottom left, pivot.x of the way
        // along the bottom edge and pivot.y of the way up the left edge. This catches corners that
        // disagree with the transform.
        const glm::vec2 pivotOnScreen =
            rect.corners()[0] + (rect.corners()[3] - rect.corners()[0]) * rect.pivot.x +
            (rect.corners()[1] - rect.corners()[0]) * rect.pivot.y;
        ExpectPoint(pivotOnScreen, glm::vec2(world) * s, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UiTreePositionTest,
    ::testing::Values(PositionCase{"CentreAnchored", [](RectTransform&) {}},
                      PositionCase{"TopRightPivotAtCorner", [](RectTransform& r) { r.AnchorAt(Anchor::TopRight); }},
                      PositionCase{"StretchedWithInsets", [](RectTransform& r) { r.Stretch(30); }},
                      PositionCase{"OffCentrePivot", [](RectTransform& r) { r.pivot = {0.2f, 0.9f}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The window was resized since the last frame: the anchors are measured on
// the canvas of the new screen, for setting and for reading.
TEST_F(UiTreeTest, SetPositionAndPositionAfterTheScreenChangedShape) {
    RectTransform& badge = RectAt("Badge", Anchor::TopRight, {-100, -50}, {40, 40});
    // Leaves a resolve made for 1920 x 1080 behind, so the reads below would be wrong if they used
    // that canvas.
    Step();
    Screen::SetSize(1024, 768); // the canvas grows to 1920 x 1440
    // Measured on the new canvas the badge is at (1820, 1390); the old one would give (1820,
    // 1030).
    ExpectPoint(glm::vec2(badge.position()), {1920 - 100, 1440 - 50});
    badge.SetPosition({1500, 1200, 0});
    // The offset is counted from the new top right anchor: (1500 - 1920, 1200 - 1440) = (-420,
    // -240).
    ExpectPoint(badge.anchoredPosition, {1500 - 1920, 1200 - 1440});
    Resolve();
    ExpectPoint(glm::vec2(badge.position()), {1500, 1200});
    ExpectPoint(badge.corners()[2], glm::vec2(1500, 1200) * (1024.0f / 1920.0f)); // its pivot, top right
}

// position() has to work for code that reads it right after creating the object, on a screen whose
// scale is not 1: the answer is (1820, 1030) in canvas units.
TEST_F(UiTreeTest, AFreshRectangleKnowsItsPositionBeforeAnyFrame) {
    Screen::SetSize(1280, 720);
    RectTransform& rect = RectAt("Badge", Anchor::TopRight, {-100, -50}, {40, 40});
    // Nothing resolved it yet: asking lays the UI out first.
    ExpectPoint(glm::vec2(rect.position()), {1920 - 100, 1080 - 50});
}

// --- when it resolves --------------------------------------------------------------------

// A window's frame: the pointer hovers (input first), the step ends in a
// resolve, the renderer draws what it resolved. One resolve a frame.
TEST_F(UiTreeTest, AWindowFrameResolvesOnceHoverAndDrawingIncluded) {
    RectTransform& button = RectAt("Button", Anchor::Center, {0, 0}, {200, 100});
    button.gameObject().AddComponent<Button>();
    // Gets the first resolve out of the way before counting starts.
    Step();
    const std::uint64_t before = engine.ui().resolveCount();
    for (int frame = 0; frame < 5; ++frame) {
        // The hover queries come before the step and reuse the layout of the step before it.
        // Nothing has changed since, so they must not add to the count.
        EXPECT_EQ(EventSystem::HoveredAt({960, 540}), &button.gameObject());
        EXPECT_EQ(EventSystem::HoveredAt({10, 10}), nullptr);
        Step();
        engine.ui().EnsureResolved(engine);
    }
    // Five steps give five resolves. One more for the hover queries or for EnsureResolved in each
    // frame would make it at least ten.
    EXPECT_EQ(engine.ui().resolveCount() - before, 5u);
}

TEST_F(UiTreeTest, HoverResolvesAgainWhenTheScreenOrTheFontChanged) {
    RectTransform& corner = RectAt("Corner", Anchor::TopRight, {0, 0}, {100, 100});
    corner.gameObject().AddComponent<Button>();
    Step();
    EXPECT_EQ(EventSystem::HoveredAt({1900, 1060}), &corner.gameObject());
    // No step follows the resize, so the query itself must notice it. The button shrinks to about
    // 67 pixels and now covers roughly (1213, 653) to (1280, 720), which holds (1270, 710).
    Screen::SetSize(1280, 720);
    EXPECT_EQ(EventSystem::HoveredAt({1270, 710}), &corner.gameObject()) << "the corner of the new screen";
    // Read after the hover query, which has already resolved for the new screen, so that only the
    // font can raise the count.
    const std::uint64_t before = engine.ui().resolveCount();
    // Setting the very same metrics again counts as a change: the tree goes by the fact that they
    // were set, not by their values.
    SetFontMetrics(CurrentFontMetrics());
    engine.ui().EnsureResolved(engine);
    EXPECT_EQ(engine.ui().resolveCount(), before + 1);
}

TEST_F(UiTreeTest, WhatWasDestroyedThisFrameNeitherTakesNorBlocksThePointer) {
    RectTransform& button = RectAt("Button", Anchor::Center, {0, 0}, {200, 100});
    button.gameObject().AddComponent<Button>();
    RectTransform& modal = Rect("Modal");
    modal.Stretch();
    modal.gameObject().AddComponent<Image>();
    Resolve();
    // Shows that the modal does block the button beforehand; without this the last check could
    // pass for the wrong reason.
    ASSERT_EQ(engine.ui().HitTest({960, 540}).target, &modal.gameObject());
    // No step follows, so the pointer query falls in the same frame as the destruction.
    Destroy(modal.gameObject());
    EXPECT_EQ(EventSystem::WidgetAt({960, 540}), &button.gameObject());
}

// --- what the pointer reaches -----------------------------------------------------------

struct HitCase {
    const char* name;
    glm::vec2 point;
    const char* target;   // empty: nothing
    const char* receiver; // empty: none
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// Drawn back to front: the persistent scene's Menu, then by sorting order
// Backdrop (-5), the active scene's order-0 roots in creation order (Hud,
// Buttons, Glass, Ghost, Off), then Popup (10) on top of everything.
class UiTreeHitFixture : public UiFixture {
protected:
    void SetUp() override {
        // Has to come first: it sets the 1920 x 1080 screen that Box relies on when it turns
        // pixels into offsets.
        UiFixture::SetUp();
        RectTransform& menu = Box("Menu", {200, 200}, {400, 400});
        engine.DontDestroyOnLoad(menu.gameObject());
        menu.gameObject().AddComponent<Canvas>();
        // Created early but drawn last, while Backdrop below is created last and drawn first, so
        // creation order alone cannot give the expected results.
        Box("Popup", {400, 200}, {200, 400}).gameObject().AddComponent<Canvas>().sortingOrder = 10;
        Box("Hud", {400, 200}, {400, 400});
        RectTransform& buttons = Box("Buttons", {1100, 500}, {400, 800});
        // Half transparent still stops the pointer; the Ghost below, with an alpha of 0, does not.
        buttons.gameObject().GetComponent<Image>()->color.a = 0.5f;
        RectTransform& play = Box("Play", {1000, 200}, {100, 100}, &buttons.transform());
        play.gameObject().AddComponent<Button>();
        Box("Icon", {1000, 200}, {50, 50}, &play.transform());
        RectTransform& quit = Box("Quit", {1100, 600}, {200, 100}, &buttons.transform());
        quit.gameObject().AddComponent<Button>();
        Box("Sticker", {1050, 600}, {60, 60}, &buttons.transform());
        // Glass, Ghost and Off each cover the whole screen in front of Hud and Buttons, and each
        // is passed over for a different reason: the raycast flag, zero alpha, a disabled image.
        // If one of them caught the pointer, it would take nearly every point in the table.
        Box("Glass", {960, 540}, {1920, 1080}).gameObject().GetComponent<Image>()->raycastTarget = false;
        Box("Ghost", {960, 540}, {1920, 1080}).gameObject().GetComponent<Image>()->color.a = 0;
        Box("Off", {960, 540}, {1920, 1080}).gameObject().GetComponent<Image>()->SetEnabled(false);
        Box("Backdrop", {400, 200}, {800, 400}).gameObject().AddComponent<Canvas>().sortingOrder = -5;
        Resolve();
    }
    // Takes the centre in screen pixels and turns it into an offset from the parent's centre, or
    // from the screen's centre (960, 540) for a root. That works because the scale is 1 and new
    // rectangles are anchored at the middle. Play: (1000, 200) - (1100, 500) = (-100, -300).
    RectTransform& Box(const std::string& name, glm::vec2 center, glm::vec2 size, Transform* parent = nullptr) {
        // ScreenCenter reads the last resolved layout, and the parent may have been made since
        // then.
        if (parent) Resolve(); // where the parent is, to place the child on the screen
        RectTransform& rect = Rect(name, parent);
        if (parent) {
            const glm::vec2 parentCenter = parent->gameObject().GetComponent<RectTransform>()->ScreenCenter();
            rect.anchoredPosition = center - parentCenter;
        } else {
            rect.anchoredPosition = center - glm::vec2(960, 540);
        }
        rect.sizeDelta = size;
        rect.gameObject().AddComponent<Image>();
        return rect;
    }
};

class UiTreeHitTest : public UiTreeHitFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(UiTreeHitTest, TheFrontmostRaycastTargetTakesThePoint) {
    const HitCase& c = GetParam();
    const UiTree::Hit hit = engine.ui().HitTest(c.point);
    // A null object is compared as an empty name, which is how the table writes nothing hit or no
    // receiver.
    EXPECT_EQ(hit.target ? hit.target->name : "", std::string(c.target));
    EXPECT_EQ(hit.receiver ? hit.receiver->name : "", std::string(c.receiver));
}

// The points pick out overlaps. At (350, 200) Backdrop, Menu, Hud and Popup all lie under the
// pointer and the order of 10 wins. At (1050, 600) Sticker covers Quit but is its sibling, not its
// child, so the press reaches no button, whereas Icon is a child of Play and passes its press up.
INSTANTIATE_TEST_SUITE_P(
    Points, UiTreeHitTest,
    ::testing::Values(HitCase{"PersistentMenuAlone", {100, 200}, "Menu", ""},
                      HitCase{"ActiveSceneOverPersistentAtEqualOrder", {250, 200}, "Hud", ""},
                      HitCase{"HigherSortingOrderOverLaterRoots", {350, 200}, "Popup", ""},
                      HitCase{"LowerSortingOrderUnderEarlierRoots", {550, 200}, "Hud", ""},
                      HitCase{"LowestOrderWhereNothingElseIs", {700, 200}, "Backdrop", ""},
                      HitCase{"IconPassesItsPressToItsButton", {1000, 200}, "Icon", "Play"},
                      HitCase{"ButtonBesideItsIcon", {1040, 240}, "Play", "Play"},
                      HitCase{"PlainPictureOverAButtonBlocksIt", {1050, 600}, "Sticker", ""},
                      HitCase{"ButtonWhereNothingCoversIt", {1150, 600}, "Quit", "Quit"},
                      HitCase{"HalfSeenPanelStillStops", {1250, 300}, "Buttons", ""},
                      HitCase{"OnlyTransparentAndDisabledPicturesThere", {1700, 900}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Parents come before their children and siblings follow creation order. Off is in the list
// although its image is disabled: an active object with a rectangle keeps its node, and only the
// hit test skips it.
TEST_F(UiTreeHitFixture, NodesAreInDrawingOrder) {
    std::vector<std::string> order;
    for (const UiTree::Node& node : engine.ui().nodes()) order.push_back(node.rect->gameObject().name);
    EXPECT_EQ(order, (std::vector<std::string>{"Backdrop", "Menu", "Hud", "Buttons", "Play", "Icon", "Quit", "Sticker",
                                               "Glass", "Ghost", "Off", "Popup"}));
}

// Each frame reads the canvases' orders afresh but plans the trees only when
// something is switched on or off: both may change between two frames.
TEST_F(UiTreeHitFixture, ReorderedAndSwitchedTreesKeepEachNodeUnderItsParent) {
    // Looks only in the active scene, so Menu, which was moved to the persistent one, would not be
    // found.
    auto find = [this](const char* name) {
        for (const auto& object : engine.activeScene().objects())
            if (object->name == name) return object.get();
        // The cast gives both returns the same type, which the deduced return type of the lambda
        // requires.
        return static_cast<GameObject*>(nullptr);
    };
    // Swaps the two ends of the drawing order and removes a subtree in one go: switching Play off
    // takes Icon with it, so 12 nodes become 10 and Quit moves from index 6 to 4. Parent indices
    // kept from the earlier order could then point at the wrong node.
    find("Popup")->GetComponent<Canvas>()->sortingOrder = -10;
    find("Backdrop")->GetComponent<Canvas>()->sortingOrder = 20;
    find("Play")->SetActive(false);
    Resolve();
    std::vector<std::string> order;
    const auto& nodes = engine.ui().nodes();
    for (const UiTree::Node& node : nodes) {
        const GameObject& object = node.rect->gameObject();
        order.push_back(object.name);
        const Transform* parent = object.transform().parent();
        // A root has a negative parent index. This is an assertion because the index is used just
        // below, where a negative one would reach outside the list.
        ASSERT_EQ(node.parent < 0, parent == nullptr) << object.name;
        if (parent) {
            EXPECT_EQ(&nodes[static_cast<std::size_t>(node.parent)].rect->transform(), parent) << object.name;
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Popup", "Menu", "Hud", "Buttons", "Quit", "Sticker", "Glass", "Ghost",
                                               "Off", "Backdrop"}));
    // Switched back on, the button and its icon are placed where they were.
    find("Play")->SetActive(true);
    Resolve();
    // The point is on Icon, so this needs both nodes back in place and Icon still linked to Play.
    EXPECT_EQ(engine.ui().HitTest({1000, 200}).receiver, find("Play"));
}

} // namespace
} // namespace engine::test
