#include "scenes/gameplay_level_screens.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "game/hud/game_canvas.h"
#include "game/hud/ui_manager.h"
#include "scenes/scene_list.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

class GamePlayLevelScreensTest : public GamePlaySceneFixture {
protected:
    GamePlayLevelScreensTest() { Start(); }
};

TEST_F(GamePlayLevelScreensTest, TheLabelsShowTheLevelAndTheMenuCoins) {
    UI_Manager& screens = *UI_Manager::Instance;

    EXPECT_EQ(screens.Levelno->text, "LEVEL NO: 1");
    EXPECT_EQ(screens._TotalCoin->text, "0");
    EXPECT_FALSE(screens.SuccessPanal->activeSelf());
    EXPECT_TRUE(log_.Contains("Start_Level_0"));
}

TEST_F(GamePlayLevelScreensTest, ASuccessOffersTheBonusAndTheNextLevel) {
    UI_Manager& screens = *UI_Manager::Instance;
    screens.Success();
    for (int n = 0; n < 150; ++n) engine_.Step(kDt);
    ASSERT_TRUE(screens.SuccessPanal->activeSelf());

    ASSERT_TRUE(Click("Button_LevelClaim"));
    EXPECT_EQ(engine_.store().GetInt("TotalCoins"), 100);
    ASSERT_TRUE(Click("Button_LevelNext"));
    engine_.Step(kDt);

    EXPECT_EQ(engine_.store().GetInt("Level"), 1);
    EXPECT_EQ(UI_Manager::Instance->Levelno->text, "LEVEL NO: 2");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

} // namespace

namespace {

// The last task's end event brings the success screen up, which pauses the
// sound; the reload that follows starts with the sound running again.
TEST_F(GamePlayLevelScreensTest, TheSuccessOfTheLastTaskShowsItsScreenAndTheReloadResumesTheSound) {
    engine::GameObject* screens = engine_.FindActive("UI_Manager");
    ASSERT_NE(screens, nullptr);
    screens->SendMessage("Success");
    RunFor(6); // 2.5 s, then 1 s at the slow time scale
    EXPECT_TRUE(UI_Manager::Instance->SuccessPanal->activeSelf());
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);

    Start();
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The cover over the scene's start goes 3 s later; the fail screen is the
// HUD's game-over panel, the level's pause a screen of its own.
TEST_F(GamePlayLevelScreensTest, TheStartCoverFadesAndTheFailScreenIsTheHudsGameOver) {
    UI_Manager& screens = *UI_Manager::Instance;
    ASSERT_TRUE(screens.LoadingScreenPanal);
    EXPECT_TRUE(screens.LoadingScreenPanal->activeSelf());
    RunFor(3.1);
    EXPECT_FALSE(screens.LoadingScreenPanal->activeSelf());
    auto* hud = Corvane::GameCanvas::Instance.Get();
    EXPECT_EQ(screens.FailPanal.Get(), hud->Panel_GameOver.Get());
    ASSERT_TRUE(screens.PausePanal);
    EXPECT_NE(screens.PausePanal.Get(), hud->Panel_Pause.Get());
    EXPECT_FALSE(screens.PausePanal->activeSelf());
}

} // namespace

