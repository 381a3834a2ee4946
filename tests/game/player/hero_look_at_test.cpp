// What the player's look-at ray takes for the thing looked at, and which hint
// shows: reach, layers and tags, walls and the sky, the crosshair, the two
// paintable buildings, a carried box, and the world changing in front of a
// player who stands still.

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/objects.h"
#include "engine/physics/physics.h"
#include "engine/ui/reference_rect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "game/player/box_script.h"
#include "tests/game/player/hero_interaction_fixture.h"

namespace Corvane::testing {
namespace {

constexpr const char* kNoCameraWarning = "HeroPlayerScript: no main camera to look with";

class HeroLookAtTest : public HeroInteractionFixture {
protected:
    ItemScript& Crate(glm::vec3 position) {
        return Thing("Crate", ItemType::MedKit, InteractionType::Grab, position);
    }
    static bool Outlined(const ItemScript& item) { return item.GetComponent<OutlineEffect>()->IsOutlined(); }
    engine::GameObject& Wall(glm::vec3 position) {
        engine::GameObject& wall = engine_.CreateObject("Wall");
        wall.tag = "Wall";
        wall.transform().SetPosition(position);
        wall.AddComponent<engine::BoxCollider>();
        return wall;
    }
};

// --- reach, layers and tags -------------------------------------------------------------

struct TargetCase {
    std::string name;
    float distance; // from the ray's start to the item's near face
    const char* layer;
    const char* maskLayer; // null: every layer
    const char* tag;
    bool targeted;
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class HeroTargetTest : public HeroLookAtTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(HeroTargetTest, TheRayTakesATaggedItemWithinTenUnitsOnItsLayers) {
    const TargetCase& c = GetParam();
    LoadItemsScene();
    const engine::Ray ray = CentreRay();
    ItemScript& crate = Crate(ray.GetPoint(c.distance + 0.5f)); // a unit cube, its face across the ray
    crate.gameObject().layer = engine::LayerMask::NameToLayer(c.layer);
    crate.gameObject().tag = c.tag;
    if (c.maskLayer) Player().LayersToCheck = engine::LayerMask::GetMask({c.maskLayer});

    Frames(1);

    EXPECT_EQ(Player().InteractableObject.Get() == &crate, c.targeted);
    EXPECT_EQ(Prompt(), c.targeted ? "Crate\n(E) Grab" : "");
    EXPECT_EQ(Outlined(crate), c.targeted);
    EXPECT_EQ(Errors(), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroTargetTest,
    ::testing::Values(TargetCase{"NineAndAHalfUnits", 9.5f, "Default", nullptr, "Item", true},
                      TargetCase{"TenAndAHalfUnits", 10.5f, "Default", nullptr, "Item", false},
                      TargetCase{"OnALayerOfTheMask", 5, "Water", "Water", "Item", true},
                      TargetCase{"OnALayerOutsideTheMask", 5, "Water", "Default", "Item", false},
                      TargetCase{"ACharacter", 5, "Default", nullptr, "Character", true},
                      TargetCase{"UntaggedThing", 5, "Default", nullptr, "Untagged", false}),
    [](const auto& info) { return info.param.name; });

// --- walls, the sky and things that cannot be used ----------------------------------------

TEST_F(HeroLookAtTest, AWallKeepsTheItemAndItsHintButTheSkyClearsBoth) {
    LoadItemsScene();
    ItemScript& crate = Crate(AtHeading(kStartHeading, 3));
    // Beside the crate, so the view turns straight from one to the other.
    Wall(Eyes() + glm::vec3(3, 0, 3.25f)).GetComponent<engine::BoxCollider>()->size = {1, 3, 5.5f};
    Frames(1);
    ASSERT_EQ(Player().InteractableObject.Get(), &crate);

    TurnTo(45);
    EXPECT_EQ(Player().InteractableObject.Get(), &crate);
    EXPECT_EQ(Prompt(), "Crate\n(E) Grab");
    EXPECT_TRUE(Outlined(crate));

    TurnTo(180);
    EXPECT_FALSE(Player().InteractableObject);
    EXPECT_EQ(Prompt(), "");
    EXPECT_FALSE(Outlined(crate));
}

// Two crates side by side, no sky between: turning from one to the other moves the glow with the prompt.
TEST_F(HeroLookAtTest, TurningFromOneItemToTheNextMovesTheGlowToIt) {
    LoadItemsScene();
    const glm::vec3 ahead = AtHeading(kStartHeading, 3);
    ItemScript& first = Crate(ahead);
    ItemScript& second = Thing("Barrel", ItemType::MedKit, InteractionType::Grab, ahead + glm::vec3(0, 0, 1));
    Frames(1);
    ASSERT_TRUE(Outlined(first));

    TurnTo(kStartHeading - glm::degrees(std::atan(1.0f / 3)));

    ASSERT_EQ(Player().InteractableObject.Get(), &second);
    EXPECT_EQ(Prompt(), "Barrel\n(E) Grab");
    EXPECT_TRUE(Outlined(second));
    EXPECT_FALSE(Outlined(first));
}

struct UnusableCase {
    std::string name;
    std::function<void(ItemScript&)> spoil;
};
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class HeroUnusableItemTest : public HeroLookAtTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(HeroUnusableItemTest, IsNeverTakenForTheThingLookedAt) {
    LoadItemsScene();
    ItemScript& crate = Crate(AtHeading(kStartHeading, 3));
    const engine::Ref<OutlineEffect> outline = crate.GetComponent<OutlineEffect>();
    GetParam().spoil(crate);

    Frames(3);

    EXPECT_FALSE(Player().InteractableObject);
    EXPECT_FALSE(outline->IsOutlined());
}

INSTANTIATE_TEST_SUITE_P(Items, HeroUnusableItemTest,
                         ::testing::Values(UnusableCase{"Disabled", [](ItemScript& i) { i.SetEnabled(false); }},
                                           UnusableCase{"AlreadyUsed", [](ItemScript& i) { i.isInteracted = true; }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HeroLookAtTest, ATaggedObjectWithoutAnItemScriptIsNeverTaken) {
    LoadItemsScene();
    engine::GameObject& rock = engine_.CreateObject("Rock");
    rock.tag = "Item";
    rock.transform().SetPosition(AtHeading(kStartHeading, 3));
    rock.AddComponent<engine::BoxCollider>();

    Frames(3);

    EXPECT_FALSE(Player().InteractableObject);
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(HeroLookAtTest, AnItemDisabledWhileLookedAtStaysTheTargetWhenTheViewMovesOff) {
    LoadItemsScene();
    ItemScript& crate = Crate(AtHeading(kStartHeading, 3));
    Frames(1);
    crate.SetEnabled(false);

    TurnTo(180);

    // The frame's work ends at the disabled item, so it is neither cleared nor unhinted.
    EXPECT_EQ(Player().InteractableObject.Get(), &crate);
    EXPECT_EQ(Prompt(), "Crate\n(E) Grab");
}

// --- where the ray goes -------------------------------------------------------------------

TEST_F(HeroLookAtTest, TheRayGoesThroughTheCrosshairWhereverTheHudPutsIt) {
    LoadItemsScene();
    auto& mark = canvas().Crosshair->AddComponent<engine::RectTransform>();
    engine::PlaceOnReference(mark, {1400, 700}, {20, 20});
    const engine::Ray throughMark = MainCamera().ScreenPointToRay({1400, 700, 0});
    ItemScript& marked = Thing("Marked", ItemType::MedKit, InteractionType::Grab, throughMark.GetPoint(4));
    ItemScript& centred = Thing("Centred", ItemType::MedKit, InteractionType::Grab, CentreRay().GetPoint(4));

    Frames(1);

    EXPECT_EQ(Player().InteractableObject.Get(), &marked);
    EXPECT_FALSE(Outlined(centred));
}

TEST_F(HeroLookAtTest, WithoutAMainCameraTheMissingCameraIsLoggedOnceAndTheKeysStillWork) {
    LoadItemsScene();
    int uses = 0;
    ItemScript& crate = Crate(AtHeading(kStartHeading, 3));
    crate.eventToInvokeWhenInteract.AddListener([&uses] { ++uses; });
    Frames(1);
    ASSERT_EQ(Player().InteractableObject.Get(), &crate);

    scene_.cameraMain->tag = "Untagged";
    Frames(10);
    Tap(engine::KeyCode::E);

    EXPECT_EQ(log_.Count(kNoCameraWarning), 1);
    EXPECT_EQ(uses, 1);

    // Found again, then lost again: one more line.
    scene_.cameraMain->tag = "MainCamera";
    Frames(1);
    scene_.cameraMain->tag = "Untagged";
    Frames(5);
    EXPECT_EQ(log_.Count(kNoCameraWarning), 2);
}

// --- the paintable buildings ----------------------------------------------------------------

struct BuildingHintCase {
    std::string name;
    std::string objectName;
    int activeStage;
    bool hinted;
};
void PrintTo(const BuildingHintCase& c, std::ostream* os) { *os << c.name; }

class HeroBuildingHintTest : public HeroLookAtTest, public ::testing::WithParamInterface<BuildingHintCase> {};

TEST_P(HeroBuildingHintTest, TheTwoPaintableBuildingsOfferThemselvesOnlyInTheirStage) {
    const BuildingHintCase& c = GetParam();
    LoadItemsScene();
    world_.stageRoots[0]->SetActive(c.activeStage == 0);
    world_.stageRoots[static_cast<std::size_t>(c.activeStage)]->SetActive(true);
    ItemScript& building =
        Thing(c.objectName, ItemType::PaintBuilding, InteractionType::Design, AtHeading(kStartHeading, 3));

    Frames(1);

    EXPECT_EQ(Player().InteractableObject.Get(), &building) << "targeted either way";
    EXPECT_EQ(Prompt(), c.hinted ? c.objectName + "\n(E) Design" : "");
}

INSTANTIATE_TEST_SUITE_P(Buildings, HeroBuildingHintTest,
                         ::testing::Values(BuildingHintCase{"MainBuildingBeforeItsStage", "MainBuilding", 0, false},
                                           BuildingHintCase{"MainBuildingInStageSeven", "MainBuilding", 7, true},
                                           BuildingHintCase{"GroundFloorInStageSeven", "GroundFloor", 7, false},
                                           BuildingHintCase{"GroundFloorInStageEight", "GroundFloor", 8, true},
                                           BuildingHintCase{"AnyOtherName", "Pavilion", 0, true}),
                         [](const auto& info) { return info.param.name; });

// --- a carried box ----------------------------------------------------------------------------

TEST_F(HeroLookAtTest, ACarriedBoxStaysTheThingUsedWhateverTheRayHitsUntilTheKeyLetsItGo) {
    LoadItemsScene();
    ItemScript& box = Thing("Box", ItemType::Box, InteractionType::Carry, AtHeading(kStartHeading, 2),
                            [](engine::GameObject& object) {
                                // Hangs in the air until it is carried, so the view need not look down.
                                object.AddComponent<engine::Rigidbody>().isKinematic = true;
                                object.AddComponent<BoxScript>();
                            });
    Frames(1);
    Tap(engine::KeyCode::E);
    ASSERT_TRUE(Player().isHoldingBox);

    ItemScript& crate = Crate(AtHeading(kStartHeading, 4));
    RunFor(0.6);
    EXPECT_EQ(Player().InteractableObject.Get(), &box);
    EXPECT_FALSE(Outlined(crate));
    EXPECT_EQ(Prompt(), "");

    Tap(engine::KeyCode::E);
    EXPECT_FALSE(Player().isHoldingBox);
    EXPECT_FALSE(box.GetComponent<BoxScript>()->isHolding);
    EXPECT_EQ(Objectives(), (Names{"Carry", "Box", "Carry", "Box"}));
}

// --- the world changing in front of a still player ------------------------------------------

class HeroLookAtChangesTest : public HeroLookAtTest {
protected:
    // The name of what a look through the crosshair meets now, asked of the
    // world afresh: the prompt must agree with it on every frame.
    std::string FreshLook() {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(CentreRay(), hit, 10, Player().LayersToCheck)) return "";
        return hit.collider->gameObject().name;
    }
    bool PromptShows(const std::string& name) { return Prompt().rfind(name + "\n", 0) == 0; }
};

TEST_F(HeroLookAtChangesTest, AnItemCarriedAcrossTheViewShowsAndDropsItsPromptOnTheFramesItIsInTheRay) {
    LoadItemsScene();
    ItemScript& crate = Crate(AtHeading(kStartHeading + 60, 3));
    Frames(1);
    ASSERT_EQ(Prompt(), "");
    int framesShown = 0;
    for (float heading = kStartHeading + 60; heading >= kStartHeading - 60; heading -= 6) {
        crate.transform().SetPosition(AtHeading(heading, 3));
        Frames(1);
        const bool inTheRay = FreshLook() == "Crate";
        EXPECT_EQ(PromptShows("Crate"), inTheRay) << "at heading " << heading;
        EXPECT_EQ(Player().InteractableObject.Get() == &crate, inTheRay) << "at heading " << heading;
        framesShown += inTheRay ? 1 : 0;
    }
    EXPECT_GT(framesShown, 0);
    EXPECT_EQ(Prompt(), "");
}

// Taken away as the game takes things: switched off at once, or destroyed
// and freed at the end of that frame. Each frame the prompt is what a fresh
// look at the world as the frame starts shows.
struct TakenCase {
    std::string name;
    std::function<void(ItemScript&)> take;
    int framesToClear;
};
void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }

class HeroTakenItemTest : public HeroLookAtChangesTest, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(HeroTakenItemTest, TakingTheItemLookedAtClearsItsPromptOnTheFrameItLeavesTheWorld) {
    LoadItemsScene();
    ItemScript& crate = Crate(AtHeading(kStartHeading, 3));
    Frames(1);
    ASSERT_EQ(Prompt(), "Crate\n(E) Grab");
    GetParam().take(crate);
    for (int frame = 1; frame <= 3; ++frame) {
        const bool stillThere = FreshLook() == "Crate";
        Frames(1);
        EXPECT_EQ(Prompt() != "", stillThere) << "frame " << frame;
        EXPECT_EQ(Prompt() != "", frame < GetParam().framesToClear) << "frame " << frame;
    }
    EXPECT_FALSE(Player().InteractableObject);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HeroTakenItemTest,
    ::testing::Values(TakenCase{"SwitchedOff", [](ItemScript& i) { i.gameObject().SetActive(false); }, 1},
                      TakenCase{"Destroyed", [](ItemScript& i) { engine::Destroy(i.gameObject()); }, 2}),
    [](const auto& info) { return info.param.name; });

// A door leaf between the player and an item swings open about its hinge, as
// its clip turns it: the item's prompt shows on the first frame the leaf
// leaves the line of sight.
TEST_F(HeroLookAtChangesTest, ADoorSwingingOpenShowsTheItemBehindItOnTheFrameTheWayClears) {
    LoadItemsScene();
    Crate(AtHeading(kStartHeading, 4));
    engine::GameObject& hinge = engine_.CreateObject("Hinge");
    hinge.transform().SetPosition(AtHeading(kStartHeading, 2) + glm::vec3(0, 0, -1));
    engine::GameObject& leaf = engine_.CreateObject("Door Leaf", &hinge.transform());
    leaf.transform().localPosition = glm::vec3(0, 0, 1);
    leaf.AddComponent<engine::BoxCollider>().size = {0.1f, 3, 2};
    Frames(1);
    ASSERT_EQ(FreshLook(), "Door Leaf");
    ASSERT_EQ(Prompt(), "");
    int firstShown = -1;
    for (int frame = 0; frame < 18; ++frame) {
        hinge.transform().localRotation = glm::angleAxis(glm::radians(5.0f * static_cast<float>(frame + 1)), glm::vec3(0, 1, 0));
        Frames(1);
        const bool clear = FreshLook() == "Crate";
        EXPECT_EQ(PromptShows("Crate"), clear) << "frame " << frame;
        if (clear && firstShown < 0) firstShown = frame;
    }
    EXPECT_GE(firstShown, 0);
    EXPECT_TRUE(PromptShows("Crate"));
}

// Standing still before a still world, the look asks the world once; turning
// asks again and moves the prompt that frame.
TEST_F(HeroLookAtChangesTest, AStillViewOfAStillWorldIsCastOnceAndTurningCastsAgain) {
    LoadItemsScene();
    Crate(AtHeading(kStartHeading, 3));
    Frames(2);
    ASSERT_TRUE(PromptShows("Crate"));
    const std::uint64_t casts = Player().lookRayCasts();
    Frames(20);
    EXPECT_EQ(Player().lookRayCasts(), casts);
    EXPECT_TRUE(PromptShows("Crate"));
    TurnTo(kStartHeading + 90);
    EXPECT_GT(Player().lookRayCasts(), casts);
    EXPECT_EQ(Prompt(), "");
}

} // namespace
} // namespace Corvane::testing
