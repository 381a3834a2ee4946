// The seller's shop on each tab, the inventory, the tool panel with its food
// list and the placing buttons, as the game draws them on a 16:9 and a 4:3
// screen: played from a fresh store along the whole-game timeline up to the
// moment, then judged by the UI report and the screenshot together (a 21:9
// and an upright screen too).

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store.h"
#include "tests/screen/screen_capture.h"
#include "tests/screen/screen_check.h"

namespace {

// The whole-game timeline's lines before `until` seconds, then `extra`.
std::string TimelineUntil(double until, const std::string& extra = {}) {
    std::ifstream file(std::string(CARETAKER_EXAMPLES) + "/all-tasks.timeline");
    std::string line;
    std::string out;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        double at = 0;
        if (words >> at && at < until) out += line + "\n";
    }
    return out + extra;
}

// What these screens put up; a fault naming one of them is theirs.
const char* const kOwnElements[] = {
    "Panel_Inventory", "Tab_Decoration", "Tab_Poster", "Button_CloseShop", "Container_Decoration", "Container_Poster",
    "EquipmentRow", "Panel_MechanicSelection", "Button_Free", "Button_Build", "Button_Fix", "Button_Clean",
    "Panel_FoodDrink", "Item_FoodDrink", "Panel_Speech", "Text_Speaker", "Text_SpeechText", "Panel_LocatingInfo",
    "Button_Locate", "Button_Rotate",
};

bool Names(const std::string& fault, const std::string& name) { return fault.find('"' + name + '"') != std::string::npos; }

struct Shown {
    const char* name;
    const char* words; // its text or its label; "" for any
};

struct Moment {
    const char* name;
    double seconds;
    double cut;                 // the whole-game timeline up to here
    std::string extra;          // timeline lines after the whole-game ones
    std::vector<Shown> mustShow; // drawn, unmasked and on top
    bool food = false;           // a burger and two sodas in the stock
};
void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

struct Size {
    int width;
    int height;
};

// The shop opens at 36.4 s (the fourth word with the seller), the tool panel
// at 38.9 s (paused over it at 39.35 s), its build choice opens the inventory at 39.5 s and the bench is
// taken out at 40.1 s.
const Moment kMoments[] = {
    {"ShopDecorations", 36.9, 36.9, "", {{"Tab_Decoration", "Decorations"}, {"Tab_Poster", "Posters"}, {"Text_Name", "Bench"},
                                   {"Text_Name", "Planter"}, {"Text_Money", "300"}, {"Button_CloseShop", "X"},
                                   {"Text_Speaker", "Omar"}}},
    {"ShopPosters", 37.2, 36.9, "36.95 click Tab_Poster\n", {{"Text_Name", "Poster_Sunset"}, {"Text_Money", "200"}}},
    {"ToolPanel", 39.3, 39.3, "", {{"Button_Free", "Hands"}, {"Button_Build", "Build"}, {"Button_Fix", "Repair"},
                             {"Button_Clean", "Clean"}, {"Text_FoodDrinkName", "Burger"}, {"Text_FoodDrinkAmount", "1"},
                             {"Text_FoodDrinkName", "Soda"}, {"Text_FoodDrinkAmount", "2"}}, true},
    // The pause menu over the open tool panel, every button of it to be seen.
    {"PausedOverTheToolPanel", 39.6, 39.3, "39.35 click Button_Pause\n",
     {{"Button_Continue", ""}, {"Button_Settings", ""}, {"Button_Restart", ""}, {"Button_MainMenu", ""}, {"Button_Quit", ""}}},
    {"Inventory", 39.9, 39.9, "", {{"Text_Name", "Bench"}, {"Text_Money", "You have 1"}}},
    {"Placing", 40.4, 40.4, "", {{"Button_Locate", "Place"}, {"Button_Rotate", "Rotate"}}},
};
// 16:9, 4:3, 21:9 and a phone held upright.
const Size kSizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {1080, 1920}};

class ShopScreensTest : public ::testing::TestWithParam<std::tuple<Moment, Size>> {};

TEST_P(ShopScreensTest, EveryPanelReadsAndNothingOfItOverlapsOrLeavesTheScreen) {
    const auto& [moment, size] = GetParam();
    TempDir dir;
    if (moment.food) {
        auto store = engine::Store::Open(dir / kCaptureStore);
        ASSERT_NE(store, nullptr);
        store->SetInt("Storage_Burger", 1);
        store->SetInt("Storage_Soda", 2);
        ASSERT_TRUE(store->Save());
    }
    ScreenMoment at;
    at.timeline = TimelineUntil(moment.cut, moment.extra);
    at.seconds = moment.seconds;
    at.width = size.width;
    at.height = size.height;
    const ScreenCapture capture = CaptureScreen(dir, at);
    ASSERT_TRUE(capture.Ok()) << capture.error;
    EXPECT_EQ(capture.run.err.find("cannot click"), std::string::npos) << capture.run.err;

    for (const Shown& shown : moment.mustShow) {
        bool found = false;
        for (const UiElement& element : capture.elements) {
            const std::string words = element.IsText() ? element.text : element.label;
            if (element.name != shown.name || (*shown.words && words != shown.words)) continue;
            found = screen_check::Visible(element) && !element.covered;
            if (found) break;
        }
        EXPECT_TRUE(found) << shown.name << " \"" << shown.words << "\" is not to be seen";
    }
    // The shop and the inventory leave the HUD's level card beside them whole.
    const UiElement* panel = nullptr;
    const UiElement* card = nullptr;
    for (const UiElement& element : capture.elements) {
        if (!screen_check::Visible(element)) continue;
        if (element.name == "Panel_Inventory") panel = &element;
        if (element.name == "Panel_LevelInfo") card = &element;
    }
    if (panel && card) {
        EXPECT_TRUE(Intersection(Bounds(panel->quad), Bounds(card->quad)).Empty())
            << "the shop's panel lies over the level's card";
    }
    for (const std::string& fault : CheckScreen(capture.elements, capture.screenshot))
        for (const char* own : kOwnElements)
            if (Names(fault, own)) {
                ADD_FAILURE() << fault;
                break;
            }
}

INSTANTIATE_TEST_SUITE_P(Moments, ShopScreensTest, ::testing::Combine(::testing::ValuesIn(kMoments), ::testing::ValuesIn(kSizes)),
                         [](const auto& info) {
                             const Size size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "At" + std::to_string(size.width) + "x" +
                                    std::to_string(size.height);
                         });

} // namespace
