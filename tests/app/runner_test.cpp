/*
 * Plays whole runs of the game inside the test process and checks what a run leaves behind: status
 * lines, error text, exit code, log, store, requested files and process-wide settings. A fixture
 * points each run at a store in a temporary directory and at string streams, and each test changes
 * the options before it builds a runner. Tests that need just the outcome play the run to its end
 * in one call; the others open a runner, step it frame by frame and look into its engine while it
 * still lives. Small recording, quitting and greeting scenes stand in for the game's own where a
 * test is about the runner itself. Opening must succeed before frames are stepped or the engine is
 * read.
 */
#include "app/runner.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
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
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/hud/game_canvas.h"
#include "game/hud/sound_manager.h"
#include "game/player/bin_script.h"
#include "game/player/door_script.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/frontend/menu_web_pages.h"
#include "game/services/internet_manager.h"
#include "game/services/internet_probe.h"
#include "game/services/remote_configuration_setting.h"
#include "platform/render/images_made_ahead.h"
#include "sdk/settings_remote_config.h"
#include "tests/app/temp_dir.h"

namespace {

// A final line break adds no empty entry, because getline finds nothing after it, so the size of
// the result is the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Writes down, per frame, the time and what the input layer shows.
class InputRecorder final : public engine::Behaviour {
public:
    // Both key flags are kept because they mark edges: each should be true in a single frame,
    // which a test can check only with one entry per frame.
    struct Frame {
        double time;
        bool eDown;
        bool eUp;
        float mouseX;
    };
    // Static because the scene builder creates the component and the test has no handle on it; the
    // frames also have to outlive the runner that recorded them.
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
        // Compares with >= because the steps need not land exactly on 1 s. Later frames would ask
        // again, which changes nothing about the request.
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

// Passed to a runner in place of RegisterScenes, so that a test gets a scene with one known
// component, or with nothing at all, and no game objects that could print, log or change the
// store.
void TestScenes(engine::SceneRegistry& registry) {
    registry.Add("Recorder", [](engine::Scene& scene) { scene.CreateObject("Recorder").AddComponent<InputRecorder>(); });
    registry.Add("Quitter", [](engine::Scene& scene) { scene.CreateObject("Quitter").AddComponent<QuitAfterASecond>(); });
    registry.Add("Greeter", [](engine::Scene& scene) { scene.CreateObject("Greeter").AddComponent<Greeter>(); });
    registry.Add("Empty", [](engine::Scene&) {});
}

// The log sink is the first member, so it is destroyed last and still captures what the others log
// while they go.
class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() {
        // Each test has its own store file in its own directory, so a run starts from an empty
        // store unless the test fills it first, and no player's saved game is touched.
        options_.storePath = dir_ / "store.db";
        // At this step 50 frames make one simulated second; the frame counts worked out in the
        // tests below rest on it.
        options_.fixedDt = 0.02f;
        // Online whatever the machine's network; the test of the machine's word clears it.
        options_.network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        // The list is static and would otherwise still hold the frames of an earlier test in the
        // same process.
        InputRecorder::frames.clear();
    }

