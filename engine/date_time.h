#pragma once
// The device's local date and time, to the second, and its text form. The
// device clock is the system's local clock unless it is set (tests and
// replays set it, as a player may move the phone's clock).
//
// Text is the general date-and-time form of the device's culture, which here
// is always the same: "M/d/yyyy h:mm:ss AM" (for example "1/31/2027 3:04:05 PM").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    static constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

    DateTime() = default;
    // Fields out of range are a broken call: the result is unspecified but safe.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Whole seconds since 0001-01-01 00:00:00.
    static DateTime FromSeconds(std::int64_t seconds) { return DateTime(seconds); }

    // The device clock (local time).
    static DateTime Now();
    // Pins the device clock at `now` until cleared; std::nullopt goes back to the system clock.
    static void SetDeviceClock(std::optional<DateTime> now);
    // Moves a pinned device clock on by `seconds` (back when negative); pins it first if needed.
    static void AdvanceDeviceClock(std::int64_t seconds);

    std::int64_t seconds() const { return seconds_; }
    DateTime AddSeconds(std::int64_t s) const { return DateTime(seconds_ + s); }
    DateTime AddHours(std::int64_t h) const { return AddSeconds(h * 3600); }
    // this − other, in seconds.
    std::int64_t SecondsSince(const DateTime& other) const { return seconds_ - other.seconds_; }
    auto operator<=>(const DateTime&) const = default;

    std::string ToString() const;
    // The general form above; std::nullopt for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}
    std::int64_t seconds_ = 0;
};

} // namespace engine
