/*
 * Draws a random whole number of minutes when the object is enabled and counts it down in a
 * routine, one step per frame, writing the rest as hours, minutes and seconds. OnEnable starts the
 * routine and OnDisable stops it; both work through the one handle, so at most one countdown
 * changes remainingTime.
 */
#include "game/frontend/random_time_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "game/core/scene_field.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

void Show(engine::Text& text, float remaining) {
    // The last step usually overshoots zero, and a negative rest would print minus signs.
    const float r = std::max(remaining, 0.0f);
    const int hours = static_cast<int>(std::floor(r / kSecondsPerHour));
    // The hours are taken off before dividing. For 3725.5 seconds the hours are 1, the rest of
    // 125.5 gives 2 minutes, and the seconds are 5, shown as "01:02:05".
    const int minutes = static_cast<int>(std::floor(std::fmod(r, static_cast<float>(kSecondsPerHour)) / kSecondsPerMinute));
    const int seconds = static_cast<int>(std::floor(std::fmod(r, static_cast<float>(kSecondsPerMinute))));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, seconds);
    text.text = buffer;
}

} // namespace

void RandomTimeDisplay::OnEnable() {
    // Upper bounds exclusive: the longest start is 24:59:00.
    const int hours = engine::Random::Range(1, 25);
    const int minutes = engine::Random::Range(0, 60);
    remainingTime = static_cast<float>(hours * kSecondsPerHour + minutes * kSecondsPerMinute);
    // A second countdown left running would take the frame time off twice per frame.
    StopRoutine(counting_);
    counting_ = StartRoutine(CountDown());
}

void RandomTimeDisplay::OnDisable() {
    StopRoutine(counting_);
    counting_ = {};
}

engine::Routine RandomTimeDisplay::CountDown() {
    // Reported once, before the loop; the time still runs down without a text.
    if (!timeText) ReportMissingField("RandomTimeDisplay on '" + gameObject().name + "'", "timeText");
    while (true) {
        if (remainingTime <= 0) {
            if (timeText) timeText->text = "00:00:00";
            co_return;
        }
        remainingTime -= engine::Time::deltaTime();
        if (timeText) Show(*timeText, remainingTime);
        co_await engine::NextFrame();
    }
}
