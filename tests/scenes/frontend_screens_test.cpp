// The front end's screens as a player sees them at 16:9, 4:3 and on a tall screen: each moment
// played by the built game, its UI report and screenshot checked for text
// out of its box, texts over each other, faint text, silent buttons and
// things off screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/screen/screen_capture.h"
#include "tests/screen/screen_check.h"

namespace {

// Plays each listed moment of the front end at three window sizes and judges what is on the
// screen. A table row gives the scene, the timed inputs, the capture time and the names that must
// or must not be seen; the suite at the end crosses the rows with the sizes, so each pair is a
// test of its own. The test turns its pair into a ScreenMoment, lets CaptureScreen play it, then
// checks the returned elements, screenshot and output. Rows share no state, but their names must
// stay unique because the test names are built from them.
struct FrontendMoment {
    const char* name;
    const char* scene;
    const char* timeline;
    // Later than the last timeline entry in each row, so the inputs have been played when the
    // picture is taken.
    double seconds;
    std::vector<const char*> shown;  // drawn and not covered at that moment
    // A name that no element carries also passes as hidden, so an element renamed in the game must
    // be renamed here too.
    std::vector<const char*> hidden; // not drawn, or covered
    // Never null: the test reads its first character to tell whether there are values. The default
    // lets most rows leave it out.
    const char* remoteValues = "";   // the remote configuration's values, "" for none
};

struct Size {
    int width;
    int height;
};

// The menu's play chain, one choice a fifth of a second apart.
constexpr const char* kToWeather = "0.5 click Button_Play\n0.7 click Button_Mode_Career\n";
// Ends with the graphics panel open: the last click is at 1.3 and its row captures at 1.6.
constexpr const char* kToGraphics =
    "0.5 click Button_Play\n0.7 click Button_Mode_Career\n0.9 click Button_Weather_Sunny\n1.1 click Button_Time_Day\n"
    "1.3 click Button_City\n";

// The same six clicks as the LoadingPanel row. Only the remote switch in the DifficultyPanel row
// makes them end at the difficulty panel instead of the loading screen.
constexpr const char* kToDifficulty =
    "0.5 click Button_Play\n0.7 click Button_Mode_Career\n0.9 click Button_Weather_Sunny\n1.1 click Button_Time_Day\n"
    "1.3 click Button_City\n1.5 click Button_Graphics_High\n";
// The difficulty click comes half a second after the graphics choice, at 2.0, the moment at which
// the DifficultyPanel row finds that panel open.
constexpr const char* kToLoadingCount =
    "0.5 click Button_Play\n0.7 click Button_Mode_Career\n0.9 click Button_Weather_Sunny\n1.1 click Button_Time_Day\n"
    "1.3 click Button_City\n1.5 click Button_Graphics_High\n2.0 click Button_Difficulty_Hard\n";

// Columns follow the order of the struct's fields. Even with an empty hidden list a row gets the
// full CheckScreen pass and the search for missed clicks.
const FrontendMoment kMoments[] = {
    {"Boot", "Boot", "", 0.5, {"Text_Logo"}, {}},
    {"Splash", "Splash", "", 1, {"Text_Intro", "Panel_Splash_Text"}, {}},
    {"SplashCounting", "Splash", "", 3, {"Panel_Splash_Text", "Button_Intro_Ok"}, {}},
    {"IntroLoading", "Splash", "2.5 click Button_Intro_Ok\n", 3, {"Panel_IntroLoading_Text"}, {"Button_Intro_Ok"}},
    {"MainMenu",
     "MainMenu",
     "",
     1,
     {"Button_Play", "Button_Exit", "Text_Coins", "Button_FreeCoins", "Button_DoubleCoins", "Button_DailyRewards",
      "Text_RewardTimer", "Button_SpinWheel", "Button_Quests"},
     {}},
    // Through the boot, so the remote values are in before the menu's hints look at them.
    {"MainMenuWithAdHints",
     "Boot",
     "",
     8.5,
     {"Text_FreeCoinsAd", "Text_DoubleCoinsAd", "Button_FreeCoins_Label"},
     {},
     R"({"IsShowAdtext": true})"},
    {"ModePanel",
     "MainMenu",
     "0.5 click Button_Play\n",
     1,
     {"Button_Mode_Career", "Button_Mode_Back"},
     {"Button_Play"}},
    {"WeatherPanel", "MainMenu", kToWeather, 1.2, {"Button_Weather_Sunny"}, {"Button_Mode_Career"}},
    {"TimePanel",
     "MainMenu",
     "0.5 click Button_Play\n0.7 click Button_Mode_Career\n0.9 click Button_Weather_Sunny\n",
     1.2,
     {"Button_Time_Day"},
     {}},
    {"CityPanel",
     "MainMenu",
     "0.5 click Button_Play\n0.7 click Button_Mode_Career\n0.9 click Button_Weather_Sunny\n1.1 click Button_Time_Day\n",
     1.4,
     {"Button_City"},
     {}},
    {"GraphicsPanel", "MainMenu", kToGraphics, 1.6, {"Button_Graphics_High"}, {}},
    // The reward countdown and the coin buttons go under the loading screen.
    {"LoadingPanel",
     "MainMenu",
     "0.5 click Button_Play\n0.7 click Button_Mode_Career\n0.9 click Button_Weather_Sunny\n"
     "1.1 click Button_Time_Day\n1.3 click Button_City\n1.5 click Button_Graphics_High\n",
     2.5,
     {"Panel_Loading_Text"},
     {"Text_RewardTimer", "Text_OfferEndsIn", "Button_FreeCoins", "Text_Coins"}},
    // The remote switch shows the difficulty panel, then the counted loading screen.
    {"DifficultyPanel",
     "MainMenu",
     kToDifficulty,
     2,
     {"Button_Difficulty_Easy"},
     {"Text_DifficultyAd"},
     R"({"ShowOnlyTwoAdsPanal": true})"},
    {"LoadingCount",
     "MainMenu",
     kToLoadingCount,
     4,
     {"Panel_LoadingCount_Text"},
     {"Text_RewardTimer", "Button_FreeCoins"},
     R"({"ShowOnlyTwoAdsPanal": true})"},
    {"Settings",
     "MainMenu",
     "0.5 click Button_Settings\n",
     1,
     {"Button_Sound", "Button_Music", "Slider_LookSensitivity", "Slider_LookSensitivity_Label",
      "Button_Close_Settings"},
     {}},
    {"SettingsSoundOff",
     "MainMenu",
     "0.5 click Button_Settings\n0.7 click Button_Sound\n",
     1,
     {"Image_SoundOff_Label"},
     {}},
    {"ExitDialog", "MainMenu", "0.5 click Button_Exit\n", 1, {"Text_Exit", "Button_Exit_Yes", "Button_Exit_No"}, {}},
    {"DailyRewards",
     "MainMenu",
     "0.5 click Button_DailyRewards\n",
     1,
     {"DailyReward_Day1_Count", "DailyReward_Day7_Count", "Button_DailyRewards_Claim", "Button_DailyRewards_Close"},
     {"Button_DailyRewards"}},
    {"DailyRewardClaimed",
     "MainMenu",
     "0.5 click Button_DailyRewards\n0.8 click Button_DailyRewards_Claim\n",
     1.5,
     {"Panel_DailyRewards_Result_Count"},
     {}},
    {"Quests",
     "MainMenu",
     "0.5 click Button_Quests\n",
     1,
     {"QuestRow_Description", "QuestRow_Progress", "Button_Quest_Go"},
     {}},
    // Dragged up to its end, the list shows its last four quests whole.
    {"QuestsScrolledToTheEnd",
     "MainMenu",
     "0.5 click Button_Quests\n0.8 touch down 700 400\n0.85 touch move 700 500\n0.9 touch move 700 600\n"
     "0.95 touch up 700 600\n",
     1.5,
     {"QuestRow_Description", "Button_Quest_Go"},
     {}},
    {"WheelBeforeASpin",
     "MainMenu",
     "0.5 click Button_SpinWheel\n",
     1,
     {"SpinWheel_Needle", "SpinWheel_Segment0_Count", "Button_SpinWheel_Spin"},
     {}},
    {"WheelDuringASpin",
     "MainMenu",
     "0.5 click Button_SpinWheel\n0.8 click Button_SpinWheel_Spin\n",
     2.5,
     {"SpinWheel_Needle", "Button_SpinWheel_Spin"},
     {}},
    // The run's random source is seeded alike each time: this spin settles before 6 s.
    {"WheelAfterASpin",
     "MainMenu",
     "0.5 click Button_SpinWheel\n0.8 click Button_SpinWheel_Spin\n",
     7.5,
     {"Panel_SpinWheel_Result_Count"},
     {}},
    {"CutScene", "CutScene", "", 1, {"Button_Skip"}, {}},
    {"CutSceneStatement", "CutScene", "", 9, {"Text_Statement"}, {}},
    {"CutSceneLoading", "CutScene", "0.5 click Button_Skip\n", 1, {"Panel_Loading_Text"}, {"Button_Skip"}},
};

// Each size added here plays every row of kMoments once more.
const Size kSizes[] = {{1280, 720}, {1024, 768}, {720, 1280}};

// GoogleTest finds these printers by the argument's type, so they must stay in the same namespace
// as the two structs. Without them a failure would show the raw bytes of the parameter, pointers
// included.
void PrintTo(const FrontendMoment& moment, std::ostream* out) { *out << moment.name; }
void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// Returns the first element of that name that is visible and uncovered, or null. Several elements
// may share a name: one of them seen satisfies the shown list and equally breaks the hidden list.
// The pointer leads into the given vector and is good only as long as that vector is.
const UiElement* Drawn(const std::vector<UiElement>& elements, const std::string& name) {
    for (const UiElement& element : elements)
        if (element.name == name && screen_check::Visible(element) && !element.covered) return &element;
    return nullptr;
}

// The parameter is a tuple because that is what Combine produces.
class FrontendScreenTest : public ::testing::TestWithParam<std::tuple<FrontendMoment, Size>> {};

TEST_P(FrontendScreenTest, ReadsCleanlyWithWhatThePlayerMustSee) {
    const auto& [moment, size] = GetParam();
    // Holds the settings files written below, so it has to live until the capture is done.
    TempDir dir;
    ScreenMoment capture;
    capture.scene = moment.scene;
    capture.timeline = moment.timeline;
    capture.seconds = moment.seconds;
    capture.width = size.width;
    capture.height = size.height;
    // An empty string starts with its terminator, so no files are written and the run gets no
    // settings argument.
    if (*moment.remoteValues) {
        WriteFile(dir / "settings.json", R"({"remoteConfig": "remote.json"})");
        WriteFile(dir / "remote.json", moment.remoteValues);
        capture.extraArgs = {"--settings", (dir / "settings.json").string()};
    }
    const ScreenCapture shot = CaptureScreen(dir, capture);
    // The one check that stops the test, since without a capture there is nothing to judge. The
    // later ones go on, so a single run reports every problem.
    ASSERT_TRUE(shot.Ok()) << shot.error;

    // Faults are gathered first, so one failure message lists them all under the moment and size.
    std::ostringstream faults;
    for (const std::string& fault : CheckScreen(shot.elements, shot.screenshot)) faults << "\n  " << fault;
    EXPECT_TRUE(faults.str().empty()) << moment.name << " at " << size.width << "x" << size.height << ":"
                                      << faults.str();
    for (const char* name : moment.shown) EXPECT_NE(Drawn(shot.elements, name), nullptr) << name << " is not seen";
    for (const char* name : moment.hidden) EXPECT_EQ(Drawn(shot.elements, name), nullptr) << name << " is seen";
    // A click the player could not make is a warning of the run.
    EXPECT_EQ(shot.run.out.find("cannot click"), std::string::npos) << shot.run.out;
    // Both output streams are searched. Without this a row whose click missed could still pass if
    // the expected names happened to be on the screen.
    EXPECT_EQ(shot.run.err.find("cannot click"), std::string::npos) << shot.run.err;
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, FrontendScreenTest,
                         ::testing::Combine(::testing::ValuesIn(kMoments), ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // "x": the first row at the first size becomes Boot_1280x720.
                             const Size size = std::get<1>(info.param);
                             // The name is made a std::string first, because two C strings cannot
                             // be joined with a plus.
                             return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width) + "x" +
                                    std::to_string(size.height);
                         });

} // namespace
