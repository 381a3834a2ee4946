/*
 * Follows a box through being picked up, carried and thrown, checking its transform, its rigid
 * body and collider, and the player's hands, capsule and mover. MakeBox creates the box as an
 * item, and Use goes through ItemScript::Interact, so the first use picks the box up and the next
 * one throws it. A pick-up hangs the box on the camera with physics off; a throw has to undo all
 * of that and add speed.
 */
#include "game/player/box_script.h"

#include <cmath>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

class BoxScriptTest : public ItemsFixture {
protected:
    void SetUp() override {
        LoadItemsScene();
        AddFloor();
    }

    BoxScript& MakeBox(const std::string& name, glm::vec3 position, glm::vec3 scale = glm::vec3(1)) {
        ItemScript& item = MakeItem(
            name, ItemType::Box, InteractionType::Carry,
            [&](engine::GameObject& o) {
                // Set before BoxScript is added, so that the script finds the final scale to
                // remember as initialSize and can return to it after a throw.
                o.transform().localScale = scale;
                o.AddComponent<engine::Rigidbody>();
                o.AddComponent<engine::BoxCollider>();
                o.AddComponent<BoxScript>();
            },
            position);
        return *item.GetComponent<BoxScript>();
    }
    void Use(BoxScript& box) {
        ReadyToInteract();
        box.GetComponent<ItemScript>()->Interact();
    }
    engine::Transform& Camera() { return scene_.cameraMain->transform(); }
};

