/*
 * Loads small scenes holding ChangeMaterials surfaces and checks three results side by side: the
 * textures in the renderer's slots, the paint mark in the key-value store and the lines in the
 * log. Most cases fill the surface inside the load callback and step a frame, then call
 * ChangeTexture or let the surface act on a mark stored beforehand. The mark's key starts with the
 * surface's id, so surfaces with different ids keep separate marks. The last two cases cover the
 * static side: which surface Instance holds and which marks ClearPaintMarks resets.
 */
#include "game/tasks/change_materials.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "tests/engine/test_scene_fixture.h"

namespace Corvane {
namespace {

class ChangeMaterialsTest : public engine::test::SceneFixture {
protected:
    // A building with three material slots, shared with nobody else.
    ChangeMaterials& AddSurface(engine::Scene& scene, const std::string& name, int id, bool withRenderer = true) {
        engine::GameObject& object = scene.CreateObject(name);
        if (withRenderer)
            object.AddComponent<engine::MeshRenderer>().sharedMaterials = {
                engine::MakeMaterial("Wall"), engine::MakeMaterial("Roof"), engine::MakeMaterial("Trim")};
        auto& surface = object.AddComponent<ChangeMaterials>();
        surface.id = id;
        return surface;
    }
    // Follows meshRenderer without a null check and indexes without a bounds check, so it suits
    // surfaces built with a renderer and slots 0 to 2. A null result means the slot is unpainted,
    // because the materials from AddSurface start without a texture.
    static engine::TextureRef SlotTexture(const ChangeMaterials& surface, std::size_t slot) {
        return surface.meshRenderer->sharedMaterials[slot]->mainTexture();
    }

