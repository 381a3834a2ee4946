// Drawing small scenes offscreen: the defaults for what a renderer lacks,
// batching, that drawing leaves the engine alone, and the UI's order,
// letterbox and hidden parts.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/render/texture.h"
#include "engine/scene_registry.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
#include "engine/ui/ui_tree.h"
#include "engine/application.h"
#include "platform/game_view.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_target.h"
#include "platform/render/texture_pattern.h"
#include "tests/platform/picture.h"

namespace {

class LineRecorder final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view line) override { lines.emplace_back(line); }
    int Count(const std::string& part) const {
        int count = 0;
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }
    std::vector<std::string> lines;
};

class GameViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = platform::OffscreenContext::Open(error);
        if (!context_) GTEST_SKIP() << "no offscreen OpenGL: " << error;
        view_ = std::make_unique<platform::GameView>();
        previousSink_ = engine::Log::Sink();
        engine::Log::SetSink(&log_);
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        view_.reset();
        if (context_) engine::Log::SetSink(previousSink_);
        engine::RenderSettings::Reset();
    }

    // Loads a scene that `build` fills.
    void Load(engine::SceneRegistry::Builder build) {
        engine_.scenes().Add("Test", std::move(build));
        engine_.LoadSceneNow("Test");
    }

    // Draws at `size`, the engine's screen that size for the while, as a window's is.
    Picture Draw(glm::ivec2 size, float worldScale = 1) {
        const glm::ivec2 saved = {engine::Screen::width(), engine::Screen::height()};
        engine::Screen::SetSize(size.x, size.y);
        engine_.ui().Resolve(engine_);
        platform::RenderTarget target(size);
        target.Bind();
        view_->Draw(engine_, size, {}, worldScale);
        engine::Screen::SetSize(saved.x, saved.y);
        Picture picture;
        picture.width = size.x;
        picture.height = size.y;
        view_->ReadPixels(size, picture.rgba);
        return picture;
    }

    static engine::GameObject& Camera(engine::Scene& scene, glm::vec3 at) {
        engine::GameObject& camera = scene.CreateObject("Camera");
        camera.tag = "MainCamera";
        camera.transform().localPosition = at;
        camera.AddComponent<engine::Camera>();
        return camera;
    }

    static engine::MeshRenderer& Shown(engine::Scene& scene, const char* name, glm::vec3 at, glm::vec4 color) {
        engine::GameObject& object = scene.CreateObject(name);
        object.transform().localPosition = at;
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        engine::MaterialRef material = engine::MakeMaterial(name);
        material->SetColor(color);
        renderer.sharedMaterials = {material};
        return renderer;
    }

    std::unique_ptr<platform::OffscreenContext> context_;
    engine::LogSink* previousSink_ = nullptr;
    LineRecorder log_;
    engine::Engine engine_;
    std::unique_ptr<platform::GameView> view_; // made once the context is current
};

// A renderer with no shape is a unit box, one with no material is grey, a
// texture with no file is its pattern: each drawn, each said once however
// many frames draw it.
TEST_F(GameViewTest, WhatARendererLacksIsDrawnWithADefaultAndSaidOnce) {
    Load([](engine::Scene& scene) {
        Camera(scene, {0, 0, -4});
        Shown(scene, "Bare", {0, 0, 0}, {1, 0, 0, 1});
        engine::MeshRenderer& plain = Shown(scene, "NoMaterial", {1.6f, 0, 0}, {1, 1, 1, 1});
        plain.sharedMaterials.clear();
        plain.gameObject().AddComponent<engine::MeshFilter>();
        engine::MeshRenderer& textured = Shown(scene, "Textured", {-1.6f, 0, 0}, {1, 1, 1, 1});
        textured.gameObject().AddComponent<engine::MeshFilter>();
        textured.sharedMaterial()->SetMainTexture(engine::MakeTexture("No Such Texture"));
    });
    engine::RenderSettings::SetAmbientLight({1.5f, 1.5f, 1.5f, 1});
    Picture shot;
    for (int frame = 0; frame < 3; ++frame) shot = Draw({320, 180});

    EXPECT_EQ(log_.Count("'Bare' has a mesh renderer but no mesh filter"), 1);
    EXPECT_EQ(log_.Count("'NoMaterial' has a mesh renderer without a material"), 1);
    EXPECT_EQ(log_.Count("Texture 'No Such Texture' has no file"), 1);
    // The camera looks along +z; +x is to the right.
    EXPECT_TRUE(SameHue(shot.At(160, 90), {1, 0, 0}));
    const glm::vec3 grey = shot.At(160 + 70, 90);
    EXPECT_TRUE(SameHue(grey, {1, 1, 1}, 0.02f)) << grey.r << "," << grey.g << "," << grey.b;
    EXPECT_GT(shot.Share(160 - 85, 80, 160 - 55, 100, [](glm::vec3 c) {
        return SameHue(c, platform::PatternColor("No Such Texture"), 0.08f) ||
               SameHue(c, platform::PatternColor("No Such Texture") * 0.55f, 0.08f);
    }), 0.9);
}

