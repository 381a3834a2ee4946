// Every screen a player meets, each reached by a small timeline played on the
// built binary as a player would (clicks go through the hit test), at two
// window sizes, and judged by its UI report and screenshot: the screen the
// moment is about must be up and uncovered, the screen check must find no
// fault, and the timeline must never have been refused a press.
//
// The timelines live in examples/screens/, each with its replay command at its
// top. Set CARETAKER_SCREENS_KEEP=DIR to keep every moment's report and
// screenshot in DIR (as <moment>-<size>.json / .png) for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/temp_dir.h"
#include "tests/screen/screen_capture.h"
#include "tests/screen/screen_check.h"

namespace {

struct Moment {
    const char* name;  // examples/screens/<name>.timeline
    const char* scene; // "Boot" starts the game as a player does
    double seconds;    // the moment: the report, the screenshot and the run's end
    // Elements proving the moment reached its screen, each seen and uncovered;
    // "NAME~TEXT" also reads TEXT.
    std::vector<std::string> mustSee;
    const char* controls = "keyboard";
    std::vector<std::string> extraArgs = {}; // after the rest; examples-relative paths get the directory
    double fixedDt = 0.02;
};

struct Size {
    int width;
    int height;
};

// Scene builds: the boot at 0, "Splash" from about 1 s (its count for 5 s,
// then the typed welcome), "MainMenu" from about 6.5 s. "GamePlay" takes uses
// from 5.5 s; its first task's stage is up from the start.
const Moment kMoments[] = {
    {"boot", "Boot", 0.5, {"Image_Logo"}},
    {"splash", "Boot", 3, {"Panel_Splash_Bar", "Panel_Splash_Text"}},
    {"splash-welcome", "Boot", 6, {"Panel_Intro", "Text_Intro", "Button_Intro_Ok"}},
    {"splash-welcome-loading", "Boot", 5.5, {"Panel_IntroLoading"}},
    {"main-menu", "Boot", 8, {"Panel_MainMenu_Buttons", "Button_Play", "Button_DailyRewards"}},
    {"menu-mode", "MainMenu", 2, {"Panel_ModeSelection", "Button_Mode_Career"}},
    {"menu-weather", "MainMenu", 2, {"Panel_WeatherSelection", "Button_Weather_Sunny"}},
    {"menu-time", "MainMenu", 2, {"Panel_TimeSelection", "Button_Time_Day"}},
    {"menu-city", "MainMenu", 2, {"Panel_CitySelection", "Button_City"}},
    {"menu-graphics", "MainMenu", 2.5, {"Panel_GraphicSelection", "Button_Graphics_High"}},
    {"menu-loading", "MainMenu", 3, {"Panel_Loading", "Panel_Loading_Text"}},
    // With the remote switch for two ad panels the chain adds the difficulty and a counted loading panel.
    {"menu-difficulty", "MainMenu", 2.5, {"Panel_DifficultSelection", "Button_Difficulty_Easy"}, "keyboard",
     {"--settings", "@screens/two-ad-panels-settings.json"}},
    {"menu-loading-count", "MainMenu", 3.5, {"Panel_LoadingCount", "Panel_LoadingCount_Text~%"}, "keyboard",
     {"--settings", "@screens/two-ad-panels-settings.json"}},
    {"menu-settings", "MainMenu", 2, {"Panel_Settings", "Button_Sound", "Slider_LookSensitivity"}},
    {"menu-exit", "MainMenu", 2, {"Panel_Exit", "Text_Exit", "Button_Exit_No"}},
    {"daily-rewards", "MainMenu", 2, {"Window_DailyRewards", "DailyReward_Day1", "Button_DailyRewards_Claim"}},
    {"daily-rewards-claimed", "MainMenu", 2.5, {"Panel_DailyRewards_Result", "Panel_DailyRewards_Result_Count"}},
    {"quests", "MainMenu", 2, {"Window_Quests", "QuestRow_Description"}},
    {"wheel", "MainMenu", 2, {"Window_SpinWheel", "SpinWheel_Wheel", "Button_SpinWheel_Spin", "Button_SpinWheel_AdSpin"}},
    {"wheel-spinning", "MainMenu", 4, {"Window_SpinWheel", "SpinWheel_Wheel"}},
    {"wheel-prize", "MainMenu", 8, {"Panel_SpinWheel_Result", "Panel_SpinWheel_Result_Count~x"}},
    {"cut-scene", "MainMenu", 6, {"Button_Skip"}},
    {"cut-scene-loading", "MainMenu", 7, {"Panel_Loading"}},
    {"hud-stage-1", "GamePlay", 7, {"Crosshair", "Text_Money", "Button_Tab", "Description~Take the broom"}},
    {"hud-stage-2", "GamePlay", 17, {"Crosshair", "Text_Money", "Description~Buy a decoration"}},
    {"tool-panel", "GamePlay", 7, {"Panel_MechanicSelection", "Button_Clean"}},
    {"shop-decorations", "GamePlay", 19.5, {"Panel_Inventory", "Tab_Decoration", "EquipmentRow"}},
    {"shop-posters", "GamePlay", 19.5, {"Panel_Inventory", "Tab_Poster", "EquipmentRow"}},
    {"inventory", "GamePlay", 8, {"Panel_Inventory"}},
    {"map", "GamePlay", 7, {"MapPanel"}},
    {"note", "GamePlay", 8, {"Panel_Note", "Panel_Note_Text"}},
    {"pause", "GamePlay", 7, {"Panel_Pause", "Button_Continue"}},
    {"pause-settings", "GamePlay", 7.5, {"Panel_Settings", "Button_Close_Settings"}},
    {"sleep", "GamePlay", 342, {"Image_Blinking"}},
    {"sleep-morning", "GamePlay", 345, {"Crosshair", "Text_Day~DAY 1"}},
    {"level-pause", "GamePlay", 7, {"PausePanal", "Button_LevelResume", "Button_LevelRestart", "Button_LevelHome"}},
    // The game over is the level's fail screen.
    {"game-over", "GamePlay", 505, {"Panel_GameOver", "Button_GameOver_Restart", "Button_LevelFailHome"}},
    {"success", "Boot", 160, {"SuccessPanal", "Button_LevelNext", "Button_LevelSuccessHome", "Button_LevelClaim"}},
    {"ad-break", "GamePlay", 62, {"Panel_AdBreak", "Text_AdBreakCountdown"}, "keyboard", {"--settings", "@settings.json"}},
    // Each kind of ad the simulated networks draw, under the example ad settings.
    {"ad-app-open", "Boot", 1, {"AdCard_AppOpen", "Text_AdCountdown_AppOpen~Closes in", "Button_AdClose_AppOpen"},
     "keyboard", {"--settings", "@ads-settings.json"}},
    {"ad-banner", "Boot", 9, {"AdCard_Banner", "AdCard_Banner_Text~Banner ad", "Button_Play"}, "keyboard",
     {"--settings", "@ads-settings.json"}},
    {"ad-rewarded", "MainMenu", 3, {"AdCard_Rewarded", "Text_AdCountdown_Rewarded~Reward in", "Button_AdClose_Rewarded"},
     "keyboard", {"--settings", "@ads-settings.json"}},
    {"ad-interstitial", "MainMenu", 3,
     {"AdCard_Interstitial", "Text_AdCountdown_Interstitial~Closes in", "Button_AdClose_Interstitial"}, "keyboard",
     {"--settings", "@ads-settings.json"}},
    {"ad-mrec", "GamePlay", 7, {"AdCard_MRec", "AdCard_MRec_Text~Medium rectangle", "Button_Continue"}, "keyboard",
     {"--settings", "@ads-settings.json"}},
    {"touch-controls", "GamePlay", 7, {"Joystick_Base", "Button_Interact", "Button_Jump", "Button_Grab"}, "touch"},
    // Offline: the menu's strip, the gameplay scene's copy, and the run's cover over either.
    {"menu-internet-strip", "MainMenu", 5.5, {"Panel_InternetCheck", "Text_InternetCheck", "Button_Play"}},
    {"no-network-menu", "MainMenu", 3, {"NoInternetPanel", "Text_NoInternet~No Network", "Button_Retry", "Button_WifiSettings"},
     "keyboard", {"--network", "offline"}},
    {"no-network-copy", "GamePlay", 5.5, {"NoInternetPanel_Copy", "Text_NoInternet_Copy"}},
    {"no-network-play", "GamePlay", 6.5, {"NoInternetPanel", "Text_NoInternet~No Network", "Button_Retry", "Button_WifiSettings"}},
};

const Size kSizes[] = {{1280, 720}, {1024, 768}};

struct Param {
    Moment moment;
    Size size;
};

void PrintTo(const Param& param, std::ostream* out) {
    *out << param.moment.name << " at " << param.size.width << "x" << param.size.height;
}

std::vector<Param> AllParams() {
    std::vector<Param> params;
    for (const Moment& moment : kMoments)
        for (const Size& size : kSizes) params.push_back({moment, size});
    return params;
}

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
    std::string name = info.param.moment.name;
    for (char& c : name)
        if (c == '-') c = '_';
    return name + "_" + std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height);
}

