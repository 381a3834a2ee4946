/*
 * Runs InternetManager in named scenes and checks that a change of connectivity moves its panel
 * and the engine's time scale together. A test sets the reachability with SetOnline, then either
 * lets the 2 s poll notice it through RunFor or forces a check with RetryConnection. The watcher
 * is built by the scene, so tests reach it through the static instance after Load. Several tests
 * compare game time before and after a run to show whether the clock really stood still.
 */
#include "game/services/internet_manager.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "sdk/android_bridge.h"

namespace {

constexpr float kDt = 0.02f;
using engine::NetworkReachability;

// Scenes that each carry a watcher with its panel as a child.
class InternetManagerTest : public ::testing::Test {
protected:
    InternetManagerTest() {
        // The builders run when a scene is loaded, not here, so a test can go offline first and
        // have the watcher start that way.
        for (const char* name : {"First", "Second"})
            engine_.scenes().Add(name, [](engine::Scene& scene) {
                engine::GameObject& watcher = scene.CreateObject("InternetManager");
                auto& manager = watcher.AddComponent<InternetManager>();
                manager.noInternetPanel = &scene.CreateObject("NoInternetPanel", &watcher.transform());
            });
    }
    void Load(const char* scene) {
        engine_.LoadSceneNow(scene);
        // One frame lets the new watcher make its first check, so its log line, panel and time
        // scale can be tested right after Load.
        engine_.Step(kDt);
    }
    void RunFor(double seconds) {
        for (int n = 0; n < static_cast<int>(seconds / kDt + 0.5); ++n) engine_.Step(kDt);
    }
    static void SetOnline(bool online) {
        engine::Application::SetInternetReachability(online ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                            : NetworkReachability::NotReachable);
    }
    // Dereferences the static instance, so a scene with a watcher has to be loaded first.
    InternetManager& watcher() { return *InternetManager::instance; }
    bool PanelShown() { return watcher().noInternetPanel->activeSelf(); }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
};

TEST_F(InternetManagerTest, StartingOnlineSaysSoOnceAndKeepsThePanelHidden) {
    Load("First");
    RunFor(10);

    // Ten seconds are 500 frames and several polls, yet only the first check counts as a change
    // and logs.
    EXPECT_EQ(log_.Count("Network Available ✅"), 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(InternetManagerTest, StartingOfflineCoversTheScreenAndStopsTheClockAtTheFirstCheck) {
    SetOnline(false);
    Load("First");

    EXPECT_EQ(log_.Count("No Network ❌"), 1);
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    RunFor(10);
    watcher().RetryConnection();
    EXPECT_EQ(log_.Count("No Network ❌"), 1) << "only a change acts";
}

TEST_F(InternetManagerTest, KeepsPollingOnRealTimeWhileTheClockIsStopped) {
    Load("First");
    SetOnline(false);
    // 105 frames end just after the poll at about 2 s, which is the first one to find the network
    // gone.
    RunFor(2.1);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);

    SetOnline(true); // 0.1 s after the check that found it offline
    // This reaches about 3.9 s, short of the poll due at 4 s; the 0.2 s after it crosses that
    // point. Were the poll on game time, it would never come, as the scale is 0.
    RunFor(1.8);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "the next check is 2 s after the last";
    RunFor(0.2);

    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(PanelShown());
    // One line comes from the online start and one from the return.
    EXPECT_EQ(log_.Count("Network Available ✅"), 2);
}

// A time scale in force when the cover goes up, with the situation it stands for, which is printed
// on failure.
struct FoundScaleCase {
    const char* what;
    float scale;
};

class InternetManagerScaleTest : public InternetManagerTest, public ::testing::WithParamInterface<FoundScaleCase> {};

TEST_P(InternetManagerScaleTest, AReconnectGivesBackTheTimeScaleTheCoverFound) {
    Load("First");
    // Set after the load and before the forced check, so this is the value the manager finds and
    // has to remember.
    engine::Time::SetTimeScale(GetParam().scale);
    SetOnline(false);
    watcher().RetryConnection();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    const double before = engine::Time::time();
    RunFor(3);
    EXPECT_DOUBLE_EQ(engine::Time::time(), before) << "the game clock stands still under the cover";

    SetOnline(true);
    watcher().RetryConnection();

    // In the 0 row the scale is the same before, under and after the cover, so there only the
    // hidden panel shows that the reconnect was handled.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GetParam().scale) << GetParam().what;
    EXPECT_FALSE(PanelShown());
}

INSTANTIATE_TEST_SUITE_P(Found, InternetManagerScaleTest,
                         ::testing::Values(FoundScaleCase{"play", 1}, FoundScaleCase{"a pause or game over", 0},
                                           FoundScaleCase{"a level screen", 0.3f}));

TEST_F(InternetManagerTest, AResumeUnderTheCoverDoesNotLetPlayRunAndAppliesOnceTheNetworkIsBack) {
    Load("First");
    engine::Time::SetTimeScale(0); // paused
    SetOnline(false);
    watcher().RetryConnection();

    engine::Time::SetTimeScale(1); // the pause menu closed under the cover
    const double before = engine::Time::time();
    RunFor(1);
    // The manager has to put the scale back to 0 while keeping the 1 as the value to restore.
    // Equal game times show that no frame advanced the clock in between.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_DOUBLE_EQ(engine::Time::time(), before);

    SetOnline(true);
    watcher().RetryConnection();
    // The scale requested last wins: 1, not the 0 that was in force when the cover went up.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(InternetManagerTest, RetryChecksAtOnce) {
    Load("First");
    SetOnline(false);

    watcher().RetryConnection();

    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(InternetManagerTest, ASecondWatcherInALaterSceneRemovesItselfAndTheFirstGoesOn) {
    Load("First");
    const engine::Ref<InternetManager> first = &watcher();

    Load("Second");

    EXPECT_EQ(InternetManager::instance.Get(), first.Get());
    int watchers = 0;
    // The first watcher outlives its scene while a duplicate would sit in the newly loaded one, so
    // both sets are counted. The comparison adds 1 for each object that has the component.
    for (engine::Scene* scene : {&engine_.activeScene(), &engine_.persistentScene()})
        for (const auto& object : scene->objects()) watchers += object->GetComponent<InternetManager>() != nullptr;
    EXPECT_EQ(watchers, 1);
    SetOnline(false);
    // The panel is a child of the first watcher, so it has to have survived the load along with it
    // for this poll to show it.
    RunFor(2.1);
    EXPECT_TRUE(PanelShown());
}

TEST_F(InternetManagerTest, OpeningTheSettingsOffThePhoneIsLoggedAndPlayGoesOn) {
    Load("First");
    // The recorded requests do not belong to this fixture, so earlier ones are dropped to make the
    // count below this call's alone.
    sdk::android::ClearRequestedIntents();

    watcher().OpenInternetSettings();

    ASSERT_EQ(sdk::android::RequestedIntents().size(), 1u);
    EXPECT_EQ(sdk::android::RequestedIntents()[0], "android.settings.WIFI_SETTINGS");
    EXPECT_TRUE(log_.ContainsSubstring("Failed to open settings: "));
}

} // namespace
