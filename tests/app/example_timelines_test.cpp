// The timelines that come with the game read as the README describes the
// format, and each leaves the input as it found it: every key pressed is let
// go again, every axis moved is put back to 0 and every finger lifted before
// the end, and the device that went offline is online again.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/input_timeline.h"

namespace {

class ExampleTimelineTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleTimelineTest, ReadsAndLetsEveryKeyAndAxisGo) {
    InputTimeline timeline;
    std::string error;
    ASSERT_TRUE(timeline.Load(std::string(CARETAKER_EXAMPLES) + "/" + GetParam(), error)) << error;
    ASSERT_FALSE(timeline.events().empty());
    std::set<engine::KeyCode> held;
    std::map<std::string, float> axes;
    bool fingerDown = false;
    bool offline = false;
    bool focusAway = false;
    for (const TimelineEvent& event : timeline.events()) {
        EXPECT_GE(event.time, 0) << "line " << event.line;
        switch (event.kind) {
        case TimelineEvent::Kind::KeyDown:
            EXPECT_TRUE(held.insert(event.key).second) << "line " << event.line << ": pressed twice";
            break;
        case TimelineEvent::Kind::KeyUp:
            EXPECT_EQ(held.erase(event.key), 1u) << "line " << event.line << ": released but not pressed";
            break;
        case TimelineEvent::Kind::Axis: axes[event.name] = event.value; break;
        case TimelineEvent::Kind::ClickPoint: break;
        case TimelineEvent::Kind::Click: EXPECT_FALSE(event.name.empty()) << "line " << event.line; break;
        case TimelineEvent::Kind::TouchDown:
            EXPECT_FALSE(fingerDown) << "line " << event.line << ": touched down twice";
            fingerDown = true;
            break;
        case TimelineEvent::Kind::TouchMove: EXPECT_TRUE(fingerDown) << "line " << event.line; break;
        case TimelineEvent::Kind::TouchUp:
            EXPECT_TRUE(fingerDown) << "line " << event.line << ": lifted but not down";
            fingerDown = false;
            break;
        case TimelineEvent::Kind::NetworkOffline: offline = true; break;
        case TimelineEvent::Kind::NetworkOnline: offline = false; break;
        case TimelineEvent::Kind::FocusLost: focusAway = true; break;
        case TimelineEvent::Kind::FocusGained: focusAway = false; break;
        }
    }
    EXPECT_FALSE(focusAway) << "the focus never comes back";
    EXPECT_FALSE(fingerDown) << "a finger still down at the end";
    EXPECT_FALSE(offline) << "the device left offline at the end";
    EXPECT_TRUE(held.empty()) << held.size() << " keys still held at the end";
    for (const auto& [name, value] : axes) EXPECT_EQ(value, 0) << name << " left at " << value;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleTimelineTest,
                         ::testing::Values("first-task.timeline", "use-items.timeline", "all-tasks.timeline",
                                           "first-task-touch.timeline", "offline.timeline", "whole-game.timeline",
                                           "rewards-hub.timeline", "ads.timeline"));

// The whole-game timeline plays the tasks of all-tasks.timeline, moved on by
// the time its ads and covers hold play: the same events from the play chain
// on, in the same order and spaced alike except across those holds. An edit
// to the task lines of one file and not the other fails here.
TEST(WholeGameTimelineTest, PlaysTheTasksOfTheAdFreeTimelineMovedOnOnlyByItsHolds) {
    InputTimeline tasks, whole;
    std::string error;
    ASSERT_TRUE(tasks.Load(std::string(CARETAKER_EXAMPLES) + "/all-tasks.timeline", error)) << error;
    ASSERT_TRUE(whole.Load(std::string(CARETAKER_EXAMPLES) + "/whole-game.timeline", error)) << error;
    const auto same = [](const TimelineEvent& a, const TimelineEvent& b) {
        return a.kind == b.kind && a.key == b.key && a.name == b.name && a.value == b.value && a.point == b.point;
    };
    const auto isPlay = [](const TimelineEvent& e) { return e.kind == TimelineEvent::Kind::Click && e.name == "Button_Play"; };
    auto task = std::find_if(tasks.events().begin(), tasks.events().end(), isPlay);
    auto at = std::find_if(whole.events().begin(), whole.events().end(), isPlay);
    ASSERT_NE(task, tasks.events().end());
    ASSERT_NE(at, whole.events().end());
    int moved = 0; // gaps that grew: a hold lies between
    const TimelineEvent* lastTask = nullptr;
    const TimelineEvent* lastWhole = nullptr;
    for (; task != tasks.events().end(); ++task) {
        while (at != whole.events().end() && !same(*at, *task)) ++at;
        ASSERT_NE(at, whole.events().end()) << "all-tasks line " << task->line << " is not played by the whole game";
        if (lastTask) {
            const double grew = (at->time - lastWhole->time) - (task->time - lastTask->time);
            EXPECT_GT(grew, -0.005) << "whole-game line " << at->line << " comes sooner after the one before";
            if (grew > 0.005) ++moved;
        }
        lastTask = &*task;
        lastWhole = &*at;
        ++at;
    }
    EXPECT_LE(moved, 8) << "more gaps grew than the timeline has holds in play";
}

} // namespace
