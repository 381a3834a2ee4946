// The sun's map keeps what stands still: over frames of a small scene, with
// casters standing, moving, stopping and going, each frame's picture is the
// one a renderer drawing its map from nothing makes, and only what moved (or
// has not stood still for long) is drawn again while the view holds, on a map
// mended from the kept layer only where the movers had been.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"
#include "tests/platform/picture.h"

namespace {

constexpr glm::ivec2 kSize = {320, 240};

class ShadowMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = platform::OffscreenContext::Open(error);
        if (!context_) GTEST_SKIP() << "no offscreen OpenGL: " << error;
        textures_ = std::make_unique<platform::TextureCache>();
        kept_ = std::make_unique<platform::SceneRenderer>(*textures_);
        engine::RenderSettings::Reset();
        engine_.scenes().Add("Square", [this](engine::Scene& scene) { Build(scene); });
        engine_.LoadSceneNow("Square");
        engine::RenderSettings::SetAmbientLight({1, 1, 1, 1});
    }
    void TearDown() override {
        kept_.reset();
        textures_.reset();
        engine::RenderSettings::Reset();
    }

    // The ground, three posts in a row and a cart beside them, the sun low
    // enough that their shadows reach across the ground in view.
    void Build(engine::Scene& scene) {
        engine::GameObject& camera = scene.CreateObject("Camera");
        camera.tag = "MainCamera";
        camera.transform().localPosition = {0, 9, -10};
        camera.transform().localRotation = glm::quat(glm::vec3(0, 0, 1), glm::normalize(glm::vec3(0, -9, 10)));
        camera.AddComponent<engine::Camera>();
        engine::GameObject& sun = scene.CreateObject("Sun");
        sun.transform().localRotation = glm::quat(glm::vec3(0, 0, 1), glm::normalize(glm::vec3(0.8f, -1, 0.3f)));
        sun.AddComponent<engine::Light>().SetIntensity(0.6f);
        Shape(scene, engine::PrimitiveType::Plane, {0, 0, 0}, {30, 1, 30});
        for (int i = 0; i < 3; ++i) posts_.push_back(&Shape(scene, engine::PrimitiveType::Box, {-3.0f + 3 * i, 1, 0}, {0.6f, 2, 0.6f}));
        cart_ = &Shape(scene, engine::PrimitiveType::Sphere, {-2, 0.8f, -3}, glm::vec3(1.2f));
    }

    static engine::GameObject& Shape(engine::Scene& scene, engine::PrimitiveType shape, glm::vec3 at, glm::vec3 size) {
        engine::GameObject& object = scene.CreateObject("Shape");
        object.transform().localPosition = at;
        object.transform().localScale = size;
        object.AddComponent<engine::MeshFilter>().primitive = shape;
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        engine::MaterialRef material = engine::MakeMaterial("Own");
        material->SetColor({0.7f, 0.7f, 0.6f, 1});
        renderer.sharedMaterials = {material};
        return object;
    }

    Picture Draw(platform::SceneRenderer& renderer) {
        platform::RenderTarget target(kSize);
        target.Bind();
        renderer.Draw(engine_, kSize);
        Picture picture;
        picture.width = kSize.x;
        picture.height = kSize.y;
        picture.rgba.resize(static_cast<std::size_t>(kSize.x) * kSize.y * 4);
        glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        return picture;
    }

    // The largest difference of any channel between two pictures, in 8-bit steps.
    static int LargestDifference(const Picture& a, const Picture& b) {
        int largest = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i)
            if (i % 4 != 3) largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
        return largest;
    }

    std::unique_ptr<platform::OffscreenContext> context_;
    engine::Engine engine_;
    std::unique_ptr<platform::TextureCache> textures_;
    std::unique_ptr<platform::SceneRenderer> kept_; // draws frame after frame, keeping its map
    std::vector<engine::GameObject*> posts_;
    engine::GameObject* cart_ = nullptr;
};

