#pragma once
// The front-end tests: one engine per test, the scenes the front end loads
// registered as empty stand-ins (so a load shows as the active scene's name),
// a sound service whose button clip is heard in the audio journal, and an
// analytics service of the test's own with collection on, whose events are
// read back from the log. The remote switch reads off unless a test connects it.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/services/remote_configuration_setting.h"
#include "game/hud/sound_manager.h"
#include "sdk/analytics.h"
#include "sdk/log_analytics.h"

namespace frontend_testing {

inline constexpr float kDt = 0.02f;
inline constexpr const char* kTestScene = "Front End Test";
inline constexpr const char* kButtonClip = "ButtonClick";
inline constexpr const char* kEventPrefix = "Analytics event: ";

class FrontendFixture : public ::testing::Test {
protected:
    FrontendFixture() : FrontendFixture(nullptr) {}
    // With `store` the engine keeps its values in that (a file's) store.
    explicit FrontendFixture(std::unique_ptr<engine::Store> store) : engine_(std::move(store)) {
        engine::AudioJournal::Clear();
        analytics_.SetAnalyticsCollectionEnabled(true);
        sdk::InstallAnalytics(&analytics_);
        RemoteConfigurationSetting::instance.Reset();
        for (const char* name : {"Boot", "Splash", "MainMenu", "CutScene", "GamePlay"})
            engine_.scenes().Add(name, [](engine::Scene& scene) { scene.CreateObject("Stand-in"); });
    }
    ~FrontendFixture() override {
        sdk::InstallAnalytics(nullptr);
        RemoteConfigurationSetting::instance.Reset();
    }

    // Builds the test's scene and loads it at once, outside any frame.
    engine::Scene& Load(std::function<void(engine::Scene&)> builder) {
        engine_.scenes().Add(kTestScene, std::move(builder));
        engine_.LoadSceneNow(kTestScene);
        return engine_.activeScene();
    }

    // The service as a scene holds it, with the button clip.
    static SoundManager& AddSoundService(engine::Scene& scene) {
        engine::GameObject& object = scene.CreateObject("SoundManager");
        auto& service = object.AddComponent<SoundManager>();
        service.soundEffectSource = &scene.CreateObject("SoundEffects", &object.transform());
        service.ButtonSound = engine::MakeAudioClip(kButtonClip, 0.2f);
        return service;
    }

    void Frames(int count, float dt = kDt) {
        for (int n = 0; n < count; ++n) engine_.Step(dt);
    }
    // Whole frames covering `seconds`.
    void RunFor(double seconds, float dt = kDt) { Frames(static_cast<int>(std::lround(seconds / dt)), dt); }
    // Steps until `condition` holds, at most `limit` seconds; returns whether it did.
    bool RunUntil(const std::function<bool()>& condition, double limit, float dt = kDt) {
        for (int n = 0; n < static_cast<int>(std::lround(limit / dt)); ++n) {
            if (condition()) return true;
            engine_.Step(dt);
        }
        return condition();
    }

    const std::string& ActiveScene() { return engine_.activeScene().name(); }
    static std::size_t ButtonSounds() { return engine::AudioJournal::CountOf(kButtonClip); }
    // The analytics events logged so far, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        const std::string prefix = kEventPrefix;
        for (const engine::LogLine& line : log_.Lines())
            if (line.text.rfind(prefix, 0) == 0) events.push_back(line.text.substr(prefix.size()));
        return events;
    }
    int Errors() const { return log_.CountAtLevel(engine::LogLevel::Error); }

    engine::CapturingLogSink log_; // before the engine, so it hears everything
    sdk::LogAnalytics analytics_;
    engine::Engine engine_;
};

} // namespace frontend_testing
