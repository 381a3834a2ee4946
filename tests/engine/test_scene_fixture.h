#pragma once
// Shared by the engine tests: one engine per test, an event log that recorder
// behaviours write "Name.Phase" lines to, and frame steps with a fixed dt.
// Every error the engine logs must be expected by the test (see ExpectError).

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine::test {

using EventLog = std::vector<std::string>;

// Frames begun so far: k inside the k-th Step and between the k-th and the next.
inline int FrameNumber() {
    const Engine& engine = Engine::Current();
    return static_cast<int>(Time::frameCount()) + (engine.inFrame() ? 1 : 0);
}

// Writes "<label>.<Phase>" for every lifecycle callback; the label is the
// object's name unless set. The log comes with construction because Awake may
// run inside AddComponent.
class Recorder : public Behaviour {
public:
    explicit Recorder(EventLog* eventLog = nullptr, std::string eventLabel = {})
        : log(eventLog), label(std::move(eventLabel)) {}

    EventLog* log;
    std::string label;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnGUI() override { Record("OnGUI"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Record(std::string_view event) {
        if (log) log->push_back(Label() + "." + std::string(event));
    }
    std::string Label() const { return label.empty() ? name() : label; }
};

class SceneFixture : public ::testing::Test {
protected:
    // The engine's fixed step: every frame runs exactly one FixedUpdate.
    static constexpr float kDt = 0.02f;
    // A binary fraction, so scaled and real due times land exactly on frames.
    static constexpr float kExactDt = 0.125f;

    void TearDown() override {
        std::string unexpected;
        const auto& lines = logSink.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].level == LogLevel::Error && !Claimed(i)) unexpected += lines[i].text + "\n";
        EXPECT_TRUE(unexpected.empty()) << "unexpected engine errors:\n" << unexpected;
    }

    // Registers a scene and loads it at once, outside any frame.
    Scene& LoadNow(const std::string& name, std::function<void(Scene&)> builder) {
        engine.scenes().Add(name, std::move(builder));
        engine.LoadSceneNow(name);
        return engine.activeScene();
    }

    Recorder& AddRecorder(GameObject& object, std::string label = {}) {
        return object.AddComponent<Recorder>(&log, std::move(label));
    }
    // A new object carrying one recorder.
    GameObject& CreateRecorded(Scene& scene, std::string name, Transform* parent = nullptr) {
        GameObject& object = scene.CreateObject(std::move(name), parent);
        AddRecorder(object);
        return object;
    }

    void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }

    // The entries whose event (after the first dot, up to a space) is one of `events`.
    EventLog Only(std::initializer_list<std::string_view> events) const {
        EventLog out;
        for (const std::string& entry : log) {
            const std::size_t dot = entry.find('.');
            if (dot == std::string::npos) continue;
            const std::string_view rest = std::string_view(entry).substr(dot + 1);
            const std::string_view event = rest.substr(0, rest.find(' '));
            for (std::string_view e : events)
                if (event == e) {
                    out.push_back(entry);
                    break;
                }
        }
        return out;
    }

    // Expects an error line holding `text` that no earlier expectation took.
    void ExpectError(std::string_view text) {
        const auto& lines = logSink.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].level == LogLevel::Error && !Claimed(i) && lines[i].text.find(text) != std::string::npos) {
                claimed_.push_back(i);
                return;
            }
        ADD_FAILURE() << "no error holding '" << text << "'";
    }

    CapturingLogSink logSink; // first in, last out: catches the engine's shutdown too
    EventLog log;
    Engine engine;

private:
    bool Claimed(std::size_t line) const {
        for (std::size_t c : claimed_)
            if (c == line) return true;
        return false;
    }
    std::vector<std::size_t> claimed_; // error lines a test expected
};

} // namespace engine::test
