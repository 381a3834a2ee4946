#pragma once
// The game's own "GamePlay" scene, built through the scene list as the game
// builds it, for the scene tests: frames with a fixed step, key taps and
// button presses as the runner's timeline makes them.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "scenes/scene_list.h"

class GamePlaySceneFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    GamePlaySceneFixture() { RegisterScenes(engine_.scenes()); }

    // Builds the scene and runs its first frame, so every Start has run.
    void Start() {
        engine_.LoadSceneNow("GamePlay");
        engine_.Step(kDt);
    }
    void Frames(int count) {
        for (int n = 0; n < count; ++n) engine_.Step(kDt);
    }
    // Whole frames covering `seconds`.
    void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / kDt))); }
    // Down in one frame, up in the next.
    void Tap(engine::KeyCode key) {
        engine_.input().Press(key);
        engine_.Step(kDt);
        engine_.input().Release(key);
        engine_.Step(kDt);
    }
    // Presses the button on the active object of that name, as the runner's `click` does.
    bool Click(const char* name) {
        engine::GameObject* object = engine_.FindActive(name);
        if (!object || !object->GetComponent<engine::Button>()) return false;
        return object->GetComponent<engine::Button>()->Click();
    }
    engine::GameObject& Find(const char* name) {
        engine::GameObject* object = engine_.FindActive(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    engine::CapturingLogSink log_; // before the engine, so it hears everything
    engine::Engine engine_;
};
