/*
 * Checks an intro screen from its OK press, through the loading count, to the MainMenu scene.
 * LoadIntro builds the component with or without its two panels and keeps a Ref to it, and the
 * tests then press OK and step the engine by simulated time. LoadIntro has to come first, since
 * the tests reach the component through that Ref.
 */
#include "game/frontend/intro_script.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace {

class IntroScriptTest : public frontend_testing::FrontendFixture {
protected:
    void LoadIntro(bool withPanels = true) {
        Load([=, this](engine::Scene& scene) {
            auto& intro = scene.CreateObject("Intro").AddComponent<IntroScript>();
            if (withPanels) {
                intro.IntroPanal = &scene.CreateObject("IntroPanal");
                engine::GameObject& loading = scene.CreateObject("LoadingPanal");
                loading.SetActive(false);
                intro.LoadingPanal = &loading;
            }
            intro.loadingText = &scene.CreateObject("Text_Loading").AddComponent<engine::Text>();
            intro_ = &intro;
        });
        Frames(1);
    }
    engine::Ref<IntroScript> intro_;
};

TEST_F(IntroScriptTest, PublishesTheLastCreatedIntro) {
    LoadIntro();
    EXPECT_EQ(IntroScript::Instance, intro_.Get());
}

TEST_F(IntroScriptTest, OkSwapsTheIntroForTheLoadingPanelAndCountsIntoTheMainMenu) {
    LoadIntro();
    intro_->InroPanalOkFun();
    EXPECT_FALSE(intro_->IntroPanal->activeSelf());
    EXPECT_TRUE(intro_->LoadingPanal->activeSelf());
    // The wait stops on the very frame the count finishes, so the label can still be read before
    // the short pause ends and the scene changes.
    ASSERT_TRUE(RunUntil([&] { return intro_->countingDone; }, 6));
    EXPECT_EQ(intro_->loadingText->text, "Loading Done!");
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "MainMenu"; }, 0.6));
}

TEST_F(IntroScriptTest, ASecondPressStartsASecondCountAndBothEndInTheMainMenu) {
    LoadIntro();
    intro_->InroPanalOkFun();
    RunFor(1);
    // Taken while the first count is running, so the second press must add exactly one routine
    // instead of replacing or ignoring the first.
    const std::size_t routines = engine_.RunningRoutineCount();
    intro_->InroPanalOkFun();
    EXPECT_EQ(engine_.RunningRoutineCount(), routines + 1);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "MainMenu"; }, 6));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(IntroScriptTest, MissingPanelsAreLoggedAndTheCountStillRuns) {
    LoadIntro(false);
    intro_->InroPanalOkFun();
    // One error for each panel the press touches: the intro panel to hide and the loading panel to
    // show.
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "MainMenu"; }, 6));
}

} // namespace
