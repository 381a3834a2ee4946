#include "scenes/internet_watcher.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "game/services/internet_manager.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kDt = 0.02f;

TEST(InternetWatcherSceneTest, TheBootScenesWatcherCoversTheGameWhileOfflineWhereverThePlayerIs) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    RegisterScenes(engine.scenes());
    engine.LoadSceneNow(engine.scenes().Find(0)->name); // the boot scene
    engine.Step(kDt);
    const engine::Ref<InternetManager> watcher = InternetManager::instance;
    ASSERT_TRUE(watcher);
    EXPECT_TRUE(log.Contains("Network Available ✅"));

    engine.LoadSceneNow("GamePlay");
    engine.Step(kDt);
    ASSERT_EQ(InternetManager::instance.Get(), watcher.Get()) << "kept across the load";
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    for (int n = 0; n < 110; ++n) engine.Step(kDt);

    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    engine::GameObject* retry = engine.FindActive("Button_Retry");
    ASSERT_NE(retry, nullptr) << "the cover is up";
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(retry->GetComponent<engine::Button>()->Click());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine.FindActive("Button_Retry"), nullptr);
}

} // namespace

namespace {

// Started straight into play (no run-long watcher to stop the clock), the
// gameplay scene's own watcher covers it with a copy of its panel while
// offline, which stays over the menu until the connection returns.
TEST(InternetWatcherSceneTest, TheGameplayScenesNetCheckKeepsItsCoverAcrossTheLoadUntilTheNetworkReturns) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    RegisterScenes(engine.scenes());
    engine.LoadSceneNow("GamePlay");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    for (int n = 0; n < 260; ++n) engine.Step(kDt);
    ASSERT_NE(engine.FindActive("NoInternetPanel_Copy"), nullptr);
    EXPECT_TRUE(log.Contains(" No Internet - Panel Shown"));

    engine.LoadSceneNow("MainMenu");
    engine.Step(kDt);
    EXPECT_NE(engine.FindActive("NoInternetPanel_Copy"), nullptr) << "kept over the next scene";
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

} // namespace
