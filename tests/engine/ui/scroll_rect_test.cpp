// A list longer than its viewport scrolls by the wheel and by dragging,
// never past either end, and what scrolled out is masked for the pointer too.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// Ten rows of 40 in a viewport 300 high: the content can move by 100.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Build();
    }
    void Build() {
        viewport = &RectAt("Viewport", Anchor::Center, {0, 0}, {400, 300});
        viewport->gameObject().AddComponent<RectMask2D>();
        viewport->gameObject().AddComponent<Image>().color = {0, 0, 0, 0.01f};
        content = &Rect("Content", &viewport->transform());
        content->anchorMin = Anchor::TopLeft;
        content->anchorMax = Anchor::TopRight;
        content->pivot = Anchor::Top;
        content->sizeDelta = {0, 0};
        content->gameObject().AddComponent<VerticalLayoutGroup>();
        content->gameObject().AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 10; ++i) {
            RectTransform& row = RectAt("Row" + std::to_string(i), Anchor::Center, {0, 0}, {1, 40}, &content->transform());
            row.gameObject().AddComponent<Image>();
            rows.push_back(&row);
        }
        scroll = &viewport->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        Resolve();
    }
    float Offset() const { return content->anchoredPosition.y; }

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> rows;
};

TEST_F(ScrollRectTest, TheWheelMovesTheListAndStopsAtBothEnds) {
    ASSERT_FLOAT_EQ(scroll->Range(), 100);
    const glm::vec2 overList{960, 540};
    EventSystem::Scroll(overList, -1); // down: what lies below comes up
    EXPECT_FLOAT_EQ(Offset(), 60);
    EventSystem::Scroll(overList, -1);
    EXPECT_FLOAT_EQ(Offset(), 100);
    EventSystem::Scroll(overList, -5);
    EXPECT_FLOAT_EQ(Offset(), 100);
    EventSystem::Scroll(overList, 1);
    EXPECT_FLOAT_EQ(Offset(), 40);
    EventSystem::Scroll(overList, 3);
    EXPECT_FLOAT_EQ(Offset(), 0);
    // The wheel beside the list moves nothing.
    EventSystem::Scroll({100, 100}, -1);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollRectTest, ADragFollowsTheFingerInCanvasUnitsAndStopsAtBothEnds) {
    Screen::SetSize(1280, 720); // 2/3 of a pixel per canvas unit
    Resolve();
    const glm::vec2 start{640, 360};
    EventSystem::PointerDown(0, start);
    EventSystem::PointerMove(0, start + glm::vec2(0, 40));
    EXPECT_FLOAT_EQ(Offset(), 60);
    EventSystem::PointerMove(0, start + glm::vec2(0, 100));
    EXPECT_FLOAT_EQ(Offset(), 100) << "past the bottom end";
    EventSystem::PointerMove(0, start + glm::vec2(0, -200));
    EXPECT_FLOAT_EQ(Offset(), 0) << "past the top end";
    EventSystem::PointerUp(0, start + glm::vec2(0, -200));
}

TEST_F(ScrollRectTest, ScrolledToTheEndTheFirstRowIsMaskedAndTheLastShows) {
    EventSystem::Scroll({960, 540}, -10);
    Resolve();
    // Viewport 390..690: the last row's bottom sits on its bottom edge.
    ExpectBox(rows[9]->ScreenBounds(), {760, 390}, {1160, 430});
    EXPECT_EQ(engine.ui().HitTest({960, 410}).target, &rows[9]->gameObject());
    EXPECT_EQ(engine.ui().HitTest({960, 680}).target, &rows[2]->gameObject());
    // Row 0 now lies above the viewport, where the pointer cannot reach it.
    ExpectBox(rows[0]->ScreenBounds(), {760, 750}, {1160, 790});
    EXPECT_EQ(engine.ui().HitTest({960, 770}).target, nullptr);
}

TEST_F(ScrollRectTest, AListThatShrinksBelowItsOffsetIsPulledBackByTheNextFrame) {
    EventSystem::Scroll({960, 540}, -10);
    for (int i = 3; i < 10; ++i) rows[static_cast<std::size_t>(i)]->gameObject().SetActive(false);
    Step();
    Step();
    EXPECT_FLOAT_EQ(scroll->Range(), 0);
    EXPECT_FLOAT_EQ(Offset(), 0);
    ExpectBox(rows[0]->ScreenBounds(), {760, 650}, {1160, 690});
}

} // namespace
} // namespace engine::test
