// The pooled list: rows made once per key from the template, reused after a
// Clear, and the list's height following its layout 0.1 s after rows come.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefab.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/rewards/data_list.h"
#include "tests/engine/test_scene_fixture.h"

namespace {

using Ostrell::DataList;
using Ostrell::DataListOptions;
using Ostrell::UIBehaviour;
using Ostrell::UIBehaviourOptions;

// A row that remembers what it was given.
class TestRow final : public UIBehaviour {
public:
    void SetData(const UIBehaviourOptions& options) override {
        // The base has to take the options too: GetItemId later answers with the id they carried.
        UIBehaviour::SetData(options);
        ++setDataCalls;
    }
    void Refresh() override { ++refreshes; }
    int setDataCalls = 0;
    int refreshes = 0;
};

enum class Layout { None, Vertical, Grid };

class DataListTest : public engine::test::SceneFixture {
protected:
    void Build(Layout layout = Layout::None) {
        builds_ = std::make_shared<int>(0);
        // The lambda holds its own share of the counter, so counting stays valid as long as the
        // prefab lives.
        rowTemplate_ = std::make_shared<engine::Prefab>("Row", [builds = builds_](engine::Scene& scene,
                                                                                   engine::Transform* parent) -> engine::GameObject& {
            ++*builds;
            engine::GameObject& row = scene.CreateObject("Row", parent);
            row.AddComponent<engine::RectTransform>().sizeDelta = {300, 40};
            row.AddComponent<TestRow>();
            return row;
        });
        LoadNow("List", [this, layout](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("List");
            // A starting height of 10 matches none of the heights worked out below, so an
            // untouched list can be told from a resized one.
            object.AddComponent<engine::RectTransform>().sizeDelta = {300, 10};
            if (layout == Layout::Vertical) {
                auto& group = object.AddComponent<engine::VerticalLayoutGroup>();
                group.spacing = 5;
                group.padding.top = 10;
            } else if (layout == Layout::Grid) {
                auto& group = object.AddComponent<engine::GridLayoutGroup>();
                group.cellSize = {100, 50};
                group.spacing = {4, 6};
                group.constraintCount = 2;
            }
            list_ = &object.AddComponent<DataList>();
        });
    }

    // Missing ids become empty strings. The options live only for this call, so the list must not
    // keep the pointer past SetData.
    void Fill(std::vector<int> keys, std::vector<std::string> ids = {}) {
        DataListOptions options;
        options.rowTemplate = rowTemplate_;
        for (std::size_t i = 0; i < keys.size(); ++i)
            options.list.push_back({keys[i], i < ids.size() ? ids[i] : std::string()});
        list_->SetData(&options);
    }
    TestRow* Row(int key) { return dynamic_cast<TestRow*>(list_->GetItem(key)); }
    // False for a key without a row as well as for a hidden one; Row tells the two apart.
    bool Shown(int key) { return Row(key) && Row(key)->gameObject().activeSelf(); }
    float Height() { return list_->rectTransform->sizeDelta.y; }

    std::shared_ptr<int> builds_;
    engine::PrefabRef rowTemplate_;
    engine::Ref<DataList> list_;
};

TEST_F(DataListTest, EmptyListAnswersNothingAndDoesNothing) {
    Build();
    list_->Clear();
    list_->Remove(3);
    list_->Refresh();
    EXPECT_EQ(list_->GetItem(0), nullptr);
    EXPECT_TRUE(list_->items.empty());
    list_->SetData(nullptr);
    EXPECT_TRUE(list_->items.empty());
}

TEST_F(DataListTest, RefillAfterClearReusesRowsByKeyAndLeavesOthersHidden) {
    Build();
    Fill({0, 1, 2});
    EXPECT_EQ(*builds_, 3);
    TestRow* zero = Row(0);
    TestRow* two = Row(2);
    ASSERT_TRUE(zero && two && Row(1));
    EXPECT_EQ(zero->gameObject().transform().parent(), &list_->transform());

    list_->Clear();
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    Fill({0, 2});
    EXPECT_EQ(*builds_, 3) << "no new row for keys seen before";
    EXPECT_EQ(Row(0), zero);
    EXPECT_EQ(Row(2), two);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(1));
    // Clear hides rows but keeps them in items, so row 1 still counts and can be reused.
    EXPECT_EQ(list_->items.size(), 3u);
}

TEST_F(DataListTest, TwoEntriesWithOneKeyShareARowShowingTheLater) {
    Build();
    // Both entries find the one row under key 4, and the second SetData overwrites the first.
    Fill({4, 4}, {"first", "second"});
    EXPECT_EQ(*builds_, 1);
    ASSERT_NE(Row(4), nullptr);
    EXPECT_EQ(Row(4)->GetItemId(), "second");
    EXPECT_EQ(Row(4)->setDataCalls, 2);
}

TEST_F(DataListTest, RemoveHidesOneRowAndRefreshReachesEveryRow) {
    Build();
    Fill({0, 1});
    list_->Remove(1);
    list_->Remove(7);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    // Refresh goes to the hidden row 1 as well; removing key 7, which has no row, changed nothing.
    list_->Refresh();
    EXPECT_EQ(Row(0)->refreshes, 1);
    EXPECT_EQ(Row(1)->refreshes, 1);
}

TEST_F(DataListTest, WithoutALayoutGroupTheHeightNeverChanges) {
    Build(Layout::None);
    Fill({0, 1, 2});
    // Twenty steps are 0.4 s, well past the 0.1 s delay, so a pending update would have shown by
    // now.
    Step(20);
    EXPECT_EQ(Height(), 10);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(DataListTest, VerticalLayoutSetsThePreferredHeightAfterATenthOfASecond) {
    Build(Layout::Vertical);
    Fill({0, 1, 2});
    EXPECT_EQ(engine.RunningRoutineCount(), 3u) << "one height update per added row";
    Step(4); // 0.08 s
    EXPECT_EQ(Height(), 10);
    // Six steps make 0.12 s, past the delay. The height is the top padding of 10, three rows of 40
    // and two gaps of 5: 140.
    Step(2);
    EXPECT_EQ(Height(), 10 + 3 * 40 + 2 * 5);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);

    list_->Clear();
    // Reusing a row brings a height update too: without it the list would keep 140 instead of
    // shrinking to 50.
    Fill({1});
    Step(6);
    EXPECT_EQ(Height(), 10 + 40) << "hidden rows take no room";
}

TEST_F(DataListTest, GridLayoutCountsRowsOfCells) {
    Build(Layout::Grid);
    Fill({0, 1, 2});
    Step(6);
    // Three cells at two to a row need 2 rows, so 2 * 50 plus one gap of 6 gives 106; the cell
    // size counts, not the row's own height of 40.
    EXPECT_EQ(Height(), 2 * 50 + 6);
}

} // namespace
