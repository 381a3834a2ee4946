/*
 * Calls the cut-scene component's Skybox method directly and reads the global render settings
 * before and after. With a new sky set, the method must replace the skybox and recompute the
 * environment lighting; without one it must do neither.
 */
#include "game/frontend/custscene.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/scene.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace {

class CustsceneTest : public frontend_testing::FrontendFixture {
protected:
    // The render settings are global, so they are reset before and after each test to keep one
    // test's sky out of the next.
    CustsceneTest() { engine::RenderSettings::Reset(); }
    ~CustsceneTest() override { engine::RenderSettings::Reset(); }
};

TEST_F(CustsceneTest, SwitchesTheSkyAndRecomputesTheEnvironmentLightingFromIt) {
    const engine::MaterialRef dawn = engine::MakeMaterial("DawnSky");
    Load([&](engine::Scene& scene) {
        engine::RenderSettings::SetSkybox(engine::MakeMaterial("NightSky"));
        scene.CreateObject("CutScene").AddComponent<Custscene>().newSkybox = dawn;
    });
    engine_.FindActive("CutScene")->GetComponent<Custscene>()->Skybox();
    EXPECT_EQ(engine::RenderSettings::skybox(), dawn);
    EXPECT_EQ(engine::RenderSettings::environmentSky(), dawn);
}

TEST_F(CustsceneTest, WithoutANewSkyNothingChanges) {
    const engine::MaterialRef night = engine::MakeMaterial("NightSky");
    Load([&](engine::Scene& scene) {
        engine::RenderSettings::SetSkybox(night);
        scene.CreateObject("CutScene").AddComponent<Custscene>();
    });
    engine_.FindActive("CutScene")->GetComponent<Custscene>()->Skybox();
    EXPECT_EQ(engine::RenderSettings::skybox(), night);
    // Still null as after the reset, which shows that the lighting was not recomputed from the old
    // sky either.
    EXPECT_EQ(engine::RenderSettings::environmentSky(), nullptr);
}

} // namespace
