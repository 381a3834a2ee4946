/*
 * Puts an item in the state its maintenance ends in, an empty fill bar, uses it once and checks
 * that it is removed, that the player lets go of it, and that event, sound and objectives are
 * reported. The same test runs for cleaning and for building. One frame has to pass between the
 * use and the removal checks.
 */
#include "game/player/item_to_maintain_script.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/game/player/items_fixture.h"

namespace Corvane::testing {
namespace {

struct MaintainCase {
    std::string name;
    InteractionType interaction;
    Hand_Type tool;
};
// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const MaintainCase& c, std::ostream* os) { *os << c.name; }

class ItemToMaintainScriptTest : public ItemsFixture, public ::testing::WithParamInterface<MaintainCase> {};

// The look-at loop uses the item once its fill bar is empty; this is that use.
TEST_P(ItemToMaintainScriptTest, AFinishedMaintenanceRemovesTheItemAndReportsBothObjectives) {
    const MaintainCase& c = GetParam();
    LoadItemsScene();
    ItemScript& item = MakeItem("Slide", ItemType::ItemToMaintain, c.interaction, [&](engine::GameObject& o) {
        // The test does not wait these eight seconds, since the empty bar already stands for the
        // finished work.
        o.AddComponent<ItemToMaintainScript>().durationForMaintain = 8;
        auto& bar = o.AddComponent<engine::Image>();
        bar.SetFillAmount(0);
        o.GetComponent<ItemScript>()->imageToFill = &bar;
        o.GetComponent<ItemScript>()->NeededHandType = c.tool;
    });
    int events = 0;
    item.eventToInvokeWhenInteract.AddListener([&events] { ++events; });
    engine::Ref<engine::GameObject> object = &item.gameObject();
    hero().InteractableObject = &item;

    item.Interact();
    // The removal takes effect by the next frame, so `item` is still valid here but not after
    // Frames(1); from there on the checks go through `object`.
    EXPECT_EQ(item.Name, "Slide") << "still readable in the frame it was removed";
    Frames(1);

    EXPECT_FALSE(object);
    EXPECT_FALSE(hero().InteractableObject);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Heard("Audio_PressAndHoldMaintainDone"), 1u);
    EXPECT_EQ(Objectives(), (Names{std::string(ToString(c.interaction)), "Slide"}));
    EXPECT_EQ(Errors(), Names{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemToMaintainScriptTest,
                         ::testing::Values(MaintainCase{"Cleaned", InteractionType::Clean, Hand_Type::Clean},
                                           MaintainCase{"Built", InteractionType::Build, Hand_Type::Build}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Corvane::testing
