// Runs the built `caretaker` binary as a person would, each time on a store
// of its own.

#include <filesystem>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/store.h"
#include "tests/app/caretaker_run.h"
#include "tests/app/temp_dir.h"

namespace {

// What a run past the first task's hand-out writes: its marker's name, then
// the object found.
constexpr const char* kFirstMarkerLines = "[info] Dusty Machine\n[info] Dusty Machine\n";
// What the gameplay scene writes by then, in this order, between the lines of
// the run's services: the level screens' start, the day clock's start time,
// then the marker.
const std::vector<std::string> kGameplayStartLines = {"[info] Start_Level_0", "[info] 28800", "[info] Dusty Machine",
                                                      "[info] Dusty Machine"};

// The gameplay start's lines come in order, and nothing else is a warning or
// an error.
void ExpectGameplayStart(const std::string& log) {
    // Walks the log once, with next counting how many of the expected lines have been seen so far.
    // Other lines may stand between them, but they must not be errors or warnings.
    std::istringstream lines(log);
    std::size_t next = 0;
    for (std::string line; std::getline(lines, line);) {
        // The bound comes first because next equals the list's size once the last line is matched,
        // and indexing there would be out of range. An expected line that comes too early is not
        // counted: "[info] 28800" ahead of "[info] Start_Level_0" leaves next at 0.
        if (next < kGameplayStartLines.size() && line == kGameplayStartLines[next]) {
            ++next;
            continue;
        }
        // The lengths are those of the tags, 7 characters for "[error]" and 9 for "[warning]". A
        // shorter line is compared whole, as substr stops at its end.
        EXPECT_NE(line.substr(0, 7), "[error]") << log;
        EXPECT_NE(line.substr(0, 9), "[warning]") << log;
    }
    // Fewer matches than expected means that a line was missing or out of order.
    EXPECT_EQ(next, kGameplayStartLines.size()) << log;
}

// GoogleTest builds a new fixture object for each test, so every test constructs its own dir_.
// Runs within one test share StorePath(), which is how some tests carry saved state from one
// process to the next.
class CaretakerTest : public ::testing::Test {
protected:
    std::string StorePath() const { return (dir_ / "store.db").string(); }
    TempDir dir_;
};

TEST_F(CaretakerTest, ThirtySecondsOfPlayDrainFullnessAndHydrationOnTheirTimers) {
    const Outcome run = RunCaretaker(dir_, {"play", "--scene", "GamePlay", "--seconds", "30", "--fixed-dt", "0.02",
                                            "--store", StorePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectGameplayStart(run.err);
    const auto lines = StatusLines(run.out);
    // One status line is printed for each simulated second. This has to be an ASSERT, because the
    // loop below indexes the lines without checking.
    ASSERT_EQ(lines.size(), 30u) << run.out;

    // The drain runs first 5 s after the scene's first frame (at 0.02 s), then
    // every 10 s: 5.02, 15.02, 25.02. Each tick takes 1 fullness and 2 hydration.
    for (int second = 1; second <= 30; ++second) {
        SCOPED_TRACE("t=" + std::to_string(second));
        int ticks = 0;
        // Counts the drains due by this second. At second 5 there is none, as 5.02 is still ahead;
        // at second 6 there is one; at 30 there are three, which gives 100 - 3 = 97 fullness and
        // 100 - 2 * 3 = 94 hydration.
        for (double tick = 5.02; tick <= second; tick += 10) ++ticks;
        const auto& line = lines[static_cast<std::size_t>(second - 1)];
        EXPECT_EQ(line.at("t"), std::to_string(second));
        EXPECT_EQ(line.at("scene"), "GamePlay");
        EXPECT_EQ(line.at("money"), "1000");
        EXPECT_EQ(line.at("xp"), "1");
        EXPECT_EQ(line.at("health"), "100");
        EXPECT_EQ(line.at("stamina"), "1000");
        EXPECT_EQ(line.at("fullness"), std::to_string(100 - ticks));
        EXPECT_EQ(line.at("hydration"), std::to_string(100 - 2 * ticks));
        EXPECT_EQ(line.at("mode"), "Free");
    }
    // The end values are written out as plain numbers, so they hold even if the formula in the
    // loop is changed.
    EXPECT_EQ(lines.back().at("fullness"), "97");
    EXPECT_EQ(lines.back().at("hydration"), "94");
}

TEST_F(CaretakerTest, ABadOptionExitsWithTwoAndAMessage) {
    const Outcome run = RunCaretaker(dir_, {"play", "--speed", "2", "--store", StorePath()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--speed"), std::string::npos) << run.err;
    // Empty standard output shows that no second was played before the option was turned down.
    EXPECT_EQ(run.out, "");
}

TEST_F(CaretakerTest, AStorePathThatCannotBeOpenedExitsWithTwo) {
    // The store path is the temporary directory itself, which exists but is no file to open. On
    // POSIX a filesystem path converts to std::string by itself, so it can stand in this list.
    const Outcome run = RunCaretaker(dir_, {"play", "--seconds", "1", "--fixed-dt", "0.02", "--store", dir_.path()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("caretaker: cannot open the store at '" + dir_.path().string() + "'"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(CaretakerTest, ABadTimelineLineExitsWithTwoNamingTheLine) {
    const auto timeline = dir_ / "timeline.txt";
    // The first two lines are valid, a comment and an axis whose name holds a space, so the fault
    // lies in the third. The message must say 3, which means comment lines are counted too.
    WriteFile(timeline, "# look around\n0.5 axis Mouse X 0.3\n1 key down Jump\n");
    const Outcome run = RunCaretaker(dir_, {"play", "--seconds", "1", "--fixed-dt", "0.02", "--store", StorePath(),
                                            "--input", timeline.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(timeline.string() + ":3: unknown key 'Jump'"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(CaretakerTest, MoneySurvivesIntoASecondProcessOnTheSameStore) {
    {
        // The inner block closes this store before a child process opens the same file.
        std::unique_ptr<engine::Store> store = engine::Store::Open(StorePath());
        ASSERT_TRUE(store);
        // A fresh store starts play with 1000, so 1234 can only have come from here.
        store->SetInt("Money", 1234);
        ASSERT_TRUE(store->Save());
    }
    // The first process shows that the saved value is read. The second shows that the first one
    // left it in place when it ended.
    for (int process = 1; process <= 2; ++process) {
        SCOPED_TRACE("process " + std::to_string(process));
        const Outcome run = RunCaretaker(dir_, {"play", "--scene", "GamePlay", "--seconds", "1", "--fixed-dt", "0.02",
                                                "--store", StorePath()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto lines = StatusLines(run.out);
        ASSERT_EQ(lines.size(), 1u) << run.out;
        EXPECT_EQ(lines[0].at("money"), "1234");
    }
}

TEST_F(CaretakerTest, WithoutAStorePathTheStoreGoesUnderXdgDataHome) {
    const auto data = dir_ / "data";
    // No --store is given here, since that would override the default location. The test creates
    // neither the data directory nor the caretaker directory in it; the run has to make both.
    const Outcome run = RunCaretaker(dir_, {"play", "--seconds", "1", "--fixed-dt", "0.5"}, {"XDG_DATA_HOME=" + data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "caretaker" / "store.db"));
}

TEST_F(CaretakerTest, TheLogLevelDropsTheLinesBelowIt) {
    const std::vector<std::string> start = {"play", "--scene", "GamePlay", "--seconds", "3", "--fixed-dt", "0.02",
                                            "--store", StorePath()};
    const Outcome everything = RunCaretaker(dir_, start);
    ASSERT_EQ(everything.exitCode, 0) << everything.err;
    // This first run proves that the line is there at the default level, so the empty log further
    // down is the work of --log-level and not of a silent start.
    EXPECT_NE(everything.err.find("[info] Dusty Machine\n"), std::string::npos) << everything.err;
    std::vector<std::string> quieter = start;
    quieter.insert(quieter.end(), {"--log-level", "warning"});
    const Outcome warnings = RunCaretaker(dir_, quieter);
    ASSERT_EQ(warnings.exitCode, 0) << warnings.err;
    // A healthy start has nothing to warn of.
    EXPECT_EQ(warnings.err, "");
}

TEST_F(CaretakerTest, TheSettingsFileGivesTheAdUnitsAndTheRemoteValues) {
    WriteFile(dir_ / "placements.json", R"({"LovinSdkKey": "key", "LovinInterstitial": "inter"})");
    WriteFile(dir_ / "remote.json", R"({"AdInter": true})");
    // The two files are named without a directory, and the child inherits the test's own working
    // directory. The run must therefore look for them beside the settings file.
    WriteFile(dir_ / "settings.json", R"({"adPlacements": "placements.json", "remoteConfig": "remote.json",
                                          "mediation": {"fillRate": 1, "seed": 3}})");
    const Outcome run = RunCaretaker(dir_, {"play", "--seconds", "3", "--fixed-dt", "0.02", "--store", StorePath(),
                                            "--settings", (dir_ / "settings.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[info] Using remote configuration values."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[info] Interstitial loaded"), std::string::npos) << run.err;
}

TEST_F(CaretakerTest, AnUnreadableSettingsFileIsAUsageError) {
    // Nothing writes absent.json, so a settings path that was asked for but cannot be read ends
    // the run with 2 and is not passed over in favour of defaults.
    const Outcome run = RunCaretaker(dir_, {"play", "--seconds", "1", "--store", StorePath(), "--settings",
                                            (dir_ / "absent.json").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot read the settings file"), std::string::npos) << run.err;
}

TEST_F(CaretakerTest, TheLogFileTakesTheEngineLog) {
    const auto timeline = dir_ / "timeline.txt";
    const auto log = dir_ / "caretaker.log";
    // No object carries this name, so the click produces a warning at a known time, half a second
    // into the run.
    WriteFile(timeline, "0.5 click Button_Nowhere\n");
    const Outcome run = RunCaretaker(dir_, {"play", "--scene", "GamePlay", "--seconds", "1", "--fixed-dt", "0.02", "--store", StorePath(),
                                            "--input", timeline.string(), "--log-file", log.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The log goes to the file instead of standard error, not to both.
    EXPECT_EQ(run.err, "");
    const std::string written = ReadFile(log);
    // The newline followed by the next "[info] " checks that entries stand on lines of their own.
    EXPECT_NE(written.find("[info] Start_Level_0\n[info] "), std::string::npos) << written;
    const std::string warning =
        "[warning] Input timeline line 1 (t=0.5): no active object named 'Button_Nowhere' to click\n";
    // Without this guard a log shorter than the warning would make the unsigned subtraction below
    // wrap round, and substr would throw.
    ASSERT_GE(written.size(), warning.size());
    // The warning must be the very end of the file, so the log was written out in full by the time
    // the process exited.
    EXPECT_EQ(written.substr(written.size() - warning.size()), warning);
}

// "5.42,0.08,0" as x, y, z.
glm::vec3 Position(const std::string& text) {
    // Reads number, separator, number, separator, number. If a part is missing the stream fails
    // and the test is marked as failed, but it goes on with whatever was read: ASSERT macros only
    // work in functions that return void.
    glm::vec3 p(0);
    std::istringstream stream(text);
    char comma = 0;
    stream >> p.x >> comma >> p.y >> comma >> p.z;
    EXPECT_TRUE(stream && !stream.fail()) << "not a position: " << text;
    return p;
}

// The player starts with its feet at the origin looking along +x, at a wall
// whose face is 6 units ahead; its capsule's radius is 0.5.
constexpr float kWallFace = 6;
// The position is that of the capsule's middle, so x can reach at most 6 - 0.5 = 5.5.
constexpr float kPlayerRadius = 0.5f;

TEST_F(CaretakerTest, WalkingIntoTheWallAndTurningAQuarterEndsStoppedAtTheWallFacingTheNewHeading) {
    const auto timeline = dir_ / "timeline.txt";
    // An axis keeps its value until a later line sets it again. Vertical is therefore held from
    // 0.5 s to 2.5 s, while Mouse X lasts from 3 s to 3.02 s, exactly one step of 0.02 s. Without
    // the line that puts it back to 0 the turn would go on.
    WriteFile(timeline,
              "# two seconds forward, then a quarter turn to the right in one frame\n"
              "0.5 axis Vertical 1\n"
              "2.5 axis Vertical 0\n"
              "3 axis Mouse X 0.36\n"
              "3.02 axis Mouse X 0\n");
    const Outcome run = RunCaretaker(dir_, {"play", "--scene", "GamePlay", "--seconds", "6", "--fixed-dt", "0.02", "--store", StorePath(),
                                            "--input", timeline.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectGameplayStart(run.err);
    const auto lines = StatusLines(run.out);
    ASSERT_EQ(lines.size(), 6u) << run.out;

    // Index 0 is t=1, half a second into the walk: the player has to be moving, yet still short of
    // 6 - 0.5 - 1 = 4.5.
    const glm::vec3 underway = Position(lines[0].at("pos"));
    EXPECT_GT(underway.x, 0.5f) << "walking by t=1";
    EXPECT_LT(underway.x, kWallFace - kPlayerRadius - 1);
    EXPECT_EQ(lines[1].at("yaw"), "90") << "still looking along +x while walking";

    // Index 2 is t=3, half a second after the forward axis was let go. The bounds allow x above
    // 5.4 and up to 5.5.
    const glm::vec3 stopped = Position(lines[2].at("pos"));
    EXPECT_LE(stopped.x, kWallFace - kPlayerRadius) << "not into the wall";
    EXPECT_GT(stopped.x, kWallFace - kPlayerRadius - 0.1f) << "at the wall";
    EXPECT_NEAR(stopped.z, 0, 1e-6) << "straight at it, no sliding aside";
    for (std::size_t second = 3; second < lines.size(); ++second) {
        SCOPED_TRACE("t=" + lines[second].at("t"));
        // The printed text is compared, so even a small drift or a push back from the wall shows,
        // as does a turn that moves the player.
        EXPECT_EQ(lines[second].at("pos"), lines[2].at("pos")) << "stopped";
    }
    // The heading was 90 while walking, and the quarter turn to the right adds 90.
    EXPECT_EQ(lines.back().at("yaw"), "180");
    EXPECT_EQ(lines.back().at("tool"), "Free");
}

TEST_F(CaretakerTest, ASpaceReleasedOnTheTimelineJumps) {
    const auto timeline = dir_ / "timeline.txt";
    WriteFile(timeline, "1.5 key down Space\n1.7 key up Space\n");
    const Outcome run = RunCaretaker(dir_, {"play", "--scene", "GamePlay", "--seconds", "3", "--fixed-dt", "0.02", "--store", StorePath(),
                                            "--input", timeline.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = StatusLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // The standing height is taken from the run itself at t=1, before the key goes down. At t=2,
    // 0.3 s after the release, the player must be over half a unit higher, and by t=3 back at
    // exactly the same height.
    const float standing = Position(lines[0].at("pos")).y;
    EXPECT_GT(Position(lines[1].at("pos")).y, standing + 0.5f) << "in the air at t=2";
    EXPECT_EQ(Position(lines[2].at("pos")).y, standing) << "back on the ground at t=3";
}

// The one run on the wall clock: a second of play, paced to the frame rate.
TEST_F(CaretakerTest, OnTheWallClockARunEndsAfterItsSimulatedSeconds) {
    // Leaving out --fixed-dt is what puts the run on the wall clock.
    const Outcome run = RunCaretaker(dir_, {"play", "--seconds", "1", "--store", StorePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = StatusLines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_EQ(lines[0].at("t"), "1");
}

} // namespace

namespace {

// From a fresh store the shipped timeline finishes task 1: its coins are paid
// and task 2 is handed out, and a second process on the same store goes on
// with task 2 without paying again.
TEST_F(CaretakerTest, TheFirstTaskTimelineCompletesTaskOneAndANewProcessResumesWithTaskTwo) {
    const std::string timeline =
        std::string(CARETAKER_EXAMPLES) + "/first-task.timeline";
    const Outcome first = RunCaretaker(dir_, {"play", "--scene", "GamePlay", "--seconds", "16", "--fixed-dt", "0.02", "--store", StorePath(),
                                              "--input", timeline});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto played = StatusLines(first.out);
    ASSERT_EQ(played.size(), 16u) << first.out;
    // Index 4 is t=5, when the first task is still open and nothing has been paid. The last line,
    // t=16, shows the second task and 100 more money.
    EXPECT_EQ(played[4].at("task"), "1:1");
    EXPECT_EQ(played[4].at("money"), "1000");
    EXPECT_EQ(played.back().at("task"), "2:1");
    EXPECT_EQ(played.back().at("money"), "1100");

    // This run gets no timeline, so its task and money come from the store alone. A second payment
    // would show as 1200.
    const Outcome second = RunCaretaker(dir_, {"play", "--scene", "GamePlay", "--seconds", "3", "--fixed-dt", "0.02", "--store", StorePath()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto resumed = StatusLines(second.out);
    ASSERT_EQ(resumed.size(), 3u) << second.out;
    EXPECT_EQ(resumed.back().at("task"), "2:1");
    EXPECT_EQ(resumed.back().at("money"), "1100");
}

} // namespace

namespace {

// The scenes of a run in the order they came, each once.
std::vector<std::string> ScenesInOrder(const std::vector<std::map<std::string, std::string>>& lines) {
    // Only neighbouring repeats are dropped: Boot, Splash, Splash, MainMenu gives three entries,
    // and a scene that is returned to would be listed again. With one status line a second, a
    // scene that comes and goes between two lines does not appear.
    std::vector<std::string> scenes;
    for (const auto& line : lines)
        if (scenes.empty() || scenes.back() != line.at("scene")) scenes.push_back(line.at("scene"));
    return scenes;
}

// From a fresh store: the boot scene, the splash, the menu, the menu's play
// chain clicked through, the first-run cut-scene skipped, and the gameplay
// scene. A second process on the same store goes from the menu straight to play.
TEST_F(CaretakerTest, PlaysFromTheBootSceneThroughTheMenuAndTheFirstRunCutSceneIntoTheGameplayScene) {
    const auto timeline = dir_ / "front-end.timeline";
    WriteFile(timeline,
              "# the menu is up from about 6.5 s\n"
              "7.0 click Button_Play\n"
              "7.2 click Button_Mode_Career\n"
              "7.4 click Button_Weather_Sunny\n"
              "7.6 click Button_Time_Day\n"
              "7.8 click Button_City\n"
              "8.0 click Button_Graphics_High\n"
              "# the cut-scene comes 3 s later\n"
              "12.0 click Button_Skip\n");
    const Outcome first = RunCaretaker(dir_, {"play", "--seconds", "20", "--fixed-dt", "0.02", "--store", StorePath(),
                                              "--input", timeline.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err.find("[warning]"), std::string::npos) << first.err;
    // The first task's marker is the one error line, as every gameplay start writes it.
    const std::size_t marker = first.err.find(kFirstMarkerLines);
    ASSERT_NE(marker, std::string::npos) << first.err;
    EXPECT_EQ(first.err.find("[error]", marker + 1), std::string::npos) << first.err;
    const auto played = StatusLines(first.out);
    ASSERT_EQ(played.size(), 20u) << first.out;
    EXPECT_EQ(ScenesInOrder(played), (std::vector<std::string>{"Boot", "Splash", "MainMenu", "CutScene", "GamePlay"}));
    // Index n is second n + 1, so these look at t=3, t=8 and t=13. At t=13 the cut-scene is still
    // the current scene, one second after the click on Button_Skip.
    EXPECT_EQ(played[2].at("scene"), "Splash");
    EXPECT_EQ(played[7].at("scene"), "MainMenu");
    EXPECT_EQ(played[12].at("scene"), "CutScene");
    EXPECT_EQ(played.back().at("scene"), "GamePlay");
    EXPECT_EQ(played.back().at("money"), "1000");
    EXPECT_NE(first.err.find("[info] Analytics event: CutScene_"), std::string::npos) << first.err;

    // Twelve seconds are enough this time: the last menu click is at 8.0 s and no cut-scene comes
    // between the menu and play.
    const Outcome second = RunCaretaker(dir_, {"play", "--seconds", "12", "--fixed-dt", "0.02", "--store", StorePath(),
                                               "--input", timeline.string()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto replayed = StatusLines(second.out);
    ASSERT_EQ(replayed.size(), 12u) << second.out;
    EXPECT_EQ(ScenesInOrder(replayed), (std::vector<std::string>{"Boot", "Splash", "MainMenu", "GamePlay"}));
    // RunCaretaker waits for its child, so both processes have ended and the store holds what they
    // saved.
    std::unique_ptr<engine::Store> store = engine::Store::Open(StorePath());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("firsttime"), 1);
    // Two processes each passed through the menu once, 2 * 100 = 200. The money on the status line
    // stayed at 1000 in the first run, so these coins are counted apart from it.
    EXPECT_EQ(store->GetInt("TotalCoins"), 200) << "one hundred per menu start";
}

} // namespace
