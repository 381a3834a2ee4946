// What a frame changed after the UI was laid out is laid out afresh by the
// next frame, whether or not the scene's shape changed: the same as a list
// that was built that way from the start.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// A list as the builders make one (a masked viewport, the content fitted to
// the rows its group stacks): two rows of fitted text, a plain row and a row
// with a layout element.
struct List {
    RectTransform* viewport;
    RectTransform* content;
    VerticalLayoutGroup* group;
    std::vector<RectTransform*> rows;
    Text* shortText;
    Text* longText;
    LayoutElement* element;
};

class LayoutRefreshTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        saved_ = CurrentFontMetrics();
        SetFontMetrics(FontMetrics::Uniform(0.5f));
    }
    void TearDown() override {
        SetFontMetrics(saved_);
        UiFixture::TearDown();
    }

    List Build(const std::string& name, glm::vec2 at) {
        List list{};
        list.viewport = &RectAt(name, Anchor::Center, at, {400, 600});
        list.viewport->gameObject().AddComponent<RectMask2D>();
        list.content = &Rect(name + "_Content", &list.viewport->transform());
        list.content->anchorMin = Anchor::TopLeft;
        list.content->anchorMax = Anchor::TopRight;
        list.content->pivot = Anchor::Top;
        list.content->sizeDelta = {0, 0};
        list.group = &list.content->gameObject().AddComponent<VerticalLayoutGroup>();
        list.group->spacing = 5;
        list.group->padding = {10, 10, 10, 10};
        list.content->gameObject().AddComponent<ContentSizeFitter>();
        list.shortText = &TextRow(list, "one line only");
        list.longText = &TextRow(list, "this row needs two lines of text to hold it all");
        list.rows.push_back(&Rect(name + "_Plain", &list.content->transform()));
        list.rows.back()->sizeDelta = {1, 40};
        list.rows.push_back(&Rect(name + "_Element", &list.content->transform()));
        list.rows.back()->sizeDelta = {1, 30};
        list.element = &list.rows.back()->gameObject().AddComponent<LayoutElement>();
        return list;
    }
    Text& TextRow(List& list, const char* words) {
        RectTransform& row = Rect(list.content->gameObject().name + "_Text", &list.content->transform());
        row.sizeDelta = {1, 1};
        auto& text = row.gameObject().AddComponent<Text>();
        text.text = words;
        text.fontSize = 20;
        row.gameObject().AddComponent<ContentSizeFitter>();
        list.rows.push_back(&row);
        return text;
    }

    // The content's size, then for each row the group lays out its size, its
    // top-left from the content's top-left and its text's line count.
    static std::vector<glm::vec2> Shape(const List& list) {
        std::vector<glm::vec2> shape{list.content->rectSize()};
        const ScreenBox box = list.content->ScreenBounds();
        for (const RectTransform* row : list.rows) {
            const GameObject& object = row->gameObject();
            const auto* element = object.GetComponent<LayoutElement>();
            if (row->transform().parent() != &list.content->transform() || !object.activeInHierarchy() ||
                (element && element->ignoreLayout))
                continue;
            const ScreenBox r = row->ScreenBounds();
            shape.push_back(row->rectSize());
            shape.push_back({r.min.x - box.min.x, box.max.y - r.max.y});
            if (const auto* text = object.GetComponent<Text>())
                shape.push_back({static_cast<float>(text->layout().lines.size()), 0});
        }
        return shape;
    }

private:
    FontMetrics saved_;
};

using Change = std::function<void(Engine&, List&)>;
struct ChangeCase {
    const char* change;
    Change apply;
};

