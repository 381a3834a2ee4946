/*
 * Checks what happens when the player uses an item: whether the use is accepted, which action the
 * item's kind runs, and what is reported as objectives. Most tests load the items scene, build one
 * item with MakeItem and the companion components its kind needs, call Interact, and read the
 * effects from the hero, the HUD, the store, the audio journal and the log. Food, drink and money
 * bags take two steps: Interact asks for the reward and makes the item ItemScript::instance, and
 * GetRewardNow then pays it out. The time of the last use is kept on the hero, so tests that use
 * items twice must let at least half a second pass between uses. Removed items live until the end
 * of the frame, which is why many tests run Frames(1) before looking for them.
 */
#include "game/player/item_script.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/player/box_script.h"
#include "game/player/cabinet_script.h"
#include "game/player/door_script.h"
#include "game/player/drawer_script.h"
#include "game/player/gain_script.h"
#include "game/player/key_script.h"
#include "game/player/note_script.h"
#include "game/tasks/player_controller.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

class ItemScriptTest : public ItemsFixture {
protected:
    // A medical kit: the plainest kind, a grab sound and the item's event.
    ItemScript& MedKit(int* events) {
        ItemScript& item = MakeItem("Med Kit", ItemType::MedKit, InteractionType::Grab);
        // The listener keeps the raw pointer, so the caller's counter has to outlive every use of
        // the item.
        item.eventToInvokeWhenInteract.AddListener([events] { ++*events; });
        return item;
    }
};

// --- the throttle ----------------------------------------------------------------

struct ThrottleCase {
    // A gap since the last use and whether a use after that gap counts.
    std::string name;
    float sinceLastUse; // seconds
    bool accepted;
};
// Gives GoogleTest the row's name to print on a failure; the other case structs below have the
// same overload.
void PrintTo(const ThrottleCase& c, std::ostream* os) { *os << c.name; }

class ItemThrottleTest : public ItemScriptTest, public ::testing::WithParamInterface<ThrottleCase> {};

TEST_P(ItemThrottleTest, AUseIsAcceptedFromHalfASecondAfterTheLastOne) {
    LoadItemsScene();
    int events = 0;
    ItemScript& kit = MedKit(&events);
    // The gap is made by moving the last use into the past, so no frames have to run and the
    // boundary is not blurred by frame length.
    const float last = Now() - GetParam().sinceLastUse;
    hero().LastInteractedTime = last;

    kit.Interact();

    const bool accepted = GetParam().accepted;
    EXPECT_EQ(events, accepted ? 1 : 0);
    EXPECT_EQ(Heard("Item_Grab"), accepted ? 1u : 0u);
    EXPECT_EQ(Objectives(), (accepted ? Names{"Grab", "Med Kit"} : Names{}));
    // A refused use leaves the stored time as it was. If it were updated, repeated presses would
    // keep pushing the next accepted use away.
    EXPECT_FLOAT_EQ(hero().LastInteractedTime, accepted ? Now() : last);
}

