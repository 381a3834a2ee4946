// The seller's shop of "GamePlay" as the mouse meets it: the bench bought by a
// press on its row where it is drawn and placed with the mouse, each tab
// showing its own rows, and a list longer than the panel scrolled by the wheel
// and by a drag, its rows out of view beyond any press.

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/prefab.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/seller_script.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/item_script.h"
#include "scenes/gameplay_inventory.h"
#include "tests/engine/ui/pointer_gestures.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

using Corvane::InventoryManager;
using Corvane::Mode;
using engine::EventSystem::ClickOn;
using engine::EventSystem::ClickResult;

constexpr int kStartingMoney = 1000;
constexpr int kBenchPrice = 300;

class GamePlayShopTest : public GamePlaySceneFixture {
protected:
    void SetUp() override {
        engine::EventSystem::Reset();
        // Met before: a word with the seller opens the shop.
        engine_.store().SetInt(Corvane::SellerScript::kMetKey, 1);
    }
    void TearDown() override { engine::EventSystem::Reset(); }

    InventoryManager& inventory() { return *InventoryManager::Instance; }
    int Money() { return engine_.store().GetInt(Corvane::AdvancedGameManager::kMoneyKey, kStartingMoney); }
    Mode CurrentMode() { return Corvane::AdvancedGameManager::Instance->CurrentMode; }

    // Past the player's guard on uses, then one use of the seller, as the look-at loop makes it.
    void OpenTheShop() {
        Frames(279);
        engine_.FindActive("Seller")->GetComponent<Corvane::ItemScript>()->Interact();
        Frames(2);
        ASSERT_EQ(CurrentMode(), Mode::InSellerList);
    }
    engine::GameObject& RowOf(std::size_t index) { return inventory().Inventories.at(index)->gameObject(); }
    ClickResult Press(const char* name) { return ClickOn(Find(name)); }
    float TopOf(engine::GameObject& row) {
        engine_.ui().Resolve(engine_);
        return row.GetComponent<engine::RectTransform>()->ScreenBounds().max.y;
    }
    glm::vec2 MiddleOfTheList() {
        engine_.ui().Resolve(engine_);
        return Find("Container_Decoration").GetComponent<engine::RectTransform>()->ScreenCenter();
    }
};

TEST_F(GamePlayShopTest, TheBenchIsBoughtByAPressOnItsRowAndPlacedWithTheMouse) {
    Start();
    OpenTheShop();
    Corvane::EquipmentScript* bench = inventory().FindRow(kShopBench);
    ASSERT_NE(bench, nullptr);

    const ClickResult bought = ClickOn(bench->gameObject());
    ASSERT_TRUE(bought.pressed) << bought.refusal;
    EXPECT_EQ(Money(), kStartingMoney - kBenchPrice);
    EXPECT_EQ(engine_.store().GetInt(kShopBench, 0), 1);
    ASSERT_TRUE(Press("Button_CloseShop").pressed);
    EXPECT_EQ(CurrentMode(), Mode::Free);

    // Down at the shop floor, then the build tool's inventory.
    engine_.input().SetAxis("Mouse Y", -(30 - Corvane::CameraScript::Instance->v) / 150);
    Frames(1);
    engine_.input().SetAxis("Mouse Y", 0);
    RunFor(1);
    Tap(engine::KeyCode::Tab);
    ASSERT_TRUE(Press("Button_Build").pressed);
    Frames(1);
    const ClickResult takenOut = ClickOn(bench->gameObject());
    ASSERT_TRUE(takenOut.pressed) << takenOut.refusal;
    EXPECT_EQ(CurrentMode(), Mode::InInventoryLocating);
    RunFor(0.5);
    // The placing panel's rotate button, pressed where it is drawn, turns the piece by a step.
    ASSERT_TRUE(inventory().CreatedObject);
    const float heading = inventory().CreatedObject->transform().eulerAngles().y;
    ASSERT_TRUE(Press("Button_Rotate").pressed);
    EXPECT_NEAR(inventory().CreatedObject->transform().eulerAngles().y, heading + 10, 1e-3f);
    RunFor(0.5);
    Tap(engine::KeyCode::Mouse0);

    EXPECT_EQ(CurrentMode(), Mode::Free);
    ASSERT_EQ(inventory().CurrentEquipmentList.size(), 1u);
    EXPECT_EQ(inventory().CurrentEquipmentList[0]->name, kShopBench);
    EXPECT_EQ(engine_.store().GetInt(kShopBench, -1), 0);
}

