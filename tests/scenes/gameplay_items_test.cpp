/*
 * Loads the real "GamePlay" scene and checks the items placed in it: that each carries the data,
 * components and layer its kind needs, and that they stand where the player can use them without
 * being blocked. The fixture builds a fresh engine for every test, loads the scene by name and
 * runs one frame, after which items are looked up by object name. One parameterized suite holds
 * the checks common to all listed items, and separate tests cover what single kinds add. A second
 * suite casts rays from the player's eyes at the start, and a last test builds the items into a
 * scene that has no stages.
 */
#include "scenes/gameplay_items.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "game/core/enums.h"
#include "game/player/bin_script.h"
#include "game/player/box_script.h"
#include "game/player/cabinet_script.h"
#include "game/player/door_script.h"
#include "game/player/drawer_script.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/gain_script.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/player/item_to_maintain_script.h"
#include "game/player/key_script.h"
#include "game/player/note_script.h"
#include "game/player/outline_effect.h"
#include "scenes/gameplay_world.h"
#include "scenes/scene_list.h"

namespace {

using Corvane::Hand_Type;
using Corvane::InteractionType;
using Corvane::ItemScript;
using Corvane::ItemType;
using engine::GameObject;

// Fifty frames make a second, so the loops of 100 frames below run two seconds of play.
constexpr float kDt = 0.02f;
constexpr float kReach = 10;
// Serves as an upper bound between the two gate leaves and, with 1 added, as a lower bound from
// either leaf to the office door.
constexpr float kDoorPartnerReach = 7;

class GameplayItemsTest : public ::testing::Test {
protected:
    // The journal is cleared first because it is static and would otherwise carry sounds over from
    // an earlier test. Scenes must be registered before one can be loaded by name. The single step
    // lets the tests see the scene after its first frame, not merely as built.
    GameplayItemsTest() {
        engine::AudioJournal::Clear();
        RegisterScenes(engine_.scenes());
        engine_.LoadSceneNow("GamePlay");
        engine_.Step(kDt);
    }

    // Active or not.
    GameObject* Find(const std::string& name) {
        // With duplicate names the first in the scene's object order wins, whichever kind of
        // object it is.
        for (const auto& object : engine_.activeScene().objects())
            if (object->name == name) return object.get();
        return nullptr;
    }
    // The item of that name: the tool models in the player's hands share some names.
    ItemScript& Item(const std::string& name) {
        // The component is tested before the name, so a tool model that shares an item's name but
        // has no ItemScript is passed over.
        for (const auto& object : engine_.activeScene().objects())
            if (auto* item = object->GetComponent<ItemScript>(); item && object->name == name) return *item;
        ADD_FAILURE() << "no item named " << name;
        return *ItemScript::instance;
    }
    // Precondition: the named item carries a T, as the component is dereferenced directly. Ask
    // only for the script that belongs to the item's kind.
    template <class T>
    T& On(const std::string& name) {
        return *Item(name).GetComponent<T>();
    }
    // Reads the GameManager singleton, so it is valid only once the scene is loaded, which the
    // constructor sees to.
    static engine::Transform& FirstStageRoot() { return GameManager::Instance->Levels[0]->transform(); }
    static glm::vec3 Eyes() { return Corvane::HeroPlayerScript::Instance->MainCamera->transform().position(); }
    std::vector<std::string> Errors() const { return log_.TextsAtLevel(engine::LogLevel::Error); }

    // Declared before the engine so that it is constructed first and destroyed last: lines logged
    // while the engine starts, loads or shuts down still find a living sink.
    engine::CapturingLogSink log_;
    engine::Engine engine_;
};

// --- every item ---------------------------------------------------------------------------

struct ItemCase {
    std::string name;
    ItemType type;
    InteractionType interaction;
    Hand_Type tool;
    bool aimableAtStart; // items kept in a drawer or cabinet are not, until it opens
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ItemCase. Without it a failing case would be printed as raw bytes instead of the item's name.
void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

class GameplayItemTest : public GameplayItemsTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(GameplayItemTest, IsATaggedItemOfTheFirstStageOnTheRaysLayerWithItsLookAndHighlight) {
    const ItemCase& c = GetParam();
    const ItemScript& item = Item(c.name);
    const GameObject& object = item.gameObject();