const std::filesystem::path kExamples = CARETAKER_EXAMPLES;

// The timeline's lines after "# " that start with "caretaker play": its replay command.
std::string ReplayCommand(const std::string& timeline) {
    std::istringstream lines(timeline);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("caretaker play");
        if (line.rfind("#", 0) == 0 && at != std::string::npos) return line.substr(at);
    }
    return {};
}

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The warning lines a refused press writes: the timeline could not do what a player does.
std::vector<std::string> RefusedPresses(const std::string& log) {
    std::vector<std::string> refused;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("cannot click") != std::string::npos || line.find("no active object") != std::string::npos)
            refused.push_back(line);
    return refused;
}

void Keep(const TempDir& dir, const std::string& as) {
    const char* keep = std::getenv("CARETAKER_SCREENS_KEEP");
    if (!keep || !*keep) return;
    const std::filesystem::path to = keep;
    std::error_code ignored;
    std::filesystem::create_directories(to, ignored);
    const auto copy = [&](const char* file, const std::string& extension) {
        std::filesystem::copy_file(dir / file, to / (as + extension),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    };
    copy(kCaptureReport, ".json");
    copy(kCaptureScreenshot, ".png");
    copy("stderr.txt", ".log");
}

class ScreensTest : public ::testing::TestWithParam<Param> {};

TEST_P(ScreensTest, TheMomentShowsItsScreenWithoutFaults) {
    const Moment& moment = GetParam().moment;
    const Size size = GetParam().size;
    const std::filesystem::path file = kExamples / "screens" / (std::string(moment.name) + ".timeline");
    const std::string timeline = ReadFile(file);
    ASSERT_FALSE(timeline.empty()) << "no timeline at " << file;

    // The comment's command replays what this test plays.
    const std::string replay = ReplayCommand(timeline);
    ASSERT_FALSE(replay.empty()) << file << " has no '# caretaker play ...' line";
    EXPECT_NE(replay.find("--scene " + std::string(moment.scene) + " "), std::string::npos) << replay;
    EXPECT_NE(replay.find("--seconds " + Number(moment.seconds) + " "), std::string::npos) << replay;
    EXPECT_NE(replay.find("--fixed-dt " + Number(moment.fixedDt) + " "), std::string::npos) << replay;
    EXPECT_NE(replay.find("examples/screens/" + std::string(moment.name) + ".timeline"), std::string::npos) << replay;
    if (std::string(moment.controls) != "keyboard") {
        EXPECT_NE(replay.find("--controls " + std::string(moment.controls)), std::string::npos) << replay;
    }

    TempDir dir;
    ScreenMoment screen;
    screen.scene = moment.scene;
    // Played as the file is: a timeline of comments alone plays no input.
    screen.timeline = timeline;
    screen.seconds = moment.seconds;
    screen.fixedDt = moment.fixedDt;
    screen.width = size.width;
    screen.height = size.height;
    screen.extraArgs = {"--controls", moment.controls};
    for (const std::string& arg : moment.extraArgs) {
        screen.extraArgs.push_back(arg.rfind("@", 0) == 0 ? (kExamples / arg.substr(1)).string() : arg);
        if (arg.rfind("@", 0) == 0) {
            EXPECT_NE(replay.find("examples/" + arg.substr(1)), std::string::npos) << replay;
        } else {
            EXPECT_NE(replay.find(" " + arg + " "), std::string::npos) << replay;
        }
    }
    const ScreenCapture capture = CaptureScreen(dir, screen);
    const std::string as = ParamName({GetParam(), 0});
    Keep(dir, as);
    ASSERT_TRUE(capture.Ok()) << capture.error;

    for (const std::string& line : RefusedPresses(capture.run.err)) ADD_FAILURE() << "refused: " << line;

    for (const std::string& entry : moment.mustSee) {
        const std::size_t tilde = entry.find('~');
        const std::string name = entry.substr(0, tilde);
        const std::string reads = tilde == std::string::npos ? "" : entry.substr(tilde + 1);
        const UiElement* found = nullptr;
        for (const UiElement& element : capture.elements)
            if (element.name == name && screen_check::Visible(element)) found = &element;
        if (!found) ADD_FAILURE() << "'" << name << "' is not on the screen";
        else if (found->covered) ADD_FAILURE() << "'" << name << "' is covered";
        else if (found->text.find(reads) == std::string::npos)
            ADD_FAILURE() << "'" << name << "' reads '" << found->text << "', not '" << reads << "'";
    }

    const std::vector<std::string> faults = CheckScreen(capture.elements, capture.screenshot);
    std::string listed;
    for (const std::string& fault : faults) listed += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " fault(s) on " << as << ":" << listed;
}

INSTANTIATE_TEST_SUITE_P(Moments, ScreensTest, ::testing::ValuesIn(AllParams()), ParamName);

} // namespace