TEST_F(GamePlayShopTest, EachTabShowsItsOwnRowsOnly) {
    Start();
    OpenTheShop();
    engine::GameObject& bench = inventory().FindRow(kShopBench)->gameObject();
    engine::GameObject& poster = inventory().FindRow(kShopPoster)->gameObject();
    EXPECT_EQ(engine::test::ReceiverAtMiddleOf(engine_, bench), &bench);
    EXPECT_EQ(ClickOn(poster).refusal, "'EquipmentRow' is not shown");

    ASSERT_TRUE(Press("Tab_Poster").pressed);
    EXPECT_EQ(engine::test::ReceiverAtMiddleOf(engine_, poster), &poster);
    EXPECT_EQ(ClickOn(bench).refusal, "'EquipmentRow' is not shown");

    ASSERT_TRUE(Press("Tab_Decoration").pressed);
    EXPECT_EQ(engine::test::ReceiverAtMiddleOf(engine_, bench), &bench);
    EXPECT_EQ(Money(), kStartingMoney) << "a tab buys nothing";
}

// Nine decorations: the bench over and over after the catalogue's own two.
class GamePlayLongShopTest : public GamePlayShopTest {
protected:
    static constexpr std::size_t kExtraBenches = 7;
    void OpenTheLongShop() {
        Start();
        const engine::PrefabRef bench = inventory().Equipments.at(0);
        for (std::size_t n = 0; n < kExtraBenches; ++n) inventory().Equipments.push_back(bench);
        OpenTheShop();
        for (std::size_t i = 0; i < inventory().Inventories.size(); ++i)
            if (inventory().Inventories[i]->EquipmentDetail->equipmentType == Corvane::EquipmentType::Decoration)
                decorations.push_back(&RowOf(i));
        ASSERT_EQ(decorations.size(), 2 + kExtraBenches);
    }
    std::vector<engine::GameObject*> decorations;
};

TEST_F(GamePlayLongShopTest, TheLastRowIsOutOfReachUntilTheWheelBringsItIntoView) {
    OpenTheLongShop();
    // The sixth stands just below the list, still on the screen; the last lies below the screen's edge.
    const ClickResult belowTheList = ClickOn(*decorations[5]);
    EXPECT_FALSE(belowTheList.pressed);
    EXPECT_EQ(belowTheList.refusal, "'EquipmentRow' is masked out of view");
    // Nor does a press where it would be drawn reach it.
    EXPECT_NE(engine::test::ReceiverAtMiddleOf(engine_, *decorations[5]), decorations[5]);
    engine::EventSystem::ClickAt(decorations[5]->GetComponent<engine::RectTransform>()->ScreenCenter());
    engine::GameObject& last = *decorations.back();
    EXPECT_FALSE(ClickOn(last).pressed);
    EXPECT_EQ(Money(), kStartingMoney) << "nothing out of view is bought";

    const float top = TopOf(*decorations.front());
    engine::EventSystem::Scroll(MiddleOfTheList(), -20);
    EXPECT_GT(TopOf(*decorations.front()), top) << "the wheel moved the list";
    const ClickResult shown = ClickOn(last);
    ASSERT_TRUE(shown.pressed) << shown.refusal;
    EXPECT_EQ(Money(), kStartingMoney - kBenchPrice);

    engine::EventSystem::Scroll(MiddleOfTheList(), 20);
    EXPECT_FLOAT_EQ(TopOf(*decorations.front()), top) << "back at the top, and no further";
}

TEST_F(GamePlayLongShopTest, ADragOnTheRowsMovesTheListWithThePointerAndBuysNothing) {
    OpenTheLongShop();
    engine::GameObject& first = *decorations.front();
    const float top = TopOf(first);
    engine_.ui().Resolve(engine_);
    const glm::vec2 start = decorations[1]->GetComponent<engine::RectTransform>()->ScreenCenter();
    engine::EventSystem::PointerDown(0, start);
    engine::EventSystem::PointerMove(0, start + glm::vec2(0, 20));
    engine::EventSystem::PointerMove(0, start + glm::vec2(0, 100));
    engine::EventSystem::PointerUp(0, start + glm::vec2(0, 100));

    EXPECT_NEAR(TopOf(first), top + 100, 0.01f) << "the list follows the pointer";
    EXPECT_EQ(Money(), kStartingMoney) << "a drag is no press";
}

} // namespace