    // The runner is a local, so it has been destroyed by the time the caller reads the exit code,
    // the streams and the files. Tests that need the engine after the last frame must build their
    // own runner instead.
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
    options_.scene = "GamePlay";
    options_.seconds = 3;
    ASSERT_EQ(Run(), kExitOk) << err_.str();
    const std::vector<std::string> lines = Lines(out_.str());
    ASSERT_EQ(lines.size(), 3u) << out_.str();
    // The store is new, so these are the starting values. The clock starts at 08:00 and gains 128
    // game seconds in the first second, which is 2 min 8 s and prints as 08:02.
    EXPECT_EQ(lines[0], "t=1 scene=GamePlay money=1000 xp=1 health=100 stamina=1000 fullness=100 hydration=100 mode=Free task=- "
                        "pos=0,0.08,0 yaw=90 tool=Free looking=- notice=- day=0 clock=08:02");
    EXPECT_EQ(lines[2].substr(0, 4), "t=3 ");
    // The first task is handed out 1 s after the scene starts.
    EXPECT_NE(lines[2].find(" task=1:1 "), std::string::npos) << lines[2];
    EXPECT_EQ(err_.str(), "");
}

// A run that draws has the surfaces and its scene's pictures made on other
// cores before its first frame; a headless one spends nothing on them.
TEST_F(RunnerTest, OnlyARunThatDrawsHasItsImagesMadeAhead) {
    const Runner::SceneList signScene = [](engine::SceneRegistry& registry) {
        registry.Add("Sign", [](engine::Scene& scene) {
            scene.CreateObject("Sign").AddComponent<engine::Image>().sprite =
                engine::MakeSprite("Coin");
        });
    };
    options_.scene = "Sign";
    options_.seconds = 0.1;
    {
        // The inner scope ends the headless runner before the drawing one opens. The offer is read
        // through a static call, so two live runners would make it unclear whose images are seen.
        Runner headless(options_, out_, err_, signScene);
        ASSERT_TRUE(headless.Open()) << err_.str();
        EXPECT_EQ(platform::ImagesMadeAhead::Offered(), nullptr);
    }
    // The screenshot is what turns this into a run that draws; scene and length stay the same as
    // in the headless half.
    options_.screenshots.push_back({0.1, dir_ / "shot.png"});
    Runner drawing(options_, out_, err_, signScene);
    ASSERT_TRUE(drawing.Open()) << err_.str();
    platform::ImagesMadeAhead* ahead = platform::ImagesMadeAhead::Offered();
    ASSERT_NE(ahead, nullptr);
    // The scene never mentions grass, so finding it shows that surfaces are prepared for a drawing
    // run whatever the scene holds, while the coin below comes from the scene's own Image.
    const std::optional<platform::PreparedImage> grass = ahead->Take("Grass");
    ASSERT_TRUE(grass);
    EXPECT_EQ(grass->source, platform::ImageSource::Surface);
    const std::optional<platform::PreparedImage> coin = ahead->Take("Coin");
    ASSERT_TRUE(coin) << "the scene's own picture";
    EXPECT_EQ(coin->source, platform::ImageSource::Picture);
}

TEST_F(RunnerTest, WithoutASceneTheGameStartsFromTheBootSceneAndMovesOnToTheSplash) {
    // Spells out the default scene, which the fixture leaves alone, because that default is what
    // this test is about.
    options_.scene = RunOptions{}.scene;
    options_.seconds = 2;
    ASSERT_EQ(Run(), kExitOk) << err_.str();
    const std::vector<std::string> lines = Lines(out_.str());
    ASSERT_EQ(lines.size(), 2u) << out_.str();
    // The compared text runs on to the first letter of the money field, so the scene's name has to
    // match to its end and not just at its start.
    EXPECT_EQ(lines[0].substr(0, 16), "t=1 scene=Boot m");
    EXPECT_EQ(lines[1].substr(0, 18), "t=2 scene=Splash m");
}

TEST_F(RunnerTest, AFrameThatSpansSeveralSecondsPrintsEachOfThem) {
    options_.scene = "Empty";
    options_.seconds = 3;
    // Two frames end at 1.5 s and 3 s. The first passes second 1 and the second passes both 2 and
    // 3, so two frames must give three lines.
    options_.fixedDt = 1.5f;
    ASSERT_EQ(Run(TestScenes), kExitOk) << err_.str();
    const std::vector<std::string> lines = Lines(out_.str());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 4), "t=2 ");
}

TEST_F(RunnerTest, ShowsMoneyAndExperienceFromTheStore) {
    {
        // The scope closes this store before the run opens the same file. Without Save the values
        // might never reach the file the run reads.
        std::unique_ptr<engine::Store> store = engine::Store::Open(options_.storePath);
        ASSERT_TRUE(store);
        store->SetInt("Money", 1234);
        store->SetInt("Experience", 7);
        ASSERT_TRUE(store->Save());
    }
    options_.scene = "GamePlay";
    options_.seconds = 1;
    ASSERT_EQ(Run(), kExitOk) << err_.str();
    EXPECT_EQ(out_.str(),
              "t=1 scene=GamePlay money=1234 xp=7 health=100 stamina=1000 fullness=100 hydration=100 mode=Free task=- "
              "pos=0,0.08,0 yaw=90 tool=Free looking=- notice=- day=0 clock=08:02\n");
}

