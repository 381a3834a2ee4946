#pragma once
// Screenshots of fixed moments from timelines, drawn offscreen (EGL on Mesa's
// surfaceless platform), with the runner left open for reading the state.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "app/runner.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "platform/render/offscreen_context.h"
#include "tests/platform/picture.h"

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("caretaker-shots-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::string error;
        if (!platform::OffscreenContext::Open(error)) GTEST_SKIP() << "no offscreen OpenGL: " << error;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Plays `scene` on a fixed step to `seconds` with the timeline, taking one
    // screenshot at the end; the runner is left open for reading the state.
    Picture Play(const std::string& scene, double seconds, const std::string& timeline = {}) {
        return PlayActing(scene, seconds, timeline, -1, nullptr);
    }

    // The same, with `act` run once on the engine's state at `actAt` seconds,
    // as a component of the game would change it.
    Picture PlayActing(const std::string& scene, double seconds, const std::string& timeline, double actAt,
                       const std::function<void(Runner&)>& act) {
        RunOptions options;
        options.scene = scene;
        options.seconds = seconds;
        options.fixedDt = 0.02f;
        options.storePath = dir_ / "store.db";
        options.logFile = dir_ / "log.txt";
        if (!timeline.empty()) {
            options.inputFile = dir_ / "input.timeline";
            std::ofstream(options.inputFile) << timeline;
        }
        options.screenshots.push_back({seconds, dir_ / "shot.png"});
        runner_ = std::make_unique<Runner>(options, out_, err_);
        EXPECT_TRUE(runner_->Open()) << err_.str();
        bool acted = false;
        while (runner_->StepFrame()) {
            if (act && !acted && runner_->elapsed() >= actAt) {
                act(*runner_);
                acted = true;
            }
        }
        Picture picture;
        EXPECT_TRUE(picture.Load(dir_ / "shot.png")) << err_.str();
        return picture;
    }

    engine::GameObject& Find(const char* name) {
        engine::GameObject* object = runner_->engine().FindActive(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    const engine::RectTransform& RectOf(const char* name) {
        return *Find(name).GetComponent<engine::RectTransform>();
    }

    std::filesystem::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<Runner> runner_;
};

inline bool IsSky(glm::vec3 c) { return c.b > 0.6f && c.b > c.r + 0.1f && c.b >= c.g; }
// Green over red and blue by a share, so grass in a shadow is still grass.
inline bool IsGrass(glm::vec3 c) { return c.g > 0.1f && c.g > c.r * 1.3f && c.g > c.b * 1.3f; }
