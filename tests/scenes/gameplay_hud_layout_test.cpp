// The HUD of "GamePlay" where the player's finger and pointer meet it: the
// touch buttons pressed where they are drawn, the dialogs that keep presses
// from what lies under them, and the tutorial hands standing at what they
// point to without taking the press themselves.

#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/store.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/hud/ui_manager.h"
#include "game/player/first_person_controller.h"
#include "game/player/hero_player_script.h"
#include "scenes/gameplay_scene.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

using engine::EventSystem::ClickOn;

constexpr double kPastTheLoadingCover = 3.1;

class GameplayHudLayoutTest : public GamePlaySceneFixture {
protected:
    GameplayHudLayoutTest() : saved_(engine::Screen::width(), engine::Screen::height()) {
        engine::Screen::SetSize(1280, 720);
        engine::EventSystem::Reset();
    }
    ~GameplayHudLayoutTest() override {
        engine::EventSystem::Reset();
        engine::Screen::SetSize(saved_.x, saved_.y);
    }
    void StartOn(Corvane::ControllerType controls) {
        engine_.scenes().Add("GamePlay under test", [controls](engine::Scene& scene) { BuildGamePlayScene(scene, controls); });
        engine_.LoadSceneNow("GamePlay under test");
        RunFor(kPastTheLoadingCover);
    }
    Corvane::GameCanvas& hud() { return *Corvane::GameCanvas::Instance; }
    engine::ScreenBox Bounds(const char* name) {
        engine_.ui().Resolve(engine_);
        return Find(name).GetComponent<engine::RectTransform>()->ScreenBounds();
    }
    std::string LabelOf(const char* name) {
        engine::Transform* label = Find(name).transform().Find(std::string(name) + "_Label");
        const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string();
    }

    glm::ivec2 saved_;
};

// --- the touch buttons ------------------------------------------------------------------

struct TouchButtonCase {
    const char* name;
    const char* label;
};

class TouchButtonTest : public GameplayHudLayoutTest, public ::testing::WithParamInterface<TouchButtonCase> {};

// Each says what it does and takes a press where it is drawn: nothing, the
// look pad included, lies over it.
TEST_P(TouchButtonTest, IsLabelledAndTakesAPressWhereItIsDrawn) {
    StartOn(Corvane::ControllerType::Mobile);
    const TouchButtonCase& c = GetParam();
    EXPECT_EQ(LabelOf(c.name), c.label);
    const engine::EventSystem::ClickResult click = ClickOn(Find(c.name));
    EXPECT_TRUE(click.pressed) << click.refusal;
}