// 0.49 s and 0.5 s stand on both sides of the limit and show that the limit itself is accepted.
INSTANTIATE_TEST_SUITE_P(Gaps, ItemThrottleTest,
                         ::testing::Values(ThrottleCase{"JustUnderHalfASecond", 0.49f, false},
                                           ThrottleCase{"ExactlyHalfASecond", 0.5f, true},
                                           ThrottleCase{"Later", 3, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ItemScriptTest, ASecondUseWithinHalfASecondOfAnyItemDoesNothing) {
    LoadItemsScene();
    int kitEvents = 0;
    ItemScript& kit = MedKit(&kitEvents);
    ItemScript& flower = MakeItem("Rose", ItemType::Flower, InteractionType::Grab);
    // A Ref turns empty when its object is destroyed, so it can be tested safely after the frame
    // in which a flower would vanish.
    engine::Ref<engine::GameObject> flowerObject = &flower.gameObject();

    kit.Interact();
    RunFor(0.4);
    flower.Interact();
    kit.Interact();
    // Gives a wrongly accepted flower the frame it would need to disappear; without it the check
    // below could not fail.
    Frames(1);

    EXPECT_EQ(kitEvents, 1);
    EXPECT_TRUE(flowerObject) << "the flower was refused";
    EXPECT_EQ(Objectives(), (Names{"Grab", "Med Kit"}));
}

// --- the action of each kind -------------------------------------------------------

struct ActionCase {
    std::string name;
    ItemType kind;
    InteractionType interaction;
    // Adds the components the kind needs beside its ItemScript; empty for kinds that need none.
    std::function<void(engine::GameObject&)> companions;
    int events;        // times the item's scene event fired
    bool removed;      // gone at the end of the frame
    std::string sound; // the one clip heard, or none
    bool reports;      // the two objectives come with the use itself
    std::function<void(const ItemScript&, const HeroPlayerScript&)> alsoHolds;
};
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

// Adds one Animation holding a one-second clip for each name. The names have to be those the
// item's script plays.
engine::Animation& AddAnimation(engine::GameObject& object, std::initializer_list<const char*> clips) {
    auto& animation = object.AddComponent<engine::Animation>();
    for (const char* clip : clips) animation.AddClip(engine::MakeAnimationClip(clip, 1));
    return animation;
}

// The collider and the clip go on first, so they are already present when the DoorScript is added.
void AddDoor(engine::GameObject& object) {
    object.AddComponent<engine::BoxCollider>();
    AddAnimation(object, {"Custom_Animation_DoorRight_Open"});
    object.AddComponent<DoorScript>();
}
void AddNote(engine::GameObject& object) {
    object.AddComponent<engine::BoxCollider>();
    auto& note = object.AddComponent<NoteScript>();
    // The note's renderer is a reference that has to be set by hand, unlike the parts the door and
    // the cabinet are given.
    note.meshRenderer = &object.AddComponent<engine::MeshRenderer>();
    note.noteText = "Meet me at the pool";
}
void AddCabinet(engine::GameObject& object) {
    object.AddComponent<engine::SphereCollider>();
    AddAnimation(object, {"Open"});
    object.AddComponent<CabinetScript>();
}
void AddDrawer(engine::GameObject& object) {
    AddAnimation(object, {"DrawerOpen", "DrawerClose"});
    object.AddComponent<DrawerScript>();
}
void AddBox(engine::GameObject& object) {
    object.AddComponent<engine::Rigidbody>();
    object.AddComponent<engine::BoxCollider>();
    object.AddComponent<BoxScript>();
}
// The paper gets its clip as the Animation's default clip, not as a named entry as the door,
// cabinet and drawer do.
void AddOldPaper(engine::GameObject& object) {
    object.AddComponent<engine::Animation>().clip = engine::MakeAnimationClip("Crumple", 1);
}
// The number has to agree with the Key row of the table, which expects exactly this ID among the
// grabbed keys.
void AddKey(engine::GameObject& object) { object.AddComponent<KeyScript>().KeyID = 7; }

class ItemActionTest : public ItemScriptTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ItemActionTest, EachKindRunsItsOwnAction) {
    const ActionCase& c = GetParam();
    LoadItemsScene();
    ItemScript& item = MakeItem("Thing", c.kind, c.interaction, c.companions);
    int events = 0;
    item.eventToInvokeWhenInteract.AddListener([&events] { ++events; });
    engine::Ref<engine::GameObject> object = &item.gameObject();
    // Cleared after the item is built, so sounds from loading and setup are not counted as part of
    // the use.
    engine::AudioJournal::Clear();

    item.Interact();
    // Runs before the frame ends, while the item can still be read even if the use removes it.
    // After Frames(1) the item reference would dangle for the Key, Flower and ItemToMaintain rows.
    if (c.alsoHolds) c.alsoHolds(item, hero());
    Frames(1);

    EXPECT_EQ(events, c.events);
    EXPECT_EQ(!object, c.removed);
    // Every clip in the list is counted, not just the expected one, so a row with an empty sound
    // demands silence from all six. A new row whose sound is not listed here would go unchecked,
    // so add its clip to this list as well.
    for (const char* clip : {"Item_Grab", "Door_Wooden_Open", "Audio_Cabinet_Open", "Audio_Drawer_Open",
                             "Audio_PressAndHoldMaintainDone", "PaperCrease"})
        EXPECT_EQ(Heard(clip), c.sound == clip ? 1u : 0u) << clip;
    const std::string interaction(ToString(c.interaction));
    // An accepted use reports two names in a fixed order: the interaction first, then the item's
    // own name.
    EXPECT_EQ(Objectives(), (c.reports ? Names{interaction, "Thing"} : Names{}));
    // An empty error list shows that the companions of the row are complete.
    EXPECT_EQ(Errors(), Names{});
}

// After the companions, a row reads: scene events fired, object removed, clip heard, objectives
// reported. The Key row's 1, true, "Item_Grab", true thus means one event, the key gone after the
// frame, the grab sound, and "Grab" and "Thing" reported. Removal and the event are independent:
// the cabinet fires its event and stays, the door stays and fires none.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemActionTest,
    ::testing::Values(
        ActionCase{"Door", ItemType::Door, InteractionType::Open, AddDoor, 0, false, "Door_Wooden_Open", true,
                   [](const ItemScript& i, const HeroPlayerScript&) {
                       // Opening is visible in the script at once, before any frame of the
                       // animation has run.
                       EXPECT_TRUE(i.GetComponent<DoorScript>()->isOpened);
                   }},
        ActionCase{"Key", ItemType::Key, InteractionType::Grab, AddKey, 1, true, "Item_Grab", true,
                   [](const ItemScript&, const HeroPlayerScript& h) {
                       EXPECT_EQ(h.Keys_Grabbed, std::vector<int>{7});
                   }},
        ActionCase{"NoteRead", ItemType::Note, InteractionType::Read, AddNote, 1, false, "", true,
                   [](const ItemScript& i, const HeroPlayerScript&) {
                       EXPECT_TRUE(i.GetComponent<NoteScript>()->isReading);
                   }},
        ActionCase{"Cabinet", ItemType::Cabinet, InteractionType::Open, AddCabinet, 1, false, "Audio_Cabinet_Open",
                   true,
                   [](const ItemScript& i, const HeroPlayerScript&) {
                       EXPECT_TRUE(i.GetComponent<CabinetScript>()->isOpened);
                   }},
        ActionCase{"Drawer", ItemType::Drawer, InteractionType::Open, AddDrawer, 1, false, "Audio_Drawer_Open", true,
                   [](const ItemScript& i, const HeroPlayerScript&) {
                       EXPECT_TRUE(i.GetComponent<DrawerScript>()->isOpened);
                   }},
        ActionCase{"Box", ItemType::Box, InteractionType::Carry, AddBox, 1, false, "Item_Grab", true,
                   [](const ItemScript& i, const HeroPlayerScript& h) {
                       EXPECT_TRUE(i.GetComponent<BoxScript>()->isHolding);
                       // The box and the player both record the carrying, and the two flags must
                       // agree.
                       EXPECT_TRUE(h.isHoldingBox);
                   }},
        ActionCase{"MedKit", ItemType::MedKit, InteractionType::Grab, {}, 1, false, "Item_Grab", true, {}},
        ActionCase{"ItemToMaintain", ItemType::ItemToMaintain, InteractionType::Clean, {}, 1, true,
                   "Audio_PressAndHoldMaintainDone", true, {}},
        ActionCase{"Civilian", ItemType::NPC, InteractionType::Talk, {}, 0, false, "", true, {}},
        ActionCase{"Seller", ItemType::Seller, InteractionType::Talk, {}, 0, false, "", true, {}},
        ActionCase{"OldPaper", ItemType::OldPaper, InteractionType::Remove, AddOldPaper, 1, false, "PaperCrease", true,
                   [](const ItemScript& i, const HeroPlayerScript&) { EXPECT_TRUE(i.isInteracted); }},
        ActionCase{"Flower", ItemType::Flower, InteractionType::Grab, {}, 1, true, "Item_Grab", true, {}},
        ActionCase{"PaintBuilding", ItemType::PaintBuilding, InteractionType::Design, {}, 0, false, "", true,
                   [](const ItemScript&, const HeroPlayerScript& h) {
                       // Painting the building and doing the ground floor set separate flags. This
                       // row and the GroundFloor row each check that the other flag stays false.
                       EXPECT_TRUE(h.IsPainting);
                       EXPECT_FALSE(h.isGroundFloor);
                   }},
        ActionCase{"GroundFloor", ItemType::GroundFloor, InteractionType::Design, {}, 0, false, "", true,
                   [](const ItemScript&, const HeroPlayerScript& h) {
                       EXPECT_TRUE(h.isGroundFloor);
                       EXPECT_FALSE(h.IsPainting);
                   }},
        ActionCase{"Plain", ItemType::None, InteractionType::Interact, {}, 0, false, "", true, {}},
        ActionCase{"Shop", ItemType::Shop, InteractionType::Interact, {}, 0, false, "", true, {}},
        ActionCase{"Bin", ItemType::Bin, InteractionType::Interact, {}, 0, false, "", true, {}},
        ActionCase{"Equipment", ItemType::Equipment, InteractionType::Build, {}, 0, false, "", true, {}},
        // Without a rewarded-ad entry nothing is granted, so nothing is reported.
        ActionCase{"FoodWithoutReward", ItemType::Food, InteractionType::Grab, {}, 0, false, "", false, {}},
        ActionCase{"DrinkWithoutReward", ItemType::Drink, InteractionType::Grab, {}, 0, false, "", false, {}},
        ActionCase{"MoneyBagWithoutReward", ItemType::MoneyBag, InteractionType::Grab,
                   [](engine::GameObject& o) { o.AddComponent<GainScript>().amount = 250; }, 0, false, "", false,
                   {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemScriptTest, EveryUseHidesThePromptAndReportsTheInteractionThenTheName) {
    LoadItemsScene();
    ItemScript& item = MakeItem("Pool Filter", ItemType::ItemToMaintain, InteractionType::Clean);
    // Brings up the item's prompt first, so that the empty text afterwards comes from the use.
    canvas().Show_Warning(&item, "");

    item.Interact();

    EXPECT_EQ(canvas().Text_Info->text, "");
    EXPECT_EQ(Objectives(), (Names{"Clean", "Pool Filter"}));
}

TEST_F(ItemScriptTest, AMissingCompanionIsLoggedAndNothingWasUsed) {
    LoadItemsScene();
    ItemScript& door = MakeItem("Gate", ItemType::Door, InteractionType::Open);

    // The false return, the single log line and the empty objectives belong together: a use that
    // cannot be carried out must not count as progress.
    EXPECT_FALSE(door.Interact());

    EXPECT_EQ(log_.Count("ItemScript: 'Gate' (Door) has no DoorScript"), 1);
    EXPECT_EQ(Objectives(), Names{});
}

TEST_F(ItemScriptTest, APaintItemStartsOneRunPerSceneAndALaterUseReportsNothing) {
    LoadItemsScene();
    ItemScript& building = MakeItem("MainBuilding", ItemType::PaintBuilding, InteractionType::Design);

    EXPECT_TRUE(building.Interact());
    // Half a second is exactly enough for the throttle to accept again, so the refusal that
    // follows comes from the running paint job.
    RunFor(0.5);
    EXPECT_FALSE(building.Interact()) << "the run is under way";

    EXPECT_TRUE(hero().IsPainting);
    EXPECT_EQ(Objectives(), (Names{"Design", "MainBuilding"}));
    RunFor(5);
    // The end of the run adds a third objective, "PaintBuilding", of its own. The refused uses add
    // nothing, so the list holds the two names of the first use and this one.
    EXPECT_EQ(log_.Count("Building painted successfully!"), 1);
    EXPECT_FALSE(building.Interact()) << "and once it has finished";
    EXPECT_EQ(Objectives(), (Names{"Design", "MainBuilding", "PaintBuilding"}));
}

TEST_F(ItemScriptTest, ADestroyedItemIsNoLongerThePlayersTarget) {
    LoadItemsScene();
    ItemScript& flower = MakeItem("Tulip", ItemType::Flower, InteractionType::Grab);
    hero().InteractableObject = &flower;

    flower.Interact();
    EXPECT_EQ(hero().InteractableObject.Get(), &flower) << "readable until the frame ends";
    Frames(1);

    // WasSet is stricter than testing the reference: the target has to be cleared, not merely
    // point to an object that no longer exists.
    EXPECT_FALSE(hero().InteractableObject.WasSet());
}

// Each new item takes over ItemScript::instance. Tests that need a particular item there must
// create it last or let its own reward request claim the place.
TEST_F(ItemScriptTest, TheItemCreatedLastIsTheRewardInstance) {
    LoadItemsScene();
    MakeItem("First", ItemType::None, InteractionType::None);
    ItemScript& last = MakeItem("Last", ItemType::None, InteractionType::None);

    EXPECT_EQ(ItemScript::instance.Get(), &last);
}

// --- ad-backed rewards ---------------------------------------------------------------

struct StockCase {
    // Food and drink share one behaviour, so the row varies nothing but the kind.
    std::string name;
    ItemType kind;
};
void PrintTo(const StockCase& c, std::ostream* os) { *os << c.name; }

class ItemStockTest : public ItemScriptTest, public ::testing::WithParamInterface<StockCase> {};

TEST_P(ItemStockTest, UsingFoodOrDrinkAsksForTheRewardAndTheGrantStocksIt) {
    // The stock key is "Storage_" followed by the item's name, here "Soda". Starting from 2 shows
    // that the grant adds to the stock and does not overwrite it: 2 becomes 3.
    store().SetInt("Storage_Soda", 2);
    LoadItemsScene();
    ItemScript& soda = MakeItem("Soda", GetParam().kind, InteractionType::Grab);
    int events = 0;
    soda.eventToInvokeWhenInteract.AddListener([&events] { ++events; });
    engine::Ref<engine::GameObject> object = &soda.gameObject();
    // A later item takes the instance away from the soda, so the check after Interact proves that
    // the request itself claimed it back.
    MakeItem("Later", ItemType::None, InteractionType::None);

    soda.Interact();
    EXPECT_EQ(ItemScript::instance.Get(), &soda) << "its request made it the one to grant";
    // Asking changes nothing yet: no stock, no objectives. Those wait for the grant.
    EXPECT_EQ(store().GetInt("Storage_Soda"), 2);
    EXPECT_EQ(Objectives(), Names{});

    // The test makes the grant call itself and reaches the item through the instance, not through
    // its own reference to the soda.
    ItemScript::instance->GetRewardNow();
    EXPECT_EQ(store().GetInt("Storage_Soda"), 3);
    // The grant must also save, or the new stock would exist only in memory.
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Heard("Item_Grab"), 1u);
    EXPECT_EQ(Objectives(), (Names{"Grab", "Soda"}));
    Frames(1);
    EXPECT_FALSE(object);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemStockTest,
                         ::testing::Values(StockCase{"Food", ItemType::Food}, StockCase{"Drink", ItemType::Drink}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ItemScriptTest, AGrantedMoneyBagPaysItsAmountOnce) {
    store().SetInt("Money", 100);
    LoadItemsScene();
    // The amount lives on the GainScript beside the item, so the bag needs this companion to be
    // worth anything.
    ItemScript& bag = MakeItem("Money Bag", ItemType::MoneyBag, InteractionType::Grab,
                               [](engine::GameObject& o) { o.AddComponent<GainScript>().amount = 250; });
    int events = 0;
    bag.eventToInvokeWhenInteract.AddListener([&events] { ++events; });
    engine::Ref<engine::GameObject> object = &bag.gameObject();
    MakeItem("Later", ItemType::None, InteractionType::None);

    bag.Interact();
    ASSERT_EQ(ItemScript::instance.Get(), &bag);
    ItemScript::instance->GetRewardNow();
    Frames(1);

    // 100 in the store plus the bag's 250 gives 350, and the notification shows the gain alone,
    // not the new balance.
    EXPECT_EQ(store().GetInt("Money"), 350);
    EXPECT_EQ(canvas().Text_SpendGetNotification->text, "+250");
    EXPECT_EQ(Heard("Coin"), 1u);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(object);
    EXPECT_EQ(Objectives(), (Names{"Grab", "Money Bag"}));
}

// GetRewardNow acts according to the item's kind. A med kit has no reward, so the call must
// neither remove it nor fire its event, although Interact on the same kit would fire it.
TEST_F(ItemScriptTest, AGrantForAKindWithoutRewardChangesNothing) {
    LoadItemsScene();
    int events = 0;
    ItemScript& kit = MedKit(&events);
    engine::Ref<engine::GameObject> object = &kit.gameObject();

    kit.GetRewardNow();
    Frames(1);

    EXPECT_TRUE(object);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Objectives(), Names{});
}

TEST_F(ItemScriptTest, AMoneyBagWithoutItsGainIsLoggedAndStays) {
    LoadItemsScene();
    ItemScript& bag = MakeItem("Money Bag", ItemType::MoneyBag, InteractionType::Grab);
    engine::Ref<engine::GameObject> object = &bag.gameObject();

    bag.GetRewardNow();
    Frames(1);

    EXPECT_EQ(log_.Count("ItemScript: 'Money Bag' (MoneyBag) has no GainScript"), 1);
    EXPECT_TRUE(object);
    // Not even a zero is written: the Money key must not appear when there is no amount to pay.
    EXPECT_FALSE(store().HasKey("Money"));
    EXPECT_EQ(Objectives(), Names{});
}

// --- the bed -------------------------------------------------------------------------

TEST_F(ItemScriptTest, SleepingFreezesThePlayerHealsRestsAndWakesAfterFourAndAHalfSeconds) {
    LoadItemsScene();
    hero().Health = 20;
    hero().Stamina = 500;
    ItemScript& bed = MakeItem("Bed", ItemType::Bed, InteractionType::Sleep);
    int events = 0;
    bed.eventToInvokeWhenInteract.AddListener([&events] { ++events; });
    engine::Animation& blink = AnimationOn(canvas().image_Blinking->gameObject());

    bed.Interact();
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Objectives(), (Names{"Sleep", "Bed"}));
    EXPECT_FALSE(scene_.controller->IsEnabled());
    EXPECT_FALSE(scene_.mover->IsEnabled());
    EXPECT_FALSE(scene_.look->IsEnabled());
    EXPECT_TRUE(blink.IsPlaying("GotoSleep"));

    RunFor(1.9);
    EXPECT_FLOAT_EQ(hero().Health, 20);
    // Read just before the rest and not assumed to be 500, because the refill timer has been
    // adding points during the sleep.
    const float staminaBefore = hero().Stamina;
    RunFor(0.2);
    EXPECT_FLOAT_EQ(hero().Health, 70);
    // The repeating refill may add its one point in between.
    EXPECT_GE(hero().Stamina, staminaBefore + 50);
    // The window is 0.2 s and the refill ticks every 0.25 s, so at most one extra point can fall
    // into it.
    EXPECT_LE(hero().Stamina, staminaBefore + 51);
    EXPECT_TRUE(blink.IsPlaying("Blink"));
    EXPECT_FALSE(scene_.controller->IsEnabled());

    RunFor(2.5);
    EXPECT_TRUE(scene_.controller->IsEnabled());
    EXPECT_TRUE(scene_.mover->IsEnabled());
    EXPECT_TRUE(scene_.look->IsEnabled());
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(ItemScriptTest, TheBedIgnoresUsesWhileASleepRunsAndTakesThemAgainAfterwards) {
    LoadItemsScene();
    hero().Health = 10;
    ItemScript& bed = MakeItem("Bed", ItemType::Bed, InteractionType::Sleep);
    // The second bed shows that the block covers all beds: a sleep in one keeps the other from
    // being used.
    ItemScript& otherBed = MakeItem("Guest Bed", ItemType::Bed, InteractionType::Sleep);
    int events = 0;
    bed.eventToInvokeWhenInteract.AddListener([&events] { ++events; });

    bed.Interact();
    RunFor(1);
    // Each of these uses comes a full second after the one before, so the throttle would let it
    // pass; the refusal is due to the sleep in progress.
    bed.Interact();
    RunFor(1);
    otherBed.Interact();
    RunFor(3);

    EXPECT_EQ(events, 1);
    // 10 + 50 = 60. A second sleep would have brought the health to 100.
    EXPECT_FLOAT_EQ(hero().Health, 60) << "healed once";
    EXPECT_EQ(Objectives(), (Names{"Sleep", "Bed"}));
    EXPECT_TRUE(scene_.controller->IsEnabled());

    bed.Interact();
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(scene_.controller->IsEnabled());
}

// The sleeping state is shared between beds, so a bed destroyed halfway has to release it, or no
// bed could be used again.
TEST_F(ItemScriptTest, ABedGoneMidSleepLetsTheOtherBedsBeUsed) {
    LoadItemsScene();
    ItemScript& bed = MakeItem("Bed", ItemType::Bed, InteractionType::Sleep);
    ItemScript& otherBed = MakeItem("Guest Bed", ItemType::Bed, InteractionType::Sleep);
    int otherEvents = 0;
    otherBed.eventToInvokeWhenInteract.AddListener([&otherEvents] { ++otherEvents; });

    bed.Interact();
    engine::Destroy(bed.gameObject());
    // One second is past the throttle but well before the normal wake-up at 4.5 s, so only the
    // loss of the bed can have freed the other one.
    RunFor(1);
    otherBed.Interact();

    EXPECT_EQ(otherEvents, 1);
}

struct BedHourCase {
    std::string name;
    // The clock counts seconds, while IsBedRefused takes sunrise and sunset as hours.
    float time; // seconds since midnight
    bool refused;
};
void PrintTo(const BedHourCase& c, std::ostream* os) { *os << c.name; }

// IsBedRefused is static and works on its arguments alone, so this suite needs no scene.
class BedHourTest : public ::testing::TestWithParam<BedHourCase> {};

TEST_P(BedHourTest, TheBedIsRefusedOnlyStrictlyBetweenSunriseAndSunset) {
    // Sunrise at 6 and sunset at 18.
    EXPECT_EQ(ItemScript::IsBedRefused(GetParam().time, 6, 18), GetParam().refused);
}

// Both ends are open: sunrise at 6 * 3600 = 21600 still allows the bed and 21601 refuses it, while
// 64799 refuses it and sunset at 64800 allows it again.
INSTANTIATE_TEST_SUITE_P(Hours, BedHourTest,
                         ::testing::Values(BedHourCase{"Midnight", 0, false}, BedHourCase{"AtSunrise", 6 * 3600, false},
                                           BedHourCase{"OneSecondAfterSunrise", 6 * 3600 + 1, true},
                                           BedHourCase{"Noon", 12 * 3600, true},
                                           BedHourCase{"OneSecondBeforeSunset", 18 * 3600 - 1, true},
                                           BedHourCase{"AtSunset", 18 * 3600, false},
                                           BedHourCase{"LateEvening", 23 * 3600, false}),
                         [](const auto& info) { return info.param.name; });

// --- operations for scene events ------------------------------------------------------

TEST_F(ItemScriptTest, TheSpriteOpacityFollowsTheFillBar) {
    LoadItemsScene();
    // The callback can already fetch the ItemScript from the object, so MakeItem adds it before
    // running the companions.
    ItemScript* item = &MakeItem("Slide", ItemType::ItemToMaintain, InteractionType::Clean, [](engine::GameObject& o) {
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        sprite.color = {0.2f, 0.4f, 0.6f, 1};
        o.GetComponent<ItemScript>()->sprite = &sprite;
        o.GetComponent<ItemScript>()->imageToFill = &o.AddComponent<engine::Image>();
    });
    // 0.375 is exact in binary, so the colour can be compared without a tolerance. Red, green and
    // blue must come through unchanged; only the alpha takes the fill.
    item->imageToFill->SetFillAmount(0.375f);

    item->UpdateSprite();

    EXPECT_EQ(item->sprite->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.375f));
}

TEST_F(ItemScriptTest, ASpriteWithoutAFillBarIsLogged) {
    LoadItemsScene();
    ItemScript& item = MakeItem("Slide", ItemType::ItemToMaintain, InteractionType::Clean, [](engine::GameObject& o) {
        o.GetComponent<ItemScript>()->sprite = &o.AddComponent<engine::SpriteRenderer>();
    });

    item.UpdateSprite();
    // An item with no sprite has nothing to update and must stay silent, so the error count below
    // remains at one, from the slide.
    MakeItem("Bench", ItemType::None, InteractionType::None).UpdateSprite();

    EXPECT_EQ(log_.Count("ItemScript: 'Slide' (ItemToMaintain) has a sprite but no imageToFill"), 1);
    // Without a bar to read, the opacity keeps its old value and does not drop to 0.
    EXPECT_FLOAT_EQ(item.sprite->color.a, 1);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(ItemScriptTest, CollidersAndTheBodyAreSwitchedForSceneEvents) {
    LoadItemsScene();
    // Declared outside the callback because the children are created inside it and checked after
    // MakeItem returns.
    engine::Ref<engine::BoxCollider> activeChild;
    engine::Ref<engine::BoxCollider> inactiveChild;
    ItemScript& item = MakeItem("Crate", ItemType::Box, InteractionType::Carry, [&](engine::GameObject& o) {
        o.AddComponent<engine::BoxCollider>();
        o.AddComponent<engine::Rigidbody>();
        activeChild = &engine_.CreateObject("Lid", &o.transform()).AddComponent<engine::BoxCollider>();
        engine::GameObject& hidden = engine_.CreateObject("Hidden", &o.transform());
        inactiveChild = &hidden.AddComponent<engine::BoxCollider>();
        // Switching the object off leaves the collider's own enabled flag set, so the flag can
        // show whether the item's sweep reached it.
        hidden.SetActive(false);
    });
    auto& own = *item.GetComponent<engine::BoxCollider>();
    auto& body = *item.GetComponent<engine::Rigidbody>();

    item.DeactivateCollidersAndRigidbody();
    EXPECT_FALSE(own.IsEnabled());
    EXPECT_FALSE(activeChild->IsEnabled());
    EXPECT_TRUE(inactiveChild->IsEnabled()) << "inactive children are left alone";
    EXPECT_EQ(item.gameObject().tag, "Untagged");
    // Kinematic and without gravity, the crate is no longer moved by the physics; the activation
    // must undo both settings.
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);

    // Activation also puts the scale back to one, so the item is shrunk first to make that
    // visible.
    item.transform().localScale = glm::vec3(0.5f);
    item.ActivateCollidersAndRigidbody();
    EXPECT_TRUE(own.IsEnabled());
    EXPECT_TRUE(activeChild->IsEnabled());
    // The tag becomes the fixed "Item", not whatever the object carried before it was deactivated.
    EXPECT_EQ(item.gameObject().tag, "Item");
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
    EXPECT_EQ(item.transform().localScale, glm::vec3(1));
}

// --- the guide line, as scene events aim it --------------------------------------------

struct ItemGuideCase {
    std::string name;
    // A member function pointer lets one test body run both operations; the row picks which.
    void (ItemScript::*aim)();
    bool targetSet;
    const char* pointAfter; // null: none
    int logLines;           // of "Log"
};
void PrintTo(const ItemGuideCase& c, std::ostream* os) { *os << c.name; }

class ItemGuideTest : public ItemScriptTest, public ::testing::WithParamInterface<ItemGuideCase> {};

TEST_P(ItemGuideTest, TheGuideLineIsReAimedOrClearedOnlyWhileItHasATarget) {
    const ItemGuideCase& c = GetParam();
    LoadItemsScene();
    engine::GameObject& line = engine_.CreateObject("GuideLine");
    line.AddComponent<engine::LineRenderer>();
    auto& guide = line.AddComponent<PlayerController>();
    // Without this line the guide has no target, and both operations must then leave it that way.
    if (c.targetSet) guide.target = &world_.stageRoots[0]->transform();
    ItemScript& item = MakeItem("Signpost", ItemType::None, InteractionType::None);

    (item.*c.aim)();

    // "none" stands for a null target on both sides, so one string comparison covers the aimed and
    // the cleared case.
    EXPECT_EQ(guide.target ? guide.target->gameObject().name : "none", c.pointAfter ? c.pointAfter : "none");
    EXPECT_EQ(log_.Count("Log"), c.logLines);
}

// With a target, target() moves the line to Stage3Point2, and targetbacktogarabe() clears it and
// logs "Log" once. Without one, neither sets a target nor logs, so they can redirect a guide line
// but not start one.
INSTANTIATE_TEST_SUITE_P(
    Aims, ItemGuideTest,
    ::testing::Values(ItemGuideCase{"TargetToTheGarbageStage", &ItemScript::target, true, "Stage3Point2", 0},
                      ItemGuideCase{"TargetWithoutOne", &ItemScript::target, false, nullptr, 0},
                      ItemGuideCase{"BackToGarbageClearsIt", &ItemScript::targetbacktogarabe, true, nullptr, 1},
                      ItemGuideCase{"BackToGarbageWithoutOne", &ItemScript::targetbacktogarabe, false, nullptr, 0}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Corvane::testing
