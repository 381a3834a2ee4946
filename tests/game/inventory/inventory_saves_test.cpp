// What the inventory writes is on the store file at once: each case does one
// thing the player does, then a new store opened from the file, as the next
// start of the game would open it, must read it back.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/key_code.h"
#include "engine/prefab.h"
#include "engine/store.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/food_drink_consume.h"
#include "game/inventory/food_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/inventory/seller_script.h"
#include "game/player/item_script.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace Corvane::testing {
namespace {

constexpr float kShopLook = 30; // degrees down: the placement ray meets the shop floor

struct SaveCase {
    std::string name;
    std::function<void(class InventorySavesTest&)> act;
    std::vector<std::pair<std::string, int>> ints; // int keys and their saved values
    std::vector<std::string> present;              // further keys the file must hold
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class InventorySavesTest : protected StoreFileFirst,
                           public InventoryFixture,
                           public ::testing::WithParamInterface<SaveCase> {
public:
    void SetUp() override {
        LoadItemsScene();
        SetBalances(1000, 10);
        SetStock(kLamp, 1);
        // What the cases find on the file must come from their own saves.
        ASSERT_TRUE(store().Save());
    }
    void Buy(const std::string& name) { Row(name).Interact(); }
    void RecoverLamp() { inventory().Recover(kLamp); }
    // A bench stored as the placement stores it, on its own.
    void StoreBench() {
        engine::GameObject& piece = inventory().Equipments[0]->Instantiate({2, 0, 0}, glm::quat(1, 0, 0, 0),
                                                                          &inventory_.shop->transform());
        inventory().SavetoSystem(piece, Row(kBench));
    }
    // A worn bench in slot 2, repaired.
    void RepairBench() {
        engine::GameObject& piece = inventory().Equipments[0]->Instantiate({2, 0, 0}, glm::quat(1, 0, 0, 0));
        auto& details = *piece.GetComponent<PhysicalEquipmentDetails>();
        details.equipmentIndex = 2;
        details.Health = 0;
        details.Fix();
    }
    // One of two stored burgers eaten from its row of the list.
    void EatBurger() {
        inventory().FoodAndDrinks = {std::make_shared<engine::Prefab>(
            "Burger", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& object = scene.CreateObject("Burger", parent);
                object.AddComponent<ItemScript>().Name = "Burger";
                object.AddComponent<FoodScript>().FoodAmount = 30;
                return object;
            })};
        store().SetInt(FoodDrinkConsume::StockKey("Burger"), 2);
        ASSERT_TRUE(store().Save());
        auto& row = engine_.CreateObject("Row Burger").AddComponent<FoodDrinkConsume>();
        row.Assign(nullptr, "Burger", 2);
        row.Consume();
    }
    // A seller of one meeting line, met.
    void MeetSeller() {
        auto& seller = engine_.CreateObject("Seller").AddComponent<SellerScript>();
        seller.MeetingConversations = {"Hello"};
        seller.Talk();
    }
    void PlaceLamp() {
        LookDown(kShopLook);
        TakeOut(kLamp);
        RunFor(0.3);
        input().Press(engine::KeyCode::Mouse0);
        Frames(1);
        input().Release(engine::KeyCode::Mouse0);
        Frames(1);
    }
};

TEST_P(InventorySavesTest, TheNextStartReadsWhatWasJustDone) {
    const SaveCase& c = GetParam();
    c.act(*this);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    const std::unique_ptr<engine::Store> next = Reread();
    ASSERT_NE(next, nullptr);
    for (const auto& [key, value] : c.ints) EXPECT_EQ(next->GetInt(key, -99), value) << key;
    for (const std::string& key : c.present) EXPECT_TRUE(next->HasKey(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, InventorySavesTest,
    ::testing::Values(
        SaveCase{"APurchase", [](InventorySavesTest& t) { t.Buy(kBench); }, {{kBench, 1}, {"Money", 1000 - kBenchPrice}}, {}},
        SaveCase{"APieceLocated",
                 [](InventorySavesTest& t) { t.PlaceLamp(); },
                 {{kLamp, 0}, {"Lamp_Count", 0}},
                 {"Lamp0_PosX", "Lamp0_PosY", "Lamp0_PosZ", "Lamp0_RotY", "Lamp0_ScaleX"}},
        SaveCase{"APieceStored",
                 [](InventorySavesTest& t) { t.StoreBench(); },
                 {{"Bench_Count", 0}},
                 {"Bench0_PosX", "Bench0_RotX", "Bench0_ScaleZ"}},
        SaveCase{"APieceRecovered", [](InventorySavesTest& t) { t.RecoverLamp(); }, {{kLamp, 2}}, {}},
        SaveCase{"AStockStored", [](InventorySavesTest&) { EquipmentScript::StoreStock(kBench, 7); }, {{kBench, 7}}, {}},
        SaveCase{"ARepair", [](InventorySavesTest& t) { t.RepairBench(); }, {{"Bench2_Health", kEquipmentHealth}}, {}},
        SaveCase{"APortionEaten", [](InventorySavesTest& t) { t.EatBurger(); }, {{"Storage_Burger", 1}}, {}},
        SaveCase{"TheSellerMet", [](InventorySavesTest& t) { t.MeetSeller(); }, {{SellerScript::kMetKey, 1}}, {}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Corvane::testing