TEST_F(LayoutRefreshTest, AChangeAfterAFrameIsLaidOutAsIfTheListWasBuiltWithIt) {
    const ChangeCase cases[] = {
        // Nothing in the scene's shape changes.
        {"a text grows a line", [](Engine&, List& l) { l.shortText->text = "now this short one is long enough to wrap"; }},
        {"a text shrinks to one line", [](Engine&, List& l) { l.longText->text = "short"; }},
        {"a smaller font size", [](Engine&, List& l) { l.longText->fontSize = 10; }},
        {"wrapping turned off", [](Engine&, List& l) { l.longText->wrap = false; }},
        {"a narrower viewport", [](Engine&, List& l) { l.viewport->sizeDelta.x = 250; }},
        {"a plain row's height", [](Engine&, List& l) { l.rows[2]->sizeDelta.y = 65; }},
        {"a preferred height set", [](Engine&, List& l) { l.element->preferredHeight = 70; }},
        {"a row that leaves the layout", [](Engine&, List& l) { l.element->ignoreLayout = true; }},
        {"the group's spacing", [](Engine&, List& l) { l.group->spacing = 15; }},
        {"the group's padding", [](Engine&, List& l) { l.group->padding.top = 40; }},
        // The shape changes.
        {"a row deactivated", [](Engine&, List& l) { l.rows[0]->gameObject().SetActive(false); }},
        {"a layout element added", [](Engine&, List& l) { l.rows[2]->gameObject().AddComponent<LayoutElement>().preferredHeight = 12; }},
        {"a row destroyed",
         [](Engine& e, List& l) {
             e.Destroy(l.rows[1]->gameObject());
             l.rows.erase(l.rows.begin() + 1);
         }},
        {"a row moved out of the list", [](Engine&, List& l) { l.rows[2]->transform().SetParent(&l.viewport->transform()); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.change);
        List changed = Build("Changed", {-450, 0});
        Step();
        const std::vector<glm::vec2> before = Shape(changed);
        c.apply(engine, changed);
        List fresh = Build("Fresh", {450, 0});
        c.apply(engine, fresh);
        Step(2); // a destroyed row is gone at the end of the first
        const std::vector<glm::vec2> after = Shape(changed);
        EXPECT_NE(after, before) << "the change shows";
        ASSERT_EQ(after.size(), Shape(fresh).size());
        for (std::size_t i = 0; i < after.size(); ++i) ExpectPoint(after[i], Shape(fresh)[i]);
        engine.Destroy(changed.viewport->gameObject());
        engine.Destroy(fresh.viewport->gameObject());
        Step();
    }
}

TEST_F(LayoutRefreshTest, AFontChangeLaysTheFittedRowsOutAgain) {
    List list = Build("List", {0, 0});
    Step();
    ASSERT_EQ(list.longText->layout().lines.size(), 2u);
    const float tall = list.content->rectSize().y;
    SetFontMetrics(FontMetrics::Uniform(0.25f)); // half as wide: the long row fits one line
    Step();
    EXPECT_EQ(list.longText->layout().lines.size(), 1u);
    EXPECT_FLOAT_EQ(list.rows[1]->rectSize().y, 24);
    EXPECT_FLOAT_EQ(list.content->rectSize().y, tall - 24);
}

// Asked outside a frame, the preferred height sees what was added or changed since the last one.
TEST_F(LayoutRefreshTest, APreferredHeightAskedBetweenFramesIsUpToDate) {
    List list = Build("List", {0, 0});
    Step();
    // Rows of 24, 48, 40 and 30, four gaps of 5, padding 10 + 10.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*list.content), 20 + 24 + 48 + 40 + 30 + 15);
    list.rows[2]->gameObject().AddComponent<LayoutElement>().preferredHeight = 10;
    RectTransform& extra = Rect("Extra", &list.content->transform());
    extra.sizeDelta = {1, 7};
    list.longText->text = "short";
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*list.content), 20 + 24 + 24 + 10 + 30 + 7 + 20);
}

TEST_F(LayoutRefreshTest, ATextsPreferredHeightFollowsEachOfItsInputs) {
    GameObject& object = engine.CreateObject("Label");
    auto& text = object.AddComponent<Text>();
    text.text = "aaaa bbbb cccc dddd eeee";
    text.fontSize = 20;
    const std::function<void()> changes[] = {
        [] {},
        [&] { text.text = "aaaa bbbb cccc dddd eeee ffff gggg"; },
        [&] { text.fontSize = 10; },
        [&] { text.wrap = false; },
        [&] { text.wrap = true; },
        [] { SetFontMetrics(FontMetrics::Uniform(1.0f)); },
        [&] { text.text.clear(); },
    };
    const float widths[] = {180, 90, 500, 180}; // each change first asked at the width last asked
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        for (float width : widths)
            EXPECT_FLOAT_EQ(text.PreferredHeight(width), PreferredTextHeight(text.text, text.style(), width))
                << "after change " << i << " at width " << width;
    }
}

} // namespace
} // namespace engine::test
