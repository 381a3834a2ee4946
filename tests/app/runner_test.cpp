#include "app/runner.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/status_line.h"
#include "engine/application.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "tests/app/temp_dir.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Writes down, per frame, the time and what the input layer shows.
class InputRecorder final : public engine::Behaviour {
public:
    struct Frame {
        double time;
        bool eDown;
        bool eUp;
        float mouseX;
    };
    static inline std::vector<Frame> frames;
    void Update() override {
        frames.push_back({engine::Time::time(), engine::Input::GetKeyDown(engine::KeyCode::E),
                          engine::Input::GetKeyUp(engine::KeyCode::E), engine::Input::GetAxis("Mouse X")});
    }
};

// Asks the application to quit once a second of game time has passed.
class QuitAfterASecond final : public engine::Behaviour {
public:
    void Update() override {
        if (engine::Time::time() >= 1) engine::Application::Quit();
    }
};

// Logs a line and writes the store without saving it.
class Greeter final : public engine::Behaviour {
public:
    void Start() override {
        engine::Log::Info("hello from the scene");
        engine::Prefs().SetInt("Greeted", 1);
    }
};

void TestScenes(engine::SceneRegistry& registry) {
    registry.Add("Recorder", [](engine::Scene& scene) { scene.CreateObject("Recorder").AddComponent<InputRecorder>(); });
    registry.Add("Quitter", [](engine::Scene& scene) { scene.CreateObject("Quitter").AddComponent<QuitAfterASecond>(); });
    registry.Add("Greeter", [](engine::Scene& scene) { scene.CreateObject("Greeter").AddComponent<Greeter>(); });
    registry.Add("Empty", [](engine::Scene&) {});
}

class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() {
        options_.storePath = dir_ / "store.db";
        options_.fixedDt = 0.02f;
        InputRecorder::frames.clear();
    }

    int Run(Runner::SceneList scenes = RegisterScenes, const std::function<bool()>& interrupted = {}) {
        Runner runner(options_, out_, err_, std::move(scenes));
        return runner.Run(interrupted);
    }

    engine::CapturingLogSink log_;
    TempDir dir_;
    RunOptions options_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(RunnerTest, PrintsTheStatusOncePerSimulatedSecond) {
    options_.seconds = 3;
    ASSERT_EQ(Run(), kExitOk) << err_.str();
    const std::vector<std::string> lines = Lines(out_.str());
    ASSERT_EQ(lines.size(), 3u) << out_.str();
    EXPECT_EQ(lines[0], "t=1 scene=GamePlay money=1000 xp=1 health=100 stamina=1000 fullness=100 hydration=100 mode=Free");
    EXPECT_EQ(lines[2].substr(0, 4), "t=3 ");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(RunnerTest, AFrameThatSpansSeveralSecondsPrintsEachOfThem) {
    options_.scene = "Empty";
    options_.seconds = 3;
    options_.fixedDt = 1.5f;
    ASSERT_EQ(Run(TestScenes), kExitOk) << err_.str();
    const std::vector<std::string> lines = Lines(out_.str());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 4), "t=2 ");
}

TEST_F(RunnerTest, ShowsMoneyAndExperienceFromTheStore) {
    {
        std::unique_ptr<engine::Store> store = engine::Store::Open(options_.storePath);
        ASSERT_TRUE(store);
        store->SetInt("Money", 1234);
        store->SetInt("Experience", 7);
        ASSERT_TRUE(store->Save());
    }
    options_.seconds = 1;
    ASSERT_EQ(Run(), kExitOk) << err_.str();
    EXPECT_EQ(out_.str(),
              "t=1 scene=GamePlay money=1234 xp=7 health=100 stamina=1000 fullness=100 hydration=100 mode=Free\n");
}

TEST_F(RunnerTest, ASceneWithoutThePlayerOrTheManagerShowsDashes) {
    options_.scene = "Empty";
    options_.seconds = 1;
    ASSERT_EQ(Run(TestScenes), kExitOk) << err_.str();
    EXPECT_EQ(out_.str(), "t=1 scene=Empty money=- xp=- health=- stamina=- fullness=- hydration=- mode=-\n");
}

TEST_F(RunnerTest, StopsAtTheSimulatedSecondsEvenWhenTheStepDoesNotDivideThem) {
    options_.scene = "Empty";
    options_.seconds = 1;
    options_.fixedDt = 0.3f;
    Runner runner(options_, out_, err_, TestScenes);
    ASSERT_TRUE(runner.Open());
    int frames = 0;
    while (!runner.IsOver()) {
        runner.StepFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 4); // 1.2 s: the first frame that reaches 1 s
    EXPECT_NEAR(runner.elapsed(), 1.2, 1e-6);
}

