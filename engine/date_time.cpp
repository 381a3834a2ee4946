/*
 * Converts between calendar fields, one count of local seconds since 0001-01-01 and the fixed text
 * form. Now (when no clock is pinned) and Parse both end in FromCivil, which folds the fields into
 * the count; ToString takes the count apart again, so both directions must use the same day
 * offset. A time pinned in the file's one shared variable takes precedence over the system clock.
 */
#include "engine/date_time.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719162;

std::optional<DateTime> pinnedClock; // main thread only

std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    // sys_days counts from 1970-01-01, so the offset moves that day to 719162 and 0001-01-01 to 0.
    return std::chrono::sys_days(ymd).time_since_epoch().count() + kEpochDays;
}

// Reads an unsigned decimal number of 1 to `maxDigits` digits at `at`.
bool ReadNumber(std::string_view text, std::size_t& at, int maxDigits, int& out) {
    const std::size_t begin = at;
    // Stops at the digit limit without failing: "123/" read with a limit of 2 gives 12 and leaves
    // `at` on the 3, where the caller's Expect for '/' then fails.
    while (at < text.size() && at - begin < static_cast<std::size_t>(maxDigits) && text[at] >= '0' && text[at] <= '9')
        ++at;
    if (at == begin) return false;
    return std::from_chars(text.data() + begin, text.data() + at, out).ec == std::errc();
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    return DateTime(DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::Now() {
    if (pinnedClock) return *pinnedClock;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec);
}

void DateTime::SetDeviceClock(std::optional<DateTime> now) { pinnedClock = now; }

// Now returns the pinned time if there is one, so repeated calls add up; otherwise the system time
// is read once and stands still from then on.
void DateTime::AdvanceDeviceClock(std::int64_t seconds) { pinnedClock = Now().AddSeconds(seconds); }

std::string DateTime::ToString() const {
    std::int64_t days = seconds_ / kSecondsPerDay;
    std::int64_t rest = seconds_ % kSecondsPerDay;
    // Division rounds towards zero, so a count before year 1 leaves a negative rest: -1 becomes
    // day -1 and second 86399, printed as 11:59:59 PM.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    const std::chrono::year_month_day ymd{std::chrono::sys_days(std::chrono::days(days - kEpochDays))};
    const int hour = static_cast<int>(rest / 3600);
    const int minute = static_cast<int>(rest / 60 % 60);
    const int second = static_cast<int>(rest % 60);
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(static_cast<unsigned>(ymd.month())) + "/" + std::to_string(static_cast<unsigned>(ymd.day())) +
           "/" + std::to_string(static_cast<int>(ymd.year())) + " " + std::to_string(hour12) + ":" + two(minute) + ":" +
           two(second) + (hour < 12 ? " AM" : " PM");
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::size_t at = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, at, 2, month) || !Expect(text, at, '/') || !ReadNumber(text, at, 2, day) ||
        !Expect(text, at, '/') || !ReadNumber(text, at, 4, year) || !Expect(text, at, ' ') ||
        !ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadNumber(text, at, 2, second) || !Expect(text, at, ' '))
        return std::nullopt;
    const std::string_view meridiem = text.substr(at);
    if (meridiem != "AM" && meridiem != "PM") return std::nullopt;
    if (hour < 1 || hour > 12 || minute > 59 || second > 59 || year < 1) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    // Catches what the digit limits let through, such as month 13 or 2/29/2027.
    if (!ymd.ok()) return std::nullopt;
    // 12 counts as 0 before the half day is added: 12 AM gives 0, 12 PM gives 12 and 3 PM gives
    // 15.
    const int hour24 = hour % 12 + (meridiem == "PM" ? 12 : 0);
    return FromCivil(year, month, day, hour24, minute, second);
}

} // namespace engine
