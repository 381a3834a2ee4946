#pragma once
// The game clock of the gameplay scene: scaled time runs the time of day
// (`speed` game seconds per second), the day counter is kept in the store
// under "Day", and the sun, the sky, the ambient light and the night lights
// follow the hour. Every scene start begins at sunrise; the sleep jumps to
// the next one.

#include <chrono>
#include <cstdint>
#include <ratio>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene_event.h"
#include "engine/transform.h"
#include "engine/ui/text.h"

namespace Corvane {

class DayNightManager final : public engine::Behaviour {
public:
    // 100-ns ticks.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr float kSecondsPerDay = 86400;

    float time = 0; // game seconds since midnight
    Ticks currenttime{0}; // `time` to the nearest millisecond, refreshed every frame
    engine::Ref<engine::Transform> SunTransform; // the sun's pivot
    engine::Ref<engine::Light> Sun;
    engine::Ref<engine::Text> timetext; // hh:mm
    engine::Ref<engine::Text> daytext;  // "DAY <day>"
    int day = 0;
    float intensity = 0; // 1 at noon, 2 at midnight
    glm::vec4 ambienceColorNight = {0, 0, 0, 1};
    int speed = 128;
    float sunRiseHour = 8;
    float sunSetHour = 20;
    static inline engine::Ref<DayNightManager> Instance;
    engine::MaterialRef skyboxMaterial; // its "_Exposure" follows day and night
    bool isDark = false; // from the first night frame to the first day frame
    std::vector<engine::Ref<engine::Light>> lights; // on at sunset, off at sunrise
    engine::SceneEvent EventToInvokeWhenSunRise;
    engine::SceneEvent EventToInvokeWhenSunSet;
    int hour = 0;
    int minutes = 0;

    // To the next sunrise; a day passes unless midnight already counted it.
    void Sleep();
    // The per-frame step; nothing else calls it.
    void ChangeTime();

    // Day from sunrise to sunset, both ends included.
    bool IsDayTime() const;

    void Awake() override;
    void Start() override;
    void Update() override { ChangeTime(); }

private:
    void NextDay();
    void StoreDay() const;
    void ShowDay();
    void ShowClock();
    void TurnSun();
    void SpinSky() const;
    void FadeToDay();
    void FadeToNight();
    void FadeExposure(float target) const;
    static void FadeAmbient(glm::vec4 target);
    // Once, at the start: each scene reference that is missing.
    void ReportMissingReferences() const;
};

} // namespace Corvane
