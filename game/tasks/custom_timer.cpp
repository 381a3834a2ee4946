#include "game/tasks/custom_timer.h"

#include <cmath>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"

namespace {

constexpr float kRestartSeconds = 30;
constexpr float kRunOutAt = 0.9f;

} // namespace

void CustomTimer::Start() {
    instance = this;
    if (timerType == TimerType::simpleTimer) timeInSeconds = 0;
    if (!timerText) engine::Log::Error("CustomTimer: '" + gameObject().name + "' has no timerText");
}

void CustomTimer::Reset() {
    timerState = true;
    timeInSeconds = kRestartSeconds;
}

void CustomTimer::RestartTime() { Reset(); }

std::string CustomTimer::SecondsText(float time) {
    if (!(time > 0)) return "0";
    return engine::FormatNumber(std::floor(time));
}

void CustomTimer::Update() {
    if (!timerState) return;
    // The label shows the time before this frame's change.
    seconds = SecondsText(timeInSeconds);
    if (timerText) timerText->text = seconds;
    // The frame's own scaled time, so the count keeps pace at any frame rate.
    const float dt = engine::Time::deltaTime();
    if (timerType == TimerType::simpleTimer) {
        timeInSeconds += dt;
        return;
    }
    timeInSeconds -= dt;
    if (timeInSeconds <= kRunOutAt) {
        timerState = false;
        onFinishTime.Invoke();
    }
}

