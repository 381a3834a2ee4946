// A row of the food-and-drink list: pressing it takes one stored portion,
// has the list rebuilt and feeds the player by the item's food or drink.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "game/hud/sound_manager.h"
#include "game/inventory/drink_script.h"
#include "game/inventory/food_drink_consume.h"
#include "game/inventory/food_script.h"
#include "game/player/item_script.h"
#include "game/player/mechanic_selection_manager.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace Corvane::testing {
namespace {

// Both amounts differ from each other and from the starting 10, so 40 can only come from food and
// 35 only from drink.
constexpr int kBurgerFullness = 30;
constexpr int kSodaHydration = 25;

// Returns a prefab whose factory adds the food and drink components by flag; `type` only sets the
// item's label and adds nothing edible. The lambda captures by value because it runs after this
// function has returned, when the `name` reference may no longer be valid.
engine::PrefabRef FoodKind(const std::string& name, ItemType type, bool food, bool drink) {
    return std::make_shared<engine::Prefab>(name, [=](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = scene.CreateObject(name, parent);
        auto& item = object.AddComponent<ItemScript>();
        item.Name = name;
        item.itemType = type;
        // The flags are independent: both set gives an item with two amounts (Combo), neither
        // gives a plain item (Pizza).
        if (food) object.AddComponent<FoodScript>().FoodAmount = kBurgerFullness;
        if (drink) object.AddComponent<DrinkScript>().DrinkAmount = kSodaHydration;
        return object;
    });
}

class FoodDrinkConsumeTest : public InventoryFixture {
protected:
    void SetUp() override {
        // Must come first: inventory() dereferences a reference that is filled only while the
        // scene's world is being built.
        LoadItemsScene();
        inventory().FoodAndDrinks = {FoodKind("Burger", ItemType::Food, true, false),
                                     FoodKind("Soda", ItemType::Drink, false, true),
                                     FoodKind("Combo", ItemType::Food, true, true)};
        // Each clip carries the name that the tests later pass to Heard.
        scene_.sound->audioClip_Eat = engine::MakeAudioClip("audioClip_Eat", 0.5f);
        scene_.sound->audioClip_Drink = engine::MakeAudioClip("audioClip_Drink", 0.5f);
        BuildFoodDrinkList();
        // Known starting values let the tests assert exact sums, such as 10 + 30 = 40 after a
        // burger.
        hero().Fullness = 10;
        hero().Hydration = 10;
    }

    // The HUD's food-and-drink list, empty, with the tool panel that rebuilds it.
    void BuildFoodDrinkList() {
        manager().HungrinessActive = true;
        canvas().Container_FoodDrink = &engine_.CreateObject("Container_FoodDrink", &canvas().transform());
        // Only the amount text is wired in this row prefab; ListedRows takes the name from the
        // component's Name field instead of a text.
        canvas().Item_FoodDrink = std::make_shared<engine::Prefab>(
            "Item_FoodDrink", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& row = scene.CreateObject("Item_FoodDrink", parent);
                auto& consume = row.AddComponent<FoodDrinkConsume>();
                consume.text_amount = &scene.CreateObject("Amount", &row.transform()).AddComponent<engine::Text>();
                return row;
            });
        // Added last, so the container and the row prefab are already on the canvas when this
        // component comes alive.
        engine_.CreateObject("MechanicSelectionManager").AddComponent<MechanicSelectionManager>();
    }
    // What the list shows, "name amount" a row; empty until a portion is taken.
    std::vector<std::string> ListedRows() {
        std::vector<std::string> rows;
        // Children are read in container order, and those without the row component are skipped.
        // The amount text is used unchecked, which holds for rows made by the prefab above.
        for (engine::Transform* child : canvas().Container_FoodDrink->transform().children()) {
            const auto* row = child->GetComponent<FoodDrinkConsume>();
            if (row) rows.push_back(row->Name + " " + row->text_amount->text);
        }
        return rows;
    }

    // Stores the stock and gives the row the same count, so the two agree before Consume. The
    // row's object has no parent and thus never shows up in ListedRows, which looks only at the
    // container's children.
    FoodDrinkConsume& RowFor(const std::string& name, int stock) {
        store().SetInt("Storage_" + name, stock);
        auto& row = engine_.CreateObject("Row " + name).AddComponent<FoodDrinkConsume>();
        row.Assign(nullptr, name, stock);
        return row;
    }
};

TEST_F(FoodDrinkConsumeTest, AssignFillsTheRow) {
    engine::GameObject& object = engine_.CreateObject("Row");
    auto& row = object.AddComponent<FoodDrinkConsume>();
    row.image = &engine_.CreateObject("Icon", &object.transform()).AddComponent<engine::Image>();
    row.text_name = &engine_.CreateObject("Name", &object.transform()).AddComponent<engine::Text>();
    row.text_amount = &engine_.CreateObject("Amount", &object.transform()).AddComponent<engine::Text>();
    // The three widgets are wired before this call because Assign writes into them; the count 3
    // arrives as the text "3".
    row.Assign(box_, "Burger", 3);
    EXPECT_EQ(row.Name, "Burger");
    EXPECT_EQ(row.image->sprite, box_);
    EXPECT_EQ(row.text_name->text, "Burger");
    EXPECT_EQ(row.text_amount->text, "3");
}

