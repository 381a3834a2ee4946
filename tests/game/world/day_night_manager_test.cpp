/*
 * Checks the day clock: its start, the passing of midnight, the switch between day and night, the
 * light and sky, and sleeping. Most tests load the gameplay, set the speed to zero and then place
 * the time by hand, so that one frame shows the effect of one chosen hour. Others let the clock
 * run or step it by an exact amount. Sunrise and sunset are seen through the fixture's event
 * counters and lamps, and the saved day through the store, which has to be filled before loading.
 */
#include "game/world/day_night_manager.h"

#include <cmath>
#include <limits>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "engine/time.h"
#include "game/player/item_script.h"
#include "tests/game/world/day_night_fixture.h"

namespace Corvane::testing {
namespace {

// Seconds since midnight: 28800 for 08:00 and 72000 for 20:00.
constexpr float kSunrise = 8 * 3600;
constexpr float kSunset = 20 * 3600;

class DayNightManagerTest : public DayNightFixture {
protected:
    // Holds the clock where it is, so a test sets the time of the next frame.
    void StopTheClock() { clock().speed = 0; }
    // The frame is what makes the clock act on the new time. Unless the clock was stopped first,
    // that frame also adds its own game seconds.
    void At(float time) {
        clock().time = time;
        Frames(1);
    }
    // An item the player looks at.
    void LookAtSomething() {
        auto& item = engine_.CreateObject("Bench").AddComponent<ItemScript>();
        hero().InteractableObject = &item;
    }
};

TEST_F(DayNightManagerTest, AFirstStartReadsDayZeroAndTheClockStartsAtSunrise) {
    LoadGameplay();

    EXPECT_TRUE(log_.Contains("28800"));
    EXPECT_EQ(world_.dayText->text, "DAY 0");
    EXPECT_EQ(world_.timeText->text, "08:00");
    EXPECT_EQ(clock().hour, 8);
    EXPECT_EQ(clock().minutes, 0);
    // Loading has already run one frame, so the time is 2.56 s past sunrise while the label still
    // reads 08:00.
    EXPECT_FLOAT_EQ(clock().time, kSunrise + kGameSecondsPerFrame);
    EXPECT_FLOAT_EQ(Exposure(), 1);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), 1);
    EXPECT_FALSE(clock().isDark);
    EXPECT_EQ(DayNightManager::Instance.Get(), &clock());
}

TEST_F(DayNightManagerTest, TheStoredDayIsShownAtTheStart) {
    store().SetInt("Day", 5);
    LoadGameplay();
    EXPECT_EQ(clock().day, 5);
    EXPECT_EQ(world_.dayText->text, "DAY 5");
}

// From 08:00 to 20:00 is 43200 game seconds, and 43200 / 128 gives 337.5 real seconds. The start
// is taken one frame back because the clock has already moved once during loading.
TEST_F(DayNightManagerTest, TheFirstSunsetComesAfter337AndAHalfSecondsAndLightsTheLampsOnce) {
    LoadGameplay();
    const double start = engine::Time::time() - kDt;
    for (const auto& lamp : world_.lamps) ASSERT_FALSE(lamp->IsEnabled());

    ASSERT_TRUE(RunUntil([&] { return clock().isDark; }, 400));

    // The float clock gathers a little rounding over 16875 frames.
    EXPECT_NEAR(engine::Time::time() - start, 337.5, 0.25);
    EXPECT_EQ(world_.timeText->text, "20:00");
    EXPECT_EQ(world_.sunsets, 1);
    EXPECT_EQ(world_.sunrises, 0);
    for (const auto& lamp : world_.lamps) EXPECT_TRUE(lamp->IsEnabled());
    // Running on into the night shows that the event belongs to the change and does not repeat on
    // each dark frame.
    RunFor(5);
    EXPECT_EQ(world_.sunsets, 1);
}

