#include "game/world/day_night_manager.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render/render_settings.h"
#include "engine/time.h"
#include "game/core/stored_value.h"
#include "game/player/hero_player_script.h"

namespace Corvane {
namespace {

constexpr const char* kDayKey = "Day";
constexpr const char* kExposure = "_Exposure";
constexpr const char* kRotation = "_Rotation";
constexpr float kSecondsPerHour = 3600;
constexpr float kNoon = 43200;
constexpr float kSixInTheMorning = 21600;
constexpr float kSunStrengthAtZero = 1.8f;
constexpr float kSkySpinPerSecond = 0.5f; // degrees per second of scaled time
// Each frame closes this share of the gap, whatever the frame's length.
constexpr float kFadePerFrame = 0.02f;
constexpr glm::vec4 kDayAmbience = {1, 1, 1, 1};
constexpr std::int64_t kMsPerMinute = 60'000;
constexpr std::int64_t kMsPerHour = 3'600'000;

// The player has to look at an item again before using it.
void ForgetLookedAtItem() {
    if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) hero->InteractableObject.Reset();
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

int Wrap(std::int64_t value, int range) { return static_cast<int>(((value % range) + range) % range); }

} // namespace

void DayNightManager::Awake() { Instance = this; }

void DayNightManager::Start() {
    ReportMissingReferences();
    if (skyboxMaterial) skyboxMaterial->SetFloat(kExposure, 1);
    engine::RenderSettings::SetAmbientIntensity(1);
    time = sunRiseHour / 24 * kSecondsPerDay;
    engine::Log::Info(engine::FormatNumber(time));
    day = ReadStoredInt(kDayKey, 0, 0, std::numeric_limits<int>::max());
    ShowDay();
}

void DayNightManager::ChangeTime() {
    const float dt = engine::Time::deltaTime();
    time += dt * static_cast<float>(speed);
    // The excess over midnight is dropped: the new day starts at 00:00 exactly.
    if (time > kSecondsPerDay) {
        NextDay();
        time = 0;
        ShowDay();
        StoreDay();
    }
    ShowClock();
    TurnSun();
    SpinSky();
    if (IsDayTime()) FadeToDay();
    else FadeToNight();
}

bool DayNightManager::IsDayTime() const {
    return sunRiseHour * kSecondsPerHour <= time && time <= sunSetHour * kSecondsPerHour;
}

void DayNightManager::Sleep() {
    // Between midnight and sunrise the midnight step has already counted the day.
    const bool beforeSunrise = 0 < time && time < sunRiseHour * kSecondsPerHour;
    if (!beforeSunrise) NextDay();
    StoreDay();
    time = sunRiseHour * kSecondsPerHour;
    ShowDay();
    ForgetLookedAtItem();
}

// Stops at the largest day rather than wrapping round to a negative one.
void DayNightManager::NextDay() {
    if (day < std::numeric_limits<int>::max()) ++day;
}

void DayNightManager::StoreDay() const {
    engine::Store& store = engine::Prefs();
    store.SetInt(kDayKey, day);
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(store.Save());
}

void DayNightManager::ShowDay() {
    if (daytext) daytext->text = "DAY " + std::to_string(day);
}

void DayNightManager::ShowClock() {
    const auto ms = static_cast<std::int64_t>(std::llround(static_cast<double>(time) * 1000));
    currenttime = std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(ms));
    // A time that rounds up to a full day reads 00:00.
    hour = Wrap(ms / kMsPerHour, 24);
    minutes = Wrap(ms / kMsPerMinute, 60);
    if (!timetext) return;
    timetext->text = TwoDigits(hour) + ":" + TwoDigits(minutes);
}

void DayNightManager::TurnSun() {
    // 06:00 on the horizon, noon overhead, 18:00 on the other horizon.
    if (SunTransform) SunTransform->SetEulerAngles({(time - kSixInTheMorning) / kSecondsPerDay * 360, 0, 0});
    intensity = 1 + std::fabs(kNoon - time) / kNoon;
    if (Sun) Sun->SetIntensity(kSunStrengthAtZero - intensity);
}

void DayNightManager::SpinSky() const {
    // The sky the render settings hold, which need not be skyboxMaterial.
    const engine::MaterialRef sky = engine::RenderSettings::skybox();
    if (sky) sky->SetFloat(kRotation, sky->GetFloat(kRotation) + kSkySpinPerSecond * engine::Time::deltaTime());
}

void DayNightManager::FadeToDay() {
    FadeExposure(1);
    FadeAmbient(kDayAmbience);
    if (!isDark) return;
    for (const engine::Ref<engine::Light>& light : lights)
        if (light) light->SetEnabled(false);
    isDark = false;
    EventToInvokeWhenSunRise.Invoke();
    ForgetLookedAtItem();
}

void DayNightManager::FadeToNight() {
    // The sun as the light took it, so the night sky is as dark as the sun is weak.
    FadeExposure(Sun ? Sun->intensity() : kSunStrengthAtZero - intensity);
    FadeAmbient(ambienceColorNight);
    if (isDark) return;
    for (const engine::Ref<engine::Light>& light : lights)
        if (light) light->SetEnabled(true);
    isDark = true;
    EventToInvokeWhenSunSet.Invoke();
}

void DayNightManager::FadeExposure(float target) const {
    if (!skyboxMaterial) return;
    const float exposure = skyboxMaterial->GetFloat(kExposure);
    skyboxMaterial->SetFloat(kExposure, exposure + (target - exposure) * kFadePerFrame);
}

void DayNightManager::FadeAmbient(glm::vec4 target) {
    const glm::vec4 ambient = engine::RenderSettings::ambientLight();
    engine::RenderSettings::SetAmbientLight(ambient + (target - ambient) * kFadePerFrame);
}

void DayNightManager::ReportMissingReferences() const {
    auto report = [](bool present, const char* what) {
        if (!present) engine::Log::Error(std::string("DayNightManager: no ") + what + "; it is left alone");
    };
    report(static_cast<bool>(SunTransform), "SunTransform");
    report(static_cast<bool>(Sun), "Sun");
    report(static_cast<bool>(timetext), "timetext");
    report(static_cast<bool>(daytext), "daytext");
    report(static_cast<bool>(skyboxMaterial), "skyboxMaterial");
    report(static_cast<bool>(engine::RenderSettings::skybox()), "sky material in the render settings");
    for (const engine::Ref<engine::Light>& light : lights) report(static_cast<bool>(light), "night light in lights");
}

} // namespace Corvane
