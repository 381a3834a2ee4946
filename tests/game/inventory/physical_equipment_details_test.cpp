// The wear of a placed piece: a use that breaks it starts its fault effect,
// the stored health comes back at the next start, and a repair stores full
// health at once with a build puff where the piece stands.

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "game/inventory/physical_equipment_details.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace Corvane::testing {
namespace {

// Each case puts down its own bench, sets its health by hand and then uses, loads or repairs it.
// The repair suite below derives from this class and shares its helpers.
class PhysicalEquipmentDetailsTest : public InventoryFixture {
protected:
    void SetUp() override { LoadItemsScene(); }

    // A copy of the bench as a placed piece in slot `slot`.
    PhysicalEquipmentDetails& PlacedBench(int slot) {
        // The first prefab is the bench. The copy gets its slot by hand and its stored health is
        // not loaded here, so a case must call LoadProfile when it wants the value from the store.
        engine::GameObject& piece = inventory().Equipments[0]->Instantiate({3, 0, 1}, glm::quat(1, 0, 0, 0));
        auto& details = *piece.GetComponent<PhysicalEquipmentDetails>();
        details.equipmentIndex = slot;
        return details;
    }
    // The effect is used without a check, so this may only be asked of a piece that still has one.
    static bool Faulty(const PhysicalEquipmentDetails& details) { return details.FaultParticle->isPlaying(); }
    // Where the puffs stand, in the order they came.
    std::vector<glm::vec3> PuffPlaces() {
        std::vector<glm::vec3> places;
        for (const auto& object : engine_.activeScene().objects())
            if (object->name == "BuildPuff") places.push_back(object->transform().position());
        return places;
    }
    // Puffs are counted over the whole active scene, so cases compare with a count taken before
    // the repair.
    int BuildPuffs() {
        int count = 0;
        for (const auto& object : engine_.activeScene().objects())
            if (object->name == "BuildPuff") ++count;
        return count;
    }
};

TEST_F(PhysicalEquipmentDetailsTest, HealthKeyJoinsNameSlotAndSuffix) {
    EXPECT_EQ(PlacedBench(12).HealthKey(), "Bench12_Health");
}

TEST_F(PhysicalEquipmentDetailsTest, TheUseThatBreaksThePieceStartsItsFaultAndIsStored) {
    PhysicalEquipmentDetails& bench = PlacedBench(0);
    bench.Health = 8;
    bench.UseTheEquipment();
    EXPECT_EQ(bench.Health, 4);
    EXPECT_FALSE(Faulty(bench));

    // The piece breaks on reaching 0, not on going below it: 8 falls to 4 and still works, then 4
    // falls to 0 and the fault starts.
    bench.UseTheEquipment(); // Consumption 4 at Health 4
    EXPECT_EQ(bench.Health, 0);
    EXPECT_TRUE(Faulty(bench));
    bench.UseTheEquipment();
    EXPECT_EQ(bench.Health, -4) << "health may fall below 0";
    EXPECT_EQ(store().GetInt("Bench0_Health", 99), -4);
}

TEST_F(PhysicalEquipmentDetailsTest, WearSaturatesInsteadOfWrapping) {
    PhysicalEquipmentDetails& bench = PlacedBench(0);
    // Taking 4 from one above the smallest int would overflow, which is undefined for signed
    // numbers, so the wear must stop at the smallest value.
    bench.Health = std::numeric_limits<int>::min() + 1;
    bench.UseTheEquipment();
    EXPECT_EQ(bench.Health, std::numeric_limits<int>::min());
}

TEST_F(PhysicalEquipmentDetailsTest, LoadProfileReadsTheSlotsHealthAndShowsABrokenPiece) {
    store().SetInt("Bench3_Health", 0);
    PhysicalEquipmentDetails& broken = PlacedBench(3);
    broken.LoadProfile();
    EXPECT_EQ(broken.Health, 0);
    EXPECT_TRUE(Faulty(broken));

    PhysicalEquipmentDetails& fresh = PlacedBench(4);
    // The effect is started first, so loading a healthy piece has to stop it and not merely leave
    // it alone.
    fresh.FaultParticle->Play();
    fresh.LoadProfile();
    EXPECT_EQ(fresh.Health, kEquipmentHealth) << "an unstored slot reads the total";
    EXPECT_FALSE(Faulty(fresh));
}

TEST_F(PhysicalEquipmentDetailsTest, LoadProfileWithoutAFaultEffectOnlyReadsTheHealth) {
    // A health of -3 counts as broken, which is the case where loading would start the effect, so
    // the missing one has to be tolerated.
    store().SetInt("Bench1_Health", -3);
    PhysicalEquipmentDetails& bench = PlacedBench(1);
    bench.FaultParticle.Reset();
    bench.LoadProfile();
    EXPECT_EQ(bench.Health, -3);
}

TEST_F(PhysicalEquipmentDetailsTest, FixStoresFullHealthStopsTheFaultAndPuffsAtThePiece) {
    PhysicalEquipmentDetails& bench = PlacedBench(2);
    bench.Health = 0;
    bench.FaultParticle->Play();
    const int puffs = BuildPuffs();
    bench.Fix();
    EXPECT_EQ(bench.Health, kEquipmentHealth);
    EXPECT_EQ(store().GetInt("Bench2_Health", 0), kEquipmentHealth);
    EXPECT_FALSE(Faulty(bench));
    EXPECT_EQ(BuildPuffs(), puffs + 1);

    // The next start restores it working.
    PhysicalEquipmentDetails& again = PlacedBench(2);
    // The second bench shares slot 2 and starts at 1, so full health can only have come from the
    // value the repair stored.
    again.Health = 1;
    again.LoadProfile();
    EXPECT_EQ(again.Health, kEquipmentHealth);
}

// A repair of a broken piece wherever it stands, with or without a fault
// effect or a slot of its own.
struct FixCase {
    const char* name;
    int slot;
    bool faultEffect;
    glm::vec3 place;
};
// Failure messages show the case's name instead of the raw bytes of the struct.
void PrintTo(const FixCase& c, std::ostream* os) { *os << c.name; }

class PhysicalEquipmentFixTest : public PhysicalEquipmentDetailsTest, public ::testing::WithParamInterface<FixCase> {};

TEST_P(PhysicalEquipmentFixTest, TheRepairedPieceIsWholeAndPuffsWhereItStands) {
    const FixCase& c = GetParam();
    PhysicalEquipmentDetails& bench = PlacedBench(c.slot);
    // The bench is moved away from where it was created, so a puff at the old position would be
    // caught.
    bench.transform().SetPosition(c.place);
    bench.Health = -4;
    if (c.faultEffect) bench.FaultParticle->Play();
    else bench.FaultParticle.Reset();
    // The places are noted before the repair, so that exactly one more puff can be asked for and
    // the last one taken as the new one.
    const std::vector<glm::vec3> before = PuffPlaces();

    bench.Fix();

    EXPECT_EQ(bench.Health, kEquipmentHealth);
    // Without an effect there is nothing to ask, and Faulty would reach through an empty
    // reference.
    if (c.faultEffect) {
        EXPECT_FALSE(Faulty(bench));
    }
    const std::vector<glm::vec3> after = PuffPlaces();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back(), c.place);
    // A piece without a slot is repaired like the others but must leave no health key in the
    // store, since no placed piece would read it back.
    EXPECT_EQ(store().HasKey(bench.HealthKey()), c.slot != PhysicalEquipmentDetails::kNoSlot);
    if (c.slot != PhysicalEquipmentDetails::kNoSlot) {
        EXPECT_EQ(store().GetInt(bench.HealthKey(), 0), kEquipmentHealth);
    }
}

// Each case stands somewhere else, so a puff at one fixed spot could not satisfy all three.
INSTANTIATE_TEST_SUITE_P(Pieces, PhysicalEquipmentFixTest,
                         ::testing::Values(FixCase{"Slotted", 6, true, {-5, 0, 7}},
                                           FixCase{"WithoutAFaultEffect", 7, false, {4, 0, -2}},
                                           FixCase{"WithoutASlot", PhysicalEquipmentDetails::kNoSlot, true, {1, 0, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Corvane::testing
