/*
 * Throws boxes into a bin and checks what it does with them: the box disappears, the bin's event
 * fires, and the box's name decides which list of stage objects, if either, shows its next one.
 * MakeBin and MakeBox build the pair, and ThrowIntoBin plays the whole path by pick-up, throw and
 * physics. BinEntryTest instead calls the bin's trigger handler directly to try its conditions one
 * at a time. SetUp has to load the scene first, since the bin is placed relative to the camera.
 */
#include "game/player/bin_script.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/player/box_script.h"
#include "game/tasks/player_controller.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

// Where the bin stands, along the view and below the eyes.
constexpr float kBinAhead = 2;
constexpr float kBinBelowEyes = 0.6f;

class BinScriptTest : public ItemsFixture {
protected:
    void SetUp() override {
        LoadItemsScene();
        AddFloor();
    }

    // A bin with two stages in each list, its trigger in the path of a throw.
    BinScript& MakeBin(std::size_t stagesEach = 2) {
        // The place is worked out from the camera's position and direction at this moment, so the
        // view must not turn between making the bin and throwing, or the box will miss.
        const engine::Transform& eyes = scene_.cameraMain->transform();
        const glm::vec3 position = eyes.position() + kBinAhead * eyes.forward() - glm::vec3(0, kBinBelowEyes, 0);
        ItemScript& item = MakeItem(
            "Bin", ItemType::Bin, InteractionType::None,
            [&](engine::GameObject& o) {
                auto& trigger = o.AddComponent<engine::BoxCollider>();
                trigger.isTrigger = true;
                // Centred on the bin, this reaches 0.75 units to either side, wide enough for a
                // box falling along its curve to pass through.
                trigger.size = {1.5f, 2, 1.5f};
                auto& bin = o.AddComponent<BinScript>();
                // Both lists get the same number of stages, and each stage starts hidden. Passing
                // 1 gives a bin that runs out at the second box.
                for (std::size_t n = 0; n < stagesEach; ++n) {
                    bin.Boxes.push_back(Stage("BoxStage" + std::to_string(n), o));
                    bin.trashBags.push_back(Stage("TrashStage" + std::to_string(n), o));
                }
            },
            position);
        // Counts swallowed boxes even when no stage is left to show them.
        item.eventToInvokeWhenInteract.AddListener([this] { ++binEvents_; });
        return *item.GetComponent<BinScript>();
    }
    BoxScript& MakeBox(const std::string& name) {
        ItemScript& item = MakeItem(
            name, ItemType::Box, InteractionType::Carry,
            [](engine::GameObject& o) {
                o.AddComponent<engine::Rigidbody>();
                o.AddComponent<engine::BoxCollider>();
                o.AddComponent<BoxScript>();
            },
            {0, 0.5f, -3});
        return *item.GetComponent<BoxScript>();
    }
    // The same call picks a box up or throws it, depending on whether it is being held.
    // ReadyToInteract comes first so that two uses can follow each other closely.
    void Use(BoxScript& box) {
        ReadyToInteract();
        box.GetComponent<ItemScript>()->Interact();
    }
    // Picks the box up, throws it at once and waits for it to land somewhere.
    // Returns whether the bin took it.
    bool ThrowIntoBin(BoxScript& box) {
        // Taken before the throw because the bin destroys the object. This reference then turns
        // empty, whereas the plain reference in box is left dangling and must not be used after a
        // return of true.
        engine::Ref<engine::GameObject> object = &box.gameObject();
        Use(box);
        Frames(2);
        Use(box);
        // Gives up after two seconds, so a box that misses the bin and stays on the floor yields
        // false.
        return RunUntil([&] { return !object; }, 2);
    }
    static bool Shown(const std::vector<engine::Ref<engine::GameObject>>& stages, std::size_t index) {
        return stages[index]->activeSelf();
    }

    int binEvents_ = 0;

private:
    engine::Ref<engine::GameObject> Stage(const std::string& name, engine::GameObject& bin) {
        engine::GameObject& stage = engine_.CreateObject(name, &bin.transform());
        stage.SetActive(false);
        return &stage;
    }
};

TEST_F(BinScriptTest, ThrownBoxesFillTheBoxStagesOneAfterTheOther) {
    BinScript& bin = MakeBin();

    ASSERT_TRUE(ThrowIntoBin(MakeBox("Box")));
    EXPECT_TRUE(Shown(bin.Boxes, 0));
    EXPECT_FALSE(Shown(bin.Boxes, 1));
    EXPECT_EQ(binEvents_, 1);

    ASSERT_TRUE(ThrowIntoBin(MakeBox("Box")));
    EXPECT_TRUE(Shown(bin.Boxes, 1));

    // Both box stages are used up by now. The third box must still vanish and raise the event, and
    // must not spill over into the trash stages.
    ASSERT_TRUE(ThrowIntoBin(MakeBox("Box"))) << "a full bin still swallows";
    EXPECT_EQ(binEvents_, 3);
    EXPECT_FALSE(Shown(bin.trashBags, 0));
    EXPECT_FALSE(hero().isHoldingBox);
    EXPECT_EQ(Errors(), Names{});
}

// While the garbage stage is on, a box in the bin ends the guide line's errand.
class BinGuideTest : public BinScriptTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BinGuideTest, ABoxInTheBinClearsTheGuideLineOnlyDuringTheGarbageStage) {
    const bool garbageStage = GetParam();
    MakeBin();
    engine::GameObject& line = engine_.CreateObject("GuideLine");
    line.AddComponent<engine::LineRenderer>();
    auto& guide = line.AddComponent<PlayerController>();
    // Any target will do, since the test just asks whether it is still set afterwards.
    guide.target = &world_.stageRoots[0]->transform();
    // Root 3 is the garbage stage. Switching it is the single difference between the two runs, so
    // the cleared target can be put down to it.
    world_.stageRoots[3]->SetActive(garbageStage);

