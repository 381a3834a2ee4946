// The shop and inventory rows: every kind in the seller's shop with its price
// and required experience, only the kinds in stock in the player's inventory,
// buying with money and experience, and taking a piece out for placing.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/ui/outline.h"
#include "engine/log.h"
#include "game/core/enums.h"
#include "game/core/stored_key_constants.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/change_materials_poster.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/food_drink_consume.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/panel_inventory_tabs_selector.h"
#include "game/player/advanced_game_manager.h"
#include "game/tasks/change_materials.h"
#include "game/tasks/player_controller.h"
#include "game/tasks/task_keys.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace Corvane::testing {
namespace {

// The purchase and full-store suites derive from this class, so its SetUp and helpers serve them
// too. What a row's Interact does depends on the inventory's mode: the scene starts in the
// seller's shop, where Interact buys, and once the player's inventory is open the same call takes
// a piece out for placing.
class InventoryShopTest : public InventoryFixture {
protected:
    void SetUp() override { LoadItemsScene(); }

    static bool Shown(const EquipmentScript& row) { return row.gameObject().activeSelf(); }
    // Names come in the order of the rows, so a comparison checks the listing order as well as
    // which rows are active. Empty references are skipped.
    std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        for (const auto& row : inventory().Inventories)
            if (row && Shown(*row)) names.push_back(row->Text_Name->text);
        return names;
    }
    // The default of -1 tells a balance that was never stored from a balance of 0, which an exact
    // purchase leaves behind.
    int Money() { return store().GetInt(AdvancedGameManager::kMoneyKey, -1); }

    // The guide line, aimed at something before the purchase.
    PlayerController& Guide() {
        // The guide starts at the root of stage 0, which no case expects afterwards, so a changed
        // target can only come from the purchase. The target must be set, because a guide without
        // one is not re-aimed.
        auto& guide = engine_.CreateObject("GuideLine").AddComponent<PlayerController>();
        guide.target = &world_.stageRoots[0]->transform();
        return guide;
    }
};

TEST_F(InventoryShopTest, TheRowsAreMadeBeforeTheEconomyManagerRestoresAndGoToTheirKindsContainer) {
    // The rows are the bench, the lamp and the sunset poster: two under decorations and one under
    // posters.
    ASSERT_EQ(inventory().Inventories.size(), 3u);
    EXPECT_EQ(inventory_.decorations->transform().childCount(), 2u);
    EXPECT_EQ(inventory_.posters->transform().childCount(), 1u);
    EXPECT_EQ(Row(kSunsetPoster).transform().parent(), &inventory_.posters->transform());
    EXPECT_EQ(inventory().inventoryMode, InventoryMode::SellerShopIsOpen);
}

// Kinds whose stored keys would meet an earlier kind's are left out when the
// catalogue loads: "Bench1"'s slot 0 is "Bench"'s slot 10, "Lamp_Count" is the
// lamp's highest slot.
class InventoryCatalogueTest : public InventoryFixture {
protected:
    // The extra kinds must be added before the scene loads, because the catalogue is filtered
    // during loading. They follow the three usual kinds, so in each clash it is the added kind
    // that goes. "Bench_Red" and "Swing" are there to prove that harmless names stay.
    void SetUp() override {
        kinds_.push_back({"Bench1", EquipmentType::Decoration, 10, 1});
        kinds_.push_back({"Lamp_Count", EquipmentType::Decoration, 10, 1});
        kinds_.push_back({kBench, EquipmentType::Decoration, 10, 1});
        kinds_.push_back({"Bench_Red", EquipmentType::Decoration, 10, 1});
        kinds_.push_back({"Swing", EquipmentType::Decoration, 10, 1});
        kinds_.push_back({"", EquipmentType::Decoration, 10, 1});
        LoadItemsScene();
    }
};

