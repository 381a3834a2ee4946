/*
 * Checks that a light's intensity is kept at zero or above, and that the light shines only when
 * both its own enabled flag and its game object's active state allow it.
 */
#include "engine/render/light.h"

#include <limits>

#include <gtest/gtest.h>

#include "tests/engine/test_scene_fixture.h"

namespace engine {
namespace {

class LightTest : public test::SceneFixture {};

TEST_F(LightTest, IntensityReadsBackAndNeverFallsBelowZero) {
    Scene& scene = LoadNow("Lights", [](Scene& s) { s.CreateObject("Sun").AddComponent<Light>(); });
    Light& sun = *scene.FindObjectOfType<Light>();
    EXPECT_FLOAT_EQ(sun.intensity(), 1);

    sun.SetIntensity(0.8f);
    EXPECT_FLOAT_EQ(sun.intensity(), 0.8f);
    sun.SetIntensity(-0.2f);
    EXPECT_FLOAT_EQ(sun.intensity(), 0);
    // NaN compares false with everything, so a plain test for a value below zero would let it
    // through. It has to end up as zero as well.
    sun.SetIntensity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(sun.intensity(), 0);
}

TEST_F(LightTest, ShinesOnlyWhileEnabledOnAnActiveObject) {
    Scene& scene = LoadNow("Lights", [](Scene& s) { s.CreateObject("Lamp").AddComponent<Light>(); });
    Light& lamp = *scene.FindObjectOfType<Light>();
    EXPECT_TRUE(lamp.IsShining());

    lamp.SetEnabled(false);
    EXPECT_FALSE(lamp.IsShining());
    lamp.SetEnabled(true);
    // The component is enabled again first, so that the inactive object alone is what puts the
    // light out.
    lamp.gameObject().SetActive(false);
    EXPECT_FALSE(lamp.IsShining());
}

} // namespace
} // namespace engine