TEST_F(RunnerTest, TimelineEventsReachTheFrameWhoseTimeReachesThem) {
    WriteFile(dir_ / "timeline.txt", "0.5 key down E\n0.5 axis Mouse X -0.25\n0.7 key up E\n");
    options_.inputFile = dir_ / "timeline.txt";
    options_.scene = "Recorder";
    options_.seconds = 1;
    options_.fixedDt = 0.1f;
    ASSERT_EQ(Run(TestScenes), kExitOk) << err_.str();

    const auto& frames = InputRecorder::frames;
    ASSERT_EQ(frames.size(), 10u);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        SCOPED_TRACE("frame " + std::to_string(index + 1));
        EXPECT_NEAR(frames[index].time, 0.1 * static_cast<double>(index + 1), 1e-6);
        EXPECT_EQ(frames[index].eDown, index == 4);
        EXPECT_EQ(frames[index].eUp, index == 6);
        EXPECT_EQ(frames[index].mouseX, index >= 4 ? -0.25f : 0.0f);
    }
}

TEST_F(RunnerTest, TheGameQuittingEndsARunWithoutALimit) {
    options_.scene = "Quitter";
    ASSERT_EQ(Run(TestScenes), kExitOk) << err_.str();
    EXPECT_EQ(Lines(out_.str()).size(), 1u);
}

TEST_F(RunnerTest, AnInterruptionEndsARunWithoutALimit) {
    options_.scene = "Empty";
    int polls = 0;
    ASSERT_EQ(Run(TestScenes, [&] { return ++polls > 120; }), kExitOk) << err_.str();
    EXPECT_EQ(Lines(out_.str()).size(), 2u); // 120 frames of 0.02 s
}

TEST_F(RunnerTest, TheLogGoesToTheLogFileAndTheStoreIsSavedAtTheEnd) {
    options_.scene = "Greeter";
    options_.seconds = 0.1;
    options_.logFile = dir_ / "caretaker.log";
    ASSERT_EQ(Run(TestScenes), kExitOk) << err_.str();

    EXPECT_EQ(ReadFile(dir_ / "caretaker.log"), "[info] hello from the scene\n");
    EXPECT_FALSE(log_.ContainsSubstring("hello from the scene")); // the sink came back afterwards
    engine::Log::Info("after the run");
    EXPECT_TRUE(log_.Contains("after the run"));

    std::unique_ptr<engine::Store> store = engine::Store::Open(options_.storePath);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Greeted"), 1);
}

struct OpenFailure {
    const char* name;
    std::function<void(RunOptions&, const TempDir&)> setUp;
    const char* message;
};

class RunnerOpenFailureTest : public RunnerTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(RunnerOpenFailureTest, ExitsWithTwoAndSaysWhy) {
    GetParam().setUp(options_, dir_);
    options_.seconds = 1;
    EXPECT_EQ(Run(), kExitUsage);
    EXPECT_NE(err_.str().find(GetParam().message), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RunnerOpenFailureTest,
    ::testing::Values(
        OpenFailure{"UnknownScene", [](RunOptions& o, const TempDir&) { o.scene = "Lobby"; },
                    "caretaker: no scene named 'Lobby' (there are: GamePlay)"},
        OpenFailure{"StoreIsADirectory", [](RunOptions& o, const TempDir& d) { o.storePath = d.path(); },
                    "caretaker: cannot open the store at '"},
        OpenFailure{"StoreUnderAFile",
                    [](RunOptions& o, const TempDir& d) {
                        WriteFile(d / "file", "x");
                        o.storePath = d / "file" / "store.db";
                    },
                    "caretaker: cannot open the store at '"},
        OpenFailure{"BadTimeline",
                    [](RunOptions& o, const TempDir& d) {
                        WriteFile(d / "timeline.txt", "0 key down E\n1 key down Nope\n");
                        o.inputFile = d / "timeline.txt";
                    },
                    "timeline.txt:2: unknown key 'Nope'"},
        OpenFailure{"MissingTimeline", [](RunOptions& o, const TempDir& d) { o.inputFile = d / "none.txt"; },
                    "cannot read the input timeline"},
        OpenFailure{"UnwritableLogFile", [](RunOptions& o, const TempDir& d) { o.logFile = d / "no" / "log.txt"; },
                    "caretaker: cannot write the log file"}),
    [](const auto& info) { return std::string(info.param.name); });

// DefaultStorePath reads the environment: each case sets it and puts it back.
class DefaultStorePathTest : public ::testing::Test {
protected:
    DefaultStorePathTest() : xdg_(Get("XDG_DATA_HOME")), home_(Get("HOME")) {}
    ~DefaultStorePathTest() override {
        Set("XDG_DATA_HOME", xdg_);
        Set("HOME", home_);
    }
    static std::optional<std::string> Get(const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }

private:
    std::optional<std::string> xdg_;
    std::optional<std::string> home_;
};

TEST_F(DefaultStorePathTest, FollowsXdgDataHomeThenHome) {
    const struct {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
    } cases[] = {
        {"/data", "/home/ann", "/data/caretaker/store.db"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/caretaker/store.db"},
        {"", "/home/ann", "/home/ann/.local/share/caretaker/store.db"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/caretaker/store.db"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(DefaultStorePath().string(), c.expected) << c.xdg.value_or("(unset)");
    }
}

} // namespace
