/*
 * Calls the HUD's methods directly and checks the texts, colours, fills and visibility that
 * follow, from start-up through bars, notices, prompts and hints to the game-over panel. A test
 * sets options_ or the beforeAwake_ hook first, then loads the scene, and changes made after
 * loading go straight to the canvas or the hero. Effects with a delay are checked by running the
 * clock to just before and just after the expected moment. Several tests take a widget away before
 * start-up and expect a log line while the rest of the method still does its work.
 */
#include "game/hud/game_canvas.h"

#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/item_script.h"
#include "game/player/outline_effect.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {
namespace {

// Compared with exact equality below, so the notice has to use these very components and not a
// near shade.
const glm::vec4 kGreen = {0, 1, 0, 1};
const glm::vec4 kRed = {1, 0, 0, 1};

class GameCanvasTest : public GameplayFixture {
protected:
    // Makes a bare item whose object name is also the name the prompt shows. It has no outline and
    // no equipment details, so a test adds those it needs. The reference is good for as long as
    // the object is not destroyed.
    ItemScript& MakeItem(const std::string& name, InteractionType interaction) {
        engine::GameObject& object = engine::CreateGameObject(name);
        auto& item = object.AddComponent<ItemScript>();
        item.Name = name;
        item.interactionType = interaction;
        return item;
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    // For widgets held as a component, such as a text: being shown is a property of the object
    // that carries it, so the check goes through gameObject().
    template <class T>
    bool ObjectShown(const engine::Ref<T>& widget) {
        return widget->gameObject().activeSelf();
    }
    engine::Animation& SpendGetAnimation() { return AnimationOn(*canvas().Panel_SpendGetNotification); }
};

// --- start-up ------------------------------------------------------------------

struct StartUpCase {
    std::string name;
    ControllerType controllerType;
    std::string mapLabel;
    bool panelsMobileShown;
};
// GoogleTest finds PrintTo through the parameter's namespace and uses it in failure messages,
// which then show the case name and not raw bytes.
void PrintTo(const StartUpCase& c, std::ostream* os) { *os << c.name; }

class GameCanvasStartUpTest : public GameCanvasTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(GameCanvasStartUpTest, MapLabelAndControlGroupsFollowTheInputScheme) {
    options_.controllerType = GetParam().controllerType;
    LoadGameplay();

