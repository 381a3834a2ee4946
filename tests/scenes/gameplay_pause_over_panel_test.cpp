// The pause menu over a panel that holds the player: pausing keeps the player
// held, and resuming gives back the panel's hold, not play.

#include <functional>
#include <ostream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/first_person_controller.h"
#include "game/player/hero_player_script.h"
#include "game/player/mechanic_selection_manager.h"
#include "scenes/gameplay_scene.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

using engine::EventSystem::ClickOn;
using Corvane::Mode;

// Runs the gameplay scene on the PC scheme at a known screen size. The first two members are
// public because the lambdas in UnderneathCase call them from outside the class, where the
// protected helpers, Tap among them, are out of reach.
class GameplayPauseOverPanelTest : public GamePlaySceneFixture {
public:
    Corvane::GameCanvas& hud() { return *Corvane::GameCanvas::Instance; }
    void TapKey(engine::KeyCode key) { Tap(key); }

protected:
    // The member initialiser reads the old screen size before the body changes it. Size and event
    // system are shared by the whole process, so the destructor restores the one and resets the
    // other for the tests that follow.
    GameplayPauseOverPanelTest() : saved_(engine::Screen::width(), engine::Screen::height()) {
        engine::Screen::SetSize(1280, 720);
        engine::EventSystem::Reset();
        // Registered under a name of its own, so the controller scheme is fixed here and does not
        // depend on the scene list.
        engine_.scenes().Add("GamePlay under test", [](engine::Scene& scene) {
            BuildGamePlayScene(scene, Corvane::ControllerType::PC);
        });
        engine_.LoadSceneNow("GamePlay under test");
        RunFor(3.1); // past the loading cover
    }
    ~GameplayPauseOverPanelTest() override {
        engine::EventSystem::Reset();
        engine::Screen::SetSize(saved_.x, saved_.y);
    }
    Mode mode() { return Corvane::AdvancedGameManager::Instance->CurrentMode; }
    // Clicks through the event system, which can refuse and say why, where the base fixture's
    // Click goes to the Button component. The frame stepped afterwards lets the press take effect
    // before the caller checks anything.
    bool Press(const char* name) {
        const engine::EventSystem::ClickResult click = ClickOn(Find(name));
        EXPECT_TRUE(click.pressed) << name << ": " << click.refusal;
        engine_.Step(kDt);
        return click.pressed;
    }
    bool LookEnabled() { return Corvane::CameraScript::Instance->IsEnabled(); }
    bool WalkingEnabled() { return Corvane::FirstPersonController::Instance->IsEnabled(); }
    glm::vec3 Feet() { return Corvane::HeroPlayerScript::Instance->transform().position(); }
    // Holds the forward axis for 50 frames, then lets go for 25, so a glide after the release
    // counts too. The distance includes height: an exact 0 means the feet ended just where they
    // began.
    float WalkedAfterHoldingW() {
        const glm::vec3 before = Feet();
        engine_.input().SetAxis("Vertical", 1);
        RunFor(1);
        engine_.input().SetAxis("Vertical", 0);
        RunFor(0.5);
        return glm::length(Feet() - before);
    }

    glm::ivec2 saved_;
};

// One panel to pause over: how to open it, the mode the game must be in again after resuming, and
// how to tell that it is open.
struct UnderneathCase {
    std::string name;
    std::function<void(GameplayPauseOverPanelTest&)> open;
    Mode mode;
    std::function<bool(GameplayPauseOverPanelTest&)> isOpen;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnderneathCase.
void PrintTo(const UnderneathCase& c, std::ostream* os) { *os << c.name; }

class GameplayPauseOverPanelCaseTest : public GameplayPauseOverPanelTest,
                                       public ::testing::WithParamInterface<UnderneathCase> {};

TEST_P(GameplayPauseOverPanelCaseTest, ResumingGivesBackThePanelsHold) {
    const UnderneathCase& c = GetParam();
    c.open(*this);
    ASSERT_TRUE(c.isOpen(*this));

    ASSERT_TRUE(Press("Button_Pause"));
    EXPECT_TRUE(hud().Panel_Pause->activeSelf()) << "the pause button pauses";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(LookEnabled());
    EXPECT_EQ(WalkedAfterHoldingW(), 0) << "no walking under the pause menu";

    ASSERT_TRUE(Press("Button_Continue"));
    EXPECT_FALSE(hud().Panel_Pause->activeSelf());
    // Time runs again from here on, so the walk of 0 at the end comes from the panel's hold and
    // not from a stopped clock.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(c.isOpen(*this));
    EXPECT_EQ(mode(), c.mode);
    EXPECT_FALSE(LookEnabled()) << "the panel still holds the view";
    EXPECT_TRUE(engine::Cursor::visible()) << "and the pointer stays free to use it";
    EXPECT_EQ(WalkedAfterHoldingW(), 0) << "nor does the player walk off with the panel open";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, GameplayPauseOverPanelCaseTest,
    ::testing::Values(
        UnderneathCase{"Shop", [](GameplayPauseOverPanelTest& t) { t.hud().Show_Panel_SellerShop(); },
                       Mode::InSellerList,
                       [](GameplayPauseOverPanelTest& t) { return t.hud().Panel_Inventory->activeSelf(); }},
        UnderneathCase{"ToolPanel", [](GameplayPauseOverPanelTest& t) { t.TapKey(engine::KeyCode::Tab); },
                       Mode::InMechanicSelecting,
                       [](GameplayPauseOverPanelTest&) {
                           return Corvane::MechanicSelectionManager::Instance->Panel_MechanicSelection->activeSelf();
                       }}),
    [](const auto& info) { return info.param.name; });

// Closing the shop after the pause menu came and went gives play back as ever.
TEST_F(GameplayPauseOverPanelTest, TheShopClosedAfterAPauseFreesThePlayer) {
    hud().Show_Panel_SellerShop();
    ASSERT_TRUE(Press("Button_Pause"));
    ASSERT_TRUE(Press("Button_Continue"));

    ASSERT_TRUE(Press("Button_CloseShop"));

    EXPECT_EQ(mode(), Mode::Free);
    EXPECT_FALSE(hud().isPaused);
    EXPECT_TRUE(LookEnabled());
    EXPECT_TRUE(WalkingEnabled());
    // The same walk that gives 0 under a panel must now cover ground. The bound is loose, so it
    // does not hang on the exact walking speed.
    EXPECT_GT(WalkedAfterHoldingW(), 0.5f);
}

} // namespace
