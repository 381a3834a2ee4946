// The boot scene's two components: the delayed load of the splash and the
// start of analytics, which nothing waits for.

#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/frontend/analytics_bootstrap.h"
#include "game/frontend/boot_scene_loader.h"
#include "sdk/analytics.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace {

using frontend_testing::kDt;
using sdk::DependencyStatus;

class BootTest : public frontend_testing::FrontendFixture {
protected:
    // Collection starts switched off, so finding it on later can only be the work of the boot
    // scene's component.
    BootTest() { analytics_.SetAnalyticsCollectionEnabled(false); }

    // The delay tests leave analytics out, so that the loader is tested by itself.
    void LoadBoot(float loadAfter, bool withAnalytics = true) {
        Load([=](engine::Scene& scene) {
            engine::GameObject& boot = scene.CreateObject("Boot");
            boot.AddComponent<BootSceneLoader>().loadAfter = loadAfter;
            if (withAnalytics) boot.AddComponent<AnalyticsBootstrap>();
        });
    }
};

TEST_F(BootTest, LoadsTheSplashAfterTheDelayAndNotBefore) {
    LoadBoot(1.5f, false);
    // The checks at 1.4 s and 1.6 s enclose the 1.5 s delay with a margin of several frames on
    // each side.
    RunFor(1.4);
    EXPECT_EQ(ActiveScene(), frontend_testing::kTestScene);
    RunFor(0.2);
    EXPECT_EQ(ActiveScene(), "Splash");
}

TEST_F(BootTest, TheDelayStandsStillWhileTheTimeScaleIsZero) {
    LoadBoot(1, false);
    // One frame lets the loader begin its wait before time stops.
    Frames(1);
    engine::Time::SetTimeScale(0);
    // Ten seconds of frames at scale zero must not count towards the delay of 1 s; the 1.1 s after
    // the scale is restored then complete it.
    RunFor(10);
    EXPECT_EQ(ActiveScene(), frontend_testing::kTestScene);
    engine::Time::SetTimeScale(1);
    RunFor(1.1);
    EXPECT_EQ(ActiveScene(), "Splash");
}

TEST_F(BootTest, AnAvailableCheckSwitchesCollectionOnOnTheNextFrameAndLogsIt) {
    // A delay of 5 s keeps the boot scene in place while the answer arrives, so this test does not
    // depend on the scene change.
    LoadBoot(5);
    EXPECT_FALSE(analytics_.IsAnalyticsCollectionEnabled());
    Frames(1); // Start asks; the answer is posted to the main-thread queue
    Frames(1);
    EXPECT_TRUE(analytics_.IsAnalyticsCollectionEnabled());
    EXPECT_EQ(log_.Count("Analytics service started successfully."), 1);
    EXPECT_EQ(Errors(), 0);
}

// Runs once for each failing status and expects the same outcome: an error naming the status,
// collection still off, and the splash on time.
class BootFailedCheckTest : public BootTest, public ::testing::WithParamInterface<DependencyStatus> {};

TEST_P(BootFailedCheckTest, IsLoggedWithTheStatusNameLeavesCollectionOffAndDoesNotHoldUpTheSplash) {
    // Set before the scene is loaded, since the component asks in its first frame.
    analytics_.dependencyStatus = GetParam();
    LoadBoot(0.5f);
    RunFor(0.6);
    EXPECT_EQ(ActiveScene(), "Splash");
    EXPECT_FALSE(analytics_.IsAnalyticsCollectionEnabled());
    EXPECT_TRUE(log_.Contains("Could not resolve all analytics dependencies: " +
                              std::string(sdk::DependencyStatusName(GetParam()))));
    EXPECT_FALSE(log_.Contains("Analytics service started successfully."));
}

INSTANTIATE_TEST_SUITE_P(Statuses, BootFailedCheckTest,
                         ::testing::Values(DependencyStatus::UnavailableDisabled, DependencyStatus::UnavailableMissing,
                                           DependencyStatus::UnavailableUpdaterequired,
                                           DependencyStatus::UnavailableOther),
                         [](const auto& info) { return std::string(sdk::DependencyStatusName(info.param)); });

// The answer arrives through the main-thread queue after the component's scene has been replaced,
// so handling it must not depend on the component still being there.
TEST_F(BootTest, TheAnswerStillComesWhenTheSplashHasAlreadyReplacedTheBootScene) {
    LoadBoot(0); // the splash load is due in the very first frame
    Frames(1);
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Splash");
    EXPECT_TRUE(analytics_.IsAnalyticsCollectionEnabled());
}

} // namespace
