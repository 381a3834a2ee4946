// Placed equipment the player looks at: its grab and repair hints, the repair
// paid from the player's money, and taking it back into the inventory, here
// with two kinds: a pump repaired for 150 and a bench.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/objects.h"
#include "engine/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/ref.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/physical_equipment_details.h"
#include "tests/game/player/hero_interaction_fixture.h"

namespace Corvane::testing {
namespace {

constexpr int kRepairPrice = 150;

engine::PrefabRef Kind(const std::string& name, EquipmentType type) {
    // Captures by value because the builder runs when the prefab is instantiated, after Kind has
    // returned and its parameters are gone.
    return std::make_shared<engine::Prefab>(name, [=](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = scene.CreateObject(name, parent);
        auto& details = object.AddComponent<PhysicalEquipmentDetails>();
        details.Name = name;
        details.equipmentType = type;
        // The price is set on the kind only. Placed does not copy it to the piece, so a repair
        // depends on finding the kind by name.
        details.RepairingPrice = kRepairPrice;
        return object;
    });
}

class HeroEquipmentTest : public HeroInteractionFixture {
protected:
    void SetUp() override {
        LoadItemsScene();
        auto& inventory = engine_.CreateObject("InventoryManager").AddComponent<InventoryManager>();
        // "Swing" is left out on purpose by the tests below, which use it as equipment the
        // inventory does not know.
        inventory.Equipments = {Kind("Pump", EquipmentType::Decoration), Kind("Bench", EquipmentType::Decoration)};
        inventory.EquipmentUITemplate = std::make_shared<engine::Prefab>(
            "EquipmentRow", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& row = scene.CreateObject("EquipmentRow", parent);
                row.AddComponent<EquipmentScript>();
                return row;
            });
        inventory.Container_Decoration = &engine_.CreateObject("Container_Decoration");
        inventory.Container_Poster = &engine_.CreateObject("Container_Poster");
        // Comes after the kinds, the row template and both containers have been assigned, since
        // those are what the inventory loads with.
        inventory.LoadAllObjects();
        inventory_ = &inventory;
    }

    // Placed equipment, tagged "Item", without an item of its own.
    PhysicalEquipmentDetails& Placed(const std::string& name, int health, glm::vec3 position,
                                     EquipmentType type = EquipmentType::Decoration) {
        // The object's name differs from the details' Name: for a pump they are "Pump Placed" and
        // "Pump". Inventory rows and stock go by the latter.
        engine::GameObject& object = engine_.CreateObject(name + " Placed");
        object.tag = "Item";
        object.transform().SetPosition(position);
        // The player's look-at ray needs a collider to hit; without one the piece would never
        // become GrableObject.
        object.AddComponent<engine::BoxCollider>();
        auto& details = object.AddComponent<PhysicalEquipmentDetails>();
        details.Name = name;
        details.Health = health;
        // Sets the scale for Health: 40 is worn and shows the repair hint, 100 has nothing to
        // repair.
        details.TotalHealth = 100;
        details.equipmentType = type;
        return details;
    }
    PhysicalEquipmentDetails& PumpAhead(int health) { return Placed("Pump", health, AtHeading(kStartHeading, 3)); }

    // A store without a "Money" entry reads as 1000, the amount a test sees when it never calls
    // SetMoney.
    int Money() { return store().GetInt("Money", 1000); }
    void SetMoney(int money) { store().SetInt("Money", money); }
    bool RepairHintShown() { return canvas().Text_RepairHint->gameObject().activeSelf(); }
    bool GrabHintShown() { return canvas().Text_GrabHint->gameObject().activeSelf(); }

    // A piece as placement leaves it: stored in its kind's next slot and listed as placed.
    void StoreAsPlaced(PhysicalEquipmentDetails& piece) {
        // FindRow's result is dereferenced, so the piece's name must be one of the kinds given in
        // SetUp.
        inventory_->SavetoSystem(piece.gameObject(), *inventory_->FindRow(piece.Name));
        inventory_->CurrentEquipmentList.emplace_back(&piece.gameObject());
    }
    // The stock count is stored under the kind's bare name, and a missing entry counts as none.
    int Stock(const std::string& name) { return store().GetInt(name, 0); }