TEST_F(RunnerTest, ShowsTheStoredDayAndTheTimeOfDayAsItRuns) {
    {
        std::unique_ptr<engine::Store> store = engine::Store::Open(options_.storePath);
        ASSERT_TRUE(store);
        store->SetInt("Day", 3);
        ASSERT_TRUE(store->Save());
    }
    options_.scene = "GamePlay";
    options_.seconds = 30;
    ASSERT_EQ(Run(), kExitOk) << err_.str();
    const std::vector<std::string> lines = Lines(out_.str());
    ASSERT_EQ(lines.size(), 30u);
    // 128 game seconds pass each second from 08:00.
    EXPECT_NE(lines[0].find(" day=3 clock=08:02"), std::string::npos) << lines[0];
    // After 30 s the clock has gained 30 x 128 = 3840 game seconds, or 64 minutes, so 08:00 has
    // become 09:04 while the day is unchanged.
    EXPECT_NE(lines[29].find(" day=3 clock=09:04"), std::string::npos) << lines[29];
}

TEST_F(RunnerTest, ASceneWithoutThePlayerOrTheManagerShowsDashes) {
    options_.scene = "Empty";
    options_.seconds = 1;
    ASSERT_EQ(Run(TestScenes), kExitOk) << err_.str();
    // Every field is still printed, with a dash for a missing value, so a reader of the line finds
    // the same keys in each scene.
    EXPECT_EQ(out_.str(), "t=1 scene=Empty money=- xp=- health=- stamina=- fullness=- hydration=- mode=- task=- pos=- yaw=- "
                          "tool=- looking=- notice=- day=- clock=-\n");
}

TEST_F(RunnerTest, StopsAtTheSimulatedSecondsEvenWhenTheStepDoesNotDivideThem) {
    options_.scene = "Empty";
    options_.seconds = 1;
    options_.fixedDt = 0.3f;
    // Steps the runner by hand, because Run would give the exit code but not the number of frames.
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
    // Two events share the time 0.5 and must both land in the same frame. The axis name contains a
    // space, so the value is what follows the whole name.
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
        // Frame 5 is the first to reach 0.5 s and has index 4; frame 7 reaches 0.7 s and has index
        // 6. The key flags hold for that one frame, whereas the axis keeps its value in every
        // later frame.
        EXPECT_EQ(frames[index].eDown, index == 4);
        EXPECT_EQ(frames[index].eUp, index == 6);
        EXPECT_EQ(frames[index].mouseX, index >= 4 ? -0.25f : 0.0f);
    }
}

TEST_F(RunnerTest, TheGameQuittingEndsARunWithoutALimit) {
    // No seconds are set, so nothing but the scene's own request to quit ends this run; if that
    // request were ignored, the test would not return.
    options_.scene = "Quitter";
    ASSERT_EQ(Run(TestScenes), kExitOk) << err_.str();
    EXPECT_EQ(Lines(out_.str()).size(), 1u);
}

// The game quits before a file is due: the file was never made.
TEST_F(RunnerTest, ARunThatEndsBeforeAnOutputIsDueExitsWithTwo) {
    options_.scene = "Quitter";
    // One report falls before the scene quits at about 1 s and the other after it, so a single run
    // covers both a file that is written and one that is not.
    options_.uiReports = {{0.5, dir_ / "early.json"}, {5, dir_ / "late.json"}};
    EXPECT_EQ(Run(TestScenes), kExitUsage);
    EXPECT_NE(err_.str().find("caretaker: the run ended at 1.02 s, before the UI report at 5 s\n"), std::string::npos)
        << err_.str();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "early.json"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "late.json"));
}

TEST_F(RunnerTest, AnInterruptionEndsARunWithoutALimit) {
    options_.scene = "Empty";
    int polls = 0;
    // The first 120 polls return false and the next returns true. At 0.02 s a frame that is 2.4 s,
    // so the lines for seconds 1 and 2 are out and the third is not.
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

    // Reopened from the file, so the value can be there only if the run saved it: the scene sets
    // it without calling Save.
    std::unique_ptr<engine::Store> store = engine::Store::Open(options_.storePath);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Greeted"), 1);
}

// --- what the player looks at, and the notice ----------------------------------------------------

