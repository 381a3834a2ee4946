// The 3D renderer on small scenes drawn offscreen: what shares a draw, what
// is left out of the view, the sun's shadow, the ambient on a shaded side, the
// point lights, and outlines on curved shapes; and the complex at night.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/model.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/transform.h"
#include "game/world/day_night_manager.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/render/view_matrices.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "tests/platform/picture.h"
#include "tests/platform/screenshot_fixture.h"

namespace {

constexpr glm::ivec2 kSize = {320, 240};

class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = platform::OffscreenContext::Open(error);
        if (!context_) GTEST_SKIP() << "no offscreen OpenGL: " << error;
        textures_ = std::make_unique<platform::TextureCache>();
        renderer_ = std::make_unique<platform::SceneRenderer>(*textures_);
        engine::RenderSettings::Reset();
    }
    void TearDown() override {
        renderer_.reset();
        textures_.reset();
        engine::RenderSettings::Reset();
    }

    // Each load a scene of its own name, so one test may load several.
    void Load(std::function<void(engine::Scene&)> build) {
        const std::string name = "Test" + std::to_string(loads_++);
        engine_.scenes().Add(name, std::move(build));
        engine_.LoadSceneNow(name);
    }

    Picture Draw(glm::ivec2 size = kSize) {
        platform::RenderTarget target(size);
        target.Bind();
        renderer_->Draw(engine_, size);
        Picture picture;
        picture.width = size.x;
        picture.height = size.y;
        picture.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        // GL's rows run bottom up; the picture's top down.
        std::vector<std::uint8_t> row(static_cast<std::size_t>(size.x) * 4);
        for (int y = 0; y < size.y / 2; ++y) {
            std::uint8_t* a = &picture.rgba[static_cast<std::size_t>(y) * size.x * 4];
            std::uint8_t* b = &picture.rgba[static_cast<std::size_t>(size.y - 1 - y) * size.x * 4];
            std::copy(a, a + row.size(), row.data());
            std::copy(b, b + row.size(), a);
            std::copy(row.data(), row.data() + row.size(), b);
        }
        return picture;
    }

    // Where a world point lands in the picture (pixels from the top-left).
    glm::ivec2 PixelOf(glm::vec3 world) const {
        const engine::Camera& camera = *engine::Camera::main();
        const glm::mat4 viewProjection =
            platform::ProjectionMatrix(camera, static_cast<float>(kSize.x) / kSize.y) * platform::ViewMatrix(camera.transform());
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kSize.x), static_cast<int>((0.5f - ndc.y * 0.5f) * kSize.y)};
    }

    static engine::GameObject& Camera(engine::Scene& scene, glm::vec3 at, glm::vec3 lookAt) {
        engine::GameObject& camera = scene.CreateObject("Camera");
        camera.tag = "MainCamera";
        camera.transform().localPosition = at;
        camera.transform().localRotation = glm::quat(glm::vec3(0, 0, 1), glm::normalize(lookAt - at));
        camera.AddComponent<engine::Camera>();
        return camera;
    }

    static engine::Light& Sun(engine::Scene& scene, glm::vec3 direction) {
        engine::GameObject& sun = scene.CreateObject("Sun");
        sun.transform().localRotation = glm::quat(glm::vec3(0, 0, 1), glm::normalize(direction));
        return sun.AddComponent<engine::Light>();
    }

    // Each with its own material, as the game gives every renderer a copy.
    static engine::MeshRenderer& Shape(engine::Scene& scene, engine::PrimitiveType shape, glm::vec3 at,
                                       glm::vec4 color, glm::vec3 size = glm::vec3(1)) {
        engine::GameObject& object = scene.CreateObject("Shape");
        object.transform().localPosition = at;
        object.transform().localScale = size;
        object.AddComponent<engine::MeshFilter>().primitive = shape;
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        engine::MaterialRef material = engine::MakeMaterial("Own");
        material->SetColor(color);
        renderer.sharedMaterials = {material};
        return renderer;
    }

    std::unique_ptr<platform::OffscreenContext> context_;
    engine::Engine engine_;
    std::unique_ptr<platform::TextureCache> textures_;
    std::unique_ptr<platform::SceneRenderer> renderer_;
    int loads_ = 0;
};

