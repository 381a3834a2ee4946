// The one-time hand tutorials of the HUD: shown once per device, hidden by
// every later call, each under its own stored key.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "game/hud/game_canvas.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {
namespace {

using PointerField = engine::Ref<engine::GameObject> GameCanvas::*;

// Ties a name to a pointer to member, so one loop can reach the same field on whichever canvas is
// loaded. The name serves twice: as the created object's name and as the text that the expected
// lists are compared with.
struct NamedPointer {
    const char* name;
    PointerField field;
};

// The order here is part of the expectations. Shown() and AllBut() both walk this table and their
// vectors are compared element by element, so moving a row means reordering the expected lists
// too. CleanMachineHand is last and therefore ends each list it appears in.
const NamedPointer kPointers[] = {
    {"HandposterImageForInverntory", &GameCanvas::HandposterImageForInverntory},
    {"handPosterImageForDispatch", &GameCanvas::handPosterImageForDispatch},
    {"handPosterImageForBuild", &GameCanvas::handPosterImageForBuild},
    {"handPosterImageForBuild2", &GameCanvas::handPosterImageForBuild2},
    {"handPosterImageForCleanMachine", &GameCanvas::handPosterImageForCleanMachine},
    {"handPosterImageForCleanMachinetol", &GameCanvas::handPosterImageForCleanMachinetol},
    {"HandTutorialPoolMachine1", &GameCanvas::HandTutorialPoolMachine1},
    {"CleanMachineHand", &GameCanvas::CleanMachineHand},
};

// The HUD of the gameplay fixture with its eight tutorial pointers, all hidden.
class TutorialsFixture : public GameplayFixture {
protected:
    // The constructor stores the work and creates nothing itself. The pointers exist once the base
    // fixture has run the hook, so tests touch them after LoadGameplay().
    TutorialsFixture() {
        beforeAwake_ = [this](GameplayScene& s) {
            for (const NamedPointer& pointer : kPointers) {
                engine::GameObject& object =
                    engine_.activeScene().CreateObject(pointer.name, &s.canvas->Panel_GameUI->transform());
                // Hidden from the start, so a pointer that Shown() reports later was turned on
                // after setup.
                object.SetActive(false);
                (*s.canvas).*pointer.field = &object;
            }
        };
    }
    // The names of the pointers that are shown, in declared order.
    std::vector<std::string> Shown() {
        // A null reference counts as not shown instead of being followed, which lets a test clear
        // a pointer and still ask what is visible.
        std::vector<std::string> shown;
        for (const NamedPointer& pointer : kPointers) {
            const engine::Ref<engine::GameObject>& object = canvas().*pointer.field;
            if (object && object->activeSelf()) shown.push_back(pointer.name);
        }
        return shown;
    }
    // Follows each reference without a check, so all eight pointers must be set when it is called.
    void ShowAll() {
        for (const NamedPointer& pointer : kPointers) (canvas().*pointer.field)->SetActive(true);
    }
    // Everything but `hidden`, in declared order.
    static std::vector<std::string> AllBut(const std::vector<std::string>& hidden) {
        // With {"HandTutorialPoolMachine1"} as input, the other seven names come back in table
        // order, ready to compare with Shown().
        std::vector<std::string> rest;
        for (const NamedPointer& pointer : kPointers)
            if (std::find(hidden.begin(), hidden.end(), pointer.name) == hidden.end()) rest.push_back(pointer.name);
        return rest;
    }
};

// Operation and key are separate because they can differ: HandTutorialcleanMachinetool stores its
// value under HandTutorialcleanMachinetol. The two lists are separate because a later call may
// hide fewer pointers than the first one showed.
struct TutorialCase {
    const char* operation;
    const char* key;
    std::vector<std::string> shows; // the first time, in declared order
    std::vector<std::string> hides; // every later time
};

class TutorialTest : public TutorialsFixture, public ::testing::WithParamInterface<TutorialCase> {
protected:
    // Through the by-name message, as the scene's events send it.
    void Call() { canvas().gameObject().SendMessage(GetParam().operation); }
};

TEST_P(TutorialTest, TheFirstCallShowsItsPointersAndStoresTwoAndEveryLaterCallHidesThem) {
    const TutorialCase& c = GetParam();
    LoadGameplay();
    // Without an absent key the next call would not be a first call, so the test stops here if
    // something was stored already.
    ASSERT_FALSE(store().HasKey(c.key));

    Call();
    EXPECT_EQ(Shown(), c.shows);
    EXPECT_EQ(store().GetInt(c.key), 2);

    // With all pointers visible beforehand, a name missing after the call was hidden by that call,
    // and the remaining names prove that the call left the others alone.
    ShowAll();
    Call();
    EXPECT_EQ(Shown(), AllBut(c.hides));
    EXPECT_EQ(store().GetInt(c.key), 2);
    // Repeated without ShowAll(): a tutorial that alternated between showing and hiding would
    // bring its pointers back here.
    Call();
    EXPECT_EQ(Shown(), AllBut(c.hides)) << "hidden for good";
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Nine, TutorialTest,
    ::testing::Values(
        TutorialCase{"HandTutorial", "HandTutorial", {"HandposterImageForInverntory"}, {"HandposterImageForInverntory"}},
        TutorialCase{"HandTutorialDispatch", "HandTutorialDispatch", {"handPosterImageForDispatch"},
                     {"handPosterImageForDispatch"}},
        TutorialCase{"HandTutorialBuild", "HandTutorialBuild", {"handPosterImageForBuild"}, {"handPosterImageForBuild"}},
        TutorialCase{"HandTutorialBuild2", "HandTutorialBuild2", {"handPosterImageForBuild2"},
                     {"handPosterImageForBuild2"}},
        TutorialCase{"HandTutorialcleanMachine", "HandTutorialcleanMachine",
                     {"handPosterImageForCleanMachine", "CleanMachineHand"},
                     {"handPosterImageForCleanMachine", "CleanMachineHand"}},
        TutorialCase{"HandTutorialcleanMachine1", "HandTutorialcleanMachine1",
                     {"handPosterImageForCleanMachine", "CleanMachineHand"},
                     {"handPosterImageForCleanMachine", "CleanMachineHand"}},
        TutorialCase{"HandTutorialcleanMachinetool", "HandTutorialcleanMachinetol",
                     {"handPosterImageForCleanMachinetol", "CleanMachineHand"},
                     {"handPosterImageForCleanMachinetol", "CleanMachineHand"}},
        // Once shown, the pool-machine tutorials leave the pointer they added as it is.
        TutorialCase{"HandTutorialPoolMachine", "HandTutorialPoolMachine",
                     {"handPosterImageForBuild", "HandTutorialPoolMachine1"}, {"HandTutorialPoolMachine1"}},
        TutorialCase{"HandTutorialPoolMachine11", "HandTutorialPoolMachine11",
                     {"HandTutorialPoolMachine1", "CleanMachineHand"}, {"HandTutorialPoolMachine1"}}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(TutorialsFixture, TwoTutorialsOverTheSamePointersEachShowThemOnceUnderTheirOwnKeys) {
    LoadGameplay();
    canvas().HandTutorialcleanMachine();
    // Hidden by hand, so that what is visible after the next call can be credited to the second
    // tutorial and not to the first.
    canvas().handPosterImageForCleanMachine->SetActive(false);
    canvas().CleanMachineHand->SetActive(false);
    canvas().HandTutorialcleanMachine1();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"handPosterImageForCleanMachine", "CleanMachineHand"}));
    EXPECT_EQ(store().GetInt("HandTutorialcleanMachine"), 2);
    EXPECT_EQ(store().GetInt("HandTutorialcleanMachine1"), 2);

