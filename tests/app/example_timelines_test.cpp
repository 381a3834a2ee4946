// The timelines that come with the game read as the README describes the
// format, and each leaves the input as it found it: every key pressed is let
// go again, every axis moved is put back to 0 and every finger lifted before
// the end, and the device that went offline is online again.

#include <gtest/gtest.h>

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

} // namespace