TEST_F(BoxScriptTest, APickedUpBoxHangsHalfSizedUnderTheCamera) {
    // A scale of 2 shows that the carried size is fixed: halving it would give 1, but 0.5 is
    // expected.
    BoxScript& box = MakeBox("Box", {0, 1, 3}, glm::vec3(2));
    ASSERT_EQ(box.initialSize, glm::vec3(2));

    Use(box);
    Frames(1);

    EXPECT_TRUE(box.isHolding);
    EXPECT_TRUE(hero().isHoldingBox);
    EXPECT_EQ(box.transform().parent(), &Camera());
    EXPECT_EQ(box.transform().localScale, glm::vec3(0.5f));
    EXPECT_EQ(box.transform().localPosition, glm::vec3(0, -0.3f, 0.4f));
    EXPECT_EQ(box.transform().localRotation, glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(box.rigidbody->isKinematic);
    EXPECT_FALSE(box.rigidbody->useGravity);
    EXPECT_FALSE(box.GetComponent<engine::BoxCollider>()->IsEnabled());
    EXPECT_EQ(Heard("Item_Grab"), 1u);
    EXPECT_EQ(Errors(), Names{});
}

struct ToolCase {
    std::string name;
    Hand_Type held;
};
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

class BoxToolTest : public BoxScriptTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(BoxToolTest, PickingUpABoxEmptiesTheHands) {
    // The tool is in the hand before the pick-up. The Free case has nothing to put away and must
    // simply stay Free.
    world_.hands->Switch_Hand(GetParam().held);
    BoxScript& box = MakeBox("Box", {0, 0.5f, 3});

    Use(box);

    EXPECT_EQ(world_.hands->Current_HandType, Hand_Type::Free);
    for (const auto& tool : {world_.hands->Wrench, world_.hands->Hammer, world_.hands->Broom})
        EXPECT_FALSE(tool->activeSelf()) << tool->name;
}

INSTANTIATE_TEST_SUITE_P(Tools, BoxToolTest,
                         ::testing::Values(ToolCase{"Free", Hand_Type::Free}, ToolCase{"Wrench", Hand_Type::Repair},
                                           ToolCase{"Hammer", Hand_Type::Build}, ToolCase{"Broom", Hand_Type::Clean}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BoxScriptTest, WithOneBoxCarriedASecondIsLeftAlone) {
    BoxScript& carried = MakeBox("Box", {0, 0.5f, 3});
    BoxScript& other = MakeBox("Box", {0, 0.5f, -3});
    Use(carried);
    // Lets the second box settle on the floor before its position is noted, so that settling is
    // not taken for a reaction to the refused pick-up.
    Frames(10);
    const glm::vec3 otherPosition = other.transform().position();

    Use(other);
    Frames(1);

    EXPECT_TRUE(carried.isHolding);
    EXPECT_EQ(carried.transform().parent(), &Camera());
    EXPECT_FALSE(other.isHolding);
    EXPECT_EQ(other.transform().parent(), nullptr);
    EXPECT_FALSE(other.rigidbody->isKinematic);
    EXPECT_NEAR(glm::distance(other.transform().position(), otherPosition), 0, 1e-3f);
    EXPECT_EQ(Heard("Item_Grab"), 1u);
    EXPECT_EQ(Objectives(), (Names{"Carry", "Box"})) << "the refused pick-up reports nothing";
}

TEST_F(BoxScriptTest, AThrownBoxFliesForwardsAndUpwardsAtItsOwnSizeAgain) {
    BoxScript& box = MakeBox("Box", {0, 1, 3}, glm::vec3(2));
    Use(box);
    Frames(5);
    // Directions and position are noted before the throw, which detaches the box from the camera.
    const glm::vec3 forward = Camera().forward();
    const glm::vec3 up = Camera().up();
    const glm::vec3 start = box.transform().position();

    Use(box);

    EXPECT_FALSE(box.isHolding);
    EXPECT_FALSE(hero().isHoldingBox);
    EXPECT_EQ(box.transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(box.transform().position(), start), 0, 1e-4f) << "let go where it hung";
    EXPECT_EQ(box.transform().localScale, glm::vec3(2));
    EXPECT_FALSE(box.rigidbody->isKinematic);
    EXPECT_TRUE(box.rigidbody->useGravity);
    EXPECT_TRUE(box.GetComponent<engine::BoxCollider>()->IsEnabled());
    const glm::vec3 velocity = box.rigidbody->velocity();
    // 3 forwards and 3 upwards at right angles make a speed of sqrt(9 + 9), or 3 * sqrt(2), about
    // 4.24. The two products below check that neither part took over the other's share.
    EXPECT_NEAR(glm::length(velocity), 3 * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(glm::dot(velocity, forward), 3, 1e-3f);
    EXPECT_NEAR(glm::dot(velocity, up), 3, 1e-3f);
    EXPECT_EQ(Heard("Item_Grab"), 2u);

    RunFor(0.1);
    const glm::vec3 moved = box.transform().position() - start;
    // At 3 units a second, 0.1 s gives about 0.3 forwards. The bound for the upward part is lower
    // because gravity is already slowing it.
    EXPECT_GT(glm::dot(moved, forward), 0.2f);
    EXPECT_GT(glm::dot(moved, up), 0.1f);
}

TEST_F(BoxScriptTest, ThePlayerIsNotSolidForTheFirstFifthOfASecondAfterAThrow) {
    BoxScript& box = MakeBox("Box", {0, 0.5f, 3});
    Use(box);
    Frames(5);

    Use(box);
    EXPECT_FALSE(world_.playerCapsule->IsEnabled());
    EXPECT_FALSE(scene_.mover->IsEnabled());
    // The waits bracket the fifth of a second: still off after 0.16 s, on again after 0.16 + 0.06
    // = 0.22 s.
    RunFor(0.16);
    EXPECT_FALSE(world_.playerCapsule->IsEnabled());
    RunFor(0.06);
    EXPECT_TRUE(world_.playerCapsule->IsEnabled());
    EXPECT_TRUE(scene_.mover->IsEnabled());
    // The box left the player's room meanwhile instead of being shoved by it.
    const glm::vec3 offset = box.transform().position() - hero().transform().position();
    // The box hung 0.4 ahead and flew for about 0.22 s at 3 units a second, which puts it roughly
    // one unit away when the capsule returns.
    EXPECT_GT(glm::dot(offset, Camera().forward()), 0.5f);
}

TEST_F(BoxScriptTest, AThrownBoxCanBePickedUpAgain) {
    BoxScript& box = MakeBox("Box", {0, 0.5f, 3});
    Use(box);
    // Thrown in the same frame as it was picked up, so the throw must not rely on a frame having
    // passed while the box was held.
    Use(box);
    // Long enough for the box to come down and for the player to be solid again before the next
    // pick-up.
    RunFor(2);

    Use(box);

    EXPECT_TRUE(box.isHolding);
    EXPECT_EQ(box.transform().parent(), &Camera());
}

} // namespace
} // namespace Corvane::testing