// 86398 + 2.5 is 86400.5, past the end of the day. The time becomes 0, not 0.5, and the new day is
// in the store with nothing left to save.
TEST_F(DayNightManagerTest, MidnightDropsTheExcessCountsADayAndSavesIt) {
    LoadGameplay();
    clock().time = 86398;
    // 2.5 game seconds at the default speed, exactly.
    engine_.Step(2.5f / 128);

    EXPECT_EQ(clock().time, 0);
    EXPECT_EQ(clock().day, 1);
    EXPECT_EQ(world_.dayText->text, "DAY 1");
    EXPECT_EQ(world_.timeText->text, "00:00");
    EXPECT_EQ(store().GetInt("Day"), 1);
    EXPECT_FALSE(store().HasUnsavedChanges());
}

// Adding one to the largest int would overflow, which C++ leaves undefined, so the count has to
// stop there.
TEST_F(DayNightManagerTest, TheLastDayStaysTheLastAtMidnightInsteadOfTurningNegative) {
    store().SetInt("Day", std::numeric_limits<int>::max());
    LoadGameplay();
    clock().time = 86398;
    engine_.Step(2.5f / 128);
    EXPECT_EQ(clock().day, std::numeric_limits<int>::max());
    EXPECT_EQ(store().GetInt("Day"), std::numeric_limits<int>::max());
}

TEST_F(DayNightManagerTest, AStoredDayBelowZeroReadsAsDayZeroWithAWarning) {
    store().SetInt("Day", -5);
    LoadGameplay();
    EXPECT_EQ(clock().day, 0);
    EXPECT_EQ(world_.dayText->text, "DAY 0");
    EXPECT_TRUE(log_.ContainsSubstring("Stored 'Day' -5 is out of range, read as 0"));
}