TEST_F(InventoryCatalogueTest, KindsWhoseKeysWouldMeetAnEarlierKindsAreLeftOut) {
    std::vector<std::string> names;
    // Every row is read here, active or not, so a refused kind that was merely hidden would still
    // be noticed.
    for (const auto& row : inventory().Inventories) names.push_back(row->EquipmentDetail->Name);
    EXPECT_EQ(names, (std::vector<std::string>{kBench, kLamp, kSunsetPoster, "Bench_Red", "Swing"}));
    const std::vector<std::string> errors = Errors();
    // The quotes on both sides make the match exact: the line about 'Bench1' does not count as the
    // one about 'Bench'.
    for (const char* refused : {"Bench1", "Lamp_Count", "Bench"})
        EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                               [&](const std::string& e) {
                                   return e.find("'" + std::string(refused) + "' is left out") != std::string::npos;
                               }),
                  errors.end())
            << refused;
    // A kind without a name has nothing to quote, so it gets a message of its own, expected
    // exactly once.
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "InventoryManager: an equipment kind without a name is left out of the shop"),
              1);
}

// Kinds named as the game's own stored keys, taken from their owners, would
// overwrite them (a "Money" bench's stock is the money) and are left out;
// names that merely begin like a key stay.
class InventoryGameKeysTest : public InventoryFixture {
protected:
    void SetUp() override {
        // The braced list needs one common element type, so the plain literals are wrapped in
        // std::string to match the strings the key functions return. The last two names are the
        // ones that must stay.
        for (const std::string& name :
             {std::string(AdvancedGameManager::kMoneyKey), FoodDrinkConsume::StockKey("Burger"), StoredKeyConstants::Level,
              TaskAssignedKey(2), std::string("TaskAssigned"), TaskAmountKey(1), StoredKeyConstants::coin,
              ChangeMaterialsPoster::PlacedKey(kBoardName), ChangeMaterialsPoster::TextureKey(kBoardName),
              ChangeMaterials::MarkKey(3), std::string("HandTutorialcleanMachine1"),
              std::string("Taskmaster"), std::string("MoneyTree")})
            kinds_.push_back({name, EquipmentType::Decoration, 10, 1});
        LoadItemsScene();
    }
};

TEST_F(InventoryGameKeysTest, KindsNamedLikeTheGamesKeysAreLeftOutWithAWarning) {
    std::vector<std::string> names;
    for (const auto& row : inventory().Inventories) names.push_back(row->EquipmentDetail->Name);
    // "Taskmaster" begins with "Task" and "MoneyTree" with "Money", both refused as whole names,
    // so matching on the beginning alone would wrongly drop them.
    EXPECT_EQ(names, (std::vector<std::string>{kBench, kLamp, kSunsetPoster, "Taskmaster", "MoneyTree"}));
    // A clash with a key of the game is logged as a warning, while a clash between two kinds is
    // logged as an error. The last check of this case holds that difference.
    const std::vector<std::string> warnings = log_.TextsAtLevel(engine::LogLevel::Warning);
    // The three full lines cover the three wordings: a fixed key, a key followed by a name and a
    // key followed by a number. "TaskAssigned2", for example, is reported against 'TaskAssigned'
    // with a number after it.
    for (const char* line :
         {"InventoryManager: the equipment kind 'Money' is left out of the shop: its stored keys would meet the game's key 'Money'",
          "InventoryManager: the equipment kind 'Storage_Burger' is left out of the shop: its stored keys would meet the game's "
          "key 'Storage_' followed by a name",
          "InventoryManager: the equipment kind 'TaskAssigned2' is left out of the shop: its stored keys would meet the game's "
          "key 'TaskAssigned' followed by a number"})
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), line), 1) << line;
    // These names are spelled out although SetUp takes most of them from their owners, so a change
    // to the text of a stored key fails here. With the three lines above they account for all
    // eleven refused names.
    for (const char* refused : {"Task", "TaskAssigned", "Task_Amount1", "TotalCoins", "Board_Lobby_PosterPlaced",
                                "Board_Lobby_PosterPlaced_Texture", "3textureChanged", "HandTutorialcleanMachine1"})
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&](const std::string& w) {
                                    return w.find("'" + std::string(refused) + "' is left out") != std::string::npos;
                                }),
                  1)
            << refused;
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