// Twenty benches of one colour, each its own material, and twenty balls each
// of its own colour: one instanced draw per shape. A texture, or a texture
// offset, is what parts a draw.
TEST_F(SceneRendererTest, PartsOfOneShapeShareADrawWhateverTheirMaterials) {
    struct Case {
        const char* what;
        std::function<void(engine::MeshRenderer&, int)> vary;
        int batches;
    };
    const std::vector<Case> cases = {
        {"same colour", [](engine::MeshRenderer&, int) {}, 2},
        {"own colours", [](engine::MeshRenderer& r, int i) { r.sharedMaterial()->SetColor({0.05f * i, 0.5f, 0.2f, 1}); }, 2},
        {"two textures",
         [](engine::MeshRenderer& r, int i) { r.sharedMaterial()->SetMainTexture(engine::MakeTexture(i % 2 ? "Wood" : "Stone")); },
         4},
        {"two offsets", [](engine::MeshRenderer& r, int i) { r.sharedMaterial()->SetMainTextureOffset({0, 0.5f * (i % 2)}); }, 4},
        {"half of them glowing",
         [](engine::MeshRenderer& r, int i) {
             if (i % 2 == 0) return;
             r.sharedMaterial()->EnableKeyword("_EMISSION");
             r.sharedMaterial()->SetColor("_EmissionColor", {0.8f, 0.5f, 0.1f, 1});
         },
         4},
        {"glowing in their own colours",
         [](engine::MeshRenderer& r, int i) {
             r.sharedMaterial()->EnableKeyword("_EMISSION");
             r.sharedMaterial()->SetColor("_EmissionColor", {0.04f * i, 0.5f, 0.1f, 1});
         },
         2},
    };
    for (const Case& c : cases) {
        Load([&](engine::Scene& scene) {
            Camera(scene, {0, 6, -14}, {0, 0, 0});
            for (int i = 0; i < 20; ++i) {
                const float x = static_cast<float>(i % 10) - 4.5f;
                const float z = static_cast<float>(i / 10) * 2;
                c.vary(Shape(scene, engine::PrimitiveType::Box, {x, 0, z}, {0.6f, 0.4f, 0.2f, 1}), i);
                c.vary(Shape(scene, engine::PrimitiveType::Sphere, {x, 2, z}, {0.6f, 0.4f, 0.2f, 1}), i);
            }
        });
        Draw();
        EXPECT_EQ(renderer_->drawnParts(), 40) << c.what;
        EXPECT_EQ(renderer_->batches(), c.batches) << c.what;
    }
}

// Behind the camera, beside its view, past its far plane, or on a layer it
// does not see: not drawn. A part whose middle is outside but whose edge
// reaches in is drawn.
TEST_F(SceneRendererTest, OnlyPartsInTheViewAreDrawn) {
    Load([](engine::Scene& scene) {
        Camera(scene, {0, 0, 0}, {0, 0, 1}).GetComponent<engine::Camera>()->farClipPlane = 100;
        Shape(scene, engine::PrimitiveType::Box, {0, 0, 5}, {1, 0, 0, 1});                         // in front
        Shape(scene, engine::PrimitiveType::Box, {0, 0, -5}, {1, 0, 0, 1});                        // behind
        Shape(scene, engine::PrimitiveType::Box, {40, 0, 5}, {1, 0, 0, 1});                        // far to the right
        Shape(scene, engine::PrimitiveType::Box, {0, 0, 130}, {1, 0, 0, 1});                       // past the far plane
        Shape(scene, engine::PrimitiveType::Box, {0, 60, 5}, {1, 0, 0, 1});                        // high above
        Shape(scene, engine::PrimitiveType::Box, {9, 0, 5}, {1, 0, 0, 1}, {12, 1, 1});             // reaching in
        Shape(scene, engine::PrimitiveType::Box, {0, 0, 5}, {1, 0, 0, 1}).gameObject().layer = 5;  // unseen layer
    });
    engine::Camera::main()->cullingMask = ~(1 << 5);
    const Picture shot = Draw();
    EXPECT_EQ(renderer_->drawnParts(), 2);
    EXPECT_TRUE(SameHue(shot.At(kSize.x / 2, kSize.y / 2), {1, 0, 0}));
}