namespace {

// The level screens as the game builds them, with what the boot scene keeps
// for the whole run (the ad manager, whose focus return lifts the plain
// pause); each button pressed where it is drawn, through the hit test.
class LevelScreensPlayTest : public GamePlaySceneFixture {
protected:
    LevelScreensPlayTest() {
        engine::AudioListener::HoldPause(false);
        engine::AudioListener::SetPause(false);
        StartScene(engine_, "GamePlay");
        engine_.Step(kDt);
        RunFor(3.1); // the start cover gone
    }
    ~LevelScreensPlayTest() override {
        engine::AudioListener::HoldPause(false);
        engine::AudioListener::SetPause(false);
        engine::Time::SetTimeScale(1);
    }
    bool Press(const char* name) {
        engine_.ui().Resolve(engine_);
        engine::GameObject* object = engine_.FindActive(name);
        if (!object) {
            ADD_FAILURE() << name << " is not shown";
            return false;
        }
        const engine::EventSystem::ClickResult result = engine::EventSystem::ClickOn(*object);
        EXPECT_TRUE(result.pressed) << name << ": " << result.refusal;
        engine_.Step(kDt);
        return result.pressed;
    }
    bool Shown(const char* name) { return engine_.FindActive(name) != nullptr; }
    void FocusAwayAndBack() {
        engine_.SetFocus(false);
        engine_.Step(kDt);
        engine_.SetFocus(true);
        engine_.Step(kDt);
    }

public: // the screens a way out starts from, named in the table below
    void ShowSuccess() {
        UI_Manager::Instance->Success();
        RunFor(6); // 2.5 s, then 1 s at the slow time scale
        ASSERT_TRUE(Shown("SuccessPanal"));
    }
    void ShowFail() {
        // A game over, as the caretaker's death brings it.
        Corvane::GameCanvas::Instance->Show_GameOverPanel();
        RunFor(4.1);
        ASSERT_TRUE(Shown("Panel_GameOver"));
    }
};

TEST_F(LevelScreensPlayTest, TheLevelMenuPausesSlowedAndSilentAndResumeReturnsToPlay) {
    ASSERT_TRUE(Press("Button_LevelPause"));
    EXPECT_TRUE(Shown("PausePanal"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_TRUE(log_.Contains("Pause_Level_0"));
    EXPECT_FALSE(engine::EventSystem::ClickOn(*engine_.FindActive("Button_Tab")).pressed) << "under the screen";

    ASSERT_TRUE(Press("Button_LevelResume"));
    EXPECT_FALSE(Shown("PausePanal"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_TRUE(log_.Contains("Resume_Level_0"));
}

// Escape over the level's pause resumes it, as its Resume does, and opens no
// second pause; over the success screen the HUD's keys do nothing.
TEST_F(LevelScreensPlayTest, EscapeOverTheLevelPauseResumesItAndOpensNoOtherPause) {
    ASSERT_TRUE(Press("Button_LevelPause"));
    engine_.input().Press(engine::KeyCode::Escape);
    engine_.Step(kDt);
    engine_.input().Release(engine::KeyCode::Escape);
    engine_.Step(kDt);
    EXPECT_FALSE(Shown("PausePanal"));
    EXPECT_FALSE(Shown("Panel_Pause")) << "the HUD's pause stays shut";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(log_.Contains("Resume_Level_0"));
}

TEST_F(LevelScreensPlayTest, OverTheSuccessScreenTheHudsKeysDoNothing) {
    ShowSuccess();
    for (const engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Tab, engine::KeyCode::M}) {
        engine_.input().Press(key);
        engine_.Step(kDt);
        engine_.input().Release(key);
        engine_.Step(kDt);
    }
    EXPECT_TRUE(Shown("SuccessPanal"));
    for (const char* panel : {"Panel_Pause", "Panel_MechanicSelection", "MapPanel"}) EXPECT_FALSE(Shown(panel)) << panel;
}

// Every way out of a level screen: the scene it loads, at full speed with the sound on.
struct WayOut {
    const char* name;
    void (LevelScreensPlayTest::*open)(); // null: the level menu's pause screen
    const char* button;
    const char* scene;
    const char* logLine; // null: the HUD's own button, which writes none
};

void PrintTo(const WayOut& c, std::ostream* out) { *out << c.name; }


class LevelScreensWayOutTest : public LevelScreensPlayTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LevelScreensWayOutTest, LoadsItsSceneAtFullSpeedWithTheSoundOn) {
    const WayOut& way = GetParam();
    if (way.open) {
        (this->*way.open)();
    } else {
        ASSERT_TRUE(Press("Button_LevelPause"));
    }
    const engine::Ref<UI_Manager> before = UI_Manager::Instance;

    ASSERT_TRUE(Press(way.button));
    engine_.Step(kDt);

    EXPECT_EQ(engine_.activeScene().name(), way.scene);
    EXPECT_FALSE(before) << "the level's scene was left";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause());
    if (way.logLine) {
        EXPECT_TRUE(log_.Contains(way.logLine));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelScreensWayOutTest,
    ::testing::Values(WayOut{"PauseRestart", nullptr, "Button_LevelRestart", "GamePlay", "Restart_Level_0"},
                      WayOut{"PauseHome", nullptr, "Button_LevelHome", "MainMenu", "Home_Level_0"},
                      WayOut{"FailRestart", &LevelScreensPlayTest::ShowFail, "Button_GameOver_Restart", "GamePlay", nullptr},
                      WayOut{"FailHome", &LevelScreensPlayTest::ShowFail, "Button_LevelFailHome", "MainMenu", "Home_Level_0"},
                      WayOut{"SuccessHome", &LevelScreensPlayTest::ShowSuccess, "Button_LevelSuccessHome", "MainMenu",
                             "Home_Level_0"},
                      WayOut{"SuccessNext", &LevelScreensPlayTest::ShowSuccess, "Button_LevelNext", "GamePlay",
                             "Next_Level_1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A focus return lifts the plain pause (a full-screen ad's), never the one a
// screen holds: the success screen and the level menu stay silent until
// their own buttons let the sound go.
TEST_F(LevelScreensPlayTest, AFocusReturnKeepsTheSuccessScreenSilent) {
    ShowSuccess();
    ASSERT_TRUE(engine::AudioListener::pause());
    FocusAwayAndBack();
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_TRUE(Shown("SuccessPanal"));
}

TEST_F(LevelScreensPlayTest, AFocusReturnKeepsTheLevelMenuSilentUntilResumed) {
    ASSERT_TRUE(Press("Button_LevelPause"));
    FocusAwayAndBack();
    EXPECT_TRUE(engine::AudioListener::pause());
    ASSERT_TRUE(Press("Button_LevelResume"));
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(LevelScreensPlayTest, AFocusReturnInPlayStillLiftsThePlainPause) {
    engine::AudioListener::SetPause(true); // as a full-screen ad leaves it
    FocusAwayAndBack();
    EXPECT_FALSE(engine::AudioListener::pause());
}

} // namespace
