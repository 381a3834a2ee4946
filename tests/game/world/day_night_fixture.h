#pragma once
// The gameplay fixture with a day clock: the sun's pivot with its light, the
// two HUD labels, a sky material that the render settings hold as well, two
// night lights (off) and counters on the sunrise and sunset events.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/ui/text.h"
#include "game/world/day_night_manager.h"
#include "tests/game/gameplay_fixture.h"

namespace Corvane::testing {

inline constexpr glm::vec4 kNightAmbience = {0.1f, 0.1f, 0.3f, 1};
// Game seconds a frame of kDt carries at the default speed.
inline constexpr float kGameSecondsPerFrame = kDt * 128;

struct DayNightWorld {
    engine::Ref<DayNightManager> clock;
    engine::Ref<engine::Transform> sunPivot;
    engine::Ref<engine::Light> sun;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> dayText;
    engine::MaterialRef sky;
    std::vector<engine::Ref<engine::Light>> lamps;
    int sunrises = 0;
    int sunsets = 0;
};

class DayNightFixture : public GameplayFixture {
protected:
    DayNightFixture() {
        beforeAwake_ = [this](GameplayScene& s) {
            BuildClock(s);
            if (extraBuild_) extraBuild_(s);
        };
    }

    DayNightManager& clock() { return *world_.clock; }
    float Exposure() const { return world_.sky->GetFloat("_Exposure"); }

    // Runs after the clock is built, before anything wakes up.
    std::function<void(GameplayScene&)> extraBuild_;
    DayNightWorld world_;

private:
    void BuildClock(GameplayScene& s) {
        engine::Scene& scene = engine_.activeScene();
        world_ = {};
        engine::GameObject& object = scene.CreateObject("DayNightManager");
        auto& clock = object.AddComponent<DayNightManager>();
        engine::GameObject& pivot = scene.CreateObject("SunPivot");
        clock.SunTransform = &pivot.transform();
        clock.Sun = &scene.CreateObject("Sun", &pivot.transform()).AddComponent<engine::Light>();
        clock.timetext = &scene.CreateObject("Text_Time", &s.canvas->transform()).AddComponent<engine::Text>();
        clock.daytext = &scene.CreateObject("Text_Day", &s.canvas->transform()).AddComponent<engine::Text>();
        world_.sky = engine::MakeMaterial("Sky");
        clock.skyboxMaterial = world_.sky;
        engine::RenderSettings::SetSkybox(world_.sky);
        clock.ambienceColorNight = kNightAmbience;
        for (const char* name : {"Lamp A", "Lamp B"}) {
            auto& lamp = scene.CreateObject(name).AddComponent<engine::Light>();
            lamp.SetEnabled(false);
            clock.lights.emplace_back(&lamp);
            world_.lamps.emplace_back(&lamp);
        }
        clock.EventToInvokeWhenSunRise.AddListener([this] { ++world_.sunrises; });
        clock.EventToInvokeWhenSunSet.AddListener([this] { ++world_.sunsets; });
        world_.clock = &clock;
        world_.sunPivot = &pivot.transform();
        world_.sun = clock.Sun;
        world_.timeText = clock.timetext;
        world_.dayText = clock.daytext;
    }
};

} // namespace Corvane::testing