// A ball a few pixels across is drawn as its box, still in its colour where
// it stands; one under a pixel is left out; a near one keeps its facets.
TEST_F(SceneRendererTest, SmallPartsOnScreenAreDrawnCoarseOrNotAtAll) {
    Load([](engine::Scene& scene) {
        Camera(scene, {0, 0, 0}, {0, 0, 1}).GetComponent<engine::Camera>()->farClipPlane = 200;
        Shape(scene, engine::PrimitiveType::Sphere, {-1.5f, 0, 5}, {1, 0, 0, 1});                   // near
        Shape(scene, engine::PrimitiveType::Sphere, {10, 0, 60}, {0, 1, 0, 1});                     // about 3 px
        Shape(scene, engine::PrimitiveType::Sphere, {1.5f, 0, 5}, {0, 0, 1, 1}, glm::vec3(0.002f)); // under 1 px
    });
    const Picture shot = Draw();
    EXPECT_EQ(renderer_->drawnParts(), 2);
    EXPECT_EQ(renderer_->coarseParts(), 1);
    const glm::ivec2 far = PixelOf({10, 0, 60});
    EXPECT_TRUE(SameHue(shot.At(far.x, far.y), {0, 1, 0}));
    const glm::ivec2 near = PixelOf({-1.5f, 0, 5});
    EXPECT_TRUE(SameHue(shot.At(near.x, near.y), {1, 0, 0}));
}

// A person near is drawn in full; a dozen metres off and more as a few
// boxes, and a handful of pixels tall as fewer still; its shadow takes the
// detail of a person a few times further, and past the shadow map's reach
// around the player it casts none. At 20 m it still shows its
// trousers, its clothes and its face where they stand.
TEST_F(SceneRendererTest, APersonFarOffIsDrawnAndCastAtTheDetailItsSizeNeeds) {
    RegisterModels();
    constexpr glm::ivec2 kWide = {1280, 720};
    constexpr glm::vec4 kClothes = {0.25f, 0.5f, 0.3f, 1};
    using engine::ModelDetail;
    const struct {
        float distance;
        ModelDetail seen;
        ModelDetail cast;
        bool inShadowMap;
    } cases[] = {
        {2, ModelDetail::Full, ModelDetail::Full, true},
        {6, ModelDetail::Full, ModelDetail::Distant, true},
        {20, ModelDetail::Distant, ModelDetail::Far, true},
        {60, ModelDetail::Far, ModelDetail::Far, false},
    };
    for (const auto& c : cases) {
        engine::GameObject* person = nullptr;
        Load([&](engine::Scene& scene) {
            Camera(scene, {0, 1.6f, 0}, {0, 1.2f, c.distance});
            Sun(scene, glm::normalize(glm::vec3(0.3f, -1, 0.4f))).SetIntensity(0.5f);
            person = &scene.CreateObject("Civilian");
            person->transform().localPosition = {0, 0, c.distance};
            // Facing the camera.
            person->transform().localRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
            SetModel(*person, model::kCivilian, {0.8f, 1.8f, 0.8f}, kClothes);
        });
        const auto count = [&](ModelDetail detail) {
            std::vector<engine::PosedPart> parts;
            engine::PoseModel(*person->GetComponent<engine::MeshFilter>(), parts, detail);
            return static_cast<int>(parts.size());
        };
        platform::RenderTarget target(kWide);
        target.Bind();
        renderer_->Draw(engine_, kWide);
        EXPECT_EQ(renderer_->drawnParts(), count(c.seen)) << c.distance << " m";
        EXPECT_EQ(renderer_->shadowCasters(), c.inShadowMap ? count(c.cast) : 0) << c.distance << " m";
        if (c.distance != 20) continue;
        const Picture shot = Draw(kWide);
        const glm::mat4 viewProjection = platform::ProjectionMatrix(*engine::Camera::main(), 16.0f / 9) *
                                         platform::ViewMatrix(engine::Camera::main()->transform());
        const auto seenAt = [&](glm::vec3 offset) {
            const glm::vec4 clip = viewProjection * glm::vec4(glm::vec3(0, 0, c.distance) + offset, 1);
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            return shot.At(static_cast<int>((ndc.x * 0.5f + 0.5f) * kWide.x),
                           static_cast<int>((0.5f - ndc.y * 0.5f) * kWide.y));
        };
        std::vector<engine::PosedPart> full;
        engine::PoseModel(*person->GetComponent<engine::MeshFilter>(), full);
        const glm::vec3 trousers = glm::vec3(full[0].color);
        EXPECT_TRUE(SameHue(seenAt({0.1f, 0.45f, -0.1f}), trousers)) << "a leg";
        EXPECT_TRUE(SameHue(seenAt({0, 1.2f, -0.12f}), glm::vec3(kClothes))) << "the chest";
        EXPECT_TRUE(SameHue(seenAt({0, 1.6f, -0.1f}), glm::vec3(look::kSkin))) << "the face";
    }
}