// A status line's fields; a quoted value comes back unescaped.
std::map<std::string, std::string> Fields(const std::string& line) {
    // Walks the line once, taking a key up to the next equals sign and then its value. Splitting
    // at spaces would not do, since a quoted value may itself hold spaces and equals signs. A
    // later field with the same key replaces the earlier one.
    std::map<std::string, std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t equals = line.find('=', at);
        if (equals == std::string::npos) break;
        const std::string key = line.substr(at, equals - at);
        std::string value;
        at = equals + 1;
        if (at < line.size() && line[at] == '"') {
            for (++at; at < line.size() && line[at] != '"'; ++at) {
                // Plain characters are copied. A backslash that is the last character of the line
                // has nothing to escape and is copied too, which keeps the next read inside the
                // string.
                if (line[at] != '\\' || at + 1 >= line.size()) {
                    value += line[at];
                    continue;
                }
                const char escaped = line[++at];
                if (escaped == 'n') {
                    value += '\n';
                } else if (escaped == 'x' && at + 2 < line.size()) {
                    // Two hex digits follow the x: in \x09 they give the value 9, a tab. The index
                    // then moves onto the second digit, and the loop's own step moves past it.
                    value += static_cast<char>(std::stoi(line.substr(at + 1, 2), nullptr, 16));
                    at += 2;
                } else {
                    // An escaped quote or backslash stands for itself. Because it is consumed
                    // here, an escaped quote does not end the value.
                    value += escaped;
                }
            }
            ++at; // the closing quote
        } else {
            // The last field has no space after it, so find returns npos and the minimum brings
            // that back to the end of the line.
            const std::size_t end = std::min(line.find(' ', at), line.size());
            value = line.substr(at, end - at);
            at = end;
        }
        fields[key] = value;
        if (at < line.size() && line[at] == ' ') ++at;
    }
    return fields;
}

// Null and empty mean different things here. A null itemName puts no item in view, while an empty
// one is an item without a name, which is shown by its object's name. A null notice takes the
// panel down, while an empty one leaves the panel up with no text; both print a dash.
struct LookingCase {
    const char* name;
    const char* itemName; // null: nothing looked at
    const char* objectName;
    const char* notice;   // null: the notice panel is down
    const char* looking;  // as printed
    const char* noticeShown;
};

class RunnerStatusLookingTest : public RunnerTest, public ::testing::WithParamInterface<LookingCase> {};

TEST_P(RunnerStatusLookingTest, NamesTheThingLookedAtAndTheNoticeAsOneFieldEach) {
    const LookingCase& c = GetParam();
    // Capturing the case by reference works because the test framework keeps the parameter for the
    // whole test, longer than the run that builds the scene.
    auto scenes = [&c](engine::SceneRegistry& registry) {
        registry.Add("Looking", [&c](engine::Scene& scene) {
            auto& hero = scene.CreateObject("Player").AddComponent<Corvane::HeroPlayerScript>();
            if (c.itemName) {
                auto& item = scene.CreateObject(c.objectName).AddComponent<Corvane::ItemScript>();
                item.Name = c.itemName;
                // The target is set directly, so the case does not depend on where the player
                // stands or aims.
                hero.InteractableObject = &item;
            }
            auto& hud = scene.CreateObject("Canvas").AddComponent<Corvane::GameCanvas>();
            engine::GameObject& panel = scene.CreateObject("Panel_WarningPanel", &hud.transform());
            scene.CreateObject("Text_Warning", &panel.transform()).AddComponent<engine::Text>().text =
                c.notice ? c.notice : "";
            // Whether the panel is up is set apart from its text, which lets a case have a visible
            // panel that says nothing.
            panel.SetActive(c.notice != nullptr);
            hud.Panel_WarningPanel = &panel;
        });
    };
    options_.scene = "Looking";
    options_.seconds = 1;
    ASSERT_EQ(Run(scenes), kExitOk) << err_.str();

    const std::string line = Lines(out_.str()).at(0);
    const std::size_t from = line.find(" looking=");
    // Cuts out the raw text from the looking field up to the day field, so that quoting and
    // escaping are compared exactly as printed. The parsed fields are then compared with the
    // original values, which checks that the escaping can be undone.
    const std::string tail = line.substr(from, line.find(" day=") - from);
    EXPECT_EQ(tail, std::string(" looking=") + c.looking + " notice=" + c.noticeShown);
    const auto fields = Fields(line);
    // Three outcomes in order: no item gives a dash, a named item gives its name, and an item with
    // an empty name gives the object's name.
    EXPECT_EQ(fields.at("looking"), c.itemName ? (*c.itemName ? c.itemName : c.objectName) : "-");
    EXPECT_EQ(fields.at("notice"), c.notice && *c.notice ? c.notice : "-");
    EXPECT_EQ(fields.at("scene"), "Looking") << "every field still reads";
}