    // The first tutorial's own key already holds 2, so this call hides the pair, even though it
    // was the other tutorial that showed it last.
    canvas().HandTutorialcleanMachine();
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

// Traces both sides of the boundary: -1 is treated as not yet shown and is overwritten with 2,
// while 7 is treated as shown, so the call hides its pointer and keeps the 7.
TEST_F(TutorialsFixture, AStoredValueOfZeroOrBelowCountsAsNotShownAndAnyValueAboveAsShown) {
    store().SetInt("HandTutorial", -1);
    store().SetInt("HandTutorialBuild", 7);
    LoadGameplay();
    canvas().HandTutorial();
    EXPECT_EQ(Shown(), std::vector<std::string>{"HandposterImageForInverntory"});
    EXPECT_EQ(store().GetInt("HandTutorial"), 2);

    // Turned on by hand, since hiding a pointer that is already hidden would prove nothing.
    canvas().handPosterImageForBuild->SetActive(true);
    canvas().HandTutorialBuild();
    EXPECT_EQ(Shown(), std::vector<std::string>{"HandposterImageForInverntory"});
    EXPECT_EQ(store().GetInt("HandTutorialBuild"), 7) << "left as it was";
}

TEST_F(TutorialsFixture, AMissingPointerIsLoggedAndTheOthersStillShow) {
    LoadGameplay();
    // Cleared after the load because the setup hook fills this field.
    canvas().CleanMachineHand = nullptr;
    canvas().HandTutorialcleanMachinetool();
    EXPECT_EQ(Shown(), std::vector<std::string>{"handPosterImageForCleanMachinetol"});
    // The value is stored despite the missing pointer, so the tutorial counts as shown.
    EXPECT_EQ(store().GetInt("HandTutorialcleanMachinetol"), 2);
    EXPECT_EQ(log_.TextsAtLevel(engine::LogLevel::Error),
              std::vector<std::string>{"GameCanvas: CleanMachineHand is missing"});
}

} // namespace
} // namespace Corvane::testing
