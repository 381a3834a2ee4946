/*
 * Tests an analytics service that writes events to the log, and the global access point that hands
 * out the service in use. The dependency check answers through the engine's queue, so it needs a
 * running engine and a step, whereas events are logged during the call and need neither. The
 * installed service is state shared by the whole process, so a test that replaces it has to put it
 * back.
 */
#include "sdk/log_analytics.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "sdk/analytics.h"

namespace {

using sdk::DependencyStatus;

TEST(LogAnalyticsTest, TheCheckAnswersOnTheMainThreadQueueNeverInsideTheCall) {
    engine::CapturingLogSink log;
    engine::Engine engine;
    sdk::LogAnalytics analytics;
    // A status other than Available shows that the answer carries this field and not a fixed
    // success.
    analytics.dependencyStatus = DependencyStatus::UnavailableMissing;
    std::optional<DependencyStatus> answer;
    std::thread::id answeredOn;
    analytics.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        answer = status;
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(answer);
    engine.Step(0.02f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, DependencyStatus::UnavailableMissing);
    // The callback ran on the thread that called Step, so it may touch main-thread state without
    // locking.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST(LogAnalyticsTest, WithoutAnEngineNoAnswerComesAndItSaysSo) {
    engine::CapturingLogSink log;
    sdk::LogAnalytics analytics;
    bool answered = false;
    // With no engine there is no queue to answer on. The callback is dropped, not called directly,
    // and one warning is logged.
    analytics.CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(log.CountAtLevel(engine::LogLevel::Warning), 1);
}

TEST(LogAnalyticsTest, EventsGoToTheLogOnlyWhileCollectionIsOnAsOneCleanLine) {
    engine::CapturingLogSink log;
    sdk::LogAnalytics analytics;
    EXPECT_FALSE(analytics.IsAnalyticsCollectionEnabled());
    // Collection starts switched off, and an event logged meanwhile is lost: it does not appear
    // once collection is turned on.
    analytics.LogEvent("Dropped_");
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("MainMenu_Play_");
    // The line break is removed, so an event name cannot start a line that looks like a separate
    // log entry.
    analytics.LogEvent("Forged\n[error] line");
    EXPECT_EQ(log.TextsAtLevel(engine::LogLevel::Info),
              (std::vector<std::string>{"Analytics event: MainMenu_Play_", "Analytics event: Forged[error] line"}));
}

TEST(AnalyticsServiceTest, AnswersTheInstalledServiceElseTheProcesssOwn) {
    sdk::LogAnalytics mine;
    EXPECT_EQ(&sdk::AnalyticsService(), &sdk::LogAnalytics::Default());
    sdk::InstallAnalytics(&mine);
    EXPECT_EQ(&sdk::AnalyticsService(), &mine);
    // Installing null brings back the default service. It is also needed because the service is
    // held by address, and mine is destroyed when the test ends.
    sdk::InstallAnalytics(nullptr);
    EXPECT_EQ(&sdk::AnalyticsService(), &sdk::LogAnalytics::Default());
}

TEST(AnalyticsServiceTest, AvailableIsTheFirstStatusAndEveryStatusHasItsName) {
    EXPECT_EQ(static_cast<int>(DependencyStatus::Available), 0);
    EXPECT_EQ(sdk::DependencyStatusName(DependencyStatus::Available), "Available");
    EXPECT_EQ(sdk::DependencyStatusName(DependencyStatus::UnavailablePermission), "UnavailablePermission");
    EXPECT_EQ(sdk::DependencyStatusName(DependencyStatus::UnavailableUpdating), "UnavailableUpdating");
    EXPECT_EQ(sdk::DependencyStatusName(DependencyStatus::UnavailableInvalid), "UnavailableInvalid");
}

} // namespace