    EXPECT_EQ(item.Name, c.name);
    EXPECT_EQ(item.itemType, c.type);
    EXPECT_EQ(item.interactionType, c.interaction);
    EXPECT_EQ(item.NeededHandType, c.tool);
    EXPECT_EQ(object.tag, "Item");
    // The mask is the player's own, so an item moved to a layer that the interaction ray skips
    // fails here.
    EXPECT_TRUE(engine::LayerMask::Contains(Corvane::HeroPlayerScript::Instance->LayersToCheck, object.layer));
    EXPECT_TRUE(object.transform().IsChildOf(FirstStageRoot()));
    EXPECT_TRUE(object.activeInHierarchy());
    EXPECT_NE(object.GetComponent<Corvane::OutlineEffect>(), nullptr);
    ASSERT_NE(object.GetComponent<engine::MeshRenderer>(), nullptr);
    // ASSERT rather than EXPECT, because the next line dereferences the collider.
    ASSERT_NE(object.GetComponent<engine::Collider>(), nullptr);
    // The Rose and the Bandages are the two cases expecting false. They are active in the scene
    // like the rest, so it is the collider, not the active flag, that keeps them out of aim until
    // their container opens.
    EXPECT_EQ(object.GetComponent<engine::Collider>()->IsSimulated(), c.aimableAtStart);
}

INSTANTIATE_TEST_SUITE_P(
    Items, GameplayItemTest,
    ::testing::Values(
        ItemCase{"Gate Left", ItemType::Door, InteractionType::Open, Hand_Type::Any, true},
        ItemCase{"Gate Right", ItemType::Door, InteractionType::Open, Hand_Type::Any, true},
        ItemCase{"Office Door", ItemType::Door, InteractionType::Open, Hand_Type::Any, true},
        ItemCase{"Gate Key", ItemType::Key, InteractionType::Grab, Hand_Type::Any, true},
        ItemCase{"Welcome Note", ItemType::Note, InteractionType::Read, Hand_Type::Any, true},
        ItemCase{"Med Kit", ItemType::MedKit, InteractionType::Grab, Hand_Type::Any, true},
        ItemCase{"Money Bag", ItemType::MoneyBag, InteractionType::Grab, Hand_Type::Any, true},
        ItemCase{"Burger", ItemType::Food, InteractionType::Grab, Hand_Type::Any, true},
        ItemCase{"Soda", ItemType::Drink, InteractionType::Grab, Hand_Type::Any, true},
        ItemCase{"Desk Drawer", ItemType::Drawer, InteractionType::Open, Hand_Type::Any, true},
        ItemCase{"Rose", ItemType::Flower, InteractionType::Grab, Hand_Type::Any, false},
        ItemCase{"Wall Cabinet", ItemType::Cabinet, InteractionType::Open, Hand_Type::Any, true},
        ItemCase{"Bandages", ItemType::MedKit, InteractionType::Grab, Hand_Type::Any, false},
        ItemCase{"Box", ItemType::Box, InteractionType::Carry, Hand_Type::Any, true},
        ItemCase{"Plastic Barrel Trash", ItemType::Box, InteractionType::Carry, Hand_Type::Any, true},
        ItemCase{"Bin", ItemType::Bin, InteractionType::None, Hand_Type::Any, true},
        ItemCase{"Dusty Machine", ItemType::ItemToMaintain, InteractionType::Clean, Hand_Type::Clean, true},
        ItemCase{"Broken Bench", ItemType::ItemToMaintain, InteractionType::Build, Hand_Type::Build, true},
        ItemCase{"Broom", ItemType::Flower, InteractionType::Grab, Hand_Type::Any, true}),
    [](const auto& info) {
        // Test names may not contain spaces, so "Plastic Barrel Trash" becomes
        // "PlasticBarrelTrash". The names must also stay distinct after the spaces are gone.
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST_F(GameplayItemsTest, TheSceneRunsWithEveryItemsDataInPlace) {
    for (int frame = 0; frame < 100; ++frame) engine_.Step(kDt);
    // A healthy run logs no error.
    EXPECT_TRUE(Errors().empty());
}

// --- what each kind needs ---------------------------------------------------------------------

TEST_F(GameplayItemsTest, TheGateIsALockedPairForKeyOneFarFromTheOfficeDoor) {
    const auto& left = On<Corvane::DoorScript>("Gate Left");
    const auto& right = On<Corvane::DoorScript>("Gate Right");
    const auto& office = On<Corvane::DoorScript>("Office Door");
    for (const Corvane::DoorScript* leaf : {&left, &right}) {
        EXPECT_TRUE(leaf->isLocked);
        EXPECT_EQ(leaf->KeyID_ToOpen, 1);
        EXPECT_TRUE(leaf->giveLockMessage);
    }
    EXPECT_TRUE(left.leftDoor);
    EXPECT_FALSE(right.leftDoor);
    EXPECT_FALSE(office.isLocked);
    // The leaves must be less than 7 apart to count as partners, while the loop below wants the
    // office door more than 8 from both.
    EXPECT_LT(glm::distance(left.transform().position(), right.transform().position()), kDoorPartnerReach);
    // Beyond the reach plus the office door's half width, so neither finds the other.
    for (const Corvane::DoorScript* leaf : {&left, &right})
        EXPECT_GT(glm::distance(leaf->transform().position(), office.transform().position()), kDoorPartnerReach + 1);
    // Each door needs both opening clips, the left and the right one, whichever side it hangs on.
    for (const Corvane::DoorScript* door : {&left, &right, &office}) {
        ASSERT_TRUE(door->animation);
        EXPECT_NE(door->animation->State("Custom_Animation_DoorLeft_Open"), nullptr);
        EXPECT_NE(door->animation->State("Custom_Animation_DoorRight_Open"), nullptr);
    }
    // The same number as KeyID_ToOpen on both leaves; change one and the other has to follow.
    EXPECT_EQ(On<Corvane::KeyScript>("Gate Key").KeyID, 1);
}

TEST_F(GameplayItemsTest, TheDrawerAndTheCabinetEachHoldAnItem) {
    const auto& drawer = On<Corvane::DrawerScript>("Desk Drawer");
    // Compares object identity, not names: the drawer must refer to the very Rose in the scene,
    // the one whose collider starts out of the simulation.
    EXPECT_EQ(drawer.itemInDrawer.Get(), Find("Rose"));
    auto& slide = *drawer.GetComponent<engine::Animation>();
    EXPECT_NE(slide.State("DrawerOpen"), nullptr);
    EXPECT_NE(slide.State("DrawerClose"), nullptr);

    const auto& cabinet = On<Corvane::CabinetScript>("Wall Cabinet");
    EXPECT_EQ(cabinet.itemInCabinet.Get(), Find("Bandages"));
    EXPECT_NE(cabinet.GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_NE(cabinet.GetComponent<engine::Animation>()->State("Open"), nullptr);
}

TEST_F(GameplayItemsTest, TheBoxAndTheBagLieOnTheGroundAndTheBinHasTwoStagesOfEach) {
    for (const char* name : {"Box", "Plastic Barrel Trash"}) {
        SCOPED_TRACE(name);
        const ItemScript& box = Item(name);
        ASSERT_NE(box.GetComponent<engine::Rigidbody>(), nullptr);
        // Not kinematic, so physics moves it, which is what gives the resting check below its
        // meaning.
        EXPECT_FALSE(box.GetComponent<engine::Rigidbody>()->isKinematic);
        EXPECT_NE(box.GetComponent<Corvane::BoxScript>(), nullptr);
        EXPECT_NE(box.GetComponent<engine::BoxCollider>(), nullptr);
    }
    for (int frame = 0; frame < 100; ++frame) engine_.Step(kDt);
    // After two seconds of simulation a box placed above the ground would have dropped and one
    // placed inside it would have been pushed out; either shows as a height more than 0.05 off.
    EXPECT_NEAR(Item("Box").transform().position().y, kBoxPosition.y, 0.05f) << "at rest where it was put";

    const ItemScript& bin = Item("Bin");
    EXPECT_TRUE(bin.GetComponent<engine::BoxCollider>()->isTrigger);
    const auto& stages = *bin.GetComponent<Corvane::BinScript>();
    // The sizes are asserted first because the loop below indexes elements 0 and 1 of both lists.
    ASSERT_EQ(stages.Boxes.size(), 2u);
    ASSERT_EQ(stages.trashBags.size(), 2u);
    for (const auto& stage : {stages.Boxes[0], stages.Boxes[1], stages.trashBags[0], stages.trashBags[1]}) {
        ASSERT_TRUE(stage);
        EXPECT_FALSE(stage->activeSelf());
    }
}

TEST_F(GameplayItemsTest, TheMachineTakesEightStepsTheBenchSixAndEachHasAHiddenFullBar) {
    // The step counts are whole numbers that a float holds exactly, so they can be compared with
    // EXPECT_EQ.
    for (auto [name, steps] : {std::pair{"Dusty Machine", 8.0f}, std::pair{"Broken Bench", 6.0f}}) {
        SCOPED_TRACE(name);
        const ItemScript& item = Item(name);
        EXPECT_EQ(item.GetComponent<Corvane::ItemToMaintainScript>()->durationForMaintain, steps);
        ASSERT_TRUE(item.imageToFill);
        EXPECT_EQ(item.imageToFill->fillAmount(), 1);
        // Asks for the bar's own flag, so a bar that is merely hidden by an inactive parent does
        // not pass.
        EXPECT_FALSE(item.imageToFill->gameObject().activeSelf());
    }
}

TEST_F(GameplayItemsTest, TakingTheBroomPutsItInHand) {
    // 300 frames of 0.02 s are 6 s, which leaves half a second to spare.
    for (int frame = 0; frame < 300; ++frame) engine_.Step(kDt); // past the first 5.5 s, when uses start
    // Held as a Ref and taken before the interaction: it reads as false once the object is gone,
    // where a plain pointer would keep its old address and tell nothing.
    const engine::Ref<GameObject> broom = &Item("Broom").gameObject();

    Item("Broom").Interact();
    engine_.Step(kDt);

    // Clean is also the tool that the "Dusty Machine" case above asks for.
    EXPECT_EQ(Corvane::FPSHandRotator::Instance->Current_HandType, Hand_Type::Clean);
    EXPECT_FALSE(broom);
}

TEST_F(GameplayItemsTest, TheMoneyBagPaysTwoHundredAndFiftyAndTheNoteHasItsText) {
    const auto& gain = On<Corvane::GainScript>("Money Bag");
    EXPECT_EQ(gain.type, Corvane::CollactableType::Money);
    EXPECT_EQ(gain.amount, 250);
    const auto& note = On<Corvane::NoteScript>("Welcome Note");
    EXPECT_FALSE(note.noteText.empty());
    // The note must point at the renderer on its own object, not at that of another.
    EXPECT_EQ(note.meshRenderer.Get(), Item("Welcome Note").GetComponent<engine::MeshRenderer>());
}

// --- where they stand ----------------------------------------------------------------------------

TEST_F(GameplayItemsTest, NothingUsableStandsInTheWalkFromTheStartToTheWallAhead) {
    // The player's capsule is 0.5 wide; a margin keeps it from brushing past.
    constexpr float clearance = 0.8f;
    // Stops one clearance short of the wall, so the last sphere does not reach past its face. The
    // step of 0.25 is far below the radius of 0.8, so neighbouring spheres overlap and leave no
    // gap along the way.
    for (float x = 0; x < kLobbyWallFaceX - clearance; x += 0.25f) {
        // With a radius of 0.8 the two spheres span heights from -0.3 to 1.3 and from 0.7 to 2.3.
        // Where they meet, at height 1, they still reach about 0.62 to each side.
        for (float y : {0.5f, 1.5f}) {
            // Floor and walls may turn up among the hits as well, so only colliders tagged "Item"
            // count. The suite above checks that the items carry that tag.
            for (const engine::Collider* collider : engine::Physics::OverlapSphere({x, y, 0}, clearance))
                EXPECT_NE(collider->gameObject().tag, "Item") << collider->gameObject().name << " at x=" << x;
        }
    }
}

// A case depends on where the scene puts both the player and the item: moving either calls for a
// new heading or pitch here.
struct SightCase {
    std::string name;
    float heading; // degrees, 0 along +z, 90 along +x
    float down;    // degrees below level
};
void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }

class GameplayItemSightTest : public GameplayItemsTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(GameplayItemSightTest, IsInReachFromTheStartAtItsHeading) {
    const SightCase& c = GetParam();
    const float heading = glm::radians(c.heading);
    const float down = glm::radians(c.down);
    // A unit vector. Heading 270 at level gives (-1, 0, 0); the Box case, heading 150 and 20.4
    // down, gives about (0.47, -0.35, -0.81).
    const glm::vec3 direction = {std::sin(heading) * std::cos(down), -std::sin(down),
                                 std::cos(heading) * std::cos(down)};

    // From the near plane, as the camera casts it.
    const glm::vec3 origin = Eyes() + engine::Camera::main()->nearClipPlane * direction;
    engine::RaycastHit hit;
    // ASSERT because the hit is read next and is filled in only when the ray strikes something.
    // The player's own layer mask is used, so anything on those layers standing in front of the
    // item takes the hit and the name below differs.
    ASSERT_TRUE(engine::Physics::Raycast({origin, direction}, hit, kReach,
                                         Corvane::HeroPlayerScript::Instance->LayersToCheck));
    EXPECT_EQ(hit.collider->gameObject().name, c.name);
}

INSTANTIATE_TEST_SUITE_P(FromTheStart, GameplayItemSightTest,
                         ::testing::Values(SightCase{"Dusty Machine", 0, 0}, SightCase{"Broom", 35, 0},
                                           SightCase{"Office Door", 270, 0}, SightCase{"Box", 150, 20.4f}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

// A plain TEST without the fixture, since that would load the full scene with its stages. This one
// needs a scene where nothing but the item builder has run.
TEST(GameplayItemsWithoutStages, AreLoggedAndLeftOut) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    engine.scenes().Add("Bare", [](engine::Scene& scene) { BuildGameplayItems(scene); });
    engine.LoadSceneNow("Bare");

    // No object at all may remain, so the builder has to notice the missing stage before it
    // creates its first item.
    EXPECT_TRUE(engine.activeScene().objects().empty());
    EXPECT_TRUE(log.Contains("GamePlay: no stage 0 root in the stage registry to hold the items"));
}

} // namespace
