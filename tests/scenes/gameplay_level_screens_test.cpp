#include "scenes/gameplay_level_screens.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "game/hud/game_canvas.h"
#include "game/hud/ui_manager.h"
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

// The cover over the scene's start goes 3 s later; pause and fail are the HUD's panels.
TEST_F(GamePlayLevelScreensTest, TheStartCoverFadesAndThePauseAndFailScreensAreTheHudsPanels) {
    UI_Manager& screens = *UI_Manager::Instance;
    ASSERT_TRUE(screens.LoadingScreenPanal);
    EXPECT_TRUE(screens.LoadingScreenPanal->activeSelf());
    RunFor(3.1);
    EXPECT_FALSE(screens.LoadingScreenPanal->activeSelf());
    auto* hud = Corvane::GameCanvas::Instance.Get();
    EXPECT_EQ(screens.PausePanal.Get(), hud->Panel_Pause.Get());
    EXPECT_EQ(screens.FailPanal.Get(), hud->Panel_GameOver.Get());
}

} // namespace