TEST_F(ShadowMapTest, EachFrameShowsTheShadowsOfNowAndOnlyWhatMovedIsDrawnAgain) {
    // What of the map is copied back from its kept layer before movers are drawn on it.
    enum class Restored { kNothing, kWhereTheMoverWas, kAll };
    struct Step {
        const char* what;
        std::function<void()> change;
        int frames;
        int redrawn; // casters drawn into the map on the step's last frame; -1: all of them
        Restored restored;
    };
    constexpr int kStill = platform::ShadowMap::kStillFrames;
    constexpr int kMapTexels = platform::ShadowMap::kSize * platform::ShadowMap::kSize;
    auto moveCart = [this](float x) { return [this, x] { cart_->transform().localPosition.x = x; }; };
    using enum Restored;
    const std::vector<Step> steps = {
        {"first frame", [] {}, 1, -1, kNothing},
        {"standing, not yet kept", [] {}, 1, -1, kNothing},
        {"kept once they stood a while: the kept layer is the map", [] {}, kStill, 0, kNothing},
        {"nothing moved", [] {}, 1, 0, kNothing},
        {"the cart sets off: the rest is kept without it", moveCart(-1), 1, 5, kAll},
        {"the cart drives on: only it is drawn", moveCart(0), 1, 1, kWhereTheMoverWas},
        {"and on", moveCart(1), 1, 1, kWhereTheMoverWas},
        {"a post goes: its shadow goes with it", [this] { posts_[1]->SetActive(false); }, 1, 4, kAll},
        {"the cart stops: drawn over the kept ones for a while", [] {}, 1, 1, kWhereTheMoverWas},
        {"then kept too", [] {}, kStill, 0, kNothing},
        {"a post leans over", [this] { posts_[0]->transform().localRotation = glm::quat(glm::vec3(0, 0, 0.4f)); }, 1, 4,
         kAll},
        {"the sun turns a hair: the map moves and is drawn whole",
         [this] {
             engine::GameObject* sun = engine_.activeScene().FindActive("Sun");
             sun->transform().localRotation = glm::quat(glm::vec3(0, 0, 1), glm::normalize(glm::vec3(0.8f, -1, 0.33f)));
         },
         1, -1, kNothing},
    };
    for (const Step& step : steps) {
        step.change();
        for (int frame = 0; frame < step.frames; ++frame) {
            const Picture kept = Draw(*kept_);
            platform::SceneRenderer fresh(*textures_);
            EXPECT_LE(LargestDifference(kept, Draw(fresh)), 1) << step.what << ", frame " << frame;
        }
        EXPECT_GT(kept_->shadowCasters(), 3) << step.what;
        const int redrawn = step.redrawn < 0 ? kept_->shadowCasters() : step.redrawn;
        EXPECT_EQ(kept_->shadowCastersRedrawn(), redrawn) << step.what;
        const int restored = kept_->shadowTexelsRestored();
        switch (step.restored) {
        case kNothing: EXPECT_EQ(restored, 0) << step.what; break;
        case kWhereTheMoverWas:
            EXPECT_GT(restored, 0) << step.what;
            EXPECT_LE(restored, kMapTexels / 16) << step.what;
            break;
        case kAll: EXPECT_EQ(restored, kMapTexels) << step.what; break;
        }
    }
}

// A cart driving over the kept map leaves no trail of its shadows behind: at
// the end of its drive it and its shadow change as much of the ground as at
// its start.
TEST_F(ShadowMapTest, AMovingCastersShadowLeavesNoneBehind) {
    platform::SceneRenderer fresh(*textures_);
    const Picture empty = [&] {
        cart_->SetActive(false);
        for (engine::GameObject* post : posts_) post->SetActive(false);
        return Draw(fresh);
    }();
    cart_->SetActive(true);
    for (engine::GameObject* post : posts_) post->SetActive(true);
    for (int frame = 0; frame <= platform::ShadowMap::kStillFrames + 1; ++frame) Draw(*kept_);
    const Picture before = Draw(*kept_);
    cart_->transform().localPosition.x = 3;
    Draw(*kept_);
    cart_->transform().localPosition.x = 4;
    const Picture after = Draw(*kept_);
    EXPECT_EQ(kept_->shadowCastersRedrawn(), 1);
    // Where the ground differs from the empty ground: shadows and the shapes themselves.
    auto changed = [&](const Picture& picture) {
        int count = 0;
        for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
            if (std::abs(int(picture.rgba[i + 1]) - int(empty.rgba[i + 1])) > 8) ++count;
        return count;
    };
    // The cart and its shadow are as large at either end of its drive: no trail.
    EXPECT_NEAR(changed(after), changed(before), changed(before) * 0.15);
    EXPECT_GT(changed(before), 500);
}

} // namespace