    EXPECT_EQ(canvas().Text_Map->text, GetParam().mapLabel);
    // An ASSERT on the size, because the loop below would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(canvas().Panels_Mobile.size(), 2u);
    for (const auto& group : canvas().Panels_Mobile) EXPECT_EQ(Shown(group), GetParam().panelsMobileShown);
    EXPECT_FALSE(ObjectShown(canvas().Text_RepairHint));
    EXPECT_FALSE(ObjectShown(canvas().Text_GrabHint));
    // No test step writes the money, so start-up itself has to fill this line from the balance.
    EXPECT_EQ(canvas().Text_Money->text, "1000");
}

INSTANTIATE_TEST_SUITE_P(Schemes, GameCanvasStartUpTest,
                         ::testing::Values(StartUpCase{"Mobile", ControllerType::Mobile, "Map", true},
                                           StartUpCase{"PC", ControllerType::PC, "Map (M)", false}),
                         [](const auto& info) { return info.param.name; });

struct NeedsPanelCase {
    std::string name;
    bool hungrinessActive;
    bool thirstActive;
    bool foodDrinkShown;
};
void PrintTo(const NeedsPanelCase& c, std::ostream* os) { *os << c.name; }

class GameCanvasNeedsPanelTest : public GameCanvasTest, public ::testing::WithParamInterface<NeedsPanelCase> {};

// The shared Panel_FoodDrink goes by either need: it is hidden only when hunger and thirst are
// both off, while the two inner groups follow their own option.
TEST_P(GameCanvasNeedsPanelTest, BarGroupsShowExactlyTheActiveNeeds) {
    options_.hungrinessActive = GetParam().hungrinessActive;
    options_.thirstActive = GetParam().thirstActive;
    LoadGameplay();

    EXPECT_EQ(Shown(canvas().Panel_Hungriness), GetParam().hungrinessActive);
    EXPECT_EQ(Shown(canvas().Panel_Thirst), GetParam().thirstActive);
    EXPECT_EQ(Shown(canvas().Panel_FoodDrink), GetParam().foodDrinkShown);
}

INSTANTIATE_TEST_SUITE_P(Needs, GameCanvasNeedsPanelTest,
                         ::testing::Values(NeedsPanelCase{"Neither", false, false, false},
                                           NeedsPanelCase{"HungerOnly", true, false, true},
                                           NeedsPanelCase{"ThirstOnly", false, true, true},
                                           NeedsPanelCase{"Both", true, true, true}),
                         [](const auto& info) { return info.param.name; });

// --- status and bars -------------------------------------------------------------

TEST_F(GameCanvasTest, HealthBarFillsByTheShareOfTheTotal) {
    LoadGameplay();
    hero().TotalHealth = 120;
    hero().Health = 30;

    canvas().UpdateHealth();

    // 30 of 120 is a quarter. The total is deliberately not 100, so a fill computed as Health /
    // 100 would give 0.3 and fail.
    EXPECT_FLOAT_EQ(canvas().Image_Health->fillAmount(), 0.25f);
}

TEST_F(GameCanvasTest, AZeroTotalIsLoggedAndLeavesTheBar) {
    LoadGameplay();
    hero().TotalStamina = 0;
    // A half-full bar differs from both an empty and a full one, so a fill forced to either end
    // would be noticed. With a total of 0 there is no share to compute, and the method has to log
    // and leave the old value.
    canvas().Image_Stamina->SetFillAmount(0.5f);

    canvas().UpdateStamina();

    EXPECT_FLOAT_EQ(canvas().Image_Stamina->fillAmount(), 0.5f);
    EXPECT_TRUE(log_.Contains("GameCanvas: the total behind Image_Stamina is not above 0"));
}

// The sign picks the text and the colour together: a gain gets an explicit plus, a loss keeps its
// minus. The row with -1 sits right beside 0, which has a test of its own.
struct SpendGetCase {
    int amount;
    std::string text;
    glm::vec4 color;
};
void PrintTo(const SpendGetCase& c, std::ostream* os) { *os << c.amount; }

class GameCanvasSpendGetTest : public GameCanvasTest, public ::testing::WithParamInterface<SpendGetCase> {};

TEST_P(GameCanvasSpendGetTest, NoticeShowsTheSignedAmountInItsColour) {
    LoadGameplay();
    // The count is compared with its value before the call, so plays during start-up do not
    // matter.
    const int playsBefore = SpendGetAnimation().PlayCount();

    canvas().Show_SpendGet(GetParam().amount);

    EXPECT_EQ(canvas().Text_SpendGetNotification->text, GetParam().text);
    EXPECT_EQ(canvas().Text_SpendGetNotification->color, GetParam().color);
    EXPECT_TRUE(Shown(canvas().Panel_SpendGetNotification));
    EXPECT_EQ(SpendGetAnimation().PlayCount(), playsBefore + 1);
    EXPECT_TRUE(SpendGetAnimation().IsPlaying("SpendGet"));
}

// No name function here: the cases are numbered 0 to 2, since an amount such as -250 holds a
// character that test names may not contain.
INSTANTIATE_TEST_SUITE_P(Amounts, GameCanvasSpendGetTest,
                         ::testing::Values(SpendGetCase{-250, "-250", kRed}, SpendGetCase{150, "+150", kGreen},
                                           SpendGetCase{-1, "-1", kRed}));

TEST_F(GameCanvasTest, SpendingShowsTheMinusNoticeOnce) {
    LoadGameplay();

    // Spend takes a positive amount and the notice shows it negated, so the sign is turned on the
    // way from the manager to the HUD.
    manager().Spend(250);

    EXPECT_EQ(canvas().Text_SpendGetNotification->text, "-250");
    EXPECT_EQ(canvas().Text_SpendGetNotification->color, kRed);
}

TEST_F(GameCanvasTest, AZeroNoticeOnlyReplaysTheAnimation) {
    LoadGameplay();
    canvas().Show_SpendGet(40);
    canvas().Panel_SpendGetNotification->SetActive(false); // as its animation leaves it
    const int playsBefore = SpendGetAnimation().PlayCount();

    // Zero has no sign to show, so the text and colour of the earlier +40 stay and the hidden
    // panel is not shown again. The animation count still goes up by one.
    canvas().Show_SpendGet(0);

    EXPECT_EQ(canvas().Text_SpendGetNotification->text, "+40");
    EXPECT_EQ(canvas().Text_SpendGetNotification->color, kGreen);
    EXPECT_FALSE(Shown(canvas().Panel_SpendGetNotification));
    EXPECT_EQ(SpendGetAnimation().PlayCount(), playsBefore + 1);
}

// --- notice panel ----------------------------------------------------------------

TEST_F(GameCanvasTest, NoticeClosesTwoSecondsAfterTheLatestOfThree) {
    LoadGameplay();
    // Two colours unlike the pure red and green of the money notice, so the tint has to come from
    // these fields.
    canvas().color_positive = {0, 0.5f, 0, 1};
    canvas().color_negative = {0.5f, 0, 0, 1};
    const int enablesBefore = scene_.warningPanelEnables->enables;
    // Looks the image up at every use, so it gives the colour of the moment and not the one at the
    // time the lambda was made.
    auto tint = [&] { return canvas().Panel_WarningPanel->GetComponent<engine::Image>()->color; };

    canvas().ShowWarningPanel("first", true);
    RunFor(1);
    canvas().ShowWarningPanel("second", false);
    EXPECT_EQ(tint(), canvas().color_negative);
    RunFor(1);
    canvas().Show_Warning_Not("third", true);

    // An enable is counted when the panel goes from off to on. Three more means that even a panel
    // already showing is switched off and on again for a new notice.
    EXPECT_EQ(scene_.warningPanelEnables->enables, enablesBefore + 3) << "shown afresh each time";
    RunFor(1.9);
    EXPECT_TRUE(Shown(canvas().Panel_WarningPanel));
    EXPECT_EQ(WarningPanelText(canvas()), "third");
    EXPECT_EQ(tint(), canvas().color_positive);
    RunFor(0.2);
    EXPECT_FALSE(Shown(canvas().Panel_WarningPanel));
    EXPECT_EQ(WarningPanelText(canvas()), "");
}

TEST_F(GameCanvasTest, NoticeShownWhilePausedWaitsForTimeToRun) {
    LoadGameplay();
    canvas().ShowWarningPanel("Insufficent Money!", false);
    engine::Time::SetTimeScale(0);

    // Five seconds of frames at scale 0 use up none of the two seconds, so the timer must count
    // scaled time. Once time runs, the full delay is still ahead and 2.1 s are enough to close the
    // panel.
    RunFor(5);
    EXPECT_TRUE(Shown(canvas().Panel_WarningPanel));

    engine::Time::SetTimeScale(1);
    RunFor(2.1);
    EXPECT_FALSE(Shown(canvas().Panel_WarningPanel));
}

TEST_F(GameCanvasTest, NoticePanelWithoutTextOrImageIsLoggedAndStillCloses) {
    beforeAwake_ = [](GameplayScene& s) {
        // A panel with neither text nor image, put in place before the canvas wakes so that the
        // HUD meets it from the start.
        engine::GameObject& bare = engine::CreateGameObject("BarePanel", &s.canvas->transform());
        bare.SetActive(false);
        s.canvas->Panel_WarningPanel = &bare;
    };
    LoadGameplay();

    canvas().ShowWarningPanel("Locked", true);
    RunFor(2.1);

    // The text is written twice, once to show the message and once to empty it on closing, so it
    // is missed twice. The tint is set on showing alone, hence one line for the image.
    EXPECT_EQ(log_.Count("GameCanvas: the Text of Panel_WarningPanel is missing"), 2) << "show and hide";
    EXPECT_EQ(log_.Count("GameCanvas: the Image of Panel_WarningPanel is missing"), 1);
    EXPECT_FALSE(Shown(canvas().Panel_WarningPanel));
}

// --- prompt ----------------------------------------------------------------------

struct PromptCase {
    std::string name;
    ControllerType controllerType;
    std::string itemName;
    bool withDetails;
    // Read only when withDetails is set; the rows without details leave it at 0.
    float equipmentHealth;
    InteractionType interaction;
    std::string message;
    std::string expected;
};
void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

class GameCanvasPromptTest : public GameCanvasTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(GameCanvasPromptTest, PromptTextOutlinesTheItemAndShowsTheButtonOnPc) {
    const PromptCase& c = GetParam();
    options_.controllerType = c.controllerType;
    LoadGameplay();
    ItemScript& item = MakeItem(c.itemName, c.interaction);
    auto& outline = item.gameObject().AddComponent<OutlineEffect>();
    if (c.withDetails) item.gameObject().AddComponent<PhysicalEquipmentDetails>().Health = c.equipmentHealth;

