/*
 * Exercises doors through their items or by direct calls, covering swinging open and shut, keys,
 * delayed opening and pairs of leaves. The fixture builds a door from a small set of options with
 * both opening clips attached, so the door itself must pick the one for its side. Tests place
 * leaves at chosen distances, because a door looks for its partner by position. Timing matters
 * throughout: a door refuses a new try within a second of its last move, and an unlocking door
 * opens only half a second later, so game time is advanced between steps to land on either side of
 * those limits.
 */
#include "game/player/door_script.h"

#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics/box_collider.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

constexpr const char* kLeftClip = "Custom_Animation_DoorLeft_Open";
constexpr const char* kRightClip = "Custom_Animation_DoorRight_Open";
constexpr float kClipLength = 1.5f;

// The defaults describe an unlocked right leaf, so a test sets only what it is about. Two doors
// left at the default position would stand in the same place, well within partner range.
struct DoorOptions {
    bool locked = false;
    int keyToOpen = 1;
    bool giveLockMessage = false;
    bool leftDoor = false;
    glm::vec3 position{0, 0, 10};
};

class DoorScriptTest : public ItemsFixture {
protected:
    DoorScript& MakeDoor(const std::string& name, const DoorOptions& options) {
        ItemScript& item = MakeItem(
            name, ItemType::Door, InteractionType::Open,
            [&](engine::GameObject& object) {
                object.AddComponent<engine::BoxCollider>();
                auto& animation = object.AddComponent<engine::Animation>();
                animation.AddClip(engine::MakeAnimationClip(kLeftClip, kClipLength));
                animation.AddClip(engine::MakeAnimationClip(kRightClip, kClipLength));
                auto& door = object.AddComponent<DoorScript>();
                door.isLocked = options.locked;
                door.KeyID_ToOpen = options.keyToOpen;
                door.giveLockMessage = options.giveLockMessage;
                door.leftDoor = options.leftDoor;
            },
            options.position);
        return *item.GetComponent<DoorScript>();
    }
    // Uses the door through its item, past the dispatcher's half-second throttle.
    void Use(DoorScript& door) {
        ReadyToInteract();
        door.GetComponent<ItemScript>()->Interact();
    }
    // Dereferences the state without a check, so the name must be one of the two clips that
    // MakeDoor adds.
    static const engine::AnimationState& Clip(DoorScript& door, const char* name) {
        return *door.animation->State(name);
    }
};

TEST_F(DoorScriptTest, AnUnlockedDoorSwingsOpenThenShutOnItsOwnClip) {
    LoadItemsScene();
    DoorScript& door = MakeDoor("Door", {});

    Use(door);
    EXPECT_TRUE(door.isOpened);
    EXPECT_TRUE(door.animation->IsPlaying(kRightClip));
    EXPECT_FLOAT_EQ(Clip(door, kRightClip).speed, 1);
    EXPECT_EQ(Heard("Door_Wooden_Open"), 1u);
    // Runs 0.1 s past the clip's end: its time must rest at 1.5, because shutting starts from
    // there. The wait also clears the one second between tries.
    RunFor(kClipLength + 0.1);
    EXPECT_FLOAT_EQ(Clip(door, kRightClip).time, kClipLength);

    Use(door);
    EXPECT_FALSE(door.isOpened);
    EXPECT_TRUE(door.animation->IsPlaying(kRightClip));
    // Shutting has no clip of its own. The opening clip runs backwards, so after half a second its
    // time has dropped from 1.5 to about 1.
    EXPECT_FLOAT_EQ(Clip(door, kRightClip).speed, -1);
    EXPECT_FLOAT_EQ(Clip(door, kRightClip).time, kClipLength) << "shuts from the open end";
    EXPECT_EQ(Heard("Door_Close"), 1u);
    RunFor(0.5);
    EXPECT_LT(Clip(door, kRightClip).time, kClipLength);
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(DoorScriptTest, ALeftLeafPlaysTheLeftClip) {
    LoadItemsScene();
    DoorOptions options;
    options.leftDoor = true;
    DoorScript& door = MakeDoor("Door", options);

    Use(door);

    EXPECT_TRUE(door.animation->IsPlaying(kLeftClip));
}

TEST_F(DoorScriptTest, ASecondTryWithinOneSecondChangesNothing) {
    LoadItemsScene();
    DoorScript& door = MakeDoor("Door", {});

    Use(door);
    // 0.6 s is past the dispatcher's half second, so the try does reach the door, and it is the
    // door's own one second limit that refuses it.
    RunFor(0.6);
    Use(door);

    EXPECT_TRUE(door.isOpened);
    EXPECT_EQ(Heard("Door_Close"), 0u);
}

struct LockedCase {
    std::string name;
    bool hasKey;
    bool giveLockMessage;
};
void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.name; }