struct CollisionCase {
    const char* a;
    const char* b;
    bool collide;
};
// GoogleTest calls this to describe a failing case. The suite has no name generator, so its cases
// are only numbered and this text is what shows the pair.
void PrintTo(const CollisionCase& c, std::ostream* os) { *os << "'" << c.a << "' and '" << c.b << "'"; }

// No scene is needed, because NamesCollide is static and works on the two names alone.
class InventoryNamesTest : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(InventoryNamesTest, NamesCollideWhenTheirKeysCouldMeet) {
    const CollisionCase& c = GetParam();
    EXPECT_EQ(InventoryManager::NamesCollide(c.a, c.b), c.collide);
    // The answer must not depend on the order of the arguments, since either kind may come first
    // in the catalogue.
    EXPECT_EQ(InventoryManager::NamesCollide(c.b, c.a), c.collide) << "either way round";
}

// A kind stores its stock under its bare name and its pieces under name, slot and suffix. "Bench1"
// in slot 0 and "Bench" in slot 10 would both write "Bench10_PosX", and a kind called
// "Bench10_PosX" would keep its stock there. "Bench_Red" and "BenchSeat" continue with neither a
// slot number nor a known suffix, the comparison respects case, and "Bench1" and "Bench2" already
// differ before any slot is added.
INSTANTIATE_TEST_SUITE_P(Pairs, InventoryNamesTest,
                         ::testing::Values(CollisionCase{"Bench", "Bench", true}, CollisionCase{"Bench", "Bench1", true},
                                           CollisionCase{"Bench", "Bench10_PosX", true},
                                           CollisionCase{"Bench", "Bench_Count", true},
                                           CollisionCase{"Bench", "Bench_Red", false},
                                           CollisionCase{"Bench", "BenchSeat", false},
                                           CollisionCase{"Bench", "bench", false},
                                           CollisionCase{"Bench1", "Bench2", false}));

TEST_F(InventoryShopTest, TheInventoryGoesWithItsScene) {
    ASSERT_EQ(InventoryManager::Instance.Get(), &inventory());
    // From here on only the static Instance may be asked, because the inventory belonged to the
    // scene that has just been replaced.
    engine_.LoadSceneNow(kEmptyScene);
    EXPECT_FALSE(InventoryManager::Instance) << "nothing reaches the gone inventory";
}

TEST_F(InventoryShopTest, TheShopViewListsEveryKindWithPriceAndExperience) {
    SetStock(kLamp, 2);
    inventory().LoadAllObjects();
    // The bench and the poster have no stock here and are listed all the same.
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{kBench, kLamp, kSunsetPoster}));
    const EquipmentScript& bench = Row(kBench);
    EXPECT_EQ(bench.Text_Money->text, std::to_string(kBenchPrice));
    EXPECT_EQ(bench.Text_Experience->text, std::to_string(kBenchExperience));
    EXPECT_EQ(bench.Image_Money->sprite, coin_);
    EXPECT_TRUE(bench.Image_Experience->gameObject().activeSelf());
    EXPECT_EQ(Row(kLamp).CurrentInStorage, 2);
}

