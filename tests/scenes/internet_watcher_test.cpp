/*
 * Steps the registered scenes by hand with a simulated connection and checks the cover that hides
 * the game while it is offline. The tests flip the reachability that Application reports, step
 * long enough for the cover to come or go, and read what a player would meet: active objects,
 * whether a click lands, and the time scale. Three tests load the boot scene first, so the watcher
 * kept from it is at work; the last goes straight to play and meets the gameplay scene's own
 * cover.
 */
#include "scenes/internet_watcher.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/hud/game_canvas.h"
#include "game/services/internet_manager.h"
#include "scenes/scene_list.h"

namespace {

// At 0.02 s a step, the waits of 110 steps below are 2.2 s and those of 260 steps are 5.2 s.
constexpr float kDt = 0.02f;

TEST(InternetWatcherSceneTest, TheBootScenesWatcherCoversTheGameWhileOfflineWhereverThePlayerIs) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    RegisterScenes(engine.scenes());
    engine.LoadSceneNow(engine.scenes().Find(0)->name); // the boot scene
    engine.Step(kDt);
    // Taken before the load, so that the pointers can be compared after it; a watcher replaced by
    // the next scene would fail there.
    const engine::Ref<InternetManager> watcher = InternetManager::instance;
    ASSERT_TRUE(watcher);
    EXPECT_TRUE(log.Contains("Network Available ✅"));

    engine.LoadSceneNow("GamePlay");
    engine.Step(kDt);
    ASSERT_EQ(InternetManager::instance.Get(), watcher.Get()) << "kept across the load";
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Counted in steps and not in game time: once the cover is up the clock stands still, and a
    // loop waiting for Time::time() to advance would never end.
    for (int n = 0; n < 110; ++n) engine.Step(kDt);

    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    engine::GameObject* retry = engine.FindActive("Button_Retry");
    ASSERT_NE(retry, nullptr) << "the cover is up";
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(engine::EventSystem::ClickOn(*retry).pressed);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine.FindActive("Button_Retry"), nullptr);
}

// The cover outlives the boot scene yet lies over each later scene's panels:
// the menu cannot be pressed through it, its own Retry can.
TEST(InternetWatcherSceneTest, TheCoverLiesOverTheMenuAndItsRetryIsPressed) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    RegisterScenes(engine.scenes());
    engine.LoadSceneNow(engine.scenes().Find(0)->name); // the boot scene
    engine.Step(kDt);
    engine.LoadSceneNow("MainMenu");
    engine.Step(kDt);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    for (int n = 0; n < 110; ++n) engine.Step(kDt);

    // The play button stays active under the cover, so finding it proves nothing about reaching
    // it; only the result of the click does.
    engine::GameObject* play = engine.FindActive("Button_Play");
    engine::GameObject* retry = engine.FindActive("Button_Retry");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(retry, nullptr) << "the cover is up";
    EXPECT_FALSE(engine::EventSystem::ClickOn(*play).pressed) << "the menu lies under the cover";
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    const engine::EventSystem::ClickResult pressed = engine::EventSystem::ClickOn(*retry);
    EXPECT_TRUE(pressed.pressed) << pressed.refusal;
    EXPECT_EQ(engine.FindActive("Button_Retry"), nullptr);
    // The same button refused the click a moment ago, which shows that the cover was what stood in
    // the way.
    EXPECT_TRUE(engine::EventSystem::ClickOn(*play).pressed);
}

// Under the cover the clock is held: a pause survives a reconnect, and the
// pause menu closed under the cover does not let play run.
TEST(InternetWatcherSceneTest, TheCoverHoldsTheClockAndTheReconnectGivesBackThePlayersOwnScale) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    RegisterScenes(engine.scenes());
    engine.LoadSceneNow(engine.scenes().Find(0)->name);
    engine.Step(kDt);
    engine.LoadSceneNow("GamePlay");
    engine.Step(kDt);
    auto* hud = engine.activeScene().FindObjectOfType<Corvane::GameCanvas>(true);
    ASSERT_NE(hud, nullptr);
    auto setOnline = [](bool online) {
        engine::Application::SetInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : engine::NetworkReachability::NotReachable);
    };
    // False both when no retry button is active and when its click is refused, so one assertion
    // covers the two cases.
    auto retry = [&engine] {
        engine::GameObject* button = engine.FindActive("Button_Retry");
        return button && engine::EventSystem::ClickOn(*button).pressed;
    };
    // Press and release each get a step of their own, so that the second tap later in the test
    // counts as a new press.
    auto tapEscape = [&engine] {
        engine.input().Press(engine::KeyCode::Escape);
        engine.Step(kDt);
        engine.input().Release(engine::KeyCode::Escape);
        engine.Step(kDt);
    };

    // Paused before the connection drops, so the scale is already 0 when the cover comes up, and 0
    // is what the reconnect has to give back.
    tapEscape();
    ASSERT_TRUE(hud->isPaused);
    setOnline(false);
    for (int n = 0; n < 110; ++n) engine.Step(kDt);
    setOnline(true);
    ASSERT_TRUE(retry());
    EXPECT_TRUE(hud->isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the reconnect does not end the pause";

    // The pause still holds the clock at 0 here, so the watcher has to raise the cover without any
    // game time passing.
    setOnline(false);
    for (int n = 0; n < 110; ++n) engine.Step(kDt);
    ASSERT_NE(engine.FindActive("Button_Retry"), nullptr);
    tapEscape(); // the pause menu closes under the cover
    EXPECT_FALSE(hud->isPaused);
    // Read after the tap's two steps. At scale 1 the 100 steps that follow would add 2 s, so an
    // unchanged clock means that closing the pause menu did not set it running.
    const double clock = engine::Time::time();
    for (int n = 0; n < 100; ++n) engine.Step(kDt);
    EXPECT_DOUBLE_EQ(engine::Time::time(), clock) << "play does not run under the cover";

    setOnline(true);
    ASSERT_TRUE(retry());
    // The scale given back is 1 this time, since the pause was ended under the cover; after the
    // first reconnect it was 0.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Error), 0);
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
    // No button is pressed in this wait: the cover has to leave by itself within 5.2 s of the
    // connection's return.
    for (int n = 0; n < 260; ++n) engine.Step(kDt);
    EXPECT_EQ(engine.FindActive("NoInternetPanel_Copy"), nullptr) << "the menu has no watcher, yet the cover goes";
}

} // namespace
