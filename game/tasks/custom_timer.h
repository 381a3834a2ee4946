#pragma once
// A text timer for a label: counts up, or counts down and fires its event
// when it runs out (at 0.9 s or less, so the last second shown is 1). Scene
// controls start, stop and set it.

#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_event.h"
#include "engine/ui/text.h"

class CustomTimer final : public engine::Behaviour {
public:
    enum class TimerType { simpleTimer = 0, countDown = 10 };

    bool timerState = false; // running
    TimerType timerType = TimerType::countDown;
    engine::Ref<engine::Text> timerText;
    float timeInSeconds = 0;
    std::string minutes; // kept for a minutes label; nothing writes it
    std::string seconds; // the text last written to timerText
    engine::SceneEvent onFinishTime;
    // The last timer that became ready.
    static inline engine::Ref<CustomTimer> instance;

    void AssignTimeInSeconds(float newSeconds) { timeInSeconds = newSeconds; }
    void ActiveTimer() { timerState = true; }
    void DactiveTimer() { timerState = false; }
    // Both run the timer again from 30 s.
    void Reset();
    void RestartTime();

    // Whole seconds, never below 0: what the label shows for a time.
    static std::string SecondsText(float time);

    void Start() override;
    void Update() override;
};