TEST_F(InventoryShopTest, TheInventoryViewListsOnlyKindsInStockWithTheirCount) {
    SetStock(kLamp, 2);
    SetStock(kSunsetPoster, 1);
    inventory().LoadMyInventory();
    EXPECT_EQ(inventory().inventoryMode, InventoryMode::PlayerInventoryIsOpen);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{kLamp, kSunsetPoster}));
    const EquipmentScript& lamp = Row(kLamp);
    // Both views share the same widgets: the money text now carries the count, the coin gives way
    // to the box, and the experience text and picture are cleared. A change to one view must
    // therefore set every one of them again in the other.
    EXPECT_EQ(lamp.Text_Money->text, "You have 2");
    EXPECT_EQ(lamp.Text_Experience->text, "");
    EXPECT_EQ(lamp.Image_Money->sprite, box_);
    EXPECT_FALSE(lamp.Image_Experience->gameObject().activeSelf());

    // Opening the seller's shop again lists every kind.
    canvas().Show_Panel_SellerShop();
    // The list is read one frame after the panel opens, whereas the player's inventory is checked
    // at once in the next case.
    Frames(1);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{kBench, kLamp, kSunsetPoster}));
}

TEST_F(InventoryShopTest, TheHudReachesTheViewsThroughItsPanels) {
    SetStock(kBench, 1);
    canvas().Show_Inventory();
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{kBench}));
    canvas().Hide_Inventory();
    canvas().Show_Panel_SellerShop();
    EXPECT_EQ(inventory().inventoryMode, InventoryMode::SellerShopIsOpen);
    // Opening the shop panel switches the game manager's mode as well as the inventory's, and the
    // two are separate values.
    EXPECT_EQ(manager().CurrentMode, Mode::InSellerList);
}

// In a refused case moneyAfter equals money and stockAfter is 0, since a refusal takes nothing and
// adds nothing.
struct PurchaseCase {
    const char* name;
    int money;
    int experience;
    const char* notice;
    int moneyAfter;
    int stockAfter;
};

class InventoryPurchaseTest : public InventoryShopTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(InventoryPurchaseTest, BuyingSpendsMoneyOnlyOnceTheExperienceIsReached) {
    const PurchaseCase& c = GetParam();
    SetBalances(c.money, c.experience);
    Row(kBench).Interact();
    EXPECT_EQ(Notice(), c.notice);
    EXPECT_EQ(Money(), c.moneyAfter);
    EXPECT_EQ(Stock(kBench), c.stockAfter);
    // The stored stock and the row's own count are two copies, and a purchase must leave them
    // equal.
    EXPECT_EQ(Row(kBench).CurrentInStorage, c.stockAfter);
    EXPECT_EQ(store().GetInt(AdvancedGameManager::kExperienceKey, -1), c.experience) << "experience is not spent";
    EXPECT_EQ(Row(kBench).Text_Money->text, std::to_string(kBenchPrice)) << "the row keeps showing the price";
}

