// The store of built pieces: each placed decoration is one slot of its kind,
// slots are only appended, the next start rebuilds every occupied slot under
// the shop area, and taking a piece back returns it to the stock and clears
// the piece's own slot.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/store.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/inventory/object_placing.h"
#include "game/inventory/physical_equipment_details.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace Corvane::testing {
namespace {

// Ahead of the eyes at heading 90, where the look-at ray meets the bench.
constexpr glm::vec3 kInView = {2.5f, 1, 0.25f};

// Works with a single kind, the bench, and spells out its store keys by hand. `Bench_Count` holds
// the highest slot handed out, not the number of pieces, and -1 stands for none. The data of a
// slot lies under `Bench<slot>_` keys.
class BuiltObjectStoreTest : public InventoryFixture {
protected:
    void SetUp() override { LoadItemsScene(); }

    // A bench located at `position` under the shop area, stored as the placement stores it.
    engine::GameObject& Locate(glm::vec3 position, glm::vec3 euler = {}, glm::vec3 scale = {1, 1, 1}) {
        engine::GameObject& piece = inventory().Equipments[0]->Instantiate(position, engine::QuaternionFromEuler(euler),
                                                                          &inventory_.shop->transform());
        // The scale has to be set before the save, which writes the transform as it stands at that
        // moment.
        piece.transform().localScale = scale;
        inventory().SavetoSystem(piece, Row(kBench));
        return piece;
    }
    // Writes a position and nothing else, so rotation, scale and health stay without keys. The
    // maximum keeps the count from going down: slot 1 in an empty store gives a count of 1 and
    // leaves slot 0 as a gap.
    void StoreSlot(int slot, glm::vec3 position) {
        store().SetInt("Bench_Count", std::max(store().GetInt("Bench_Count", -1), slot));
        store().SetFloat("Bench" + std::to_string(slot) + "_PosX", position.x);
        store().SetFloat("Bench" + std::to_string(slot) + "_PosY", position.y);
        store().SetFloat("Bench" + std::to_string(slot) + "_PosZ", position.z);
    }
    bool SlotStored(int slot) { return store().HasKey("Bench" + std::to_string(slot) + "_PosX"); }
    // Slot numbers in the order `BuiltPieces` lists the pieces; the tests compare that order too.
    std::vector<int> RestoredSlots() {
        std::vector<int> slots;
        for (PhysicalEquipmentDetails* piece : BuiltPieces()) slots.push_back(piece->equipmentIndex);
        return slots;
    }
    // Loads the gameplay again and lets one frame pass, so the pieces found afterwards were
    // rebuilt from the store.
    void Restart() {
        LoadGameplay();
        Frames(1);
    }
};

TEST_F(BuiltObjectStoreTest, SlotsAreAppendedOnePerPlacedPiece) {
    engine::GameObject& first = Locate({2, 0.5f, 1}, {0, 30, 0}, {1, 2, 1});
    EXPECT_EQ(store().GetInt("Bench_Count", -1), 0);
    EXPECT_EQ(first.GetComponent<PhysicalEquipmentDetails>()->equipmentIndex, 0);
    EXPECT_EQ(store().GetFloat("Bench0_PosX", 0), 2);
    // The angle goes from Euler degrees to a quaternion and back, so it is compared with a
    // tolerance while position and scale must match exactly.
    EXPECT_NEAR(store().GetFloat("Bench0_RotY", 0), 30, 1e-4f);
    EXPECT_EQ(store().GetFloat("Bench0_ScaleY", 0), 2);

    engine::GameObject& second = Locate({3, 0.5f, -1});
    EXPECT_EQ(store().GetInt("Bench_Count", -1), 1);
    EXPECT_EQ(second.GetComponent<PhysicalEquipmentDetails>()->equipmentIndex, 1);
    EXPECT_EQ(store().GetFloat("Bench1_PosZ", 0), -1);
}

// Slots 0 and 1 are filled, then 0 is cleared. The count stays at 1, so the third bench goes to
// slot 2 and not into the gap, and the restart has to step over slot 0 to reach the others.
TEST_F(BuiltObjectStoreTest, ASlotTakenBackIsNeverUsedAgainAndOnlyTheOthersComeBack) {
    engine::GameObject& first = Locate({2, 0.5f, 1});
    Locate({3, 0.5f, -1});
    inventory().RemovefromSystem(first.transform(), kBench);
    EXPECT_FALSE(SlotStored(0));
    EXPECT_TRUE(store().HasKey("Bench_Count"));
    Locate({4, 0.5f, 2});
    EXPECT_EQ(store().GetInt("Bench_Count", -1), 2);
    EXPECT_TRUE(SlotStored(2));

    Restart();
    EXPECT_EQ(RestoredSlots(), (std::vector<int>{1, 2}));
}

TEST_F(BuiltObjectStoreTest, ARestoredPieceIsASolidBuiltPieceUnderTheShop) {
    Locate({2, 0.5f, 1}, {0, 45, 0}, {1.5f, 1, 1});
    // Written straight into the store, so the restored piece can only have it by reading the slot.
    // A stored 0 means broken, not missing, and the fault effect must play from the start.
    store().SetInt("Bench0_Health", 0);
    Restart();
    ASSERT_EQ(BuiltPieces().size(), 1u);
    PhysicalEquipmentDetails& piece = *BuiltPieces()[0];
    engine::GameObject& object = piece.gameObject();
    EXPECT_EQ(object.transform().parent(), &inventory_.shop->transform());
    EXPECT_EQ(object.layer, engine::LayerMask::NameToLayer("Default"));
    EXPECT_FALSE(object.GetComponent<engine::BoxCollider>()->isTrigger);
    // The placing script and the rigid body belong to a piece still being placed; a rebuilt one
    // must have neither, and its collider must block.
    EXPECT_EQ(object.GetComponent<ObjectPlacing>(), nullptr);
    EXPECT_EQ(object.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(object.transform().position(), glm::vec3(2, 0.5f, 1));
    EXPECT_NEAR(object.transform().eulerAngles().y, 45, 1e-3f);
    EXPECT_EQ(object.transform().localScale, glm::vec3(1.5f, 1, 1));
    EXPECT_EQ(piece.Health, 0);
    EXPECT_TRUE(piece.FaultParticle->isPlaying());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// A slot counts as empty by its missing keys, not by zero values, since reading a missing float
// with a default of 0 would look the same as this bench's height.
TEST_F(BuiltObjectStoreTest, APieceWithAPositionAxisAtZeroComesBackAndCanBeTakenBack) {
    Locate({2, 0, 0});
    Restart();
    EXPECT_EQ(RestoredSlots(), (std::vector<int>{0})) << "a place on an axis is not an empty slot";

    inventory().RemovefromSystem(BuiltPieces()[0]->transform(), kBench);
    EXPECT_FALSE(SlotStored(0));
}

// Slot 0 was not written and slot 1 lacks one axis. Both are skipped, and the scan still goes on
// to slot 2.
TEST_F(BuiltObjectStoreTest, ASlotWithoutAStoredPositionIsEmpty) {
    StoreSlot(1, {3, 0.5f, 1});
    store().DeleteKey("Bench1_PosY");
    StoreSlot(2, {3, 0.5f, 2});
    Restart();
    EXPECT_EQ(RestoredSlots(), (std::vector<int>{2}));
}

// --- taking one of two pieces back, checked in the store read again from its file ---

struct TakeBackCase {
    const char* name;
    glm::vec3 other; // where the second bench stands; the first stands at {2, 0.5, 1}
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const TakeBackCase& c, std::ostream* os) { *os << c.name; }

// Bases are constructed in the order listed, so `StoreFileFirst` has done its work before the
// fixture is built.
class BuiltObjectTakeBackTest : protected StoreFileFirst,
                                public BuiltObjectStoreTest,
                                public ::testing::WithParamInterface<TakeBackCase> {};

// Both benches stand at the same place or 0.0001 apart, so a search by position could clear the
// wrong slot. The piece has to be told apart by its `equipmentIndex`.
TEST_P(BuiltObjectTakeBackTest, OnlyThePiecesOwnSlotIsClearedAndTheOtherComesBack) {
    ASSERT_FALSE(store().Path().empty()) << "the store is on its file";
    engine::GameObject& first = Locate({2, 0.5f, 1});
    engine::GameObject& second = Locate(GetParam().other);
    inventory().CurrentEquipmentList = {&first, &second};

    hero().GrabTheItemBackToInventory(*first.GetComponent<PhysicalEquipmentDetails>());
    Frames(1);

    EXPECT_EQ(inventory().CurrentEquipmentList.size(), 1u);
    EXPECT_EQ(inventory().CurrentEquipmentList[0].Get(), &second);
    // A second store read from the file shows what was really written, not just what the running
    // store holds in memory.
    const std::unique_ptr<engine::Store> reread = Reread();
    ASSERT_NE(reread, nullptr);
    EXPECT_FALSE(reread->HasKey("Bench0_PosX")) << "the piece taken back stays stored";
    EXPECT_FALSE(reread->HasKey("Bench0_RotY"));
    EXPECT_TRUE(reread->HasKey("Bench1_PosX")) << "the other piece lost its slot";
    EXPECT_EQ(reread->GetFloat("Bench1_PosZ", 0), GetParam().other.z);
    // The count stays at 1 with one bench left, because slot 1 is still the highest.
    EXPECT_EQ(reread->GetInt("Bench_Count", -1), 1);
    EXPECT_EQ(reread->GetInt(kBench, 0), 1) << "one back in the stock";

    Restart();
    EXPECT_EQ(RestoredSlots(), (std::vector<int>{1}));
}

INSTANTIATE_TEST_SUITE_P(Spots, BuiltObjectTakeBackTest,
                         ::testing::Values(TakeBackCase{"SameSpot", {2, 0.5f, 1}},
                                           TakeBackCase{"NearbySpot", {2, 0.5f, 1.0001f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The loose bench stands exactly on the stored one, so a match by position would clear slot 0.
// Without the details there is no slot number, and the call reports an error instead.
TEST_F(BuiltObjectStoreTest, APieceWithoutItsRecordClearsNoSlot) {
    Locate({2, 0.5f, 1});
    engine::GameObject& loose = engine_.CreateObject("Loose bench");
    loose.transform().SetPosition({2, 0.5f, 1});
    inventory().RemovefromSystem(loose.transform(), kBench);
    EXPECT_TRUE(SlotStored(0));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "InventoryManager: the piece 'Loose bench' has no PhysicalEquipmentDetails, so its slot stays stored"}));
}

// Without the count the kind has no slots, even though the position keys of slot 0 are still
// there. Neither the restore nor the take-back may go by those keys alone.
TEST_F(BuiltObjectStoreTest, AKindWithoutSlotsRestoresAndClearsNothing) {
    StoreSlot(0, {2, 0.5f, 1});
    store().DeleteKey("Bench_Count");
    Restart();
    EXPECT_TRUE(BuiltPieces().empty());
    engine::GameObject& piece = engine_.CreateObject("Loose bench");
    piece.transform().SetPosition({2, 0.5f, 1});
    piece.AddComponent<PhysicalEquipmentDetails>().Name = kBench; // slot 0, as the stored one
    inventory().RemovefromSystem(piece.transform(), kBench);
    EXPECT_TRUE(SlotStored(0));
}

// A store that can take no more pieces of the kind refuses the write: the
// piece claims no slot, so neither its health nor its take-back touches
// another piece's slot 0.
TEST_F(BuiltObjectStoreTest, APieceTheStoreRefusedClaimsNoSlot) {
    StoreSlot(0, {2, 0.5f, 1});
    store().SetInt("Bench0_Health", 40);
    // The next slot would be 1000, which the save refuses, and the count must stay as it was.
    store().SetInt("Bench_Count", 999);
    engine::GameObject& piece = inventory().Equipments[0]->Instantiate({3, 0.5f, -1}, glm::quat(1, 0, 0, 0),
                                                                      &inventory_.shop->transform());
    EXPECT_FALSE(inventory().SavetoSystem(piece, Row(kBench)));
    auto& details = *piece.GetComponent<PhysicalEquipmentDetails>();
    // A refused piece needs a value of its own here, because 0 is a real slot, held by the other
    // bench.
    EXPECT_EQ(details.equipmentIndex, PhysicalEquipmentDetails::kNoSlot);
    EXPECT_EQ(store().GetInt("Bench_Count", -1), 999);

    // Both calls change the health of the piece. The 40 stored for slot 0 would be overwritten if
    // the refused piece passed for its owner.
    details.UseTheEquipment();
    details.Fix();
    EXPECT_EQ(store().GetInt("Bench0_Health", 0), 40);
    inventory().RemovefromSystem(piece.transform(), kBench);
    EXPECT_TRUE(SlotStored(0));
}

// The stock is held twice, in the store and in the row, and both must move from 2 to 3 together.
TEST_F(BuiltObjectStoreTest, RecoverAddsOneToTheStockAndSaysSo) {
    SetStock(kBench, 2);
    inventory().Recover(kBench);
    EXPECT_EQ(Stock(kBench), 3);
    EXPECT_EQ(Row(kBench).CurrentInStorage, 3);
    EXPECT_EQ(Notice(), "Added to Inventory!");
}

// The kind passed in decides which keys are touched, so a real bench taken back as a "Statue"
// keeps its own slot 0.
TEST_F(BuiltObjectStoreTest, AnUnknownKindChangesNothing) {
    engine::GameObject& piece = Locate({2, 0.5f, 1});
    inventory().Recover("Statue");
    inventory().RemovefromSystem(piece.transform(), "Statue");
    EXPECT_EQ(Stock("Statue"), 0);
    EXPECT_TRUE(SlotStored(0));
    EXPECT_EQ(inventory().FindRow("Statue"), nullptr);
}

TEST_F(BuiltObjectStoreTest, TheGrabKeyTakesARestoredPieceBackIntoTheStock) {
    Locate(kInView);
    Restart();
    ASSERT_EQ(BuiltPieces().size(), 1u);
    // A weak reference, which turns false once the piece is destroyed.
    const engine::Ref<engine::GameObject> piece = &BuiltPieces()[0]->gameObject();
    Tap(engine::KeyCode::G);
    EXPECT_FALSE(piece);
    EXPECT_EQ(Stock(kBench), 1);
    EXPECT_FALSE(SlotStored(0)) << "the restored piece reports exactly where it was stored";
    EXPECT_TRUE(inventory().CurrentEquipmentList.empty());
    EXPECT_EQ(Notice(), "Added to Inventory!");

    // The second restart shows the piece is gone from the store as well as from the scene.
    Restart();
    EXPECT_TRUE(BuiltPieces().empty());
}

// The worn health is stored before the restart, so the bench comes back with 10. The repair then
// needs the repair hand and the bench in view, fills the health, writes it to the slot and takes
// the price from the money once.
TEST_F(BuiltObjectStoreTest, AWornPieceIsRepairedForItsKindsPrice) {
    Locate(kInView);
    store().SetInt("Bench0_Health", 10);
    SetBalances(200, 1);
    Restart();
    Hold(Hand_Type::Repair);
    Tap(engine::KeyCode::R);
    EXPECT_EQ(BuiltPieces()[0]->Health, kEquipmentHealth);
    EXPECT_EQ(store().GetInt("Bench0_Health", 0), kEquipmentHealth);
    EXPECT_EQ(store().GetInt(AdvancedGameManager::kMoneyKey, 0), 200 - kBenchRepair);
}

} // namespace
} // namespace Corvane::testing