TEST_F(FoodDrinkConsumeTest, FoodTakesOnePortionRebuildsTheListAndFeedsThePlayer) {
    RowFor("Burger", 2).Consume();
    EXPECT_EQ(store().GetInt("Storage_Burger", 0), 1);
    // Three kinds are registered but only Burger has a stored count, so the rebuilt list holds one
    // row.
    EXPECT_EQ(ListedRows(), std::vector<std::string>{"Burger 1"}) << "the list shows the new count";
    EXPECT_FLOAT_EQ(hero().Fullness, 10 + kBurgerFullness);
    EXPECT_EQ(Heard("audioClip_Eat"), 1u);
}

TEST_F(FoodDrinkConsumeTest, DrinkQuenchesThePlayer) {
    RowFor("Soda", 1).Consume();
    // The fallback of 9 tells a stored 0 apart from a missing key: taking the last portion must
    // leave the key behind.
    EXPECT_EQ(store().GetInt("Storage_Soda", 9), 0);
    EXPECT_FLOAT_EQ(hero().Hydration, 10 + kSodaHydration);
    EXPECT_FLOAT_EQ(hero().Fullness, 10);
    EXPECT_EQ(Heard("audioClip_Drink"), 1u);
}

TEST_F(FoodDrinkConsumeTest, AnItemWithBothCountsAsFood) {
    RowFor("Combo", 1).Consume();
    EXPECT_FLOAT_EQ(hero().Fullness, 10 + kBurgerFullness);
    // Food wins over drink: the hydration stays at 10 instead of rising to 35, and only one
    // portion's effect is applied.
    EXPECT_FLOAT_EQ(hero().Hydration, 10);
    EXPECT_EQ(Heard("audioClip_Drink"), 0u);
}

// An empty stock, or one a damaged store left below zero.
class FoodDrinkEmptyStockTest : public FoodDrinkConsumeTest, public ::testing::WithParamInterface<int> {};

TEST_P(FoodDrinkEmptyStockTest, AnEmptyStockChangesNothing) {
    store().SetInt("Storage_Soda", 1); // stocked, so a rebuilt list would show it
    RowFor("Burger", GetParam()).Consume();
    // Neither parameter equals the fallback 9, so a removed key would fail here as surely as a
    // changed one.
    EXPECT_EQ(store().GetInt("Storage_Burger", 9), GetParam());
    EXPECT_TRUE(ListedRows().empty()) << "the list was not rebuilt";
    EXPECT_FLOAT_EQ(hero().Fullness, 10);
    EXPECT_EQ(Heard("audioClip_Eat"), 0u);
}

// The negative value matters because a test for zero alone would let -3 through and take a further
// portion from it.
INSTANTIATE_TEST_SUITE_P(Stocks, FoodDrinkEmptyStockTest, ::testing::Values(0, -3));

struct UnknownCase {
    std::string name;
    // Runs in the test body, after SetUp has assigned the list of kinds, so an added kind is not
    // overwritten.
    std::function<void(InventoryManager&)> change; // what leaves the row's name without food or drink
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnknownCase; a failure then prints the case's name.
void PrintTo(const UnknownCase& c, std::ostream* os) { *os << c.name; }

class FoodDrinkUnknownTest : public FoodDrinkConsumeTest, public ::testing::WithParamInterface<UnknownCase> {};

// Both cases must end alike: the count stays 3, nothing is eaten or drunk, and one log line names
// the item.
TEST_P(FoodDrinkUnknownTest, ARowWithNothingToEatOrDrinkKeepsItsStock) {
    GetParam().change(inventory());
    store().SetInt("Storage_Soda", 1); // stocked, so a rebuilt list would show it
    FoodDrinkConsume& row = RowFor("Pizza", 3);
    row.Consume();
    EXPECT_EQ(store().GetInt("Storage_Pizza", 0), 3);
    EXPECT_TRUE(ListedRows().empty()) << "the list was not rebuilt";
    EXPECT_FLOAT_EQ(hero().Fullness, 10);
    EXPECT_FLOAT_EQ(hero().Hydration, 10);
    // The counts are unsigned, so a sum of zero means that neither clip was heard.
    EXPECT_EQ(Heard("audioClip_Eat") + Heard("audioClip_Drink"), 0u);
    EXPECT_EQ(log_.Count("FoodDrinkConsume: no food or drink named 'Pizza'; the stock is left as it is"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoodDrinkUnknownTest,
    ::testing::Values(UnknownCase{"NoItemOfThatName", [](InventoryManager&) {}},
                      UnknownCase{"AnItemWithNeitherAmount",
                                  [](InventoryManager& inventory) {
                                      // The item is typed as food yet has no food component, which
                                      // shows that the type alone does not make it edible.
                                      inventory.FoodAndDrinks.push_back(FoodKind("Pizza", ItemType::Food, false, false));
                                  }}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Corvane::testing