// "Exact" shows that both limits are inclusive: money equal to the price and experience equal to
// the requirement are enough, leaving 0. One coin less is refused with the money untouched. When
// both fall short, the notice names the experience, so that check comes first.
INSTANTIATE_TEST_SUITE_P(
    Purchases, InventoryPurchaseTest,
    ::testing::Values(PurchaseCase{"Exact", kBenchPrice, kBenchExperience, "Added to Inventory!", 0, 1},
                      PurchaseCase{"Plenty", 1000, 20, "Added to Inventory!", 1000 - kBenchPrice, 1},
                      PurchaseCase{"BothShortExperienceFirst", 10, 1, "Insufficent Experience!", 10, 0},
                      PurchaseCase{"ShortOfMoney", kBenchPrice - 1, kBenchExperience, "Insufficent Money!",
                                   kBenchPrice - 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The built-object store holds slots 0 to 999 of a kind; a stored count is
// read within them, so two billion reads as the last.
struct FullStoreCase {
    const char* name;
    const char* kind;
    // The count is the highest slot in use, not the number of pieces, so 999 means that the last
    // slot is taken.
    int storedCount; // under the kind's "_Count"
    int stock;
    bool bought;
};
void PrintTo(const FullStoreCase& c, std::ostream* os) { *os << c.name; }

class InventoryFullStoreTest : public InventoryShopTest, public ::testing::WithParamInterface<FullStoreCase> {};

TEST_P(InventoryFullStoreTest, APieceWithoutASlotToComeIsNotSold) {
    const FullStoreCase& c = GetParam();
    // The balances cover every kind tried here, so a refusal can only come from the lack of a
    // slot.
    SetBalances(1100, 10);
    store().SetInt(std::string(c.kind) + "_Count", c.storedCount);
    SetStock(c.kind, c.stock);
    const int price = inventory().FindRow(c.kind)->EquipmentDetail->Price;
    Row(c.kind).Interact();
    EXPECT_EQ(Notice(), c.bought ? "Added to Inventory!" : "No Room Left!");
    EXPECT_EQ(Money(), c.bought ? 1100 - price : 1100);
    EXPECT_EQ(Stock(c.kind), c.bought ? c.stock + 1 : c.stock);
}

// Pieces in stock claim slots before they are placed. With 998 as the highest slot used, only 999
// is free: an empty stock allows one purchase, but a piece already in stock will need that slot,
// so the next is refused. Posters are sold whatever their count says.
INSTANTIATE_TEST_SUITE_P(
    Counts, InventoryFullStoreTest,
    ::testing::Values(FullStoreCase{"CountAtTheTop", kBench, 2147483647, 0, false},
                      FullStoreCase{"LastSlotUsed", kBench, 999, 0, false},
                      FullStoreCase{"OneSlotLeft", kBench, 998, 0, true},
                      FullStoreCase{"OneSlotLeftForThePieceInStock", kBench, 998, 1, false},
                      FullStoreCase{"PostersTakeNoSlot", kSunsetPoster, 2147483647, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryShopTest, APieceInStockWithoutASlotLeftStaysInStock) {
    // The state is written straight to the store, because the shop would refuse to sell a bench
    // once slot 999 is used.
    store().SetInt("Bench_Count", 999);
    SetStock(kBench, 1);
    TakeOut(kBench);
    EXPECT_EQ(Hologram(), nullptr);
    EXPECT_EQ(Notice(), "No Room Left!");
    // The refusal comes when the piece is taken out, before a hologram exists or the mode changes,
    // so there is nothing to undo.
    EXPECT_NE(manager().CurrentMode, Mode::InInventoryLocating);
    EXPECT_EQ(Stock(kBench), 1);
}

TEST_F(InventoryShopTest, APurchaseAddsToTheStoredStock) {
    SetBalances(1000, 10);
    SetStock(kLamp, 4);
    Row(kLamp).Interact();
    // The purchase adds to the stored 4 and gives 5; writing a plain 1 would lose the lamps
    // already owned.
    EXPECT_EQ(Stock(kLamp), 5);
}

TEST_F(InventoryShopTest, EvenARefusedPurchaseDuringStageOneReAimsTheGuide) {
    PlayerController& guide = Guide();
    world_.stageRoots[1]->SetActive(true);
    // With nothing to spend the purchase is sure to fail, which shows that the guide is aimed
    // whether or not anything is sold.
    SetBalances(0, 0);
    Row(kBench).Interact();
    EXPECT_EQ(Notice(), "Insufficent Experience!");
    EXPECT_EQ(guide.target.Get(), world_.stageRoots[1]->transform().GetChild(2));

    // Stage 1 stays active, so both stages now offer a point and the order of preference decides.
    world_.stageRoots[5]->SetActive(true);
    Row(kBench).Interact();
    EXPECT_EQ(guide.target.Get(), world_.stageRoots[5]->transform().GetChild(2)) << "stage 5's point wins";
}

TEST_F(InventoryShopTest, WithoutAGuideTargetAPurchaseAimsNothing) {
    PlayerController& guide = Guide();
    // Re-aiming replaces an existing target and never supplies a first one, even while stage 1 is
    // active and the balances are filled.
    guide.target.Reset();
    world_.stageRoots[1]->SetActive(true);
    SetBalances(1000, 10);
    Row(kLamp).Interact();
    EXPECT_FALSE(guide.target);
}

TEST_F(InventoryShopTest, TakingOutAPieceStartsPlacingInTheLocatingMode) {
    SetStock(kLamp, 1);
    canvas().Show_Inventory();
    // The mode is set after the inventory opens and is neither free nor locating, so the later
    // check proves that taking a piece out changes it.
    manager().CurrentMode = Mode::InMechanicSelecting; // the tool panel opened the inventory
    Row(kLamp).Interact();
    ASSERT_NE(Hologram(), nullptr);
    EXPECT_EQ(Hologram()->name, kLamp);
    EXPECT_EQ(Hologram()->layer, engine::LayerMask::NameToLayer("Hologram"));
    // The hologram stands at the top of the scene rather than under the row or the panel, which is
    // closed at this point.
    EXPECT_EQ(Hologram()->transform().parent(), nullptr);
    EXPECT_EQ(Placing(), Hologram()->GetComponent<ObjectPlacing>());
    EXPECT_EQ(inventory().currentEquipment.Get(), &Row(kLamp));
    EXPECT_TRUE(inventory_.locatingInfo->activeSelf());
    EXPECT_FALSE(canvas().Panel_Inventory->activeSelf());
    EXPECT_EQ(manager().CurrentMode, Mode::InInventoryLocating);
    EXPECT_EQ(world_.hands->Current_HandType, Hand_Type::Build);
    EXPECT_EQ(Stock(kLamp), 1) << "the stock goes down only when the piece is located";
}

TEST_F(InventoryShopTest, ARowWithoutStockCannotStartPlacing) {
    inventory().LoadMyInventory();
    // Interact is called directly on a row that this view does not list, so the refusal has to
    // come from the row itself and not from its being hidden.
    Row(kLamp).Interact();
    EXPECT_EQ(Hologram(), nullptr);
    EXPECT_EQ(manager().CurrentMode, Mode::Free);
}

TEST_F(InventoryShopTest, TakingOutASecondPieceDropsTheFirstHologram) {
    SetStock(kLamp, 2);
    TakeOut(kLamp);
    // The reference is copied before the second piece is taken out, because Hologram() then
    // returns the new one. It reads as empty once its object is destroyed.
    const engine::Ref<engine::GameObject> first = Hologram();
    TakeOut(kLamp);
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_NE(Hologram(), nullptr);
}

TEST_F(InventoryShopTest, TheTabsShowOneContentAndOutlineItsTab) {
    engine::GameObject& tabsObject = engine_.CreateObject("Tabs");
    auto& tabs = tabsObject.AddComponent<PanelInventoryTabsSelector>();
    for (const char* name : {"Tab_Decoration", "Tab_Poster"}) {
        engine::GameObject& tab = engine_.CreateObject(name, &tabsObject.transform());
        tab.AddComponent<engine::Outline>();
        tabs.Tabs.emplace_back(&tab);
    }
    // Tabs and contents are paired by position: 0 is decorations and 1 is posters.
    tabs.TabContents = {inventory_.decorations, inventory_.posters};
    tabs.Select(1);
    EXPECT_FALSE(tabs.Tabs[0]->GetComponent<engine::Outline>()->IsEnabled());
    EXPECT_TRUE(tabs.Tabs[1]->GetComponent<engine::Outline>()->IsEnabled());
    EXPECT_FALSE(inventory_.decorations->activeSelf());
    EXPECT_TRUE(inventory_.posters->activeSelf());

    // With two tabs, 2 is the first index out of range. It must log one error and leave the
    // posters showing.
    tabs.Select(2);
    EXPECT_TRUE(inventory_.posters->activeSelf()) << "a tab that does not exist changes nothing";
    EXPECT_EQ(Errors().size(), 1u);
}

} // namespace
} // namespace Corvane::testing