    canvas().Show_Warning(&item, c.message);

    EXPECT_EQ(canvas().Text_Info->text, c.expected);
    // Holds for the rows with a message as well: the message replaces the text, but the item is
    // still outlined and remembered.
    EXPECT_TRUE(outline.IsOutlined());
    EXPECT_EQ(canvas().lastInteractedItem.Get(), &item);
    EXPECT_EQ(Shown(canvas().Button_Interact), c.controllerType == ControllerType::PC);
}

// Health is cut and not rounded, so 72.9 shows as 72. With no interaction the line break stays but
// key and action are both left out, which gives "Bench\n".
INSTANTIATE_TEST_SUITE_P(
    Prompts, GameCanvasPromptTest,
    ::testing::Values(
        PromptCase{"PcEquipment", ControllerType::PC, "Pump", true, 40, InteractionType::Repair, "",
                   "Pump | Health: 40\n(E) Repair"},
        PromptCase{"MobileEquipment", ControllerType::Mobile, "Pump", true, 40, InteractionType::Repair, "",
                   "Pump | Health: 40\nRepair"},
        PromptCase{"HealthWithoutFraction", ControllerType::PC, "Slide", true, 72.9f, InteractionType::Clean, "",
                   "Slide | Health: 72\n(E) Clean"},
        PromptCase{"PlainItem", ControllerType::PC, "Door", false, 0, InteractionType::Open, "", "Door\n(E) Open"},
        PromptCase{"NoInteraction", ControllerType::PC, "Bench", false, 0, InteractionType::None, "", "Bench\n"},
        PromptCase{"MessageAlonePc", ControllerType::PC, "Pump", true, 40, InteractionType::Repair, "Need a wrench",
                   "Need a wrench"},
        PromptCase{"MessageAloneMobile", ControllerType::Mobile, "Door", false, 0, InteractionType::Open, "Locked",
                   "Locked"}),
    [](const auto& info) { return info.param.name; });

// lastInteractedItem follows the outline and not the text: the prompt already names the rock while
// the field still holds the pump. Code that wants the item currently named cannot rely on this
// field.
TEST_F(GameCanvasTest, PromptWithoutAnOutlineLeavesTheLastOutlinedItem) {
    LoadGameplay();
    ItemScript& outlined = MakeItem("Pump", InteractionType::Repair);
    outlined.gameObject().AddComponent<OutlineEffect>();
    ItemScript& plain = MakeItem("Rock", InteractionType::Grab);

    canvas().Show_Warning(&outlined, "");
    canvas().Show_Warning(&plain, "");

    EXPECT_EQ(canvas().Text_Info->text, "Rock\n(E) Grab");
    EXPECT_EQ(canvas().lastInteractedItem.Get(), &outlined);
}

// The prompt moving from one item to the next: only the item named glows.
struct GlowCase {
    std::string name;
    bool nextOutlined; // the next item has an outline of its own
    bool sameItem;     // the prompt names the first item again
};
void PrintTo(const GlowCase& c, std::ostream* os) { *os << c.name; }

class GameCanvasGlowTest : public GameCanvasTest, public ::testing::WithParamInterface<GlowCase> {};

// The glow has to leave the first item even when the next one has no outline to take it over. In
// that case lastInteractedItem still names the first, so the field being set does not mean that
// its item glows.
TEST_P(GameCanvasGlowTest, OneItemGlowsAtATime) {
    const GlowCase& c = GetParam();
    LoadGameplay();
    ItemScript& first = MakeItem("Pump", InteractionType::Repair);
    auto& firstOutline = first.gameObject().AddComponent<OutlineEffect>();
    ItemScript& next = MakeItem("Bench", InteractionType::Grab);
    // Null when the next item has no outline, so the checks on it are skipped for that row.
    OutlineEffect* nextOutline = c.nextOutlined ? &next.gameObject().AddComponent<OutlineEffect>() : nullptr;

    canvas().Show_Warning(&first, "");
    canvas().Show_Warning(c.sameItem ? &first : &next, "");

    EXPECT_EQ(firstOutline.IsOutlined(), c.sameItem);
    if (nextOutline) {
        // The next item glows exactly when the prompt moved to it. With sameItem set, the first
        // keeps its glow and the second, though it has an outline, must stay dark.
        EXPECT_NE(nextOutline->IsOutlined(), c.sameItem);
    }
    canvas().Hide_Warning();
    EXPECT_FALSE(firstOutline.IsOutlined());
    if (nextOutline) {
        EXPECT_FALSE(nextOutline->IsOutlined()) << "the prompt's clearing takes the glow it gave";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameCanvasGlowTest,
                         ::testing::Values(GlowCase{"ToAnOutlinedItem", true, false},
                                           GlowCase{"ToAnItemWithoutOutline", false, false},
                                           GlowCase{"ToTheSameItem", true, true}),
                         [](const auto& info) { return info.param.name; });

// Of the three rows just PcEmptyHands lets go of the button. A held box keeps it on PC, as the
// player still needs it to put the box down, and on Mobile hiding the prompt leaves both button
// and held flag alone.
struct HidePromptCase {
    std::string name;
    ControllerType controllerType;
    bool holdingBox;
    bool buttonShownAfter;
    bool heldFlagAfter;
};
void PrintTo(const HidePromptCase& c, std::ostream* os) { *os << c.name; }

class GameCanvasHidePromptTest : public GameCanvasTest, public ::testing::WithParamInterface<HidePromptCase> {};

TEST_P(GameCanvasHidePromptTest, HidingEmptiesTheLineAndReleasesTheButtonUnlessABoxIsHeld) {
    options_.controllerType = GetParam().controllerType;
    LoadGameplay();
    ItemScript& item = MakeItem("Box", InteractionType::Carry);
    auto& outline = item.gameObject().AddComponent<OutlineEffect>();
    canvas().Show_Warning(&item, "");
    // Switched on by hand because Show_Warning does so on PC but not on Mobile. Every row then
    // starts with the button shown and held, and the result depends on Hide_Warning alone.
    canvas().Button_Interact->SetActive(true);
    hero().isButtonInteractHeld = true;
    hero().isHoldingBox = GetParam().holdingBox;

    canvas().Hide_Warning();

    EXPECT_EQ(canvas().Text_Info->text, "");
    EXPECT_FALSE(outline.IsOutlined());
    EXPECT_EQ(canvas().lastInteractedItem.Get(), &item) << "the item is kept";
    EXPECT_EQ(Shown(canvas().Button_Interact), GetParam().buttonShownAfter);
    EXPECT_EQ(hero().isButtonInteractHeld, GetParam().heldFlagAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameCanvasHidePromptTest,
                         ::testing::Values(HidePromptCase{"PcEmptyHands", ControllerType::PC, false, false, false},
                                           HidePromptCase{"PcWithBox", ControllerType::PC, true, true, true},
                                           HidePromptCase{"Mobile", ControllerType::Mobile, false, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameCanvasTest, HidingAfterTheItemIsGoneOnlyClearsTheLine) {
    LoadGameplay();
    ItemScript& item = MakeItem("Paper", InteractionType::Remove);
    item.gameObject().AddComponent<OutlineEffect>();
    canvas().Show_Warning(&item, "");
    engine::Destroy(item.gameObject());
    // Gives the destruction a frame to take effect. After it the canvas's reference to the item
    // reads as empty, and Hide_Warning must check that before it reaches for the outline.
    Frames(1);

    canvas().Hide_Warning();

    EXPECT_FALSE(canvas().lastInteractedItem);
    EXPECT_EQ(canvas().Text_Info->text, "");
}

TEST_F(GameCanvasTest, PromptWithoutAnItemOrInfoLineIsLogged) {
    // Takes the line away before the canvas wakes, so the methods below all run without it.
    beforeAwake_ = [](GameplayScene& s) { s.canvas->Text_Info.Reset(); };
    LoadGameplay();
    ItemScript& item = MakeItem("Pump", InteractionType::Repair);

    canvas().Show_Warning(nullptr, "");
    canvas().Show_Warning(&item, "");
    canvas().Hide_Warning();
    canvas().Show_WarningShort("hint");

    EXPECT_EQ(log_.Count("GameCanvas: Show_Warning was given no item"), 1);
    // Three lines from four calls: the prompt for the pump, the hiding and the short warning miss
    // the text once each. The call without an item gives up before it gets to the text, or there
    // would be a fourth.
    EXPECT_EQ(log_.Count("GameCanvas: Text_Info is missing"), 3);
}

// --- hints -----------------------------------------------------------------------

struct HintCase {
    std::string name;
    ControllerType controllerType;
    std::string grab;
    std::string repair;
};
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class GameCanvasHintTest : public GameCanvasTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(GameCanvasHintTest, HintsNameTheKeyOnPcAndTheActionOnMobile) {
    options_.controllerType = GetParam().controllerType;
    LoadGameplay();

    // Both hints are shown before either is checked, so showing one must not hide or overwrite the
    // other.
    canvas().Show_GrabbingHint();
    canvas().Show_RepareHint();
    EXPECT_EQ(canvas().Text_GrabHint->text, GetParam().grab);
    EXPECT_EQ(canvas().Text_RepairHint->text, GetParam().repair);
    EXPECT_TRUE(ObjectShown(canvas().Text_GrabHint));
    EXPECT_TRUE(ObjectShown(canvas().Text_RepairHint));

    canvas().Hide_GrabbingHint();
    canvas().Hide_RepareHint();
    EXPECT_FALSE(ObjectShown(canvas().Text_GrabHint));
    EXPECT_FALSE(ObjectShown(canvas().Text_RepairHint));
}

INSTANTIATE_TEST_SUITE_P(Schemes, GameCanvasHintTest,
                         ::testing::Values(HintCase{"PC", ControllerType::PC, "G TO GRAB", "R TO REPAIR"},
                                           HintCase{"Mobile", ControllerType::Mobile, "GRAB", "REPAIR"}),
                         [](const auto& info) { return info.param.name; });

// The text changes 0.25 s after the call and is cleared 3 s later, at 3.25 s. The checks stand on
// both sides of each moment: 0.2 and 0.3 s, then 3.2 and 3.4 s.
TEST_F(GameCanvasTest, TimedHintShowsAfterAQuarterAndClearsThreeSecondsLater) {
    LoadGameplay();
    canvas().Text_Info->text = "before";

    canvas().ShowHint("Find the pump");
    RunFor(0.2);
    EXPECT_EQ(canvas().Text_Info->text, "before");
    RunFor(0.1);
    EXPECT_EQ(canvas().Text_Info->text, "Find the pump");
    RunFor(2.9);
    EXPECT_EQ(canvas().Text_Info->text, "Find the pump");
    RunFor(0.2);
    EXPECT_EQ(canvas().Text_Info->text, "");
}

// Hints differ from the notice panel: a new one does not cancel the old timer. The second hint
// appears at 1.25 s and by itself would last until 4.25 s, but the first one's end at 3.25 s
// empties the line they share, as seen at 3.4 s.
TEST_F(GameCanvasTest, ASecondHintIsClearedByTheEndOfTheFirst) {
    LoadGameplay();

    canvas().ShowHint("one");
    RunFor(1);
    canvas().ShowHint("two");
    RunFor(0.3);
    EXPECT_EQ(canvas().Text_Info->text, "two");
    RunFor(2.1); // the first hint ends 3.25 s after it began
    EXPECT_EQ(canvas().Text_Info->text, "");
}

// --- flashes and game over ---------------------------------------------------------

TEST_F(GameCanvasTest, BloodFlashPlaysItsClipAndHidesAfterOneSecond) {
    LoadGameplay();

    canvas().Show_Blood_Effect();

    // Taken once and used to the end, since the flash hides this object and does not destroy it.
    engine::GameObject& blood = canvas().Image_Sprite_Blood->gameObject();
    EXPECT_TRUE(blood.activeSelf());
    EXPECT_TRUE(AnimationOn(blood).IsPlaying("BloodEffect"));
    RunFor(0.9);
    EXPECT_TRUE(blood.activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(blood.activeSelf());
}

TEST_F(GameCanvasTest, BloodFlashWithoutItsClipIsLogged) {
    beforeAwake_ = [](GameplayScene& s) {
        engine::GameObject& plain = engine::CreateGameObject("PlainBlood", &s.canvas->transform());
        // Has an Animation but no clip in it, so looking up BloodEffect fails where the component
        // itself is found.
        plain.AddComponent<engine::Animation>();
        s.canvas->Image_Sprite_Blood = &plain.AddComponent<engine::Image>();
    };
    LoadGameplay();

    canvas().Show_Blood_Effect();

    EXPECT_TRUE(log_.ContainsSubstring("BloodEffect"));
    // Hiding must not depend on the clip: without it the image still goes after the second, or it
    // would stay over the screen.
    RunFor(1.1);
    EXPECT_FALSE(canvas().Image_Sprite_Blood->gameObject().activeSelf());
}

TEST_F(GameCanvasTest, BlinkReplaysTheBlinkAnimation) {
    LoadGameplay();
    engine::Animation& blink = AnimationOn(canvas().image_Blinking->gameObject());
    // Counted from here because the animation may already have played during start-up.
    const int playsBefore = blink.PlayCount();

    canvas().Blink();

    EXPECT_EQ(blink.PlayCount(), playsBefore + 1);
    EXPECT_TRUE(blink.IsPlaying("Blink"));
}

TEST_F(GameCanvasTest, GameOverFreesTheCursorAtOnceAndShowsThePanelFourSecondsLater) {
    LoadGameplay();
    // Confirms the starting point, so the confined cursor below is known to come from the
    // game-over call.
    ASSERT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);

    canvas().Show_GameOverPanel();

    EXPECT_TRUE(canvas().isGameOver);
    EXPECT_FALSE(scene_.look->IsEnabled());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Confined);
    EXPECT_TRUE(engine::Cursor::visible());
    // Two stages: the flag, the look and the cursor change within the call, while the panel swap
    // waits four seconds. At 3.9 s the game UI is still up, and by 4.1 s it has made way for the
    // panel and time has stopped.
    RunFor(3.9);
    EXPECT_FALSE(Shown(canvas().Panel_GameOver));
    EXPECT_TRUE(Shown(canvas().Panel_GameUI));
    RunFor(0.2);
    EXPECT_TRUE(Shown(canvas().Panel_GameOver));
    EXPECT_FALSE(Shown(canvas().Panel_GameUI));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(GameCanvasTest, GameOverWithMissingPanelsIsLoggedAndStillStopsTime) {
    beforeAwake_ = [](GameplayScene& s) {
        s.canvas->Panel_GameOver.Reset();
        // The scene has two control groups of its own, so the empty one lands at index 2, the
        // number the log line gives. It is reported during loading, before a game over is asked
        // for.
        s.canvas->Panels_Mobile.push_back(nullptr);
    };
    LoadGameplay();
    EXPECT_TRUE(log_.Contains("GameCanvas: Panels_Mobile entry 2 is missing"));

    canvas().Show_GameOverPanel();
    RunFor(4.1);

    EXPECT_TRUE(log_.Contains("GameCanvas: Panel_GameOver is missing"));
    // Stopping time must not hang on the panel: even with nothing to show, the delayed step has to
    // run to its end.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

} // namespace
} // namespace Corvane::testing