    const engine::TextureRef paint_ = engine::MakeTexture("FreshPaint");
    engine::Ref<ChangeMaterials> surface_;
};

TEST_F(ChangeMaterialsTest, ABadPositionIsWarnedAboutAloneAndTheMarkIsStillStored) {
    LoadNow("Paint", [&](engine::Scene& s) {
        ChangeMaterials& surface = AddSurface(s, "Main Building", 2);
        surface.materialIndexes = {0, 2};
        // One texture for two positions: the first pairs with slot 0 and is painted, the second
        // asks for slot 2 but has no texture left, which gives the single warning.
        surface.Textures = {paint_};
        surface_ = &surface;
    });
    Step();
    ASSERT_TRUE(surface_->meshRenderer);
    // Holds the material that sat in slot 0 before painting; reading the slot again afterwards
    // would give the renderer's copy instead.
    engine::MaterialRef shared = surface_->meshRenderer->sharedMaterials[0];

    surface_->ChangeTexture();

    EXPECT_EQ(SlotTexture(*surface_, 0), paint_);
    EXPECT_EQ(shared->mainTexture(), nullptr) << "the renderer paints its own copy";
    EXPECT_EQ(SlotTexture(*surface_, 2), nullptr);
    EXPECT_EQ(logSink.Count("Index out of range or not enough textures provided."), 1);
    EXPECT_EQ(logSink.Count("Playerpref is already set for id: 2"), 1);
    EXPECT_EQ(engine.store().GetInt("2textureChanged"), 1);
    EXPECT_EQ(surface_->GetPlayerPref(), 1);
}

TEST_F(ChangeMaterialsTest, ASlotOutsideTheRendererIsSkippedAndTheOthersApplied) {
    LoadNow("Paint", [&](engine::Scene& s) {
        ChangeMaterials& surface = AddSurface(s, "Main Building", 1);
        // With three slots, -1 lies below the range and 3 one past its end, so two entries warn.
        // The valid entry comes last, so it is painted only if the loop goes on after a bad one.
        surface.materialIndexes = {-1, 3, 1};
        surface.Textures = {paint_, paint_, paint_};
        surface_ = &surface;
    });
    Step();
    surface_->ChangeTexture();
    EXPECT_EQ(SlotTexture(*surface_, 1), paint_);
    EXPECT_EQ(logSink.Count("Index out of range or not enough textures provided."), 2);
}

TEST_F(ChangeMaterialsTest, AMarkedSurfaceShowsItsPaintFromTheFirstFrame) {
    // The mark has to be in the store before the load, because no ChangeTexture call follows: the
    // surface paints itself from the mark.
    engine.store().SetInt("4textureChanged", 1);
    LoadNow("Paint", [&](engine::Scene& s) {
        ChangeMaterials& surface = AddSurface(s, "Ground Floor", 4);
        surface.materialIndexes = {1};
        surface.Textures = {paint_};
        surface_ = &surface;
    });
    Step();
    EXPECT_EQ(SlotTexture(*surface_, 1), paint_);
    EXPECT_EQ(logSink.Count("Playerpref is already set for id: 4"), 1);
}

TEST_F(ChangeMaterialsTest, AnUnmarkedSurfaceStaysAsItWas) {
    LoadNow("Paint", [&](engine::Scene& s) {
        ChangeMaterials& surface = AddSurface(s, "Ground Floor", 4);
        surface.materialIndexes = {1};
        surface.Textures = {paint_};
        surface_ = &surface;
    });
    Step();
    EXPECT_EQ(SlotTexture(*surface_, 1), nullptr);
    // Checks that no key was written at all, which is stricter than a stored value of 0.
    EXPECT_FALSE(engine.store().HasKey("4textureChanged"));
}

TEST_F(ChangeMaterialsTest, WithoutARendererNothingChangesOrLogsButTheMarkIsStored) {
    LoadNow("Paint", [&](engine::Scene& s) {
        ChangeMaterials& surface = AddSurface(s, "Shed", 7, false);
        surface.materialIndexes = {0};
        surface.Textures = {paint_};
        surface_ = &surface;
    });
    Step();
    surface_->ChangeTexture();
    EXPECT_FALSE(logSink.ContainsSubstring("Playerpref"));
    EXPECT_FALSE(logSink.ContainsSubstring("Index out of range"));
    EXPECT_EQ(engine.store().GetInt("7textureChanged"), 1);
}

TEST_F(ChangeMaterialsTest, TheFirstSurfaceIsTheInstanceUntilItIsGone) {
    engine::Ref<ChangeMaterials> second;
    LoadNow("Paint", [&](engine::Scene& s) {
        surface_ = &AddSurface(s, "Main Building", 1);
        second = &AddSurface(s, "Ground Floor", 2);
    });
    EXPECT_EQ(ChangeMaterials::Instance.Get(), surface_.Get());

    // Loading another scene removes the first one's surfaces, which frees Instance for the new
    // surface.
    LoadNow("Again", [&](engine::Scene& s) { second = &AddSurface(s, "Ground Floor", 2); });
    EXPECT_EQ(ChangeMaterials::Instance.Get(), second.Get()) << "the last scene's surface is gone";
}

TEST_F(ChangeMaterialsTest, ClearingThePaintMarksUnmarksEverySurfaceOfTheScene) {
    engine::Ref<ChangeMaterials> second;
    engine.store().SetInt("9textureChanged", 1); // a surface of no scene keeps its mark
    LoadNow("Paint", [&](engine::Scene& s) {
        surface_ = &AddSurface(s, "Main Building", 1);
        second = &AddSurface(s, "Ground Floor", 2);
        // Switched off, so clearing has to reach surfaces on inactive objects too.
        second->gameObject().SetActive(false);
    });
    Step();
    surface_->SetPlayerpref();
    second->SetPlayerpref();

    ChangeMaterials::ClearPaintMarks();

    EXPECT_EQ(engine.store().GetInt("1textureChanged"), 0);
    EXPECT_EQ(engine.store().GetInt("2textureChanged"), 0);
    EXPECT_EQ(engine.store().GetInt("9textureChanged"), 1);
}

} // namespace
} // namespace Corvane
