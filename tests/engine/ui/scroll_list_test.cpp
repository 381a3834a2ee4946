// A list of buttons longer than its masked viewport: the wheel and a drag
// move it, a drag that starts on a row moves the list and buys nothing, and a
// row scrolled out of view cannot be pressed.

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tree.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// Builds a list of ten rows in a view that shows four, drives it through EventSystem with the
// wheel, drags and clicks, and reads back where the rows stand and which were clicked. SetUp makes
// the view, its fitted content and a button per row, whose listener counts into clicks_. The tests
// compare row edges with ViewTop() in screen pixels, and the row helpers resolve the layout before
// they read it. Screen size and EventSystem state are shared between tests, so TearDown restores
// the one and resets the other.
constexpr int kRows = 10;
constexpr float kRowHeight = 100;
constexpr glm::vec2 kViewCentre = {960, 800}; // the rows below it still on the screen
constexpr glm::vec2 kViewSize = {600, 400}; // four rows show
// Content height less view height: 10 * 100 - 400 = 600, the farthest the list can move.
constexpr float kRange = kRows * kRowHeight - kViewSize.y;

class ScrollListTest : public SceneFixture {
protected:
    void SetUp() override {
        EventSystem::Reset();
        savedWidth_ = Screen::width();
        savedHeight_ = Screen::height();
        Screen::SetSize(1920, 1080); // one screen pixel a canvas unit

        GameObject& view = engine.CreateObject("List");
        PlaceOnReference(view.AddComponent<RectTransform>(), kViewCentre, kViewSize);
        view.AddComponent<RectMask2D>();
        view.AddComponent<Image>().color = {0, 0, 0, 0.01f};
        GameObject& content = engine.CreateObject("Content", &view.transform());
        auto& rect = content.AddComponent<RectTransform>();
        // Anchored to both top corners with no extra width, the content is as wide as the view.
        // With its pivot on the top edge, the fitted height of 1000 grows downwards and row 0
        // stays at the view's top.
        rect.anchorMin = Anchor::TopLeft;
        rect.anchorMax = Anchor::TopRight;
        rect.pivot = Anchor::Top;
        rect.sizeDelta = {0, 0};
        content.AddComponent<VerticalLayoutGroup>();
        content.AddComponent<ContentSizeFitter>();
        scroll_ = &view.AddComponent<ScrollRect>();
        scroll_->content = &rect;
        clicks_.assign(kRows, 0);
        for (int i = 0; i < kRows; ++i) {
            GameObject& row = engine.CreateObject("Row" + std::to_string(i), &content.transform());
            row.AddComponent<RectTransform>().sizeDelta = {0, kRowHeight};
            row.AddComponent<Image>();
            // The index is captured by value, so each row counts into its own slot; clicks_
            // already has all its slots by now.
            row.AddComponent<Button>().onClick.AddListener([this, i] { ++clicks_[static_cast<std::size_t>(i)]; });
            rows_.push_back(&row);
        }
        engine.ui().Resolve(engine);
    }
    void TearDown() override {
        EventSystem::Reset();
        Screen::SetSize(savedWidth_, savedHeight_);
        SceneFixture::TearDown();
    }

    // The top edge of a row on the screen, in pixels (y up).
    float TopOf(int row) {
        // Resolved first, so that a scroll or drag made just before shows in the bounds.
        engine.ui().Resolve(engine);
        return rows_[static_cast<std::size_t>(row)]->GetComponent<RectTransform>()->ScreenBounds().max.y;
    }
    glm::vec2 MiddleOf(int row) {
        engine.ui().Resolve(engine);
        return rows_[static_cast<std::size_t>(row)]->GetComponent<RectTransform>()->ScreenCenter();
    }
    float ViewTop() const { return kViewCentre.y + kViewSize.y / 2; }

    ScrollRect* scroll_ = nullptr;
    std::vector<GameObject*> rows_;
    std::vector<int> clicks_;

private:
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

TEST_F(ScrollListTest, TheRowsStandOneBelowTheOtherFromTheTopOfTheView) {
    // The view's top is 800 + 200 = 1000, so row 3 has its top at 1000 - 300 = 700.
    for (int i = 0; i < kRows; ++i) EXPECT_FLOAT_EQ(TopOf(i), ViewTop() - static_cast<float>(i) * kRowHeight) << i;
    EXPECT_FLOAT_EQ(scroll_->Range(), kRange);
}

TEST_F(ScrollListTest, TheWheelMovesTheListAndStopsAtItsEnds) {
    EventSystem::Scroll(kViewCentre, -1);
    EXPECT_FLOAT_EQ(TopOf(0), ViewTop() + scroll_->scrollSensitivity) << "a step down shows what lies below";

    EventSystem::Scroll(kViewCentre, -100);
    // The view's bottom is 1000 - 400 = 600, so the last row's top must be at 700: its unscrolled
    // 100 plus the full range of 600.
    EXPECT_FLOAT_EQ(TopOf(kRows - 1), ViewTop() - kViewSize.y + kRowHeight) << "the last row at the bottom, no further";
    EventSystem::Scroll(kViewCentre, 100);
    EXPECT_FLOAT_EQ(TopOf(0), ViewTop()) << "back at the top, no further";
}

TEST_F(ScrollListTest, ARowOutOfViewCannotBePressedUntilTheListIsScrolledToIt) {
    GameObject& last = *rows_.back();
    const EventSystem::ClickResult hidden = EventSystem::ClickOn(last);
    EXPECT_FALSE(hidden.pressed);
    EXPECT_EQ(hidden.refusal, "'Row9' is masked out of view");
    // Where it would stand, below the view, nothing of the list takes the press.
    EventSystem::ClickAt(MiddleOf(kRows - 1));
    // The press landed at y = 50, on the screen but far below the view's bottom edge at 600.
    EXPECT_EQ(clicks_.back(), 0);

    EventSystem::Scroll(kViewCentre, -100);
    EXPECT_TRUE(EventSystem::ClickOn(last).pressed);
    EXPECT_EQ(clicks_.back(), 1);
}

TEST_F(ScrollListTest, ADragStartedOnARowMovesTheListWithThePointerAndPressesNothing) {
    const glm::vec2 start = MiddleOf(1);
    EventSystem::PointerDown(0, start);
    EventSystem::PointerMove(0, start + glm::vec2(0, 20));
    // The expected 150 is the distance from the press, not the sum of the moves (170) nor the last
    // move alone (130).
    EventSystem::PointerMove(0, start + glm::vec2(0, 150));
    EventSystem::PointerUp(0, start + glm::vec2(0, 150));

    EXPECT_FLOAT_EQ(TopOf(0), ViewTop() + 150) << "the list follows the pointer from where it went down";
    EXPECT_EQ(clicks_, std::vector<int>(kRows, 0)) << "a drag is no press";
}

TEST_F(ScrollListTest, APressThatTremblesAFewPixelsStillClicksItsRow) {
    const glm::vec2 start = MiddleOf(2);
    EventSystem::PointerDown(0, start);
    // A move of (3, 4) is 5 pixels long, short enough to remain a click.
    EventSystem::PointerMove(0, start + glm::vec2(3, 4));
    EventSystem::PointerUp(0, start + glm::vec2(3, 4));

    EXPECT_EQ(clicks_[2], 1);
    EXPECT_FLOAT_EQ(TopOf(0), ViewTop()) << "the list stays";
}

} // namespace
} // namespace engine::test
