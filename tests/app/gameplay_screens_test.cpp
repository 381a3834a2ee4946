// The gameplay screens as a player meets them, played by the binary to one
// moment on a 16:9 and a 4:3 window: the screen check finds nothing wrong, and
// what the player must read and press is drawn there, labelled and not under
// anything else.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/screen/screen_capture.h"
#include "tests/screen/screen_check.h"

namespace {

std::string Example(const char* name) {
    std::ifstream file(std::filesystem::path(CARETAKER_EXAMPLES) / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// What must be on the screen: an element by name, with the text it shows (a
// button's label for a button), seen and not under something else.
struct Shown {
    const char* name;
    const char* text = nullptr; // nullptr: any
};

struct MomentCase {
    const char* name;
    std::string timeline;
    double seconds;
    std::vector<Shown> shown;
    std::string scene = "GamePlay";
    std::vector<std::string> extraArgs = {};
    // Faults of elements this screen shows but another part of the game builds.
    std::vector<std::string> leftToTheirOwner = {};
    // What must not be seen: drawn clear or not drawn at all.
    std::vector<std::string> unseen = {};
};

struct Size {
    int width;
    int height;
};

const UiElement* Find(const std::vector<UiElement>& elements, const std::string& name) {
    const auto found = std::find_if(elements.begin(), elements.end(), [&](const UiElement& e) { return e.name == name; });
    return found == elements.end() ? nullptr : &*found;
}

const char* kPause = "4 click Button_Pause\n";
const char* kSettings = "4 click Button_Pause\n4.2 click Button_Settings\n";
const char* kMap = "4 key down M\n4.1 key up M\n";
// Turned to the welcome note on the left table, and read.
const char* kNote = "1.01 axis Mouse X -0.592\n1.01 axis Mouse Y -0.045\n1.03 axis Mouse X 0\n1.03 axis Mouse Y 0\n"
                    "6.01 key down E\n6.11 key up E\n";

const std::vector<MomentCase>& Moments() {
    static const std::vector<MomentCase> moments = {
        {"HudInPlay",
         "",
         5,
         {{"Text_Money_Caption", "Money"},
          {"Text_Money", "1000"},
          {"Text_Experience_Caption", "XP"},
          {"Text_Experience", "1"},
          {"Text_Time"},
          {"Text_Day"},
          {"Levelno", "LEVEL NO: 1"},
          {"_TotalCoin_Caption", "Coins"},
          {"_TotalCoin", "0"},
          {"Button_LevelPause", "Level menu"},
          {"Button_Map", "Map (M)"},
          {"Button_Tab", "Tools"},
          {"Button_Pause", "Pause"},
          {"Description", "Take the broom and clean the dusty machine"}},
         "GamePlay",
         {},
         {},
         // No prompt: no box for it; no food yet: no empty panel under the task row.
         {"Text_Info_Backing", "Panel_FoodDrink"}},
        // Looking at the broom: the prompt on its ground, the interact button beside.
        {"Prompt",
         Example("first-task.timeline"),
         5.9,
         {{"Text_Info_Backing"}, {"Text_Info", "Broom\n(E) Grab"}, {"Button_Interact", "INTERACT"}}},
        {"HudOnTouch",
         "",
         5,
         {{"Button_Jump", "JUMP"}, {"Button_Interact", "INTERACT"}, {"Button_Repair", "REPAIR"}, {"Button_Grab", "GRAB"},
          {"Button_Map", "Map"}},
         "GamePlay",
         {"--controls", "touch"}},
        {"PauseMenu",
         kPause,
         4.5,
         {{"Text_PauseTitle", "Paused"},
          {"Button_Continue", "Continue"},
          {"Button_Settings", "Settings"},
          {"Button_Restart", "Restart"},
          {"Button_MainMenu", "Main menu"},
          {"Button_Quit", "Quit"}}},
        {"Settings",
         kSettings,
         4.5,
         {{"Slider_LookSensitivity_Label", "Look sensitivity"},
          {"Button_Sound", "Sound"},
          {"Button_Music", "Music"},
          {"Button_Vibration", "Vibration"},
          {"Button_Close_Settings", "Back"}}},
        // The top buttons stay in reach over the map, to close it again.
        {"Map",
         kMap,
         4.5,
         {{"MapPanel"}, {"Button_Map", "Map (M)"}, {"Button_Pause", "Pause"}},
         "GamePlay",
         {},
         {"Button_ZoomIn", "Button_ZoomOut"}},
        {"Note", kNote, 7, {{"Panel_Note_Text"}}},
        // The first task's pay: the notice beside the money, off the clock.
        {"GainNotice", Example("first-task.timeline"), 13, {{"Text_SpendGetNotification", "+100"}, {"Text_Money", "1100"}}},
        // Buying the decoration in the seller's shop: both notices over the shop.
        {"NoticesOverTheShop",
         Example("all-tasks.timeline"),
         37.5,
         {{"Panel_Inventory"}, {"Text_Warning", "Added to Inventory!"}, {"Text_SpendGetNotification", "-300"}},
         "Boot"},
        // The bench just placed, under the crosshair: its name and its health.
        {"PlacedBenchHealth",
         Example("all-tasks.timeline"),
         41.3,
         {{"Text_Info", "Bench | Health: 100\n"}, {"Text_GrabHint", "G TO GRAB"}},
         "Boot"},
        // Unfed and without a drink the caretaker dies after some eight minutes.
        {"GameOver",
         "",
         505,
         {{"Text_GameOverTitle", "Game over"}, {"Button_GameOver_Restart", "Restart"}, {"Button_LevelFailHome", "Main menu"}}},
        {"LevelPause",
         "4 click Button_LevelPause\n",
         4.5,
         {{"Text_LevelPauseTitle", "Level paused"},
          {"Button_LevelResume", "Resume"},
          {"Button_LevelRestart", "Restart level"},
          {"Button_LevelHome", "Main menu"}}},
        {"Success",
         Example("all-tasks.timeline"),
         160.5,
         {{"Text_SuccessTitle", "Level complete"},
          {"Button_LevelNext", "Next level"},
          {"Button_LevelSuccessHome", "Main menu"},
          {"Text_CoinBonus", "Bonus: 100 coins"},
          {"Button_LevelClaim", "Claim"}},
         "Boot"},
    };
    return moments;
}

class GameplayScreenTest : public ::testing::TestWithParam<std::tuple<MomentCase, Size>> {};

TEST_P(GameplayScreenTest, PassesTheScreenCheckAndShowsWhatThePlayerNeeds) {
    const MomentCase& moment = std::get<0>(GetParam());
    const Size& size = std::get<1>(GetParam());
    TempDir dir;
    ScreenMoment at;
    at.scene = moment.scene;
    at.timeline = moment.timeline;
    at.seconds = moment.seconds;
    at.width = size.width;
    at.height = size.height;
    at.extraArgs = moment.extraArgs;
    const ScreenCapture capture = CaptureScreen(dir, at);
    ASSERT_TRUE(capture.Ok()) << capture.error;

    std::vector<std::string> faults = CheckScreen(capture.elements, capture.screenshot);
    std::erase_if(faults, [&](const std::string& fault) {
        return std::any_of(moment.leftToTheirOwner.begin(), moment.leftToTheirOwner.end(),
                           [&](const std::string& name) { return fault.find('"' + name + '"') != std::string::npos; });
    });
    for (const std::string& fault : faults) ADD_FAILURE() << fault;

    for (const Shown& want : moment.shown) {
        const UiElement* element = Find(capture.elements, want.name);
        ASSERT_NE(element, nullptr) << want.name << " is not drawn";
        EXPECT_TRUE(screen_check::Visible(*element)) << want.name;
        EXPECT_FALSE(element->covered) << want.name << " is under something else";
        const Box bounds = Bounds(element->quad);
        EXPECT_TRUE(Box({0, 0, float(size.width), float(size.height)}).Contains(bounds, 1)) << want.name << " off screen";
        if (want.text) {
            const std::string& shows = element->kind == "button" ? element->label : element->text;
            EXPECT_EQ(shows, want.text) << want.name;
        }
    }
    for (const std::string& name : moment.unseen) {
        const UiElement* element = Find(capture.elements, name);
        EXPECT_TRUE(!element || !screen_check::Visible(*element)) << name << " is seen";
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, GameplayScreenTest,
                         ::testing::Combine(::testing::ValuesIn(Moments()),
                                            ::testing::Values(Size{1280, 720}, Size{1024, 768})),
                         [](const auto& info) {
                             const Size size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width) + "x" +
                                    std::to_string(size.height);
                         });

// Where the HUD's groups stand on screens of other shapes: each in its own
// corner or edge, whatever the width and height, and none over another.
struct Corner {
    const char* name;
    float x; // 0 left, 0.5 centre, 1 right: which edge of the element meets which of the window
    float y; // 0 top, 1 bottom
};

class HudAnchorTest : public ::testing::TestWithParam<Size> {};

TEST_P(HudAnchorTest, EachGroupKeepsToItsCornerOrEdge) {
    const Size size = GetParam();
    TempDir dir;
    ScreenMoment at;
    at.seconds = 5;
    at.width = size.width;
    at.height = size.height;
    at.extraArgs = {"--controls", "touch"};
    const ScreenCapture capture = CaptureScreen(dir, at);
    ASSERT_TRUE(capture.Ok()) << capture.error;
    for (const std::string& fault : CheckScreen(capture.elements, capture.screenshot)) ADD_FAILURE() << fault;

    // The margin from the edge, 24 reference units, on this screen.
    const float scale = std::min(size.width / 1920.0f, size.height / 1080.0f);
    const float margin = 24 * scale;
    const Corner corners[] = {
        {"Panel_Health", 0, 0},
        {"Panel_Status", 1, 0},
        {"Button_Tab", 0.5f, 0},
        {"Button_Jump", 1, 1},
    };
    for (const Corner& corner : corners) {
        const UiElement* element = Find(capture.elements, corner.name);
        ASSERT_NE(element, nullptr) << corner.name;
        const Box box = Bounds(element->quad);
        const float x = corner.x == 0 ? box.x0 : corner.x == 1 ? box.x1 : (box.x0 + box.x1) / 2;
        const float wantX = corner.x == 0 ? margin : corner.x == 1 ? size.width - margin : size.width / 2.0f;
        const float y = corner.y == 0 ? box.y0 : box.y1;
        const float wantY = corner.y == 0 ? margin : size.height - margin;
        EXPECT_NEAR(x, wantX, 2) << corner.name;
        EXPECT_NEAR(y, wantY, 2) << corner.name;
    }
    // The stick rests in the bottom-left corner's quarter of the screen.
    const UiElement* stick = Find(capture.elements, "Joystick_Base");
    ASSERT_NE(stick, nullptr);
    const Box rest = Bounds(stick->quad);
    EXPECT_LT(rest.x1, size.width / 2.0f);
    EXPECT_GT(rest.y0, size.height / 2.0f);
    // The stick's base and knob are round pictures, not an image's plain square.
    for (const char* part : {"Joystick_Base", "Joystick_Stick"}) {
        const UiElement* drawn = Find(capture.elements, part);
        ASSERT_NE(drawn, nullptr) << part;
        EXPECT_EQ(drawn->picture, "icon:circle") << part;
    }
    // The top row's three parts stay apart however narrow the window.
    const Box bars = Bounds(Find(capture.elements, "Panel_Health")->quad);
    const Box map = Bounds(Find(capture.elements, "Button_Map")->quad);
    const Box pause = Bounds(Find(capture.elements, "Button_Pause")->quad);
    const Box status = Bounds(Find(capture.elements, "Panel_Status")->quad);
    EXPECT_LT(bars.x1, map.x0);
    EXPECT_LT(pause.x1, status.x0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudAnchorTest,
                         ::testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2560, 1080}, Size{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