INSTANTIATE_TEST_SUITE_P(Buttons, TouchButtonTest,
                         ::testing::Values(TouchButtonCase{"Button_Jump", "JUMP"},
                                           TouchButtonCase{"Button_Interact", "INTERACT"},
                                           TouchButtonCase{"Button_Repair", "REPAIR"},
                                           TouchButtonCase{"Button_Grab", "GRAB"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayHudLayoutTest, TheJumpButtonPressedWhereItIsDrawnJumps) {
    StartOn(Corvane::ControllerType::Mobile);
    ASSERT_TRUE(ClickOn(Find("Button_Jump")).pressed);
    engine_.Step(kDt);
    EXPECT_GT(Corvane::FirstPersonController::Instance->verticalVelocity(), 5);
}

// The four stand apart, two by two, and the look pad ends above them.
TEST_F(GameplayHudLayoutTest, TheTouchButtonsNeitherOverlapNorLieUnderTheLookPad) {
    StartOn(Corvane::ControllerType::Mobile);
    const char* names[] = {"Button_Jump", "Button_Interact", "Button_Repair", "Button_Grab"};
    const engine::ScreenBox pad = Bounds("LookPad");
    for (const char* a : names) {
        EXPECT_TRUE(Bounds(a).Intersect(pad).empty()) << a;
        for (const char* b : names) {
            if (std::string(a) >= b) continue;
            EXPECT_TRUE(Bounds(a).Intersect(Bounds(b)).empty()) << a << " and " << b;
        }
    }
    // A drag on the pad still starts in the right half.
    EXPECT_EQ(engine::EventSystem::WidgetAt((pad.min + pad.max) * 0.5f), &Find("LookPad"));
}

// --- modal dialogs ----------------------------------------------------------------------

// The pause menu and its settings, pressed where they are drawn, and back.
TEST_F(GameplayHudLayoutTest, ThePauseMenuAndItsSettingsTakePressesWhereTheyAreDrawn) {
    StartOn(Corvane::ControllerType::PC);
    ASSERT_TRUE(ClickOn(Find("Button_Pause")).pressed);
    engine_.Step(kDt);
    ASSERT_TRUE(hud().Panel_Pause->activeSelf());
    ASSERT_TRUE(ClickOn(Find("Button_Settings")).pressed);
    engine_.Step(kDt);
    EXPECT_TRUE(hud().Panel_Settings->activeSelf());
    EXPECT_FALSE(hud().Panel_Pause->activeSelf());
    for (const char* name : {"Button_Sound", "Button_Music", "Button_Vibration"}) {
        const engine::EventSystem::ClickResult click = ClickOn(Find(name));
        EXPECT_TRUE(click.pressed) << name << ": " << click.refusal;
    }
    ASSERT_TRUE(ClickOn(Find("Button_Close_Settings")).pressed);
    ASSERT_TRUE(ClickOn(Find("Button_Continue")).pressed);
    engine_.Step(kDt);
    EXPECT_FALSE(hud().isPaused);
    EXPECT_TRUE(ClickOn(Find("Button_Tab")).pressed) << "the HUD in reach again";
}

// The success screen comes over the HUD, which stays drawn under its scrim:
// the HUD's buttons cannot be pressed through it, the screen's own can.
TEST_F(GameplayHudLayoutTest, TheSuccessScreenKeepsPressesFromTheHudUnderIt) {
    StartOn(Corvane::ControllerType::PC);
    UI_Manager::Instance->Success();
    RunFor(2.6);
    ASSERT_TRUE(UI_Manager::Instance->SuccessPanal->activeSelf());
    ASSERT_TRUE(hud().Panel_GameUI->activeInHierarchy());

    const engine::EventSystem::ClickResult tools = ClickOn(Find("Button_Tab"));
    EXPECT_FALSE(tools.pressed) << "the tool panel's button lies under the success screen";
    EXPECT_FALSE(tools.refusal.empty());

    const int coins = engine_.store().GetInt("TotalCoins", 0);
    const engine::EventSystem::ClickResult claim = ClickOn(Find("Button_LevelClaim"));
    ASSERT_TRUE(claim.pressed) << claim.refusal;
    EXPECT_EQ(engine_.store().GetInt("TotalCoins", 0), coins + 100);
    EXPECT_FALSE(UI_Manager::Instance->CoinPanal->activeSelf());
    EXPECT_TRUE(ClickOn(Find("Button_LevelNext")).pressed);
}

// The map leaves the top row free: its own button closes it again, which on
// touch, without an M key, is the only way out.
TEST_F(GameplayHudLayoutTest, TheMapButtonClosesTheMapItOpened) {
    StartOn(Corvane::ControllerType::Mobile);
    ASSERT_TRUE(ClickOn(Find("Button_Map")).pressed);
    engine_.Step(kDt);
    ASSERT_TRUE(hud().MapPanel->activeSelf());
    EXPECT_TRUE(Bounds("MapPanel").Intersect(Bounds("Button_Map")).empty());
    const engine::EventSystem::ClickResult close = ClickOn(Find("Button_Map"));
    EXPECT_TRUE(close.pressed) << close.refusal;
    engine_.Step(kDt);
    EXPECT_FALSE(hud().MapPanel->activeSelf());
}

// --- the tutorial hands -----------------------------------------------------------------

// On a fresh store the first task brings the cleaning hands: one under the
// Tools button that opens the tool panel, one by the crosshair on the machine.
// Neither takes the press meant for what it points at.
TEST_F(GameplayHudLayoutTest, TheCleaningHandsStandAtWhatTheyPointTo) {
    StartOn(Corvane::ControllerType::PC);
    ASSERT_TRUE(hud().CleanMachineHand->activeInHierarchy());
    ASSERT_TRUE(hud().handPosterImageForCleanMachine->activeInHierarchy());

    const engine::ScreenBox tools = Bounds("Button_Tab");
    const engine::ScreenBox toolsHand = Bounds("CleanMachineHand");
    EXPECT_NEAR((toolsHand.min.x + toolsHand.max.x) / 2, (tools.min.x + tools.max.x) / 2, 1) << "under the button";
    EXPECT_LT(toolsHand.max.y, tools.min.y);
    EXPECT_GT(toolsHand.max.y, tools.min.y - 20) << "just under it";

    const engine::ScreenBox machineHand = Bounds("handPosterImageForCleanMachine");
    const glm::vec2 middle = glm::vec2(1280, 720) * 0.5f;
    EXPECT_LT(glm::distance((machineHand.min + machineHand.max) * 0.5f, middle), 100) << "beside the crosshair";

    // A press on the hand's middle goes on to the game view, not to the hand.
    EXPECT_NE(engine::EventSystem::WidgetAt((toolsHand.min + toolsHand.max) * 0.5f), hud().CleanMachineHand.Get());
    const engine::EventSystem::ClickResult click = ClickOn(Find("Button_Tab"));
    EXPECT_TRUE(click.pressed) << click.refusal;
}

// Each hand stands by what it points to, not in a row along the bottom: the
// Tools button, the tool panel's build and clean choices, the crosshair, the
// grab and repair hints. The tool panel is open and both hints shown, to see
// them all at once.
struct HandCase {
    const char* hand;
    const char* target;
};

class HandPlaceTest : public GameplayHudLayoutTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandPlaceTest, StandsByWhatItPointsTo) {
    StartOn(Corvane::ControllerType::PC);
    ASSERT_TRUE(ClickOn(Find("Button_Tab")).pressed);
    engine_.Step(kDt);
    hud().Text_GrabHint->gameObject().SetActive(true);
    hud().Text_RepairHint->gameObject().SetActive(true);
    engine::GameObject* hand = nullptr;
    for (const auto& object : engine_.activeScene().objects())
        if (object->name == GetParam().hand) hand = object.get();
    ASSERT_NE(hand, nullptr);
    hand->SetActive(true);
    const engine::ScreenBox target = Bounds(GetParam().target);
    const engine::ScreenBox at = Bounds(GetParam().hand);
    // Within 160 reference units (a hand and a half) of the target's rectangle.
    const float reach = 160 * 720 / 1080.0f;
    const glm::vec2 nearest = glm::clamp((at.min + at.max) * 0.5f, target.min, target.max);
    EXPECT_LT(glm::distance(nearest, (at.min + at.max) * 0.5f), reach);
}

INSTANTIATE_TEST_SUITE_P(Hands, HandPlaceTest,
                         ::testing::Values(HandCase{"HandposterImageForInverntory", "Button_Tab"},
                                           HandCase{"handPosterImageForBuild", "Button_Tab"},
                                           HandCase{"CleanMachineHand", "Button_Tab"},
                                           HandCase{"handPosterImageForBuild2", "Button_Build"},
                                           HandCase{"handPosterImageForCleanMachinetol", "Button_Clean"},
                                           HandCase{"handPosterImageForCleanMachine", "Crosshair"},
                                           HandCase{"handPosterImageForDispatch", "Text_GrabHint"},
                                           HandCase{"HandTutorialPoolMachine1", "Text_RepairHint"}),
                         [](const auto& info) { return std::string(info.param.hand); });

} // namespace