class LockedDoorTest : public DoorScriptTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedDoorTest, ALockedDoorOpensHalfASecondAfterTheKeyOrExplainsItself) {
    const LockedCase& c = GetParam();
    LoadItemsScene();
    DoorOptions options;
    options.locked = true;
    options.keyToOpen = 3;
    options.giveLockMessage = c.giveLockMessage;
    DoorScript& door = MakeDoor("Office Door", options);
    // The right key is second in the list, and the failing case holds a different key instead of
    // none, so neither looking only at the first key nor checking for an empty list would pass.
    hero().Keys_Grabbed = c.hasKey ? std::vector<int>{5, 3} : std::vector<int>{5};

    Use(door);
    // The lock gives way at once and only the opening is delayed, so an unlocked but still shut
    // door is a normal state for half a second.
    EXPECT_EQ(door.isLocked, !c.hasKey);
    EXPECT_FALSE(door.isOpened) << "opens only after the delay";
    EXPECT_EQ(Heard("Door_UnLock"), c.hasKey ? 1u : 0u);
    EXPECT_EQ(Heard("Door_TryOpen"), c.hasKey ? 0u : 1u);
    const bool notice = !c.hasKey && c.giveLockMessage;
    EXPECT_EQ(canvas().Panel_WarningPanel->activeSelf(), notice);
    if (notice) {
        EXPECT_EQ(WarningPanelText(canvas()), "It is locked. Need the right Key!");
    }

