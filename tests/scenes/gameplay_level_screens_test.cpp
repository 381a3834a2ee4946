#include "scenes/gameplay_level_screens.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "game/hud/ui_manager.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kDt = 0.02f;

class GamePlayLevelScreensTest : public ::testing::Test {
protected:
    GamePlayLevelScreensTest() {
        RegisterScenes(engine_.scenes());
        engine_.LoadSceneNow("GamePlay");
        engine_.Step(kDt);
    }
    bool Click(const char* name) {
        engine::GameObject* object = engine_.FindActive(name);
        return object && object->GetComponent<engine::Button>() && object->GetComponent<engine::Button>()->Click();
    }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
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