// 86400 itself is not yet a new day, though 24 hours already read as hour 0. The tick value shows
// ten million ticks to a second.
TEST_F(DayNightManagerTest, AFullDayBeforeTheMidnightStepReadsMidnight) {
    LoadGameplay();
    StopTheClock();
    At(86400);
    EXPECT_EQ(clock().day, 0) << "only a time past 86400 counts a day";
    EXPECT_EQ(clock().hour, 0);
    EXPECT_EQ(world_.timeText->text, "00:00");
    EXPECT_EQ(clock().currenttime, DayNightManager::Ticks(864'000'000'000));
}

TEST_F(DayNightManagerTest, TheClockShowsHoursAndMinutesWithoutSeconds) {
    LoadGameplay();
    StopTheClock();
    // 71159.5 s fits a float exactly, so the tick count can be compared without tolerance. The
    // label drops the 59.5 s instead of rounding up to 19:46.
    At(19 * 3600 + 45 * 60 + 59.5f);
    EXPECT_EQ(world_.timeText->text, "19:45");
    EXPECT_EQ(clock().currenttime, DayNightManager::Ticks(711'595'000'000));
    At(9 * 3600 + 5 * 60);
    EXPECT_EQ(world_.timeText->text, "09:05");
}

struct DayOrNightCase {
    std::string name;
    float time;
    bool day;
};
// GoogleTest finds this through the parameter's namespace and prints the case name on failure
// instead of raw bytes.
void PrintTo(const DayOrNightCase& c, std::ostream* os) { *os << c.name; }

class DayOrNightTest : public DayNightManagerTest, public ::testing::WithParamInterface<DayOrNightCase> {};

TEST_P(DayOrNightTest, DayRunsFromSunriseToSunsetBothIncluded) {
    LoadGameplay();
    StopTheClock();
    // From a night frame, so a day frame shows as the sunrise.
    At(0);
    ASSERT_TRUE(clock().isDark);

    At(GetParam().time);

    EXPECT_EQ(clock().IsDayTime(), GetParam().day);
    EXPECT_EQ(clock().isDark, !GetParam().day);
    EXPECT_EQ(world_.sunrises, GetParam().day ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Hours, DayOrNightTest,
                         ::testing::Values(DayOrNightCase{"AtSunrise", kSunrise, true},
                                           DayOrNightCase{"JustBeforeSunrise", kSunrise - 1, false},
                                           DayOrNightCase{"Noon", 12 * 3600, true},
                                           DayOrNightCase{"AtSunset", kSunset, true},
                                           DayOrNightCase{"JustAfterSunset", kSunset + 1, false}),
                         [](const auto& info) { return info.param.name; });

// The pivot turns a quarter circle in six hours, from 0 degrees at 06:00 to 90 at noon. The light
// is 0.8 at noon, has sunk to 0.1333 by 20:00 and is held at 0 by midnight.
TEST_F(DayNightManagerTest, TheSunTurnsAndWeakensWithTheHour) {
    LoadGameplay();
    StopTheClock();
    At(12 * 3600);
    EXPECT_NEAR(world_.sunPivot->eulerAngles().x, 90, 1e-3);
    EXPECT_FLOAT_EQ(clock().intensity, 1);
    EXPECT_FLOAT_EQ(world_.sun->intensity(), 0.8f);

    At(kSunset);
    EXPECT_NEAR(world_.sun->intensity(), 0.1333f, 1e-4);
    At(6 * 3600);
    EXPECT_NEAR(world_.sunPivot->eulerAngles().x, 0, 1e-3);

    // Below zero the light shines not at all, and the night sky fades towards that.
    At(0);
    EXPECT_FLOAT_EQ(clock().intensity, 2);
    EXPECT_FLOAT_EQ(world_.sun->intensity(), 0);
    const float exposure = Exposure();
    Frames(1);
    // With the light at 0, closing two percent of the gap is the same as multiplying by 0.98.
    EXPECT_FLOAT_EQ(Exposure(), exposure * 0.98f);
}

TEST_F(DayNightManagerTest, ExposureAndAmbientCloseTwoPercentOfTheGapEachFrame) {
    LoadGameplay();
    StopTheClock();
    At(23 * 3600);
    const glm::vec4 ambient = engine::RenderSettings::ambientLight();
    const float exposure = Exposure();
    const float target = world_.sun->intensity();

    Frames(10);

    // Each frame leaves 98 percent of the gap, so ten frames leave about 0.817 of it. The clock is
    // stopped, which keeps the target from moving meanwhile.
    const float remaining = std::pow(0.98f, 10.0f);
    EXPECT_NEAR(Exposure() - target, (exposure - target) * remaining, 1e-5);
    EXPECT_NEAR(engine::RenderSettings::ambientLight().b - kNightAmbience.b, (ambient.b - kNightAmbience.b) * remaining,
                1e-5);
}

TEST_F(DayNightManagerTest, SunriseSwitchesTheLampsOffRunsTheEventAndForgetsTheLookedAtItem) {
    LoadGameplay();
    StopTheClock();
    At(kSunset + 60);
    LookAtSomething();
    // Jumps straight from a dark frame to 08:00, which is a sunrise although no midnight passed;
    // the day count plays no part.
    At(kSunrise);

    for (const auto& lamp : world_.lamps) EXPECT_FALSE(lamp->IsEnabled());
    EXPECT_EQ(world_.sunrises, 1);
    EXPECT_FALSE(hero().InteractableObject);
}

// Lamps are switched only when day and night change. This one is lit before anything wakes, and
// the run stays in the morning, so nothing touches it.
TEST_F(DayNightManagerTest, ADayStartWithoutANightLeavesTheLampsAsTheSceneSetThem) {
    extraBuild_ = [this](GameplayScene&) { world_.lamps[0]->SetEnabled(true); };
    LoadGameplay();
    RunFor(10);
    EXPECT_TRUE(world_.lamps[0]->IsEnabled());
    EXPECT_EQ(world_.sunrises, 0);
}

// Sleep sets the day, the store, the label and the time at once, but leaves the lamps and the
// sunrise event to the next frame's change from dark to day.
TEST_F(DayNightManagerTest, SleepAtNightCountsADayAndTheNextFrameIsSunrise) {
    store().SetInt("Day", 3);
    LoadGameplay();
    StopTheClock();
    At(22 * 3600);
    LookAtSomething();

    clock().Sleep();

    EXPECT_EQ(clock().day, 4);
    EXPECT_EQ(store().GetInt("Day"), 4);
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_FLOAT_EQ(clock().time, kSunrise);
    EXPECT_EQ(world_.dayText->text, "DAY 4");
    EXPECT_FALSE(hero().InteractableObject);
    EXPECT_TRUE(clock().isDark) << "the lamps wait for the next frame";
    EXPECT_TRUE(world_.lamps[0]->IsEnabled());

    Frames(1);
    EXPECT_FALSE(clock().isDark);
    EXPECT_FALSE(world_.lamps[0]->IsEnabled());
    EXPECT_EQ(world_.sunrises, 1);
    EXPECT_EQ(world_.timeText->text, "08:00");
}

// At 03:00 midnight has already raised the day, so sleeping on to the morning must not count it
// twice.
TEST_F(DayNightManagerTest, SleepAfterMidnightKeepsTheDayMidnightCounted) {
    store().SetInt("Day", 4);
    LoadGameplay();
    StopTheClock();
    At(3 * 3600);

    clock().Sleep();

    EXPECT_EQ(clock().day, 4);
    EXPECT_EQ(store().GetInt("Day"), 4);
    EXPECT_FLOAT_EQ(clock().time, kSunrise);
}

TEST_F(DayNightManagerTest, WithTimeStoppedOnlyTheFadesGoOn) {
    LoadGameplay();
    // At 23:00 the sky is still bright from the day and has room to fade, so a fall in exposure
    // can be seen with time stopped.
    clock().time = 23 * 3600;
    Frames(1);
    engine::RenderSettings::skybox()->SetFloat("_Rotation", 10);
    const float time = clock().time;
    const float exposure = Exposure();
    engine::Time::SetTimeScale(0);

    Frames(5);

    EXPECT_EQ(clock().time, time);
    EXPECT_EQ(engine::RenderSettings::skybox()->GetFloat("_Rotation"), 10);
    EXPECT_LT(Exposure(), exposure);
    engine::Time::SetTimeScale(1);
    Frames(1);
    // The sky turns by 0.5 a second, so one frame of 0.02 s adds 0.01 once time runs again.
    EXPECT_FLOAT_EQ(engine::RenderSettings::skybox()->GetFloat("_Rotation"), 10 + 0.5f * kDt);
}

TEST_F(DayNightManagerTest, AtSpeedZeroTheClockStaysAtSunrise) {
    extraBuild_ = [this](GameplayScene&) { world_.clock->speed = 0; };
    LoadGameplay();
    RunFor(30);
    EXPECT_FLOAT_EQ(clock().time, kSunrise);
    EXPECT_EQ(world_.timeText->text, "08:00");
}

// Seven things are emptied here: five references of the clock, the render settings' skybox and one
// lamp entry. The count of 7 over several frames means each is reported once. Sunset, sleep and
// sunrise still go through without them.
TEST_F(DayNightManagerTest, MissingSceneReferencesAreLoggedAndLeftAlone) {
    extraBuild_ = [this](GameplayScene&) {
        DayNightManager& c = *world_.clock;
        c.SunTransform.Reset();
        c.Sun.Reset();
        c.timetext.Reset();
        c.daytext.Reset();
        c.skyboxMaterial.reset();
        engine::RenderSettings::SetSkybox(nullptr);
        c.lights.emplace_back();
    };
    LoadGameplay();
    clock().time = kSunset + 1;
    Frames(2);
    clock().Sleep();
    Frames(2);

    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 7);
    EXPECT_TRUE(log_.Contains("DayNightManager: no Sun; it is left alone"));
    EXPECT_EQ(world_.sunsets, 1);
    EXPECT_EQ(world_.sunrises, 1);
    EXPECT_EQ(clock().day, 1);
}

} // namespace
} // namespace Corvane::testing
