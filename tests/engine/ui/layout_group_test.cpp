// The preferred height that layout groups report: active rows only.

#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/test_scene_fixture.h"

namespace {

class LayoutGroupTest : public engine::test::SceneFixture {
protected:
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
        rect.sizeDelta = {100, 7};
        auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
        group.spacing = 4;
        group.paddingTop = 3;
        group.paddingBottom = 2;
        Row(scene, list, 10);
        Row(scene, list, 20);
        Row(scene, list, 30).SetActive(false);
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
        for (int i = 0; i < 7; ++i) Row(scene, grid, 1);
        EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(rect), 3 * 30 + 2 * 10);
        group.constraintCount = 0;
        EXPECT_FLOAT_EQ(group.PreferredHeight(), 7 * 30 + 6 * 10);

        engine::GameObject& plain = scene.CreateObject("Plain");
        auto& plainRect = plain.AddComponent<engine::RectTransform>();
        plainRect.sizeDelta = {10, 42};
        EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(plainRect), 42);
    });
}

} // namespace
