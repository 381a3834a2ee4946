/*
 * Runs a countdown display frame by frame and checks the time it draws, the text it shows and when
 * it stops counting. LoadDisplay builds one object holding both the display and its text and keeps
 * a reference to the display, so it has to come first in a test. From there the tests either
 * switch the object off and on for a fresh draw or write remainingTime directly to reach a chosen
 * moment, then step frames and read the results.
 */
#include "game/frontend/random_time_display.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace {

class RandomTimeDisplayTest : public frontend_testing::FrontendFixture {
protected:
    void LoadDisplay() {
        Load([this](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("Text_Timer");
            auto& display = object.AddComponent<RandomTimeDisplay>();
            display.timeText = &object.AddComponent<engine::Text>();
            display_ = &display;
        });
    }
    // "hh:mm:ss" as its three parts.
    static bool Parse(const std::string& text, int& h, int& m, int& s) {
        // The length check matters because %2d also accepts a single digit: "2:5:9" would fill the
        // three parts but has only 5 characters.
        return text.size() == 8 && std::sscanf(text.c_str(), "%2d:%2d:%2d", &h, &m, &s) == 3;
    }
    void Reenable() {
        display_->gameObject().SetActive(false);
        display_->gameObject().SetActive(true);
    }
    engine::Ref<RandomTimeDisplay> display_;
};

TEST_F(RandomTimeDisplayTest, EveryEnableDrawsWholeHoursFromOneToTwentyFourAndWholeMinutes) {
    engine::Random::Seed(7);
    LoadDisplay();
    bool sawOne = false, sawTwentyFour = false;
    for (int draw = 0; draw < 400; ++draw) {
        Reenable();
        const float start = display_->remainingTime + engine::Time::deltaTime(); // the first frame already counted
        // Adding the frame back in floats can land just under the whole second. 3599.9998 would
        // truncate to 3599 and fail the minute check, so half a second is added first.
        const int whole = static_cast<int>(start + 0.5f);
        EXPECT_EQ(whole % 60, 0) << start;
        EXPECT_GE(whole, 3600);
        EXPECT_LE(whole, 24 * 3600 + 59 * 60);
        sawOne = sawOne || whole / 3600 == 1;
        sawTwentyFour = sawTwentyFour || whole / 3600 == 24;
    }
    EXPECT_TRUE(sawOne);
    EXPECT_TRUE(sawTwentyFour);
}

TEST_F(RandomTimeDisplayTest, ShowsTheRemainingTimeAsTwoDigitHoursMinutesAndSeconds) {
    LoadDisplay();
    Frames(1);
    // This is 7509.5 s; the half second leaves room for the frame's own time, so the seconds still
    // read 09 after it.
    display_->remainingTime = 2 * 3600 + 5 * 60 + 9.5f;
    Frames(1);
    EXPECT_EQ(display_->timeText->text, "02:05:09");
    int h = 0, m = 0, s = 0;
    Reenable();
    Frames(1);
    ASSERT_TRUE(Parse(display_->timeText->text, h, m, s)) << display_->timeText->text;
    EXPECT_LE(h, 24);
    EXPECT_EQ(s, 59) << "a whole-minute start shows :59 once the first frame has passed";
}

TEST_F(RandomTimeDisplayTest, TheFrameInWhichTimeRunsOutShowsZerosAndSoDoesTheNextWhichEndsIt) {
    LoadDisplay();
    Frames(1);
    display_->remainingTime = 0.03f;
    Frames(1);
    EXPECT_EQ(display_->timeText->text, "00:00:00");
    Frames(1);
    EXPECT_EQ(display_->timeText->text, "00:00:00") << "never a negative part";
    EXPECT_LT(display_->remainingTime, 0);
    Frames(1);
    EXPECT_EQ(display_->timeText->text, "00:00:00");
    Frames(1);
    // A marker text gives away a later write, which zeros could not, as another 00:00:00 would
    // look the same.
    display_->timeText->text = "untouched";
    Frames(3);
    EXPECT_EQ(display_->timeText->text, "untouched") << "the countdown has ended";
}

TEST_F(RandomTimeDisplayTest, StandsStillWhileTheTimeScaleIsZero) {
    LoadDisplay();
    Frames(1);
    const float remaining = display_->remainingTime;
    const std::string shown = display_->timeText->text;
    engine::Time::SetTimeScale(0);
    Frames(100);
    EXPECT_EQ(display_->remainingTime, remaining);
    EXPECT_EQ(display_->timeText->text, shown);
}

TEST_F(RandomTimeDisplayTest, DisablingStopsTheCountdown) {
    LoadDisplay();
    Frames(1);
    display_->gameObject().SetActive(false);
    const float remaining = display_->remainingTime;
    Frames(50);
    EXPECT_EQ(display_->remainingTime, remaining);
}

} // namespace