// Renderers sharing a shape and a material's texture are one draw; drawing
// makes no copies of their materials and moves nothing.
TEST_F(GameViewTest, OneDrawPerShapeAndMaterialAndTheEngineIsOnlyRead) {
    std::vector<engine::MeshRenderer*> renderers;
    Load([&](engine::Scene& scene) {
        Camera(scene, {0, 2, -12});
        const engine::MaterialRef stone = engine::MakeMaterial("Stone");
        const engine::MaterialRef wood = engine::MakeMaterial("Wood");
        wood->SetMainTexture(engine::MakeTexture("Wood"));
        for (int i = 0; i < 12; ++i) {
            engine::MeshRenderer& renderer = Shown(scene, "Piece", {i - 6.0f, 0, 0}, {1, 1, 1, 1});
            renderer.sharedMaterials = {i % 2 ? stone : wood};
            renderer.gameObject().AddComponent<engine::MeshFilter>().primitive =
                i < 6 ? engine::PrimitiveType::Box : engine::PrimitiveType::Sphere;
            renderers.push_back(&renderer);
        }
    });
    std::vector<engine::Material*> before;
    for (engine::MeshRenderer* renderer : renderers) before.push_back(renderer->sharedMaterial().get());
    const glm::vec3 position = renderers[3]->transform().position();

    Draw({320, 180});
    EXPECT_EQ(view_->sceneBatches(), 4);
    EXPECT_EQ(view_->drawCalls(), 4); // no sky set, no UI
    for (std::size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(renderers[i]->sharedMaterial().get(), before[i]);
    EXPECT_EQ(renderers[3]->transform().position(), position);
}

// UI in hierarchy order over a window of another aspect: the reference screen
// scaled to fit its height, what is anchored at the middle in the middle, what
// stretches over the canvas over the whole window, children over their
// parents, hidden and disabled images nowhere.
TEST_F(GameViewTest, TheCanvasFitsTheWindowAndIsDrawnInHierarchyOrder) {
    Load([](engine::Scene& scene) {
        auto image = [&](const char* name, engine::Transform* parent, glm::vec2 center, glm::vec2 size, glm::vec4 color) {
            engine::GameObject& object = scene.CreateObject(name, parent);
            auto& rect = object.AddComponent<engine::RectTransform>();
            engine::PlaceOnReference(rect, center, size);
            object.AddComponent<engine::Image>().color = color;
            return &object;
        };
        image("Screen", nullptr, {960, 540}, {100, 100}, {0, 0, 1, 1})->GetComponent<engine::RectTransform>()->Stretch();
        engine::GameObject* back = image("Back", nullptr, {960, 540}, {1920, 1080}, {1, 0, 0, 1});
        image("Middle", &back->transform(), {960, 540}, {400, 400}, {0, 1, 0, 1});
        image("Hidden", &back->transform(), {960, 540}, {200, 200}, {0, 0, 1, 1})->SetActive(false);
        image("Disabled", &back->transform(), {960, 540}, {100, 100}, {1, 1, 0, 1})
            ->GetComponent<engine::Image>()
            ->SetEnabled(false);
        // Half of it is filled, from the left.
        engine::GameObject* bar = image("Bar", &back->transform(), {960, 100}, {1920, 100}, {1, 1, 1, 1});
        bar->GetComponent<engine::Image>()->SetFillAmount(0.5f);
    });
    // Twice as wide as high: the 16:9 reference stands 355 wide in the middle.
    const Picture shot = Draw({400, 200});
    EXPECT_TRUE(Near(shot.At(10, 100), {0, 0, 1})) << "the stretched image reaches the window's edges";
    EXPECT_TRUE(Near(shot.At(390, 100), {0, 0, 1}));
    EXPECT_TRUE(Near(shot.At(40, 100), {1, 0, 0}));
    EXPECT_TRUE(Near(shot.At(200, 100), {0, 1, 0}));
    EXPECT_TRUE(Near(shot.At(150, 181), {1, 1, 1}));
    EXPECT_TRUE(Near(shot.At(250, 181), {1, 0, 0}));
}


// A window draws a frame only when it would look different from the one it
// shows: a still scene none in thirty steps, anything a player would see
// change every step.
TEST_F(GameViewTest, AWindowDrawsAFrameOnlyWhenWhatItShowsChanged) {
    engine::MeshRenderer* cube = nullptr;
    engine::Text* caption = nullptr;
    engine::GameObject* camera = nullptr;
    Load([&](engine::Scene& scene) {
        camera = &Camera(scene, {0, 0, -5});
        cube = &Shown(scene, "Cube", {0, 0, 0}, {1, 0, 0, 1});
        engine::GameObject& label = scene.CreateObject("Caption");
        engine::PlaceOnReference(label.AddComponent<engine::RectTransform>(), {960, 100}, {600, 100});
        caption = &label.AddComponent<engine::Text>();
        caption->fontSize = 40;
    });
    const glm::ivec2 size = {160, 90};
    engine::Screen::SetSize(size.x, size.y);
    platform::RenderTarget target(size);
    target.Bind();
    int step = 0;
    struct Case {
        const char* change;
        std::function<void()> make;
        std::uint64_t drawn;
    };
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"the cube moves", [&] { cube->transform().localPosition = glm::vec3(0.01f * static_cast<float>(step), 0, 0); }, 30},
        {"its colour", [&] { cube->sharedMaterials[0]->SetColor({1, 0.01f * static_cast<float>(step % 50), 0, 1}); }, 30},
        {"the caption", [&] { caption->text = std::to_string(step); }, 30},
        {"the camera turns", [&] { camera->transform().SetLocalEulerAngles({0, 0.1f * static_cast<float>(step), 0}); }, 30},
        {"nothing again", [] {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        engine_.Step(0.02f); // what the last case left
        view_->DrawIfChanged(engine_, size);
        const std::uint64_t before = view_->framesDrawn();
        for (int i = 0; i < 30; ++i, ++step) {
            c.make();
            engine_.Step(0.02f);
            view_->DrawIfChanged(engine_, size);
        }
        EXPECT_EQ(view_->framesDrawn() - before, c.drawn);
    }
    // Still, it draws again once in a while all the same.
    const std::uint64_t before = view_->framesDrawn();
    for (int i = 0; i < 60; ++i) {
        engine_.Step(0.02f);
        view_->DrawIfChanged(engine_, size);
    }
    EXPECT_EQ(view_->framesDrawn() - before, 1u);
}

// The day's sun and sky move a hair a frame: a window draws again once they
// have moved by about a pixel, not every frame, and a quick turn every frame.
TEST_F(GameViewTest, TheSlowSunAndSkyRedrawOnlyOnceTheyMoveAVisibleStep) {
    engine::GameObject* sun = nullptr;
    engine::MaterialRef sky = engine::MakeMaterial("Sky");
    Load([&](engine::Scene& scene) {
        Camera(scene, {0, 0, -5});
        Shown(scene, "Cube", {0, 0, 0}, {1, 0, 0, 1});
        sun = &scene.CreateObject("Sun");
        sun->AddComponent<engine::Light>().type = engine::LightType::Directional;
    });
    engine::RenderSettings::SetSkybox(sky);
    const glm::ivec2 size = {160, 90};
    engine::Screen::SetSize(size.x, size.y);
    platform::RenderTarget target(size);
    target.Bind();
    float sunAngle = 30;
    auto drawn = [&](float sunDegreesPerFrame, float skyDegreesPerFrame, int frames) {
        engine_.Step(0.02f);
        view_->DrawIfChanged(engine_, size);
        const std::uint64_t before = view_->framesDrawn();
        for (int i = 0; i < frames; ++i) {
            sunAngle += sunDegreesPerFrame;
            sun->transform().SetLocalEulerAngles({sunAngle, 0, 0});
            sky->SetFloat("_Rotation", sky->GetFloat("_Rotation") + skyDegreesPerFrame);
            engine_.Step(0.02f);
            view_->DrawIfChanged(engine_, size);
        }
        return view_->framesDrawn() - before;
    };
    // The game's pace: the sun 0.53 and the sky 0.5 degrees a second, for 0.8 s.
    const std::uint64_t slow = drawn(0.0107f, 0.01f, 40);
    EXPECT_GE(slow, 2u);
    EXPECT_LE(slow, 16u);
    EXPECT_EQ(drawn(1, 0, 30), 30u);
    EXPECT_EQ(drawn(0, 1, 30), 30u);
}

// An image outside the UI (the bar over an item being worked) stands in the
// world facing the eye, its scale its size, showing its fill from the left.
TEST_F(GameViewTest, AnImageOutsideTheUiIsDrawnInTheWorldWithItsFill) {
    engine::Image* bar = nullptr;
    Load([&](engine::Scene& scene) {
        Camera(scene, {0, 0, -5});
        engine::GameObject& object = scene.CreateObject("Bar");
        object.transform().localScale = {2, 0.5f, 1};
        bar = &object.AddComponent<engine::Image>();
        bar->color = {0, 1, 0, 1};
    });
    struct Case {
        float fill;
        bool left;  // a point left of the middle is green
        bool right; // and one right of it
    };
    for (const Case& c : {Case{1, true, true}, Case{0.5f, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.fill);
        bar->SetFillAmount(c.fill);
        const Picture shot = Draw({320, 180});
        const auto green = [](glm::vec3 p) { return Near(p, {0, 1, 0}); };
        EXPECT_EQ(green(shot.At(130, 90)), c.left);
        EXPECT_EQ(green(shot.At(190, 90)), c.right);
        // Half a unit high at five units: about a tenth of the view's height.
        EXPECT_FALSE(green(shot.At(130, 70)));
    }
}

// A world drawn at half the window's size and scaled up still fills the
// window and shows what a whole one does, while the UI over it keeps the
// window's own pixels: its edges as sharp as ever.
TEST_F(GameViewTest, AWorldDrawnSmallerFillsTheWindowUnderASharpUi) {
    Load([](engine::Scene& scene) {
        Camera(scene, {0, 0, -4});
        Shown(scene, "Cube", {0, 0, 0}, {1, 0, 0, 1});
        engine::GameObject& panel = scene.CreateObject("Panel");
        engine::PlaceOnReference(panel.AddComponent<engine::RectTransform>(), {480, 540}, {200, 200});
        panel.AddComponent<engine::Image>().color = {1, 1, 1, 1};
    });
    engine::RenderSettings::SetSkybox(engine::MakeMaterial("Sky"));
    const glm::ivec2 size = {320, 180};
    const Picture whole = Draw(size);
    EXPECT_EQ(view_->worldSize(), size);
    const Picture half = Draw(size, 0.5f);
    EXPECT_EQ(view_->worldSize(), size / 2);

    // The corners (the sky) and the middle (the cube) as in the whole picture.
    for (const glm::ivec2 at : {glm::ivec2{1, 1}, {318, 1}, {1, 178}, {318, 178}, {160, 90}}) {
        EXPECT_TRUE(Near(half.At(at.x, at.y), whole.At(at.x, at.y))) << at.x << "," << at.y;
    }
    const auto red = [](glm::vec3 c) { return SameHue(c, {1, 0, 0}, 0.1f); };
    const double cubeWhole = whole.Share(0, 90, 320, 91, red);
    EXPECT_GT(cubeWhole, 0.1);
    EXPECT_NEAR(half.Share(0, 90, 320, 91, red), cubeWhole, 3.0 / 320);

    // The panel's pixels, its edge ones too, the same in both: none blurred.
    const auto white = [](glm::vec3 c) { return Near(c, {1, 1, 1}, 0.02f); };
    const double panelWhole = whole.Share(0, 90, 160, 91, white);
    EXPECT_GT(panelWhole, 0.1);
    for (int x = 0; x < 160; ++x) EXPECT_EQ(white(half.At(x, 90)), white(whole.At(x, 90))) << x;
}

} // namespace