// Parts posed for the last picture serve the next while nothing they hang on
// changed: a still flag draws the same picture, and every change shows just as
// a renderer meeting the scene for the first time draws it.
TEST_F(SceneRendererTest, AKeptPoseServesOnlyWhileNothingItHangsOnChanged) {
    constexpr glm::vec4 kCloth = {0.9f, 0.2f, 0.1f, 1};
    const auto flagModel = [](glm::vec4 cloth) {
        engine::ModelDesign flag;
        flag.name = "KeptPoseFlag";
        flag.size = {1, 1, 1}; // so a filter of another size stretches it
        engine::PartDesign pole;
        pole.size = {0.2f, 3, 0.2f};
        pole.position = {0, 1.5f, 0};
        flag.parts.push_back(pole);
        engine::PartDesign sheet;
        sheet.size = {1.5f, 1, 0.1f};
        sheet.position = {0.85f, 2.4f, 0};
        sheet.materialSlot = -1;
        sheet.color = cloth;
        // Hoisted with the work channel: down the pole at 1.
        sheet.motion = engine::PartMotion::Slide;
        sheet.channel = engine::PoseChannel::Work;
        sheet.axis = {0, -1, 0};
        sheet.amount = 1.5f;
        flag.parts.push_back(sheet);
        return flag;
    };
    struct Flag {
        engine::GameObject* base;
        engine::GameObject* pole;
        engine::MeshRenderer* renderer;
        engine::MeshFilter* filter;
    };
    const struct {
        const char* change;
        std::function<void(Flag&)> apply;
    } cases[] = {
        {"nothing", [](Flag&) {}},
        {"moved", [](Flag& f) { f.pole->transform().localPosition += glm::vec3(1.5f, 0, 0); }},
        {"its parent moved", [](Flag& f) { f.base->transform().localPosition += glm::vec3(-1.5f, 0, 0); }},
        {"turned", [](Flag& f) { f.pole->transform().localRotation = glm::angleAxis(1.0f, glm::vec3(0, 1, 0)); }},
        {"posed", [](Flag& f) { f.filter->pose.Set(engine::PoseChannel::Work, 1); }},
        {"resized", [](Flag& f) { f.filter->size = {1, 0.6f, 1}; }},
        {"recoloured", [](Flag& f) { f.renderer->sharedMaterial()->SetColor({0.1f, 0.3f, 0.9f, 1}); }},
        {"given a new material",
         [](Flag& f) {
             f.renderer->sharedMaterials.clear();
             engine::MaterialRef green = engine::MakeMaterial("Green");
             green->SetColor({0.1f, 0.8f, 0.2f, 1});
             f.renderer->sharedMaterials = {green};
         }},
        {"outlined",
         [](Flag& f) {
             f.renderer->outlined = true;
             f.renderer->outlineColor = {1, 1, 0, 1};
         }},
        {"its model made again", [&](Flag&) { engine::ModelLibrary::Register(flagModel({0.2f, 0.2f, 0.9f, 1})); }},
        {"its renderer disabled", [](Flag& f) { f.renderer->SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        engine::ModelLibrary::Register(flagModel(kCloth));
        Flag flag{};
        Load([&](engine::Scene& scene) {
            Camera(scene, {0, 2, -8}, {0, 1.5f, 0});
            Sun(scene, glm::normalize(glm::vec3(0.4f, -1, 0.3f)));
            Shape(scene, engine::PrimitiveType::Plane, {0, 0, 0}, {0.7f, 0.7f, 0.7f, 1}, glm::vec3(2));
            flag.base = &scene.CreateObject("Base");
            flag.pole = &scene.CreateObject("Flag", &flag.base->transform());
            flag.filter = &flag.pole->AddComponent<engine::MeshFilter>();
            flag.filter->model = "KeptPoseFlag";
            flag.filter->size = {1, 1, 1};
            flag.renderer = &flag.pole->AddComponent<engine::MeshRenderer>();
            engine::MaterialRef wood = engine::MakeMaterial("Wood");
            wood->SetColor({0.5f, 0.35f, 0.2f, 1});
            flag.renderer->sharedMaterials = {wood};
        });
        Draw();
        const Picture before = Draw(); // the second draw takes the first's parts
        c.apply(flag);
        const Picture kept = Draw();
        renderer_ = std::make_unique<platform::SceneRenderer>(*textures_);
        const Picture fresh = Draw();
        EXPECT_TRUE(kept.rgba == fresh.rgba) << "drawn from kept parts unlike a first drawing";
        if (std::string_view(c.change) == "nothing") EXPECT_TRUE(kept.rgba == before.rgba);
        else EXPECT_FALSE(kept.rgba == before.rgba) << "the change does not show";
    }
    engine::ModelLibrary::Register(flagModel(kCloth));
}

// A box over a plane, the sun high and a little to the side: the ground under
// the box, where its shadow falls, is darker than the ground beside it, and
// the ground away from both is as bright as with no box at all.
TEST_F(SceneRendererTest, TheSunCastsASoftShadowOnTheGround) {
    const glm::vec3 sunDirection = glm::normalize(glm::vec3(0.5f, -1, 0));
    Load([&](engine::Scene& scene) {
        Camera(scene, {0, 7, -7}, {0, 0, 0});
        Sun(scene, sunDirection).SetIntensity(0.5f);
        Shape(scene, engine::PrimitiveType::Plane, {0, 0, 0}, {0.4f, 0.7f, 0.3f, 1}, {30, 1, 30});
        Shape(scene, engine::PrimitiveType::Box, {0, 1, 0}, {0.8f, 0.8f, 0.8f, 1});
    });
    engine::RenderSettings::SetAmbientLight({1, 1, 1, 1});
    const Picture shot = Draw();
    EXPECT_GT(renderer_->shadowCasters(), 0);
    // The box spans x -0.5 to 0.5 and y 0.5 to 1.5: its shadow falls from x
    // -0.25 to 1.25 on the ground. Beside it the ground is lit.
    const glm::ivec2 shaded = PixelOf({1.0f, 0, 0});
    const glm::ivec2 lit = PixelOf({2.5f, 0, 0});
    const glm::ivec2 litBehind = PixelOf({1.0f, 0, 2.5f});
    const float dark = shot.Luminance(shaded.x - 1, shaded.y - 1, shaded.x + 2, shaded.y + 2);
    const float bright = shot.Luminance(lit.x - 1, lit.y - 1, lit.x + 2, lit.y + 2);
    EXPECT_LT(dark, bright * 0.6f) << dark << " in the shadow, " << bright << " beside it";
    EXPECT_GT(dark, 0.05f) << "the shadow keeps the ambient";
    EXPECT_NEAR(shot.Luminance(litBehind.x - 1, litBehind.y - 1, litBehind.x + 2, litBehind.y + 2), bright, 0.03f)
        << "no acne or stray shadow on the open ground";
    EXPECT_TRUE(SameHue(shot.At(shaded.x, shaded.y), {0.4f, 0.7f, 0.3f}, 0.08f));
}

// Lit straight from above: the box's side gets no sun, but the sky's and
// the ground's light show it in its own colour, darker than its top.
TEST_F(SceneRendererTest, TheSideTheSunMissesStillShowsItsColour) {
    Load([](engine::Scene& scene) {
        Camera(scene, {0, 2.2f, -3}, {0, 0, 0});
        Sun(scene, {0, -1, 0});
        Shape(scene, engine::PrimitiveType::Box, {0, 0, 0}, {0.9f, 0.3f, 0.2f, 1});
    });
    engine::RenderSettings::SetAmbientLight({1, 1, 1, 1});
    const Picture shot = Draw();
    const glm::ivec2 side = PixelOf({0, 0, -0.5f});
    const glm::ivec2 top = PixelOf({0, 0.5f, 0});
    const glm::vec3 sideColour = shot.At(side.x, side.y + 2);
    const glm::vec3 topColour = shot.At(top.x, top.y);
    EXPECT_TRUE(SameHue(sideColour, {0.9f, 0.3f, 0.2f}, 0.06f));
    EXPECT_GT(sideColour.r, 0.3f) << "a shaded side reads";
    EXPECT_LT(sideColour.r, topColour.r - 0.05f) << "and stays darker than the sunlit top";
}

// A glow warms a part above its twin beside it, in the glow's hue; the twin
// is as it would be with no glowing part in the world.
TEST_F(SceneRendererTest, AGlowWarmsItsPartAndNothingElse) {
    auto scene = [&](bool glowing) {
        Load([&](engine::Scene& scene) {
            Camera(scene, {0, 2, -5}, {0, 0, 0});
            Sun(scene, {0.3f, -1, 0.5f}).SetIntensity(0.6f);
            engine::MeshRenderer& glow = Shape(scene, engine::PrimitiveType::Box, {-1, 0, 0}, {0.3f, 0.3f, 0.3f, 1});
            if (glowing) {
                glow.sharedMaterial()->EnableKeyword("_EMISSION");
                glow.sharedMaterial()->SetColor("_EmissionColor", {1, 0.4f, 0, 1});
            }
            Shape(scene, engine::PrimitiveType::Box, {1, 0, 0}, {0.3f, 0.3f, 0.3f, 1});
        });
        return Draw();
    };
    const Picture plain = scene(false);
    const Picture lit = scene(true);
    const glm::ivec2 glowing = PixelOf({-1, 0, -0.5f});
    const glm::ivec2 twin = PixelOf({1, 0, -0.5f});
    const glm::vec3 warm = lit.At(glowing.x, glowing.y);
    const glm::vec3 before = plain.At(glowing.x, glowing.y);
    EXPECT_GT(warm.r, before.r + 0.2f) << "the glow adds its light";
    EXPECT_GT(warm.r - warm.b, before.r - before.b + 0.2f) << "in its own hue";
    EXPECT_NEAR(glm::distance(lit.At(twin.x, twin.y), plain.At(twin.x, twin.y)), 0, 0.01f) << "the twin is untouched";
}

// Lit from straight above, the top of a box shows the sun and its sides do
// not, seen through a perspective camera or an orthographic one looking
// down (as the map's): each face is lit as it faces, whichever way the view
// looks at it.
TEST_F(SceneRendererTest, EachFaceIsLitAsItFacesInEveryKindOfView) {
    for (const bool orthographic : {false, true}) {
        float top[2] = {};
        for (const bool sunny : {false, true}) {
            Load([&](engine::Scene& scene) {
                engine::GameObject& camera = Camera(scene, {0, 8, -0.01f}, {0, 0, 0});
                camera.GetComponent<engine::Camera>()->orthographic = orthographic;
                camera.GetComponent<engine::Camera>()->orthographicSize = 2;
                Sun(scene, {0, -1, 0}).SetIntensity(sunny ? 0.8f : 0.0f);
                Shape(scene, engine::PrimitiveType::Box, {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1}, {2, 1, 2});
            });
            engine::RenderSettings::SetAmbientLight({0.3f, 0.3f, 0.3f, 1});
            const Picture shot = Draw();
            top[sunny] = shot.Luminance(kSize.x / 2 - 4, kSize.y / 2 - 4, kSize.x / 2 + 4, kSize.y / 2 + 4);
        }
        EXPECT_GT(top[1], top[0] + 0.2f) << (orthographic ? "orthographic: " : "perspective: ") << top[1]
                                         << " in the sun, " << top[0] << " without it";
    }
}

// Without a sun, a point light brightens what is near it; switched off, the
// program without the point lights draws the same box darker.
TEST_F(SceneRendererTest, APointLightLightsWhatIsNearItAndOnlyWhileItShines) {
    engine::Light* lamp = nullptr;
    Load([&](engine::Scene& scene) {
        Camera(scene, {0, 0, -4}, {0, 0, 0});
        Shape(scene, engine::PrimitiveType::Box, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}, {2, 2, 0.2f});
        engine::GameObject& object = scene.CreateObject("Lamp");
        object.transform().localPosition = {0, 0, -1.5f};
        lamp = &object.AddComponent<engine::Light>();
        lamp->type = engine::LightType::Point;
        lamp->range = 5;
        lamp->color = {1, 0.8f, 0.5f, 1};
    });
    engine::RenderSettings::SetAmbientLight({0, 0, 0, 1});
    const float lit = Draw().Luminance(150, 110, 170, 130);
    lamp->SetEnabled(false);
    const Picture dark = Draw();
    const float unlit = dark.Luminance(150, 110, 170, 130);
    EXPECT_GT(lit, unlit + 0.2f) << lit << " lit, " << unlit << " unlit";
    EXPECT_GT(unlit, 0.02f) << "the night's floor of ambient still shows the box";
}

// The outline of a curved shape is a clean line at its edge: inside the shape
// not one pixel of the outline's colour, around it the line all the way.
TEST_F(SceneRendererTest, OutlinesOfCurvedShapesHaveNoStripes) {
    for (engine::PrimitiveType shape : {engine::PrimitiveType::Capsule, engine::PrimitiveType::Cylinder,
                                        engine::PrimitiveType::Sphere, engine::PrimitiveType::Box}) {
        Load([&](engine::Scene& scene) {
            Camera(scene, {0, 1.2f, -3}, {0, 0, 0});
            Sun(scene, {0.3f, -1, 0.4f});
            engine::MeshRenderer& item = Shape(scene, shape, {0, 0, 0}, {0.3f, 0.3f, 0.8f, 1}, {1, 1.6f, 1});
            item.outlined = true;
            item.outlineColor = {1, 0.9f, 0, 1};
        });
        const Picture shot = Draw({640, 480});
        const auto yellow = [](glm::vec3 c) { return c.r > 0.8f && c.g > 0.7f && c.b < 0.3f; };
        // The middle of the shape, well inside its edge.
        const glm::ivec2 middle = {shot.width / 2, shot.height / 2};
        EXPECT_EQ(shot.Share(middle.x - 35, middle.y - 45, middle.x + 35, middle.y + 45, yellow), 0)
            << static_cast<int>(shape);
        // Along the middle row, the line is met on both sides.
        int left = 0, right = 0;
        for (int x = 0; x < middle.x; ++x) left += yellow(shot.At(x, middle.y));
        for (int x = middle.x; x < shot.width; ++x) right += yellow(shot.At(x, middle.y));
        EXPECT_GE(left, 2) << static_cast<int>(shape);
        EXPECT_GE(right, 2) << static_cast<int>(shape);
    }
}

using NightTest = ScreenshotTest;

// At 23:00 the sun is down and the night lamps are on: the complex is darker
// than by day, but its ground and buildings still show.
TEST_F(NightTest, TheNightIsDarkerButTheComplexStillReads) {
    const Picture day = Play("GamePlay", 3);
    const float dayLight = day.Luminance(0, day.height / 2, day.width, day.height);
    const Picture night = PlayActing("GamePlay", 9, "", 2, [](Runner&) {
        if (Corvane::DayNightManager* clock = Corvane::DayNightManager::Instance.Get()) clock->time = 23 * 3600;
    });
    const float nightLight = night.Luminance(0, night.height / 2, night.width, night.height);
    EXPECT_LT(nightLight, dayLight * 0.7f) << nightLight << " at night, " << dayLight << " by day";
    EXPECT_GT(nightLight, 0.08f) << "the ground and buildings still read";
}

} // namespace
