/*
 * Checks drawers that slide open and shut, may need a key, and hold an item that can be aimed at
 * only while the drawer has been open for a second. The fixture builds the drawer and its inner
 * item together and counts the item's interaction events, so tests can tell a use that was refused
 * from one that never arrived. Uses are separated by measured stretches of game time, since
 * reopening and freeing the item both depend on when the drawer last opened.
 */
#include "game/player/drawer_script.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics/box_collider.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

class DrawerScriptTest : public ItemsFixture {
protected:
    // A drawer holding a key item, built together as a scene would.
    DrawerScript& MakeDrawer(bool locked, int keyToOpen = 4) {
        ItemScript& item = MakeItem("Desk Drawer", ItemType::Drawer, InteractionType::Open, [&](engine::GameObject& o) {
            auto& slide = o.AddComponent<engine::Animation>();
            slide.AddClip(engine::MakeAnimationClip("DrawerOpen", 0.5f));
            slide.AddClip(engine::MakeAnimationClip("DrawerClose", 0.5f));
            engine::GameObject& inner = engine_.CreateObject("Spare Key");
            inner.tag = "Item";
            inner_ = &inner.AddComponent<engine::BoxCollider>();
            // The inner item gets its collider before the drawer is added, and the drawer's fields
            // are filled in before MakeItem returns.
            auto& drawer = o.AddComponent<DrawerScript>();
            drawer.isLocked = locked;
            drawer.KeyID_ToOpen = keyToOpen;
            drawer.itemInDrawer = &inner;
        });
        item.eventToInvokeWhenInteract.AddListener([this] { ++events_; });
        return *item.GetComponent<DrawerScript>();
    }
    void Use(DrawerScript& drawer) {
        ReadyToInteract();
        drawer.GetComponent<ItemScript>()->Interact();
    }
    static engine::Animation& Slide(DrawerScript& drawer) { return *drawer.GetComponent<engine::Animation>(); }

    engine::Ref<engine::BoxCollider> inner_;
    int events_ = 0;
};

