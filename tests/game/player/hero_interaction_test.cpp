// How the player's input uses the thing looked at: a press and release for
// most items, a hold that empties the fill bar step by step for cleaning and
// building, the tool each needs, and the touch scheme's held button.

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/time.h"
#include "game/tasks/player_controller.h"
#include "tests/game/player/hero_interaction_fixture.h"

namespace Corvane::testing {
namespace {

// Stands for the scene's default interact key: tests that press it without setting
// options_.interactingKey rely on the two being the same.
constexpr engine::KeyCode kInteract = engine::KeyCode::E;

// Puts a counting kit and an error filter on top of the shared fixture. GoogleTest builds a new
// fixture object for each test and each parameter, so a count never carries over from one case to
// the next.
class HeroInteractionTest : public HeroInteractionFixture {
protected:
    // A med kit ahead that counts its uses.
    ItemScript& Kit(Hand_Type tool = Hand_Type::Any) {
        ItemScript& kit = Thing("Kit", ItemType::MedKit, InteractionType::Grab, AtHeading(kStartHeading, 3));
        kit.NeededHandType = tool;
        // Counts through the item's own event, so uses_ goes up when a use is accepted and not
        // when a key is merely read. A refused use leaves it at 0.
        kit.eventToInvokeWhenInteract.AddListener([this] { ++uses_; });
        return kit;
    }
    // Errors other than the touch scheme's look and walk finding no pad and no stick, which
    // these scenes leave out.
    std::vector<std::string> ErrorsButTouchControls() const {
        // The two messages are matched by their full text. If either wording changes, it turns up
        // in the returned list and the touch cases that expect no errors fail.
        std::vector<std::string> errors;
        for (const std::string& error : Errors())
            if (error != "CameraScript: no Touchpad to look with" &&
                error != "FirstPersonController: no SimpleJoystick to walk with")
                errors.push_back(error);
        return errors;
    }
    int uses_ = 0;
};

// --- press and release --------------------------------------------------------------------

struct PressCase {
    std::string name;
    Hand_Type needed;
    Hand_Type inHand;
    bool used;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in failure
// messages, where it would otherwise dump the struct's bytes. The other case structs have one for
// the same reason.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class HeroPressTest : public HeroInteractionTest, public ::testing::WithParamInterface<PressCase> {};

// Splits the press from the release to show which of them triggers the use, then checks three
// results that must agree: the counter, the logged objective and the notice.
TEST_P(HeroPressTest, AnItemIsUsedWhenTheKeyGoesUpWithItsToolInHand) {
    const PressCase& c = GetParam();
    LoadItemsScene();
    Hold(c.inHand);
    Kit(c.needed);
    // One frame lets the look-at ray find the kit. The key acts on the thing looked at, so a press
    // before this frame would have no target.
    Frames(1);

    Press(kInteract);
    // Half a second is long enough to show that a press-and-release item is not used by holding
    // the key, unlike the items with a fill bar.
    RunFor(0.5);
    EXPECT_EQ(uses_, 0) << "nothing happens while the key is down";
    Release(kInteract);
    Frames(1);

    EXPECT_EQ(uses_, c.used ? 1 : 0);
    // An accepted use adds two entries, the interaction and then the item's name. A refused one
    // adds neither.
    EXPECT_EQ(Objectives(), (c.used ? Names{"Grab", "Kit"} : Names{}));
    // The notice names the tool that is needed, not the one in hand: with Repair needed and Free
    // in hand it reads "Repair Needed!". After an accepted use it stays empty.
    EXPECT_EQ(Notice(), c.used ? "" : std::string(ToString(c.needed)) + " Needed!");
}

// Any accepts whatever is in hand, here Clean. Free is a requirement like the others and not a
// wildcard, so an item that needs it refuses a hand holding Build.
INSTANTIATE_TEST_SUITE_P(Tools, HeroPressTest,
                         ::testing::Values(PressCase{"AnyTool", Hand_Type::Any, Hand_Type::Clean, true},
                                           PressCase{"ItsTool", Hand_Type::Repair, Hand_Type::Repair, true},
                                           PressCase{"WrongTool", Hand_Type::Repair, Hand_Type::Free, false},
                                           PressCase{"EmptyHandsNeeded", Hand_Type::Free, Hand_Type::Build, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HeroInteractionTest, AnAcceptedUseWorksTheHandOnIt) {
    LoadItemsScene();
    Hold(Hand_Type::Repair);
    Thing("Valve", ItemType::MedKit, InteractionType::Repair, AtHeading(kStartHeading, 3));
    Frames(1);

    Tap(kInteract);

    EXPECT_TRUE(AnimationOn(*world_.hands->Wrench).isPlaying());
    EXPECT_EQ(Objectives(), (Names{"Repair", "Valve"}));
}

// --- hold to fill -------------------------------------------------------------------------

struct FillCase {
    std::string name;
    InteractionType interaction;
    Hand_Type tool;
    bool touch; // the touch scheme's held button instead of the key
    Hand_Type toolAfter;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class HeroFillTest : public HeroInteractionTest, public ::testing::WithParamInterface<FillCase> {};

// Runs the hold one frame at a time and records when the bar changes, so both the size of the
// steps and the time between them can be checked. The same expectations serve the key and the
// touch button.
TEST_P(HeroFillTest, HoldingEmptiesTheBarInEightQuarterSecondStepsThenUsesTheItem) {
    const FillCase& c = GetParam();
    // The scheme is chosen before LoadItemsScene, as in every test here that changes options_.
    if (c.touch) options_.controllerType = ControllerType::Mobile;
    LoadItemsScene();
    Hold(c.tool);
    ItemScript& item = HoldItem("Slide", c.interaction, c.tool, 8, AtHeading(kStartHeading, 3));
    // The use destroys the item, so the test watches it through a Ref, which reads as null once
    // the object is gone. The plain reference item must not be touched after that.
    const engine::Ref<engine::GameObject> object = &item.gameObject();
    const engine::Ref<engine::Image> bar = item.imageToFill;
    Frames(1);

    if (c.touch) Player().PointerDown();
    else Press(kInteract);
    // The eighth step empties the bar and uses the item, which goes at the end of that frame.
    std::vector<float> fills;
    // Holds eight times for seven recorded fills: the last entry is the frame on which the object
    // is found gone, because the bar's final value of 0 is not read.
    std::vector<double> stepTimes;
    // The bar starts full, so the first value other than 1 counts as the first step.
    float last = 1;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        // Checked before the bar is read, because the loop must stop once the item has gone. The
        // time noted here stands for the eighth step.
        if (!object) {
            stepTimes.push_back(engine::Time::time());
            break;
        }
        // Most frames fall between two steps and leave the bar as it was. Only a change is
        // recorded.
        if (bar->fillAmount() == last) continue;
        last = bar->fillAmount();
        fills.push_back(last);
        stepTimes.push_back(engine::Time::time());
        EXPECT_TRUE(bar->gameObject().activeSelf()) << "shown while filling";
    }

    // A duration of 8 takes 1/8 off at each step: 1 - 0.125 = 0.875, then 0.75, down to 0.125.
    // Eighths are exact in binary floating point, so comparing with equality is sound here.
    EXPECT_EQ(fills, (std::vector<float>{0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f}));
    ASSERT_EQ(stepTimes.size(), 8u) << "the item was not used";
    // Starts at 1 because it measures gaps between steps. The wait from the press to the first
    // step is not checked.
    for (std::size_t n = 1; n < stepTimes.size(); ++n) {
        // A step lands on the first frame after the interval has passed, so a gap is a little
        // longer than kFillStep. The 0.03 s in the next check leaves room for that frame.
        EXPECT_GT(stepTimes[n] - stepTimes[n - 1], kFillStep) << "step " << n;
        EXPECT_LT(stepTimes[n] - stepTimes[n - 1], kFillStep + 0.03) << "step " << n;
    }
    // The key or button is still down here, so these checks describe the state right after the use
    // and not after letting go.
    EXPECT_FALSE(Player().InteractableObject);
    EXPECT_TRUE(Player().isHeroBusy);
    EXPECT_EQ(world_.hands->Current_HandType, c.toolAfter);
    EXPECT_EQ(Objectives(), (Names{std::string(ToString(c.interaction)), "Slide"}));
    EXPECT_EQ(ErrorsButTouchControls(), Names{});
}

// The tool afterwards depends on the interaction and not on the input: Clean leaves the broom in
// hand, while Build leaves the hand Free, by key and by touch alike.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HeroFillTest,
    ::testing::Values(FillCase{"CleanWithTheBroom", InteractionType::Clean, Hand_Type::Clean, false, Hand_Type::Clean},
                      FillCase{"BuildDropsTheHammer", InteractionType::Build, Hand_Type::Build, false, Hand_Type::Free},
                      FillCase{"CleanOnTouch", InteractionType::Clean, Hand_Type::Clean, true, Hand_Type::Clean},
                      FillCase{"BuildOnTouch", InteractionType::Build, Hand_Type::Build, true, Hand_Type::Free}),
    [](const auto& info) { return info.param.name; });

struct LetGoCase {
    std::string name;
    bool touch;
    engine::KeyCode key; // the interact key of the scene, for the keyboard scheme
};
void PrintTo(const LetGoCase& c, std::ostream* os) { *os << c.name; }

class HeroLetGoTest : public HeroInteractionTest, public ::testing::WithParamInterface<LetGoCase> {};

// Stops halfway through the bar, lets go, and then waits to show that the hold has really ended
// and was not just hidden.
TEST_P(HeroLetGoTest, LettingGoOfWhatHoldsTheBarResetsAndHidesIt) {
    const LetGoCase& c = GetParam();
    if (c.touch) options_.controllerType = ControllerType::Mobile;
    options_.interactingKey = c.key;
    LoadItemsScene();
    Hold(Hand_Type::Clean);
    ItemScript& item = HoldItem("Slide", InteractionType::Clean, Hand_Type::Clean, 8, AtHeading(kStartHeading, 3));
    Frames(1);
    if (c.touch) Player().PointerDown();
    else Press(c.key);
    // Four steps of 1/8 bring the bar from 1 to exactly 0.5, so the equality is met. At a quarter
    // second a step this takes about one second of the two allowed.
    ASSERT_TRUE(RunUntil([&] { return Fill(item) == 0.5f; }, 2));

    if (c.touch) Player().PointerUp();
    else Release(c.key);
    Frames(1);
    EXPECT_EQ(Fill(item), 1);
    EXPECT_FALSE(FillShown(item));
    // A second is time for about four more steps, so a hold that was still running would show in
    // the fill.
    RunFor(1);
    EXPECT_EQ(Fill(item), 1) << "no steps without the hold";
    EXPECT_EQ(Objectives(), Names{});
}

INSTANTIATE_TEST_SUITE_P(Holds, HeroLetGoTest,
                         ::testing::Values(LetGoCase{"TheInteractKey", false, engine::KeyCode::E},
                                           LetGoCase{"AnotherInteractKey", false, engine::KeyCode::F},
                                           LetGoCase{"TheTouchButton", true, engine::KeyCode::E}),
                         [](const auto& info) { return info.param.name; });

// The last step comes too soon after another use: the dispatcher refuses it,
// and the hold goes on with the hammer until a step is accepted.
TEST_F(HeroInteractionTest, ARefusedFinalStepKeepsTheHammerUntilAStepIsAccepted) {
    LoadItemsScene();
    Hold(Hand_Type::Build);
    // With a duration of 1 the first step takes the whole bar, from 1 to 0, so the very first step
    // is also the one that tries to use the item.
    ItemScript& item = HoldItem("Swing", InteractionType::Build, Hand_Type::Build, 1, AtHeading(kStartHeading, 3));
    const engine::Ref<engine::GameObject> object = &item.gameObject();
    Frames(1);
    Player().LastInteractedTime = static_cast<float>(engine::Time::time()); // something else was just used

    Press(kInteract);
    ASSERT_TRUE(RunUntil([&] { return Fill(item) <= 0; }, 1));
    // An accepted use destroys its item at the end of the frame. This extra frame makes sure that
    // a surviving object means a refusal and not a removal still to come.
    Frames(1);
    EXPECT_TRUE(object) << "refused: not built yet";
    EXPECT_EQ(world_.hands->Current_HandType, Hand_Type::Build) << "the hammer stays in hand";
    EXPECT_EQ(Objectives(), Names{});

    // The key has been down since the press, so the later step is accepted without a new one.
    ASSERT_TRUE(RunUntil([&] { return !object; }, 1));
    EXPECT_EQ(world_.hands->Current_HandType, Hand_Type::Free) << "the accepted step ends the hold";
    EXPECT_EQ(Objectives(), (Names{"Build", "Swing"}));
}

TEST_F(HeroInteractionTest, ARefusedUseWorksNoHand) {
    LoadItemsScene();
    Hold(Hand_Type::Repair);
    Thing("Valve", ItemType::MedKit, InteractionType::Repair, AtHeading(kStartHeading, 3));
    Frames(1);
    // Set after the frame that finds the valve and right before the tap, so that the tap falls
    // within the wait after a use. Everything else matches the accepted case above, which leaves
    // the timing as the only reason for the refusal.
    Player().LastInteractedTime = static_cast<float>(engine::Time::time());

    Tap(kInteract);

    EXPECT_FALSE(AnimationOn(*world_.hands->Wrench).isPlaying());
    EXPECT_EQ(Objectives(), Names{});
}

// --- the pause menu -----------------------------------------------------------------------

TEST_F(HeroInteractionTest, UnderThePauseMenuNothingIsLookedAtOrUsed) {
    LoadItemsScene();
    Hold(Hand_Type::Clean);
    // Runs before either item exists, so the player goes into the pause with no target. One found
    // later could only come from a look made under the menu.
    Frames(1);
    canvas().Click_Pause();
    Kit();
    // On the same heading as the kit but at half its distance, so it stands in front. That is why
    // the slide, and not the kit, is the target once play goes on.
    ItemScript& slide = HoldItem("Slide", InteractionType::Clean, Hand_Type::Clean, 8, AtHeading(kStartHeading, 1.5f));
    Frames(1);
    EXPECT_FALSE(Player().InteractableObject) << "nothing is looked at";

    // Tries both ways of using things: a tap would do for the kit, and the second-long hold would
    // move the slide's bar by several steps. Another tap follows with the settings open.
    Tap(kInteract);
    Press(kInteract);
    RunFor(1);
    Release(kInteract);
    Frames(1);
    canvas().Click_Settings();
    Tap(kInteract);

    EXPECT_EQ(uses_, 0);
    EXPECT_EQ(Fill(slide), 1);
    EXPECT_EQ(Objectives(), Names{});

    canvas().Click_Continue();
    Frames(1);
    EXPECT_EQ(Player().InteractableObject.Get(), &slide) << "play goes on where it stood";
}

TEST_F(HeroInteractionTest, LookingAwayResetsAndHidesTheBar) {
    LoadItemsScene();
    Hold(Hand_Type::Clean);
    ItemScript& item = HoldItem("Slide", InteractionType::Clean, Hand_Type::Clean, 8, AtHeading(kStartHeading, 3));
    Frames(1);
    Press(kInteract);
    ASSERT_TRUE(RunUntil([&] { return Fill(item) == 0.75f; }, 1));

    // The key stays down, so the reset can come only from losing the target.
    TurnTo(180);

    EXPECT_EQ(Fill(item), 1);
    EXPECT_FALSE(FillShown(item));
}

TEST_F(HeroInteractionTest, TheWrongToolWarnsOnEveryFrameOfTheHoldAndLeavesTheBarAlone) {
    LoadItemsScene();
    Hold(Hand_Type::Clean);
    ItemScript& item = HoldItem("Bench", InteractionType::Build, Hand_Type::Build, 6, AtHeading(kStartHeading, 3));
    Frames(1);
    // Taken as a starting point, so that any showing of the panel before the hold does not count
    // towards the 20.
    const int shownBefore = scene_.warningPanelEnables->enables;

    Press(kInteract);
    Frames(20);

    // One enable for each of the 20 frames: the warning is raised again on every frame of the hold
    // and not just once at the press.
    EXPECT_EQ(scene_.warningPanelEnables->enables - shownBefore, 20);
    EXPECT_EQ(Notice(), "Build Needed!");
    EXPECT_EQ(Fill(item), 1);
    EXPECT_FALSE(FillShown(item));
    EXPECT_EQ(Objectives(), Names{});
}

TEST_F(HeroInteractionTest, AnItemWithoutItsHoldDurationIsLoggedOnceAndNeverFills) {
    LoadItemsScene();
    Hold(Hand_Type::Clean);
    // A duration of 0 gives no usable step size. The hold must leave the bar full and report the
    // setup error instead.
    ItemScript& item = HoldItem("Slide", InteractionType::Clean, Hand_Type::Clean, 0, AtHeading(kStartHeading, 3));
    Frames(1);

    Press(kInteract);
    RunFor(3);

    EXPECT_EQ(Fill(item), 1);
    // Compares the whole list, so this one entry after three seconds of holding also proves that
    // the message is not repeated on each frame.
    EXPECT_EQ(Errors(), (Names{"HeroPlayerScript: 'Slide' needs an ItemToMaintainScript with a positive "
                               "durationForMaintain and an imageToFill to be held"}));
    EXPECT_EQ(Objectives(), Names{});
}

// --- the touch scheme's button ----------------------------------------------------------------

TEST_F(HeroInteractionTest, HoldingTheTouchButtonUsesAnItemAgainEveryHalfSecond) {
    options_.controllerType = ControllerType::Mobile;
    LoadItemsScene();
    Kit();
    Frames(1);

    Player().PointerDown();
    // Uses fall at 0, 0.5 and 1 s, which makes 3. Stopping at 1.1 s leaves a margin on both sides,
    // as the fourth would come at 1.5 s.
    RunFor(1.1);
    EXPECT_EQ(uses_, 3) << "at once, then after 0.5 s and 1 s";

    Player().PointerUp();
    // Had the hold gone on, this second would have brought the uses due at 1.5 and 2 s.
    RunFor(1);
    EXPECT_EQ(uses_, 3);
    EXPECT_FALSE(Player().isButtonInteractHeld);
}

TEST_F(HeroInteractionTest, TheTouchButtonDoesNothingUnderTheKeyboardScheme) {
    LoadItemsScene();
    Kit();
    Frames(1);

    Player().PointerDown();
    // Long enough for repeated uses if the button worked, since under the touch scheme the first
    // comes at once and the next after 0.5 s.
    RunFor(1);

    EXPECT_EQ(uses_, 0);
}

TEST_F(HeroInteractionTest, PressingTheTouchButtonDuringStageThreeSaysSo) {
    LoadItemsScene();
    Player().PointerDown();
    EXPECT_FALSE(log_.Contains("level 3"));

    world_.stageRoots[3]->SetActive(true);
    // The same call as before with stage root 3 now active, so the log line depends on the stage.
    // It comes from the call itself, with no frame run in between.
    Player().PointerDown();
    EXPECT_EQ(log_.Count("level 3"), 1);
    EXPECT_TRUE(Player().isButtonInteractHeld);
}

// --- the guide line -------------------------------------------------------------------------------

struct GuideCase {
    std::string name;
    // A pointer to the member function to call, so one test body covers both ways of aiming the
    // line.
    void (HeroPlayerScript::*aim)();
    bool targetSet;
    const char* pointAfter; // null: still none
};
void PrintTo(const GuideCase& c, std::ostream* os) { *os << c.name; }

class HeroGuideTest : public HeroInteractionTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(HeroGuideTest, ReAimsTheGuideLineOnlyWhileItHasATarget) {
    const GuideCase& c = GetParam();
    LoadItemsScene();
    engine::GameObject& line = engine_.CreateObject("GuideLine");
    line.AddComponent<engine::LineRenderer>();
    auto& guide = line.AddComponent<PlayerController>();
    // Starts on a stage root, whose name differs from both expected points, so a call that changed
    // nothing would fail the cases with a target.
    if (c.targetSet) guide.target = &world_.stageRoots[0]->transform();

    (Player().*c.aim)();

    // A null target and a null pointAfter both become "none", which lets one comparison cover the
    // case where the line must stay without a target.
    EXPECT_EQ(guide.target ? guide.target->gameObject().name : "none", c.pointAfter ? c.pointAfter : "none");
}

INSTANTIATE_TEST_SUITE_P(
    Aims, HeroGuideTest,
    ::testing::Values(GuideCase{"TargetToStageSix", &HeroPlayerScript::target, true, "Stage6Point1"},
                      GuideCase{"BackToTheGarbageStage", &HeroPlayerScript::targetbacktogarabe, true, "Stage3Point2"},
                      GuideCase{"NothingWithoutATarget", &HeroPlayerScript::target, false, nullptr}),
    [](const auto& info) { return info.param.name; });

// --- the box release ----------------------------------------------------------------------------

TEST_F(HeroInteractionTest, RemovingABoxTakesThePlayersCollidersAwayForAFifthOfASecond) {
    LoadItemsScene();
    Player().RemovingBox();
    // Checked with no frame in between: both colliders go off inside the call, not on the next
    // update.
    EXPECT_FALSE(world_.playerCapsule->IsEnabled());
    EXPECT_FALSE(scene_.mover->IsEnabled());

    // The fifth of a second plus 0.04 s, which leaves room for the frame on which the wait ends.
    RunFor(0.24);
    EXPECT_TRUE(world_.playerCapsule->IsEnabled());
    EXPECT_TRUE(scene_.mover->IsEnabled());
}

// --- a whole use through input ------------------------------------------------------------------

TEST_F(HeroInteractionTest, TurningToADustyMachineAndHoldingTheKeyWithTheBroomCleansAndRemovesIt) {
    LoadItemsScene();
    Hold(Hand_Type::Clean);
    ItemScript& machine =
        HoldItem("Dusty Machine", InteractionType::Clean, Hand_Type::Clean, 8, AtHeading(0, 3));
    const engine::Ref<engine::GameObject> object = &machine.gameObject();
    Frames(1);
    ASSERT_FALSE(Player().InteractableObject) << "behind the player's left shoulder at first";

    TurnTo(0);
    ASSERT_EQ(Player().InteractableObject.Get(), &machine);
    EXPECT_EQ(Prompt(), "Dusty Machine\n(E) Clean");
    const double pressed = engine::Time::time();
    Press(kInteract);
    ASSERT_TRUE(RunUntil([&] { return !object; }, 3));
    Release(kInteract);
    Frames(1);

    const double took = engine::Time::time() - pressed;
    // Eight steps have seven full gaps between them, so the use cannot come sooner than this
    // however early the first step falls.
    EXPECT_GT(took, 7 * kFillStep);
    EXPECT_LT(took, 2.3) << "about two seconds";
    EXPECT_EQ(Heard("Audio_PressAndHoldMaintainDone"), 1u);
    EXPECT_FALSE(Player().InteractableObject);
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(Objectives(), (Names{"Clean", "Dusty Machine"}));
    for (const engine::LogLine& line : log_.Lines()) {
        // rfind with position 0 matches only at the start of the text, so this picks out the
        // objective lines and checks that they are logged as information.
        if (line.text.rfind(kObjectivePrefix, 0) == 0) {
            EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
        }
    }
    EXPECT_EQ(Errors(), Names{});
}

} // namespace
} // namespace Corvane::testing
