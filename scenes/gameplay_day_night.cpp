/*
 * Creates the day clock and hands it what it works on: sun pivot and light, sky material, night
 * ambience, lamps and two HUD labels. The HUD must exist first, since the labels hang under it;
 * without it nothing is built.
 */
#include "scenes/gameplay_day_night.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "game/hud/game_canvas.h"
#include "game/world/day_night_manager.h"
#include "scenes/ui_builder.h"

namespace {

using engine::GameObject;
using engine::Scene;

constexpr glm::vec4 kSunColor = {1, 0.95f, 0.85f, 1};
constexpr glm::vec4 kLampColor = {1, 0.8f, 0.5f, 1};
constexpr float kLampIntensity = 1.2f;
constexpr float kLampHeight = 4;
constexpr float kLampSpacing = 18; // along x, on the walk between the two rows of stages
constexpr UiRect kClockRect = {{1760, 960}, {260, 40}};
// 40 from the clock's rect, the height of one row, so the labels sit edge to edge until
// DockClockInHud places them anew.
constexpr UiRect kDayRect = {{1760, 920}, {260, 40}};

engine::MaterialRef MakeSky() {
    engine::MaterialRef sky = engine::MakeMaterial("Sky");
    sky->SetFloat("_Exposure", 1);
    sky->SetFloat("_Rotation", 0);
    return sky;
}

void BuildNightLamps(Scene& scene, Corvane::DayNightManager& clock) {
    GameObject& group = scene.CreateObject("Night Lamps");
    for (int index = 0; index < kGameplayNightLampCount; ++index) {
        GameObject& lamp = scene.CreateObject("Night Lamp " + std::to_string(index + 1), &group.transform());
        // Centres the row on x = 0: six lamps get offsets -2.5 to 2.5, so they stand from -45 to
        // 45.
        const float offset = static_cast<float>(index) - static_cast<float>(kGameplayNightLampCount - 1) / 2;
        lamp.transform().localPosition = {offset * kLampSpacing, kLampHeight, 0};
        auto& light = lamp.AddComponent<engine::Light>();
        light.color = kLampColor;
        light.SetIntensity(kLampIntensity);
        // The first start is by day.
        light.SetEnabled(false);
        // The clock reaches the lamps only through this list; one left out would stay dark.
        clock.lights.emplace_back(&light);
    }
}

} // namespace

void BuildGameplayDayNight(Scene& scene) {
    auto* hud = scene.FindObjectOfType<Corvane::GameCanvas>(true);
    if (!hud) {
        engine::Log::Error("GamePlay: the day clock needs the HUD for its labels; it is left out");
        return;
    }
    auto& clock = scene.CreateObject("DayNightManager").AddComponent<Corvane::DayNightManager>();

    GameObject& pivot = scene.CreateObject("SunPivot");
    GameObject& sun = scene.CreateObject("Sun", &pivot.transform());
    auto& sunLight = sun.AddComponent<engine::Light>();
    sunLight.color = kSunColor;
    // The clock gets the pivot, not the sun's own transform; turning the pivot carries the light
    // with it.
    clock.SunTransform = &pivot.transform();
    clock.Sun = &sunLight;

    const engine::MaterialRef sky = MakeSky();
    engine::RenderSettings::SetSkybox(sky);
    // The same material as the render settings hold, not a second MakeSky, so the clock works on
    // the sky that is drawn.
    clock.skyboxMaterial = sky;
    clock.ambienceColorNight = kGameplayNightAmbience;
    BuildNightLamps(scene, clock);

    engine::Transform* parent = hud->Panel_GameUI ? &hud->Panel_GameUI->transform() : &hud->transform();
    // DockClockInHud looks these labels up by name, so a rename here must be made there too.
    clock.timetext = &CreateText(scene, "Text_Time", parent, kClockRect);
    clock.daytext = &CreateText(scene, "Text_Day", parent, kDayRect);
}
