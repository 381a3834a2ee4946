/*
 * Checks how a cabinet behaves when used through its item: it opens once, drops out of the aim,
 * and frees what is inside a second later. The fixture builds the cabinet and, on request, an
 * inner item, and keeps references to both colliders for the tests to watch. A test loads the
 * scene first, then builds the cabinet, then alternates uses with stretches of game time and reads
 * back the recorded sounds, events and objectives.
 */
#include "game/player/cabinet_script.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

class CabinetScriptTest : public ItemsFixture {
protected:
    CabinetScript& MakeCabinet(bool withItem) {
        auto build = [&](engine::GameObject& o) {
            aim_ = &o.AddComponent<engine::SphereCollider>();
            o.AddComponent<engine::Animation>().AddClip(engine::MakeAnimationClip("Open", 1));
            auto& cabinet = o.AddComponent<CabinetScript>();
            // Without an item inner_ stays empty, so only a test that passes true may dereference
            // it.
            if (!withItem) return;
            engine::GameObject& inner = engine_.CreateObject("Med Kit");
            inner.tag = "Item";
            inner_ = &inner.AddComponent<engine::BoxCollider>();
            cabinet.itemInCabinet = &inner;
        };
        ItemScript& item = MakeItem("Tool Cabinet", ItemType::Cabinet, InteractionType::Open, build);
        item.eventToInvokeWhenInteract.AddListener([this] { ++events_; });
        return *item.GetComponent<CabinetScript>();
    }
    void Use(CabinetScript& cabinet) {
        ReadyToInteract();
        cabinet.GetComponent<ItemScript>()->Interact();
    }

    engine::Ref<engine::SphereCollider> aim_;
    engine::Ref<engine::BoxCollider> inner_;
    int events_ = 0;
};

TEST_F(CabinetScriptTest, OpeningHidesTheCabinetFromAimAndFreesItsItemASecondLater) {
    LoadItemsScene();
    CabinetScript& cabinet = MakeCabinet(true);
    EXPECT_FALSE(inner_->IsEnabled());

    Use(cabinet);
    EXPECT_TRUE(cabinet.isOpened);
    EXPECT_TRUE(cabinet.GetComponent<engine::Animation>()->IsPlaying("Open"));
    EXPECT_EQ(Heard("Audio_Cabinet_Open"), 1u);
    EXPECT_FALSE(aim_->IsEnabled());

    // The two runs bracket the release: the item is still held at 0.96 s and free at 1.02 s.
    RunFor(0.96);
    EXPECT_FALSE(inner_->IsEnabled());
    RunFor(0.06);
    EXPECT_TRUE(inner_->IsEnabled());
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(CabinetScriptTest, ACabinetOpensOnceAndReportsOnceButEveryUseFiresTheEvent) {
    LoadItemsScene();
    CabinetScript& cabinet = MakeCabinet(false);

    Use(cabinet);
    RunFor(2);
    // The use goes straight to the item's Interact, so it arrives even though opening has disabled
    // the collider used for aiming.
    Use(cabinet);

    EXPECT_TRUE(cabinet.isOpened);
    EXPECT_EQ(Heard("Audio_Cabinet_Open"), 1u);
    EXPECT_EQ(cabinet.GetComponent<engine::Animation>()->PlayCount(), 1);
    EXPECT_EQ(events_, 2);
    EXPECT_EQ(Objectives(), (Names{"Open", "Tool Cabinet"})) << "an open cabinet is not opened again";
    EXPECT_EQ(Errors(), Names{});
}

} // namespace
} // namespace Corvane::testing