    // A Ref turns empty once its object is destroyed, so it does not dangle in the test that
    // removes the inventory.
    engine::Ref<InventoryManager> inventory_;
};

// --- repair ------------------------------------------------------------------------------------

struct RepairCase {
    std::string name;
    bool byKey; // the repair key's release, else the scene control's Repair()
    int money;
    int health;
    Hand_Type tool;
    std::string kind; // the equipment's name; only "Pump" has an inventory entry
    int moneyAfter;
    int healthAfter;
    // Empty when no warning may appear, which holds for a paid repair and also for the silent
    // refusals.
    std::string notice;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's bytes.
void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

class HeroRepairTest : public HeroEquipmentTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(HeroRepairTest, ARepairWithTheWrenchPaysItsPriceFromTheMoney) {
    const RepairCase& c = GetParam();
    SetMoney(c.money);
    Hold(c.tool);
    PhysicalEquipmentDetails& equipment = Placed(c.kind, c.health, AtHeading(kStartHeading, 3));
    // The ray runs once per frame, so the piece becomes GrableObject only after this; both ways of
    // repairing act on that.
    Frames(1);
    ASSERT_EQ(Player().GrableObject.Get(), &equipment);

    if (c.byKey) Tap(engine::KeyCode::R);
    else Player().Repair();
    // Tap has already run two frames, but the direct call has run none, so this gives the hint a
    // frame to catch up.
    Frames(1);

