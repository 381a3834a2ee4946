#include "scenes/gameplay_level_screens.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/ui/button.h"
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
