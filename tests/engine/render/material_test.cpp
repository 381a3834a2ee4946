/*
 * Checks a material as a store of named colours, floats and textures plus a set of keywords. Reads
 * of names that were never set give zero or null instead of failing, and copying a material yields
 * independent settings that still point at the same textures. No engine or scene is needed, so
 * these are plain tests without a fixture.
 */
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

TEST(MaterialTest, PropertiesReadBackByNameAndDefaultWhenNeverSet) {
    Material wall("Wall");
    EXPECT_EQ(wall.color(), glm::vec4(1, 1, 1, 1)) << "an untouched material tints nothing";
    EXPECT_FALSE(wall.HasProperty("_EmissionColor"));
    // A missing colour reads as zero in all four channels, the same as a stored transparent black.
    // HasProperty is what tells the two apart.
    EXPECT_EQ(wall.GetColor("_EmissionColor"), glm::vec4(0));
    EXPECT_EQ(wall.GetFloat("_Exposure"), 0);
    EXPECT_EQ(wall.mainTexture(), nullptr);
    EXPECT_EQ(wall.mainTextureOffset(), glm::vec2(0));

    const TextureRef bricks = MakeTexture("Bricks");
    wall.SetColor("_EmissionColor", {0, 1, 0, 1});
    wall.SetColor("_EmissionColor", {1, 0, 0, 1}); // replaces, never adds a second entry
    wall.SetFloat("_Exposure", 0.5f);
    wall.SetMainTexture(bricks);
    wall.SetTexture("_DetailTex", MakeTexture("Moss"));
    wall.SetMainTextureOffset({0.25f, 0});
    // The overload without a name writes the entry called kMainColor, as the last check of this
    // test shows by reading it through that name.
    wall.SetColor({0.5f, 0.5f, 0.5f, 1});

    EXPECT_TRUE(wall.HasProperty("_EmissionColor"));
    EXPECT_EQ(wall.GetColor("_EmissionColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(wall.GetFloat("_Exposure"), 0.5f);
    // The name exists, but as a colour; reading it as another type gives that type's default.
    EXPECT_EQ(wall.GetFloat("_EmissionColor"), 0) << "a colour is not a float";
    EXPECT_EQ(wall.mainTexture(), bricks);
    EXPECT_EQ(wall.GetTexture("_DetailTex")->name, "Moss");
    EXPECT_EQ(wall.mainTextureOffset(), glm::vec2(0.25f, 0));
    EXPECT_EQ(wall.GetTextureOffset("_DetailTex"), glm::vec2(0)) << "offsets are per texture";
    EXPECT_EQ(wall.GetColor(Material::kMainColor), glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST(MaterialTest, KeywordsAreASetInTheOrderFirstEnabled) {
    Material item("Item");
    EXPECT_FALSE(item.IsKeywordEnabled("_EMISSION"));
    item.DisableKeyword("_EMISSION"); // harmless when off
    item.EnableKeyword("_EMISSION");
    item.EnableKeyword("_NORMALMAP");
    // Enabling a keyword twice neither adds a second entry nor moves it behind _NORMALMAP.
    item.EnableKeyword("_EMISSION");
    EXPECT_TRUE(item.IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(item.IsKeywordEnabled("_emission")) << "names are exact";
    EXPECT_EQ(item.shaderKeywords(), (std::vector<std::string>{"_EMISSION", "_NORMALMAP"}));

    item.DisableKeyword("_EMISSION");
    EXPECT_FALSE(item.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(item.shaderKeywords(), std::vector<std::string>{"_NORMALMAP"});
}

TEST(MaterialTest, ACopyCarriesEverythingAndThenGoesItsOwnWay) {
    const MaterialRef board = MakeMaterial("Board");
    board->SetMainTexture(MakeTexture("Blank"));
    board->SetFloat("_Glossiness", 0.2f);
    board->EnableKeyword("_EMISSION");

    // Copies the material itself, not the MaterialRef, which would only be a second handle to the
    // same board.
    Material poster(*board);
    EXPECT_EQ(poster.name, "Board");
    EXPECT_EQ(poster.mainTexture(), board->mainTexture()) << "textures are shared assets";
    EXPECT_EQ(poster.GetFloat("_Glossiness"), 0.2f);
    EXPECT_TRUE(poster.IsKeywordEnabled("_EMISSION"));

    // Each kind of state is changed on the copy, then read from the source, so that storage shared
    // by mistake would show.
    poster.SetMainTexture(MakeTexture("Poster_Cat"));
    poster.SetFloat("_Glossiness", 0.9f);
    poster.DisableKeyword("_EMISSION");
    EXPECT_EQ(board->mainTexture()->name, "Blank");
    EXPECT_EQ(board->GetFloat("_Glossiness"), 0.2f);
    EXPECT_TRUE(board->IsKeywordEnabled("_EMISSION"));
}

} // namespace
} // namespace engine