    EXPECT_EQ(Money(), c.moneyAfter);
    EXPECT_EQ(equipment.Health, c.healthAfter);
    EXPECT_EQ(Notice(), c.notice);
    // Full health afterwards is not enough: a piece that began at 100 was never repaired and must
    // leave no stored health behind.
    const bool repaired = c.healthAfter == 100 && c.health < 100;
    // The -1 is the fallback for a missing key, so refused repairs are shown to have saved
    // nothing.
    EXPECT_EQ(store().GetInt(equipment.HealthKey(), -1), repaired ? 100 : -1);
    EXPECT_EQ(RepairHintShown(), c.healthAfter < 100);
}

// The price is 150, so 200 leaves 50, exactly 150 leaves 0, and 149 is refused with the money
// untouched. "Swing" has no inventory entry: it stays at 40 health, costs nothing and gives no
// notice.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroRepairTest,
    ::testing::Values(RepairCase{"KeyPaysThePrice", true, 200, 40, Hand_Type::Repair, "Pump", 50, 100, ""},
                      RepairCase{"KeyWithoutEnoughMoney", true, 100, 40, Hand_Type::Repair, "Pump", 100, 40,
                                 "Insufficent Money!"},
                      RepairCase{"KeyWithTheWrongTool", true, 200, 40, Hand_Type::Build, "Pump", 200, 40,
                                 "Repair Needed!"},
                      RepairCase{"KeyOnAKindNotInTheInventory", true, 200, 40, Hand_Type::Repair, "Swing", 200, 40, ""},
                      RepairCase{"KeyAtFullHealth", true, 200, 100, Hand_Type::Repair, "Pump", 200, 100, ""},
                      RepairCase{"ControlPaysThePrice", false, 150, 40, Hand_Type::Repair, "Pump", 0, 100, ""},
                      RepairCase{"ControlWithoutEnoughMoney", false, 149, 40, Hand_Type::Repair, "Pump", 149, 40,
                                 "Insufficent Money!"},
                      RepairCase{"ControlWithTheWrongTool", false, 200, 40, Hand_Type::Free, "Pump", 200, 40,
                                 "Repair Needed!"},
                      // Nothing to repair, so nothing is charged.
                      RepairCase{"ControlAtFullHealth", false, 200, 100, Hand_Type::Repair, "Pump", 200, 100, ""}),
    [](const auto& info) { return info.param.name; });

// The shop or the inventory over the view: R and G reach nothing behind it.
TEST_F(HeroEquipmentTest, UnderTheShopPanelTheKeysNeitherRepairNorTakeBack) {
    // Enough money and the right tool are in place, so the open panel is the only thing left to
    // stop the repair.
    SetMoney(200);
    Hold(Hand_Type::Repair);
    PhysicalEquipmentDetails& equipment = PumpAhead(40);
    Frames(1);
    ASSERT_EQ(Player().GrableObject.Get(), &equipment);
    canvas().Panel_Inventory->SetActive(true);
    // Gives the player a frame with the panel open before the keys go down.
    Frames(1);

    Tap(engine::KeyCode::R);
    Tap(engine::KeyCode::G);
    Frames(1);

    EXPECT_EQ(Money(), 200);
    EXPECT_EQ(equipment.Health, 40);
    EXPECT_EQ(Stock("Pump"), 0) << "nothing taken back";

    canvas().Panel_Inventory->SetActive(false);
    Frames(2);
    // Same key, piece, tool and money as before, now with the panel closed, so the earlier refusal
    // can be put down to the panel.
    Tap(engine::KeyCode::R);
    EXPECT_EQ(equipment.Health, 100) << "the keys work again once it is closed";
}

TEST_F(HeroEquipmentTest, TheControlsDoNothingWithNoEquipmentLookedAt) {
    // With the right tool in hand, the missing target is the only reason for a repair not to
    // happen.
    Hold(Hand_Type::Repair);
    Frames(1);

    Player().Repair();
    Player().GrabBack();
    Frames(1);

    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(Stock("Pump") + Stock("Bench"), 0) << "nothing went back into the inventory";
    EXPECT_EQ(Heard("Item_Grab"), 0u);
}

// --- taking it back ------------------------------------------------------------------------------

struct GrabBackCase {
    std::string name;
    bool byKey; // the grab key's press, else the scene control's GrabBack()
    // Set on the placed piece and may differ from its kind: "Bench" is a Decoration in the
    // inventory, yet the Poster case expects the Poster objective to be counted back.
    EquipmentType type;
};
void PrintTo(const GrabBackCase& c, std::ostream* os) { *os << c.name; }

class HeroGrabBackTest : public HeroEquipmentTest, public ::testing::WithParamInterface<GrabBackCase> {};

TEST_P(HeroGrabBackTest, TakingEquipmentBackStoresItRemovesItAndCountsItsObjectiveBack) {
    const GrabBackCase& c = GetParam();
    // Held as a Ref because the piece is destroyed during the test; the Ref then tests false,
    // where a plain reference would dangle.
    const engine::Ref<PhysicalEquipmentDetails> equipment =
        &Placed("Bench", 100, AtHeading(kStartHeading, 3), c.type);
    // Gives the grab something to undo: a saved slot and an entry in the placed list, both checked
    // as gone below.
    StoreAsPlaced(*equipment);
    Frames(1);
    ASSERT_TRUE(GrabHintShown());

    if (c.byKey) Tap(engine::KeyCode::G);
    else Player().GrabBack();
    // After the direct call, this is the frame in which the removal completes and the hint is
    // switched off.
    Frames(1);

    EXPECT_FALSE(equipment);
    EXPECT_FALSE(Player().GrableObject);
    EXPECT_FALSE(GrabHintShown());
    EXPECT_EQ(Stock("Bench"), 1) << "one back in the stock";
    EXPECT_EQ(inventory_->FindRow("Bench")->CurrentInStorage, 1);
    EXPECT_TRUE(inventory_->CurrentEquipmentList.empty()) << "no longer listed as placed";
    // Slot keys start with the kind's name and the slot number; this was the first bench stored,
    // so it had slot 0.
    EXPECT_FALSE(store().HasKey("Bench0_PosX")) << "its stored slot is cleared";
    EXPECT_EQ(log_.Count("Objective undone: " + std::string(ToString(c.type))), 1);
    EXPECT_EQ(Heard("Item_Grab"), 1u);
    EXPECT_EQ(Errors(), Names{});
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroGrabBackTest,
                         ::testing::Values(GrabBackCase{"DecorationByKey", true, EquipmentType::Decoration},
                                           GrabBackCase{"PosterByKey", true, EquipmentType::Poster},
                                           GrabBackCase{"DecorationByControl", false, EquipmentType::Decoration}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HeroEquipmentTest, WithoutTheInventoryTakingBackStillRemovesThePieceAndCountsBack) {
    // Done before the first frame, so the inventory is already gone when the grab key is pressed.
    engine::Destroy(inventory_->gameObject());
    const engine::Ref<PhysicalEquipmentDetails> equipment = &PumpAhead(100);
    Frames(1);

    // The two frames inside Tap are enough for the removal to complete, so no further frame is
    // needed.
    Tap(engine::KeyCode::G);

    EXPECT_FALSE(equipment);
    EXPECT_EQ(log_.Count("Objective undone: Decoration"), 1);
}

// --- the hints ------------------------------------------------------------------------------------

enum class Change { ToEquipmentAtFullHealth, ToTheSky, RemovedWithAWallBehind };

struct HintCase {
    std::string name;
    Change change;
};
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HeroRepairHintTest : public HeroEquipmentTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HeroRepairHintTest, GoesWheneverTheEquipmentLookedAtChangesOrGoes) {
    PhysicalEquipmentDetails& worn = PumpAhead(40);
    Frames(1);
    // Both hints must be on first, or finding them off later would prove nothing.
    ASSERT_TRUE(RepairHintShown());
    ASSERT_TRUE(GrabHintShown());

    switch (GetParam().change) {
    case Change::ToEquipmentAtFullHealth:
        // Heading 0 is a quarter turn from the pump at 90, so the ray can meet only one of the two
        // pieces at a time.
        Placed("Swing", 100, AtHeading(0, 3));
        TurnTo(0);
        ASSERT_EQ(Player().GrableObject->Name, "Swing");
        EXPECT_TRUE(GrabHintShown());
        break;
    case Change::ToTheSky:
        // Nothing is placed at heading 180, so the ray finds no equipment there.
        TurnTo(180);
        EXPECT_FALSE(GrabHintShown());
        break;
    case Change::RemovedWithAWallBehind: {
        // The ray then hits the wall, which changes nothing by itself.
        engine::GameObject& wall = engine_.CreateObject("Wall");
        wall.transform().SetPosition(AtHeading(kStartHeading, 5));
        // Thin along the ray and four units across it. Centred 5 away, it spans 4.5 to 5.5 and so
        // stands clear behind the pump at 3.
        wall.AddComponent<engine::BoxCollider>().size = {1, 4, 4};
        engine::Destroy(worn.gameObject());
        // The pump goes at the end of the first frame; the second is the first in which the ray
        // can reach the wall.
        Frames(2);
        EXPECT_FALSE(Player().GrableObject);
        EXPECT_FALSE(GrabHintShown());
        break;
    }
    }
    // Shared by the three changes: whatever replaced the worn pump, its repair hint must be gone.
    EXPECT_FALSE(RepairHintShown());
}

INSTANTIATE_TEST_SUITE_P(Changes, HeroRepairHintTest,
                         ::testing::Values(HintCase{"ToEquipmentAtFullHealth", Change::ToEquipmentAtFullHealth},
                                           HintCase{"ToTheSky", Change::ToTheSky},
                                           HintCase{"RemovedWithAWallBehind", Change::RemovedWithAWallBehind}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HeroEquipmentTest, LookingFromWornEquipmentToAnotherWornPieceShowsTheRepairHintForTheNewOne) {
    PumpAhead(40);
    // Worn as well, at 10 of 100, so the repair hint is due for both pieces.
    Placed("Swing", 10, AtHeading(0, 3));
    Frames(1);

    TurnTo(0);

    EXPECT_EQ(Player().GrableObject->Name, "Swing");
    // Dropping the hint of the piece left behind must not also drop the one due for the new piece.
    EXPECT_TRUE(RepairHintShown());
}

} // namespace
} // namespace Corvane::testing