    ASSERT_TRUE(ThrowIntoBin(MakeBox("Box")));

    // The box is swallowed in both runs; with the stage on the target is gone and one message is
    // logged, with it off the target stays and nothing is logged.
    EXPECT_EQ(static_cast<bool>(guide.target), !garbageStage);
    EXPECT_EQ(log_.Count("Log"), garbageStage ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, BinGuideTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("GarbageStageOn") : std::string("GarbageStageOff");
});

TEST_F(BinScriptTest, RubbishFillsTheTrashStages) {
    BinScript& bin = MakeBin();

    // The list is chosen by the object's name: "Box" goes to Boxes and this name to trashBags,
    // while "Crate" in the next test matches neither.
    ASSERT_TRUE(ThrowIntoBin(MakeBox("Plastic Barrel Trash")));

    EXPECT_TRUE(Shown(bin.trashBags, 0));
    EXPECT_FALSE(Shown(bin.Boxes, 0));
}

TEST_F(BinScriptTest, AnyOtherBoxDisappearsWithoutAStage) {
    BinScript& bin = MakeBin();

    ASSERT_TRUE(ThrowIntoBin(MakeBox("Crate")));

    EXPECT_EQ(binEvents_, 1);
    for (std::size_t n = 0; n < 2; ++n) {
        EXPECT_FALSE(Shown(bin.Boxes, n));
        EXPECT_FALSE(Shown(bin.trashBags, n));
    }
}

TEST_F(BinScriptTest, ACarriedBoxInsideTheBinIsIgnored) {
    BinScript& bin = MakeBin();
    BoxScript& box = MakeBox("Box");
    Use(box);
    // Walk up to the bin so that the carried box hangs inside its trigger.
    const engine::Transform& eyes = scene_.cameraMain->transform();
    hero().transform().SetPosition(hero().transform().position() + (kBinAhead - 0.4f) * eyes.forward());
    // Moving 2 - 0.4 = 1.6 units leaves the bin 0.4 ahead, as far as a carried box hangs. With a
    // level view the box is 0.3 and the bin 0.6 below the eyes, so they are about 0.3 apart,
    // inside the trigger's half width of 0.75. Without this check the test could pass because the
    // box never reached the bin.
    ASSERT_LT(glm::distance(box.transform().position(), bin.transform().position()), 0.75f);

    RunFor(0.5);

    EXPECT_TRUE(box.isHolding);
    EXPECT_FALSE(Shown(bin.Boxes, 0));
    EXPECT_EQ(binEvents_, 0);
}

TEST_F(BinScriptTest, ABinWithTooFewStagesIsLoggedButStillSwallows) {
    MakeBin(1);

    ASSERT_TRUE(ThrowIntoBin(MakeBox("Box")));
    // The first box uses stage 0, so this one asks for stage 1, which does not exist.
    ASSERT_TRUE(ThrowIntoBin(MakeBox("Box")));

    EXPECT_EQ(log_.Count("ItemScript: bin 'Bin' (Bin) has no Boxes stage 1"), 1);
    EXPECT_EQ(binEvents_, 2);
}

// The checks the bin's trigger makes, one broken at a time.
struct EntryCase {
    std::string name;
    std::function<void(ItemScript& bin, ItemScript& box)> change;
    bool swallowed;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class BinEntryTest : public BinScriptTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(BinEntryTest, OnlyAThrownBoxTaggedItemEntersAnEnabledBin) {
    ItemScript& bin = *MakeBin().GetComponent<ItemScript>();
    ItemScript& box = *MakeBox("Box").GetComponent<ItemScript>();
    // Outlives the object, so it can tell afterwards whether the box was destroyed.
    engine::Ref<engine::GameObject> object = &box.gameObject();
    if (GetParam().change) GetParam().change(bin, box);

    // Calling the handler directly leaves out physics, so the box need not be near the bin. It
    // also means that a switched-off bin has to refuse the box in the handler itself.
    bin.OnTriggerEnter(*box.GetComponent<engine::BoxCollider>());
    // Gives the destruction a frame to take effect before the reference is read.
    Frames(1);

    EXPECT_EQ(!object, GetParam().swallowed);
    EXPECT_EQ(binEvents_, GetParam().swallowed ? 1 : 0);
}

// LyingBox changes nothing and is the one case that is swallowed, which shows that the refusals
// come from their single change. KinematicBox puts the body in the state a pick-up gives it,
// without anybody carrying the box.
INSTANTIATE_TEST_SUITE_P(
    Checks, BinEntryTest,
    ::testing::Values(
        EntryCase{"LyingBox", {}, true},
        EntryCase{"BinSwitchedOff", [](ItemScript& bin, ItemScript&) { bin.SetEnabled(false); }, false},
        EntryCase{"NotTaggedItem", [](ItemScript&, ItemScript& box) { box.gameObject().tag = "Untagged"; }, false},
        EntryCase{"NotABox", [](ItemScript&, ItemScript& box) { box.itemType = ItemType::Equipment; }, false},
        EntryCase{"NotABin", [](ItemScript& bin, ItemScript&) { bin.itemType = ItemType::None; }, false},
        EntryCase{"KinematicBox",
                  [](ItemScript&, ItemScript& box) { box.GetComponent<BoxScript>()->rigidbody->isKinematic = true; },
                  false}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Corvane::testing
