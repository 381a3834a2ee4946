// Surfaces that show what was done to them: dust thinning as it is cleaned,
// paint wet while it goes on and dry after; and where the world wears which.

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/player/item_script.h"
#include "scenes/surface_look.h"
#include "scenes/surfaces.h"
#include "tests/scenes/gameplay_scene_fixture.h"

namespace {

// Fifty steps of this length make one second, which the frame counts of the drying test rest on.
constexpr float kDt = 0.02f;

// Gives the name of the main texture, or an empty view when the renderer, its material or the
// texture is missing, so a bare object fails the comparison instead of crashing the test. The view
// owns no text and must be used while the texture still holds that name.
std::string_view SurfaceOf(const engine::GameObject& object) {
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial() || !renderer->sharedMaterial()->mainTexture()) return {};
    return renderer->sharedMaterial()->mainTexture()->name;
}

// A thing to clean with its fill bar, as the stage builders make one.
class SurfaceLookTest : public ::testing::Test {
protected:
    // The builder added here fills in the item, bar and layer when LoadSceneNow runs it, so none
    // of them may be used before that. One step then passes before a test takes its first reading.
    SurfaceLookTest() {
        engine_.scenes().Add("Yard", [this](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("Machine");
            item_ = &object.AddComponent<Corvane::ItemScript>();
            bar_ = &scene.CreateObject("Machine Fill", &object.transform()).AddComponent<engine::Image>();
            item_->imageToFill = bar_;
            layer_ = &AddDustLayer(scene, *item_, {1, 2, 1}, surface::kDust);
        });
        engine_.LoadSceneNow("Yard");
        engine_.Step(kDt);
    }
    float LayerAlpha() const { return layer_->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color().a; }

    // The engine is declared ahead of the references into its scene, so they are destroyed first,
    // while it still stands.
    engine::Engine engine_;
    engine::Ref<Corvane::ItemScript> item_;
    engine::Ref<engine::Image> bar_;
    engine::Ref<DustLayer> layer_;
};

TEST_F(SurfaceLookTest, DustThinsAsTheCleaningGoesOnAndComesBackWhenItStopsShort) {
    EXPECT_EQ(SurfaceOf(layer_->gameObject()), surface::kDust);
    EXPECT_FLOAT_EQ(LayerAlpha(), 1) << "all the dust before cleaning";
    // The bar counts down: its fill is the share of dust left, and the layer's alpha follows it
    // within one step, so a fill of 0.25 gives an alpha of 0.25.
    for (float left : {0.75f, 0.25f, 0.0f}) {
        bar_->SetFillAmount(left);
        engine_.Step(kDt);
        EXPECT_FLOAT_EQ(LayerAlpha(), left);
    }
    bar_->SetFillAmount(1); // let go before the end: the bar is full again
    engine_.Step(kDt);
    EXPECT_FLOAT_EQ(LayerAlpha(), 1);
}

// A paintable wall, its bar and the paint's drying, as the paint task builds them.
class PaintDryingTest : public ::testing::Test {
protected:
    static constexpr glm::vec4 kChosen = {0.2f, 0.6f, 0.9f, 1};
    PaintDryingTest() {
        engine_.scenes().Add("Yard", [this](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("Wall");
            object.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial("Wall")};
            item_ = &object.AddComponent<Corvane::ItemScript>();
            bar_ = &scene.CreateObject("Wall Paint Bar", &object.transform()).AddComponent<engine::Image>();
            // Unlike the dust's bar, this one starts empty and rises as the paint goes on.
            bar_->SetFillAmount(0);
            item_->imageToFill = bar_;
            auto& drying = object.AddComponent<PaintDrying>();
            drying.item = item_;
            drying.color = kChosen;
            drying.dryingSeconds = 1;
        });
        engine_.LoadSceneNow("Yard");
        engine_.Step(kDt);
    }
    // Dereferenced unchecked, so the wall must keep its renderer and at least one material, as the
    // builder gives it.
    engine::Material& Wall() { return *item_->GetComponent<engine::MeshRenderer>()->materials()[0]; }
    // Sets the texture alone. The chosen colour the tests then find on the wall has to come from
    // PaintDrying.
    void PaintWet() { Wall().SetMainTexture(engine::MakeTexture(std::string(surface::kPaintWet))); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Step(kDt);
    }

    engine::Engine engine_;
    engine::Ref<Corvane::ItemScript> item_;
    engine::Ref<engine::Image> bar_;
};

TEST_F(PaintDryingTest, PaintIsWetInTheChosenColourWhileItGoesOnAndDriesASecondAfter) {
    // Each pass moves the bar again, so the drying second counts from the last move, to 1.0, and
    // not from the first.
    for (float fill : {0.2f, 0.6f, 1.0f}) {
        bar_->SetFillAmount(fill);
        PaintWet(); // as ChangeMaterials puts it on at each step
        engine_.Step(kDt);
        EXPECT_EQ(Wall().mainTexture()->name, surface::kPaintWet);
        EXPECT_EQ(Wall().color(), kChosen);
    }
    Frames(45); // 0.9 s after the bar last moved
    EXPECT_EQ(Wall().mainTexture()->name, surface::kPaintWet);
    // Now 55 steps, or 1.1 s, have passed since the bar moved. Checking 0.1 s to either side of
    // the one second keeps rounding in the summed steps from deciding the result.
    Frames(10);
    EXPECT_EQ(Wall().mainTexture()->name, surface::kPaintDry);
    EXPECT_EQ(Wall().color(), kChosen);
}

// The bar has stayed at 0 since the scene was built, so no painting is under way and the wet
// texture must give way within a single 0.02 s step, without the one second wait.
TEST_F(PaintDryingTest, PaintKeptFromAnEarlierVisitIsDryAtOnce) {
    PaintWet(); // ChangeMaterials' Start, with its stored mark
    engine_.Step(kDt);
    EXPECT_EQ(Wall().mainTexture()->name, surface::kPaintDry);
}

class GamePlaySurfacesTest : public GamePlaySceneFixture {};

TEST_F(GamePlaySurfacesTest, TheWorldWearsItsSurfaces) {
    Start();
    const std::pair<const char*, std::string_view> worn[] = {
        {"Ground", surface::kGrass},         {"Wall_North", surface::kBrick},      {"Wall_Lobby", surface::kPlaster},
        {"Pool Water", surface::kWater},     {"Pool Paving", surface::kPaving},    {"Fountain", surface::kStone},
        {"Fountain Water", surface::kWater},
    };
    for (const auto& [name, surface] : worn) EXPECT_EQ(SurfaceOf(Find(name)), surface) << name;
}

TEST_F(GamePlaySurfacesTest, TheFountainsWaterRipplesOnTheClock) {
    Start();
    engine::MeshRenderer& water = *Find("Fountain Water").GetComponent<engine::MeshRenderer>();
    const glm::vec2 before = water.sharedMaterial()->mainTextureOffset();
    RunFor(1);
    const glm::vec2 after = water.sharedMaterial()->mainTextureOffset();
    EXPECT_NEAR(after.x - before.x, 0.15f, 0.01f) << "what the renderer reads moves with time";
}

} // namespace
