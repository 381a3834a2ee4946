#include "game/world/water_script.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Corvane {
namespace {

TEST(WaterScriptTest, ScrollsItsOwnCopyOfTheMaterialWithoutWrapping) {
    engine::Engine engine;
    const engine::MaterialRef shared = engine::MakeMaterial("Water");
    auto make = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& object = engine.CreateObject(name);
        object.AddComponent<engine::MeshRenderer>().sharedMaterials = {shared};
        return object;
    };
    auto& water = make("Pool").AddComponent<WaterScript>();
    water.offset.y = 0.25f;
    engine::GameObject& untouched = make("Fountain");

    for (int frame = 0; frame < 400; ++frame) engine.Step(0.125f); // 50 s

    ASSERT_TRUE(water.waterMaterial);
    EXPECT_NE(water.waterMaterial.get(), shared.get());
    EXPECT_FLOAT_EQ(water.waterMaterial->mainTextureOffset().x, 25);
    EXPECT_FLOAT_EQ(water.waterMaterial->mainTextureOffset().y, 0.25f);
    EXPECT_EQ(untouched.GetComponent<engine::Renderer>()->sharedMaterial()->mainTextureOffset(), glm::vec2(0, 0));
}

} // namespace
} // namespace Corvane