    // 0.46 s and 0.52 s lie on either side of the half second delay.
    RunFor(0.46);
    EXPECT_FALSE(door.isOpened);
    RunFor(0.06);
    EXPECT_EQ(door.isOpened, c.hasKey);
    EXPECT_EQ(Heard("Door_Wooden_Open"), c.hasKey ? 1u : 0u);
    EXPECT_EQ(Objectives(), (c.hasKey ? Names{"Open", "Office Door"} : Names{})) << "a refused try opens nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, LockedDoorTest,
                         ::testing::Values(LockedCase{"WithTheKey", true, true},
                                           LockedCase{"WithoutTheKeyExplained", false, true},
                                           LockedCase{"WithoutTheKeySilent", false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DoorScriptTest, ALockedDoubleDoorUnlocksBothLeavesAndOpensEachOnce) {
    LoadItemsScene();
    DoorOptions leftOptions;
    leftOptions.locked = true;
    leftOptions.keyToOpen = 1;
    leftOptions.leftDoor = true;
    leftOptions.position = {-1, 0, 10};
    // Copying keeps the right leaf locked too. The leaves stand 2 units apart, inside the partner
    // range of 7.
    DoorOptions rightOptions = leftOptions;
    rightOptions.keyToOpen = 9; // the partner opens with the key used on the other leaf
    rightOptions.leftDoor = false;
    rightOptions.position = {1, 0, 10};
    DoorScript& left = MakeDoor("Left Leaf", leftOptions);
    DoorScript& right = MakeDoor("Right Leaf", rightOptions);
    hero().Keys_Grabbed = {1};

    Use(left);
    EXPECT_FALSE(left.isLocked);
    EXPECT_FALSE(right.isLocked);
    EXPECT_EQ(Heard("Door_UnLock"), 1u);

    // One key and one unlocking sound serve the pair, yet each leaf must open a single time. If a
    // leaf's delayed opening also moved its partner again, the second would shut what the first
    // had opened.
    RunFor(0.52);
    EXPECT_TRUE(left.isOpened);
    EXPECT_TRUE(right.isOpened);
    EXPECT_EQ(left.animation->Playing()->clip->name, kLeftClip);
    EXPECT_EQ(right.animation->Playing()->clip->name, kRightClip);

    // Three more seconds leave room for any late second move, which would show up as a closing
    // sound or a play count of 2.
    RunFor(3);
    EXPECT_TRUE(left.isOpened);
    EXPECT_TRUE(right.isOpened);
    EXPECT_EQ(Heard("Door_Wooden_Open"), 2u);
    EXPECT_EQ(Heard("Door_Close"), 0u);
    EXPECT_EQ(left.animation->PlayCount(), 1);
    EXPECT_EQ(right.animation->PlayCount(), 1);
}

TEST_F(DoorScriptTest, EitherLeafOfAnUnlockedDoubleDoorMovesBoth) {
    LoadItemsScene();
    DoorOptions leftOptions;
    leftOptions.leftDoor = true;
    leftOptions.position = {-1, 0, 10};
    DoorOptions rightOptions;
    rightOptions.position = {1, 0, 10};
    DoorScript& left = MakeDoor("Left Leaf", leftOptions);
    DoorScript& right = MakeDoor("Right Leaf", rightOptions);

    Use(right);
    EXPECT_TRUE(left.isOpened);
    EXPECT_TRUE(right.isOpened);

    // The wait takes both leaves past their one second limit, since the right one was used and the
    // left one moved with it.
    RunFor(1.1);
    Use(left);
    EXPECT_FALSE(left.isOpened);
    EXPECT_FALSE(right.isOpened);
    // Each leaf plays its own sound, so two openings and two closings are heard for two uses.
    EXPECT_EQ(Heard("Door_Wooden_Open"), 2u);
    EXPECT_EQ(Heard("Door_Close"), 2u);
}

TEST_F(DoorScriptTest, ALeafMoreThanSevenUnitsAwayIsNoPartner) {
    LoadItemsScene();
    DoorOptions nearOptions;
    nearOptions.position = {0, 0, 10};
    DoorOptions farOptions;
    // The doors are 8 units apart, just outside the range, and otherwise identical and unlocked.
    farOptions.position = {8, 0, 10};
    DoorScript& door = MakeDoor("Door", nearOptions);
    DoorScript& far = MakeDoor("Far Door", farOptions);

    Use(door);

    EXPECT_TRUE(door.isOpened);
    EXPECT_FALSE(far.isOpened);
}

TEST_F(DoorScriptTest, AfterADelayedOpenTheNextTryWaitsMoreThanASecond) {
    LoadItemsScene();
    DoorScript& door = MakeDoor("Door", {});

    // Calling the door directly leaves the item and its throttle out, so only the door's own
    // timing is measured.
    door.UnlockAndOpen();
    RunFor(0.52);
    ASSERT_TRUE(door.isOpened);
    const float movedAt = door.LastTimeTry;

    // The second counts from the moment the door moved, not from the request. About 1.48 s have
    // passed since UnlockAndOpen here, so counting from the call would let this try shut the door.
    RunFor(0.96);
    door.TryToOpen();
    EXPECT_TRUE(door.isOpened) << "refused " << Now() - movedAt << " s after it moved";
    RunFor(0.06);
    door.TryToOpen();
    EXPECT_FALSE(door.isOpened);
}

TEST_F(DoorScriptTest, UnlockAndOpenFromASceneEventNeedsNoKey) {
    LoadItemsScene();
    DoorOptions options;
    options.locked = true;
    DoorScript& door = MakeDoor("Door", options);

    // The player is given no key. The lock opens without the unlocking sound, and the swing still
    // waits out the half second.
    door.UnlockAndOpen();
    EXPECT_FALSE(door.isLocked);
    RunFor(0.52);

    EXPECT_TRUE(door.isOpened);
    EXPECT_EQ(Heard("Door_UnLock"), 0u);
}

TEST_F(DoorScriptTest, ADoorWithoutItsClipIsLogged) {
    LoadItemsScene();
    // Built by hand because MakeDoor would add the clips. The missing clip costs only the
    // animation: the door still counts as open.
    ItemScript& item = MakeItem("Hatch", ItemType::Door, InteractionType::Open, [](engine::GameObject& object) {
        object.AddComponent<engine::BoxCollider>();
        object.AddComponent<engine::Animation>();
        object.AddComponent<DoorScript>();
    });

    ReadyToInteract();
    item.Interact();

    EXPECT_EQ(log_.Count("DoorScript: 'Hatch' has no clip Custom_Animation_DoorRight_Open"), 1);
    EXPECT_TRUE(item.GetComponent<DoorScript>()->isOpened);
}

} // namespace
} // namespace Corvane::testing