// The function at the end names each test after its case. GoogleTest accepts only letters, digits
// and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Values, RunnerStatusLookingTest,
    ::testing::Values(
        LookingCase{"NothingAndNoNotice", nullptr, "", nullptr, "-", "-"},
        LookingCase{"OneWord", "Box", "Crate", nullptr, "Box", "-"},
        LookingCase{"SpacesAreQuoted", "Plastic Barrel Trash", "Bag", "Clean Needed!", "\"Plastic Barrel Trash\"",
                    "\"Clean Needed!\""},
        LookingCase{"WithoutANameTheObjectsName", "", "Old Bench", nullptr, "\"Old Bench\"", "-"},
        LookingCase{"QuotesAndBackslashesAreEscaped", "Say \"hi\"", "Sign", "a\\b=c", "\"Say \\\"hi\\\"\"",
                    "\"a\\\\b=c\""},
        LookingCase{"LineBreaksAndControlCharacters", "Tab\there", "Odd", "Two\nlines", "\"Tab\\x09here\"",
                    "\"Two\\nlines\""},
        LookingCase{"AnEmptyNoticeReadsAsNone", "Box", "Crate", "", "Box", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

// The example timeline opens a door, throws a box into the bin and cleans a machine with the broom.
TEST_F(RunnerTest, TheUseItemsExampleOpensADoorBinsABoxAndCleansAMachine) {
    options_.inputFile = std::filesystem::path(CARETAKER_EXAMPLES) / "use-items.timeline";
    options_.scene = "GamePlay";
    options_.seconds = 17;
    // Built here and not through Run, because the door, the bin and the machine are inspected in
    // the engine after the last frame.
    Runner runner(options_, out_, err_);
    ASSERT_TRUE(runner.Open()) << err_.str();
    while (runner.StepFrame()) {
    }

    std::vector<std::map<std::string, std::string>> seconds;
    for (const std::string& line : Lines(out_.str())) seconds.push_back(Fields(line));
    ASSERT_EQ(seconds.size(), 17u);
    // Takes the second as printed, counted from 1: at(5, ...) reads entry 4, the line that starts
    // with t=5. A missing second or key throws and fails the test.
    auto at = [&](std::size_t second, const char* key) { return seconds.at(second - 1).at(key); };
    EXPECT_EQ(at(5, "looking"), "Office Door");
    EXPECT_EQ(at(8, "looking"), "Box") << "carried";
    EXPECT_EQ(at(11, "looking"), "Dusty Machine");
    EXPECT_EQ(at(11, "notice"), "Clean Needed!") << "no broom in hand yet";
    EXPECT_EQ(at(12, "looking"), "Broom");
    EXPECT_EQ(at(14, "tool"), "Clean");
    EXPECT_EQ(at(17, "looking"), "-") << "the machine is gone";

    engine::Engine& engine = runner.engine();
    const engine::GameObject* door = engine.FindActive("Office Door");
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->GetComponent<Corvane::DoorScript>()->isOpened);
    EXPECT_EQ(engine.FindActive("Dusty Machine"), nullptr);
    EXPECT_EQ(engine.FindActive("Box"), nullptr);
    const engine::GameObject* bin = engine.FindActive("Bin");
    ASSERT_NE(bin, nullptr);
    const auto& stages = *bin->GetComponent<Corvane::BinScript>();
    // One box went in, so the first of the bin's box objects shows and the second does not yet.
    EXPECT_TRUE(stages.Boxes[0]->activeSelf());
    EXPECT_FALSE(stages.Boxes[1]->activeSelf());

    std::vector<std::string> objectives;
    // The prefix is 11 characters long, so what remains is the objective's own text. The list
    // reads in pairs of an action and its object, for example Open and then Office Door.
    for (const engine::LogLine& line : log_.Lines())
        if (line.text.rfind("Objective: ", 0) == 0) objectives.push_back(line.text.substr(11));
    EXPECT_EQ(objectives, (std::vector<std::string>{"Open", "Office Door", "Carry", "Box", "Carry", "Box", "Grab",
                                                    "Broom", "Clean", "Dusty Machine"}));
    // A healthy run logs no error.
    EXPECT_TRUE(log_.TextsAtLevel(engine::LogLevel::Error).empty());
}

// Each case spoils one thing in options that would otherwise open. The message is a part of the
// expected error, not all of it, since some errors go on with a temporary path that differs from
// run to run.
struct OpenFailure {
    const char* name;
    std::function<void(RunOptions&, const TempDir&)> setUp;
    const char* message;
};

class RunnerOpenFailureTest : public RunnerTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(RunnerOpenFailureTest, ExitsWithTwoAndSaysWhy) {
    GetParam().setUp(options_, dir_);
    options_.seconds = 1;
    // Goes through the same call as a good run, so the test covers the exit code as well as the
    // text. The empty output below shows that no second was simulated.
    EXPECT_EQ(Run(), kExitUsage);
    EXPECT_NE(err_.str().find(GetParam().message), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RunnerOpenFailureTest,
    ::testing::Values(
        OpenFailure{"UnknownScene", [](RunOptions& o, const TempDir&) { o.scene = "Lobby"; },
                    "caretaker: no scene named 'Lobby' (there are: Boot, Splash, MainMenu, CutScene, GamePlay)"},
        OpenFailure{"StoreIsADirectory", [](RunOptions& o, const TempDir& d) { o.storePath = d.path(); },
                    "caretaker: cannot open the store at '"},
        OpenFailure{"StoreUnderAFile",
                    [](RunOptions& o, const TempDir& d) {
                        // A regular file stands where the store's directory would have to be, so
                        // the directory cannot be created whatever rights the user running the
                        // tests has.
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
    // Keeps an unset variable apart from an empty one, which both the cases and the restoring
    // need. The text is copied because a later setenv may invalidate the pointer that getenv
    // returned.
    static std::optional<std::string> Get(const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Set(const char* name, const std::optional<std::string>& value) {
        // The last argument of setenv allows overwriting; with 0 an existing value would stay and
        // the case would test the machine's own environment.
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }

private:
    std::optional<std::string> xdg_;
    std::optional<std::string> home_;
};

TEST_F(DefaultStorePathTest, FollowsXdgDataHomeThenHome) {
    // An absolute XDG_DATA_HOME wins. Unset, empty or relative, it is passed over for .local/share
    // under HOME, and with neither variable set the path is empty.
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

namespace {

// Started straight into play, the run has what the boot scene would have
// left alive, in the persistent set, so a money bag pays through the ad
// manager as it does after the menu.
TEST_F(RunnerTest, ADirectStartFirstBuildsWhatTheBootSceneKeepsForTheWholeRun) {
    options_.scene = "GamePlay";
    // One second longer than the loop below plays, so the run is not over when the bag is used.
    options_.seconds = 7;
    Runner runner(options_, out_, err_);
    ASSERT_TRUE(runner.Open()) << err_.str();
    engine::Engine& engine = runner.engine();
    // Building the boot scene's lasting objects must not leave the boot scene active.
    EXPECT_EQ(engine.activeScene().name(), "GamePlay");
    engine::Scene& persistent = engine.persistentScene();
    EXPECT_NE(persistent.FindObjectOfType<Ads_Manager>(true), nullptr);
    EXPECT_NE(persistent.FindObjectOfType<RemoteConfigurationSetting>(true), nullptr);
    EXPECT_NE(persistent.FindObjectOfType<SoundManager>(true), nullptr);
    EXPECT_NE(persistent.FindObjectOfType<InternetManager>(true), nullptr);

    while (runner.StepFrame() && runner.elapsed() < 6) {}
    // The gameplay scene brings a SoundManager of its own. After some frames it has to be gone,
    // while the persistent one was found above.
    EXPECT_EQ(engine.activeScene().FindObjectOfType<SoundManager>(true), nullptr) << "the scene's copy goes";
    engine::GameObject* bag = engine.FindActive("Money Bag");
    ASSERT_NE(bag, nullptr);
    bag->GetComponent<Corvane::ItemScript>()->Interact();
    // The bag pays 250 on top of the starting 1000. The default given here is that same 1000, so a
    // payment that never reached the store would read 1000 and fail.
    EXPECT_EQ(engine.store().GetInt("Money", 1000), 1250);
}

// Without --network the device is the machine, asked as the game goes; with
// it the run holds the state: started offline, the run's watcher covers the
// screen and holds play at its first check.
TEST_F(RunnerTest, TheDeviceIsTheMachineUnlessTheRunHoldsItOfflineOrOnline) {
    options_.scene = "MainMenu";
    options_.seconds = 1;
    // The fixture holds the network online; clearing the option gives the run that was started
    // without the switch.
    options_.network.reset();
    {
        // Scoped so that this runner is gone before the second one opens the same store.
        Runner runner(options_, out_, err_);
        ASSERT_TRUE(runner.Open()) << err_.str();
        EXPECT_TRUE(runner.engine().network.readsSource());
    }

    options_.network = engine::NetworkReachability::NotReachable;
    Runner runner(options_, out_, err_);
    ASSERT_TRUE(runner.Open()) << err_.str();
    engine::Engine& engine = runner.engine();
    EXPECT_FALSE(engine.network.readsSource());
    // One frame is enough: the check that raises the cover and holds the time happens in the first
    // one.
    ASSERT_TRUE(runner.StepFrame());
    EXPECT_EQ(engine::Application::internetReachability(), engine::NetworkReachability::NotReachable);
    const engine::GameObject* cover = engine.FindActive("NoInternetPanel");
    ASSERT_NE(cover, nullptr) << "the cover is up";
    EXPECT_TRUE(engine::Time::timeHeldBy(engine::Time::TimeHolder::OfflineCover));
    EXPECT_TRUE(log_.Contains("No Network ❌"));
}

} // namespace

namespace {

// A run's settings file is in use while the run lasts, and the process's
// settings are as it found them once it goes: a later run or game in the
// same process reads nothing of it.
TEST_F(RunnerTest, TheSettingsFileIsInUseOnlyWhileItsRunLasts) {
    WriteFile(dir_ / "placements.json", R"({"LovinSdkKey": "run-key"})");
    WriteFile(dir_ / "remote.json", "{}");
    // The two file names are relative and are looked up beside the settings file, not in the
    // working directory; the settingsPath check below rests on that.
    WriteFile(dir_ / "settings.json", R"({"adPlacements": "placements.json", "remoteConfig": "remote.json",
        "webPages": {"privacyPolicyPage": "https://example.org/run"}, "internetProbe": "http://127.0.0.1:9/run"})");
    // Marks the process's settings with values that neither the defaults nor the file contain, so
    // that restoring them can be told from resetting them.
    AdPlacementsSettings().LovinSdkKey = "before";
    // A copy, not a reference: a reference would change along with the settings, and the
    // comparison after the run would prove nothing.
    const MenuWebPages pagesBefore = WebPagesSettings();
    InternetProbeAddress() = "http://127.0.0.1:9/before";

    options_.scene = "Empty";
    options_.seconds = 0.1;
    options_.settingsFile = dir_ / "settings.json";
    {
        // The settings are in use once Open returns and go back when the runner is destroyed at
        // the end of this scope; no frame needs to be played for either.
        Runner runner(options_, out_, err_, TestScenes);
        ASSERT_TRUE(runner.Open()) << err_.str();
        EXPECT_EQ(AdPlacementsSettings().LovinSdkKey, "run-key");
        EXPECT_EQ(WebPagesSettings().privacyPolicyPage, "https://example.org/run");
        EXPECT_EQ(InternetProbeAddress(), "http://127.0.0.1:9/run");
        // The service comes back as its general type. The cast gives null if another kind of
        // service is in use, which the next check reports before the pointer is used.
        const auto* remote = dynamic_cast<const sdk::SettingsRemoteConfig*>(&sdk::RemoteConfigService());
        ASSERT_NE(remote, nullptr);
        EXPECT_NE(remote, &sdk::SettingsRemoteConfig::Shared()) << "the run's own remote configuration";
        EXPECT_EQ(remote->settingsPath, (dir_ / "remote.json").string());
    }
    EXPECT_EQ(AdPlacementsSettings().LovinSdkKey, "before");
    EXPECT_EQ(WebPagesSettings().privacyPolicyPage, pagesBefore.privacyPolicyPage);
    EXPECT_EQ(InternetProbeAddress(), "http://127.0.0.1:9/before");
    EXPECT_EQ(&sdk::RemoteConfigService(), &sdk::SettingsRemoteConfig::Shared());
    EXPECT_TRUE(sdk::SettingsRemoteConfig::Shared().settingsPath.empty());

    // The marks set above belong to the whole process, so they are cleared here lest later tests
    // start with them.
    AdPlacementsSettings() = {};
    InternetProbeAddress().clear();
}

} // namespace