TEST_F(DrawerScriptTest, AnOpenedDrawerFreesItsItemOneSecondLater) {
    LoadItemsScene();
    DrawerScript& drawer = MakeDrawer(false);
    EXPECT_FALSE(inner_->IsEnabled()) << "not aimable inside a shut drawer";

    Use(drawer);
    EXPECT_TRUE(drawer.isOpened);
    EXPECT_TRUE(Slide(drawer).IsPlaying("DrawerOpen"));
    EXPECT_EQ(Heard("Audio_Drawer_Open"), 1u);

    // The item is still out of reach at 0.96 s and free at 1.02 s.
    RunFor(0.96);
    EXPECT_FALSE(inner_->IsEnabled());
    RunFor(0.06);
    EXPECT_TRUE(inner_->IsEnabled());
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(DrawerScriptTest, ClosingIsImmediateButReopeningWaitsForItsSecond) {
    LoadItemsScene();
    DrawerScript& drawer = MakeDrawer(false);

    Use(drawer);
    RunFor(0.5);
    Use(drawer);
    EXPECT_FALSE(drawer.isOpened);
    EXPECT_TRUE(Slide(drawer).IsPlaying("DrawerClose"));
    EXPECT_EQ(Heard("Audio_Drawer_Open"), 2u) << "the same sound closes it";

    // The one second runs from the opening, not from the closing. At 0.96 s the use is refused,
    // and at 1.06 s it works although the drawer was shut only 0.56 s earlier.
    RunFor(0.46);
    Use(drawer);
    EXPECT_FALSE(drawer.isOpened) << "0.96 s after it opened";
    RunFor(0.1);
    Use(drawer);
    EXPECT_TRUE(drawer.isOpened);
    // Opening, closing, the refused try and reopening make four.
    EXPECT_EQ(events_, 4) << "the item's event follows every use";
}

struct LockedDrawerCase {
    std::string name;
    std::vector<int> keysGrabbed;
    bool opens;
};
void PrintTo(const LockedDrawerCase& c, std::ostream* os) { *os << c.name; }

class LockedDrawerTest : public DrawerScriptTest, public ::testing::WithParamInterface<LockedDrawerCase> {};

TEST_P(LockedDrawerTest, ALockedDrawerOpensOnceThePlayerPickedUpItsKey) {
    const LockedDrawerCase& c = GetParam();
    LoadItemsScene();
    DrawerScript& drawer = MakeDrawer(true, 4);
    hero().Keys_Grabbed = c.keysGrabbed;
    // The lock is checked against the list of picked up keys, so a drawer asking for a key in hand
    // would stay shut in every case.
    ASSERT_EQ(hero().currentKeyIdinHands, -1) << "no key is ever in hand";

    // Calls the drawer itself, not its item. Unlike a locked door it unlocks and opens in the same
    // call, so both sounds are there without waiting.
    drawer.Interact();

    EXPECT_EQ(drawer.isOpened, c.opens);
    EXPECT_EQ(drawer.isLocked, !c.opens);
    EXPECT_EQ(Heard("Door_UnLock"), c.opens ? 1u : 0u);
    EXPECT_EQ(Heard("Door_TryOpen"), c.opens ? 0u : 1u);
    EXPECT_EQ(Heard("Audio_Drawer_Open"), c.opens ? 1u : 0u);
    EXPECT_EQ(canvas().Text_Info->text, c.opens ? "" : "Locked! Find the key.");
    // Past the second, so a locked drawer is shown to keep its item for good and not just for the
    // moment.
    RunFor(1.1);
    EXPECT_EQ(inner_->IsEnabled(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Keys, LockedDrawerTest,
                         ::testing::Values(LockedDrawerCase{"NoKeys", {}, false},
                                           LockedDrawerCase{"OtherKeys", {1, 2}, false},
                                           LockedDrawerCase{"ItsKey", {1, 4}, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DrawerScriptTest, ALockedDrawerStillFiresTheItemsEventButReportsNothing) {
    LoadItemsScene();
    DrawerScript& drawer = MakeDrawer(true, 4);

    Use(drawer);

    EXPECT_TRUE(drawer.isLocked);
    EXPECT_EQ(events_, 1);
    EXPECT_EQ(Objectives(), Names{});

    hero().Keys_Grabbed = {4};
    RunFor(1.1);
    // The refused try recorded no objective, so the single entry checked below comes from this
    // successful use.
    Use(drawer);
    EXPECT_TRUE(drawer.isOpened);
    EXPECT_EQ(Objectives(), (Names{"Open", "Desk Drawer"}));
}

TEST_F(DrawerScriptTest, ADrawerShutBeforeItsSecondKeepsItsItem) {
    LoadItemsScene();
    DrawerScript& drawer = MakeDrawer(false);

    Use(drawer);
    RunFor(0.5);
    Use(drawer); // shut again
    // The release would fall due one second after the opening. Running well past it shows that
    // shutting the drawer halfway cancels it.
    RunFor(2);
    EXPECT_FALSE(drawer.isOpened);
    EXPECT_FALSE(inner_->IsEnabled()) << "nothing is taken from a shut drawer";
}

TEST_F(DrawerScriptTest, ShuttingADrawerPutsItsFreedItemOutOfReachAgain) {
    LoadItemsScene();
    DrawerScript& drawer = MakeDrawer(false);

    Use(drawer);
    RunFor(1.1);
    ASSERT_TRUE(inner_->IsEnabled());
    Use(drawer);
    // Shutting takes the item away at once, with no delay to match the one for freeing it.
    EXPECT_FALSE(inner_->IsEnabled());

    RunFor(1.1);
    Use(drawer);
    // The earlier release must not carry over: half a second after reopening the item is still
    // held, and at 1.1 s it is free.
    RunFor(0.5);
    EXPECT_FALSE(inner_->IsEnabled()) << "opened again, it waits for its own second";
    RunFor(0.6);
    EXPECT_TRUE(inner_->IsEnabled());
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(DrawerScriptTest, AnUnlockedDrawerStaysUnlocked) {
    LoadItemsScene();
    DrawerScript& drawer = MakeDrawer(true, 4);
    hero().Keys_Grabbed = {4};

    Use(drawer);
    RunFor(0.5);
    Use(drawer);
    // With the keys gone the third use can succeed only if the lock stayed open after the first.
    hero().Keys_Grabbed.clear();
    RunFor(1.1);
    Use(drawer);

    EXPECT_TRUE(drawer.isOpened);
    EXPECT_EQ(Heard("Door_UnLock"), 1u);
}

TEST_F(DrawerScriptTest, AnInnerItemWithoutAColliderIsLogged) {
    LoadItemsScene();
    ItemScript& item = MakeItem("Drawer", ItemType::Drawer, InteractionType::Open, [&](engine::GameObject& o) {
        // Only the opening clip is needed, since the drawer is never shut here.
        o.AddComponent<engine::Animation>().AddClip(engine::MakeAnimationClip("DrawerOpen", 0.5f));
        o.AddComponent<DrawerScript>().itemInDrawer = &engine_.CreateObject("Ghost");
    });

    ReadyToInteract();
    item.Interact();
    RunFor(1.1);

    // Counted after the second has passed, so the total covers start-up as well as the later
    // attempt to free the item. A missing collider does not stop the drawer from opening.
    EXPECT_EQ(log_.Count("DrawerScript: inner item 'Ghost' has no collider"), 2);
    EXPECT_TRUE(item.GetComponent<DrawerScript>()->isOpened);
}

} // namespace
} // namespace Corvane::testing
