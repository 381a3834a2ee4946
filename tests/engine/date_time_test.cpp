// The device's local date and time and its general text form.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/date_time.h"

namespace {

using engine::DateTime;

// Checks that a date and time is written as month/day/year with a twelve-hour clock and reads back
// equal, that Parse answers nullopt for other text, that arithmetic carries over month and year
// ends, and that Now can be pinned. One parameterised test takes each text case in both
// directions. The pinned clock is static state of DateTime, so the test that sets it also releases
// it before it ends.
struct TextCase {
    DateTime time;
    const char* text;
};

class DateTimeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeTextTest, WritesAndReadsBackTheGeneralForm) {
    EXPECT_EQ(GetParam().time.ToString(), GetParam().text);
    EXPECT_EQ(DateTime::Parse(GetParam().text), GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Forms, DateTimeTextTest,
                         ::testing::Values(TextCase{DateTime::FromCivil(2027, 1, 31, 15, 4, 5), "1/31/2027 3:04:05 PM"},
                                           TextCase{DateTime::FromCivil(2027, 12, 1, 0, 0, 0), "12/1/2027 12:00:00 AM"},
                                           TextCase{DateTime::FromCivil(2024, 2, 29, 12, 59, 59), "2/29/2024 12:59:59 PM"},
                                           TextCase{DateTime::FromCivil(1999, 7, 4, 11, 30, 0), "7/4/1999 11:30:00 AM"}));

TEST(DateTimeTest, RejectsWhatIsNotTheGeneralForm) {
    // A day or minute out of range, hour 13 beside PM, a missing AM or PM and trailing text are
    // each enough for a refusal.
    for (const char* text : {"", "garbage", "2/30/2027 1:00:00 AM", "1/1/2027 13:00:00 PM", "1/1/2027 1:00:00",
                             "1/1/2027 1:60:00 AM", "1/1/2027 1:00:00 AMX", "01/01/2027T01:00:00 AM"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST(DateTimeTest, SpansCrossMonthsAndYears) {
    const DateTime last = DateTime::FromCivil(2026, 12, 31, 23, 0, 0);
    EXPECT_EQ(last.AddHours(2), DateTime::FromCivil(2027, 1, 1, 1, 0, 0));
    // 2027 is not a leap year, so 28 February to 1 March is exactly one day.
    EXPECT_EQ(DateTime::FromCivil(2027, 3, 1).SecondsSince(DateTime::FromCivil(2027, 2, 28)), DateTime::kSecondsPerDay);
}

TEST(DateTimeTest, APinnedDeviceClockStaysUntilMovedOrReleased) {
    const DateTime pinned = DateTime::FromCivil(2030, 5, 6, 7, 8, 9);
    DateTime::SetDeviceClock(pinned);
    EXPECT_EQ(DateTime::Now(), pinned);
    DateTime::AdvanceDeviceClock(-10);
    EXPECT_EQ(DateTime::Now(), pinned.AddSeconds(-10));
    DateTime::SetDeviceClock(std::nullopt);
    EXPECT_GT(DateTime::Now(), DateTime::FromCivil(2020, 1, 1));
}

} // namespace
