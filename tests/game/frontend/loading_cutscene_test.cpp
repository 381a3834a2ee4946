/*
 * Checks the screen that follows the cut scene: a statement panel, an OK or skip press, a five
 * second count and half a second later the GamePlay scene. LoadCutScene builds the component with
 * both panels hidden, so a panel found active was shown by the call under test. Time moves only
 * through the fixture's stepping, which lets the tests stop between the end of the count and the
 * scene load.
 */
#include "game/frontend/loading_cutscene.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace {

class LoadingCutsceneTest : public frontend_testing::FrontendFixture {
protected:
    void LoadCutScene(bool withPanels = true) {
        Load([=, this](engine::Scene& scene) {
            auto& loading = scene.CreateObject("Canvas").AddComponent<LoadingCutscene>();
            if (withPanels) {
                engine::GameObject& statement = scene.CreateObject("StatementPanel");
                statement.SetActive(false);
                loading.StatementPanel = &statement;
                engine::GameObject& panel = scene.CreateObject("LoadingPanal");
                panel.SetActive(false);
                loading.LoadingPanal = &panel;
            }
            loading.loadingText = &scene.CreateObject("Text_Loading").AddComponent<engine::Text>();
            loading_ = &loading;
        });
        Frames(1);
    }
    engine::Ref<LoadingCutscene> loading_;
};

TEST_F(LoadingCutsceneTest, TheEndOfTheCutSceneShowsTheStatement) {
    LoadCutScene();
    loading_->Scenecall();
    EXPECT_TRUE(loading_->StatementPanel->activeSelf());
    EXPECT_FALSE(loading_->LoadingPanal->activeSelf());
}

TEST_F(LoadingCutsceneTest, OkHidesTheStatementShowsTheLoadingPanelAndCountsIntoTheGameplayScene) {
    LoadCutScene();
    loading_->Scenecall();
    loading_->StatementOkButton();
    EXPECT_FALSE(loading_->StatementPanel->activeSelf());
    EXPECT_TRUE(loading_->LoadingPanal->activeSelf());
    // 5.1 s is 255 frames: the count is over but the half second after it is not, so the test
    // scene must still be active. Another 0.5 s passes that end.
    RunFor(5.1);
    EXPECT_TRUE(loading_->countingDone);
    EXPECT_EQ(loading_->loadingText->text, "Loading Done!");
    EXPECT_EQ(ActiveScene(), frontend_testing::kTestScene);
    RunFor(0.5);
    EXPECT_EQ(ActiveScene(), "GamePlay");
}

TEST_F(LoadingCutsceneTest, SkipThenOkStartsTwoCountsAndBothEndInTheGameplayScene) {
    LoadCutScene();
    loading_->SkipButton();
    RunFor(1);
    loading_->Scenecall();
    loading_->StatementOkButton();
    EXPECT_EQ(engine_.RunningRoutineCount(), 2u);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GamePlay"; }, 6));
    // One 0.02 s frame from loading, 5 s of count and the 0.5 s pause give 5.52 s. The second
    // count began 1 s later and would arrive near 6.52 s, far outside the tolerance.
    EXPECT_NEAR(engine::Time::time(), 0.02 + 5.5, 0.05) << "the first count, started by skip, decides";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LoadingCutsceneTest, TheCountStandsStillWhileTheTimeScaleIsZero) {
    LoadCutScene();
    loading_->SkipButton();
    RunFor(1);
    const std::string shown = loading_->loadingText->text;
    engine::Time::SetTimeScale(0);
    RunFor(20);
    EXPECT_EQ(loading_->loadingText->text, shown);
    EXPECT_EQ(ActiveScene(), frontend_testing::kTestScene);
}

TEST_F(LoadingCutsceneTest, MissingPanelsAreLoggedAndTheLoadStillComes) {
    LoadCutScene(false);
    loading_->Scenecall();
    loading_->StatementOkButton();
    // Scenecall misses the statement panel once; the OK button misses it again when hiding it,
    // then misses the loading panel.
    EXPECT_EQ(Errors(), 3);
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "GamePlay"; }, 6));
}

} // namespace
