// A person at the window with the real mouse: what they see is where they
// click. Where each control stands is read from a headless run's UI report of
// the same moment at the same size, then the X pointer clicks there.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "tests/platform/window_game.h"
#include "tests/platform/x_display.h"
#include "tests/screen/ui_report.h"

namespace {

using namespace std::chrono_literals;
using window_game::Game;
using window_game::ReachSecond;
using window_game::StatusLines;
using window_game::StoreRows;

struct WindowSize {
    const char* name;
    int width;
    int height;
};

class WindowPlayTest : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override { dir_ = window_game::FreshDirectory(std::string("caretaker-play-") + GetParam().name); }
    void TearDown() override {
        display_.reset();
        std::filesystem::remove_all(dir_);
    }

    bool NeedDisplay() { return (display_ = window_game::DisplayToPlayOn()) != nullptr; }

    std::string Size() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }
    std::string Store() const { return (dir_ / "store.db").string(); }

    std::string WriteTimeline(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = dir_ / (name + ".timeline");
        std::ofstream(path) << text;
        return path.string();
    }

    // The middle of what shows of `name` at `seconds` of a fresh run of
    // `scene` with `timeline`, in window pixels; nothing when it is not to be seen.
    std::optional<glm::vec2> SeenAt(const std::string& scene, const std::string& timeline, double seconds,
                                    const std::string& name) {
        const std::filesystem::path look = dir_ / ("look-" + std::to_string(looks_++));
        std::filesystem::create_directories(look);
        const std::string at = std::to_string(seconds);
        Game headless(look, {"play", "--scene", scene, "--fixed-dt", "0.02", "--seconds", at, "--size", Size(),
                             "--store", (look / "store.db").string(), "--input", WriteTimeline("look", timeline),
                             "--ui-report", at + ":" + (look / "report.json").string()},
                      false);
        if (headless.Wait() != 0) return std::nullopt;
        std::vector<UiElement> elements;
        std::string error;
        if (!ReadUiReport(look / "report.json", elements, error)) return std::nullopt;
        for (const UiElement& e : elements) {
            if (e.name != name || e.covered) continue;
            const Box visible = Intersection(Bounds(e.quad), e.clip);
            if (visible.Empty()) continue;
            return glm::vec2((visible.x0 + visible.x1) * 0.5f, (visible.y0 + visible.y1) * 0.5f);
        }
        return std::nullopt;
    }

    void ClickAt(unsigned long window, glm::vec2 point) const {
        Move(window, point);
        Xdotool("click 1");
        std::this_thread::sleep_for(300ms);
    }
    void Move(unsigned long window, glm::vec2 point) const {
        Xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(static_cast<int>(point.x)) + " " +
                std::to_string(static_cast<int>(point.y)));
        std::this_thread::sleep_for(150ms);
    }
    static void Xdotool(const std::string& arguments) { window_game::Xdotool(arguments); }

    // Closes the window as its close button does; the store is saved on the way out.
    std::map<std::string, std::string> CloseAndReadStore(Game& game, unsigned long window) {
        display_->RequestClose(window);
        EXPECT_EQ(game.Wait(), 0) << game.err();
        return StoreRows(Store());
    }

    std::filesystem::path dir_;
    std::unique_ptr<XDisplay> display_;
    int looks_ = 0;
};

std::string IntIn(const std::map<std::string, std::string>& store, const std::string& key) {
    const auto found = store.find(key);
    if (found == store.end()) return "absent";
    return found->second.substr(found->second.find(' ') + 1);
}

TEST_P(WindowPlayTest, TheRealMouseClaimsTheFirstDailyReward) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    const auto open = SeenAt("MainMenu", "", 2, "Button_DailyRewards");
    const auto claim = SeenAt("MainMenu", "1 click Button_DailyRewards\n", 2, "Button_DailyRewards_Claim");
    ASSERT_TRUE(open && claim) << "both are to be seen at " << Size();

    Game game(dir_, {"play", "--window", "--size", Size(), "--scene", "MainMenu", "--fixed-dt", "0.02", "--store", Store()});
    const unsigned long window = display_->FindGameWindow();
    ASSERT_NE(window, 0u) << game.err();
    ASSERT_TRUE(ReachSecond(game, 2)) << game.out();
    ClickAt(window, *open);
    ClickAt(window, *claim);
    ASSERT_TRUE(ReachSecond(game, 4));
    const auto store = CloseAndReadStore(game, window);
    EXPECT_EQ(IntIn(store, "reward_claimed_1"), "1");
    EXPECT_EQ(IntIn(store, "TotalCoins"), "150") << "the menu's 100 and the first day's 50";
}

TEST_P(WindowPlayTest, TheRealMouseSpinsThePrizeWheelAndIsPaidItsPrize) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    const auto open = SeenAt("MainMenu", "", 2, "Button_SpinWheel");
    const auto spin = SeenAt("MainMenu", "1 click Button_SpinWheel\n", 2, "Button_SpinWheel_Spin");
    ASSERT_TRUE(open && spin) << "both are to be seen at " << Size();

    Game game(dir_, {"play", "--window", "--size", Size(), "--scene", "MainMenu", "--fixed-dt", "0.02", "--store", Store()});
    const unsigned long window = display_->FindGameWindow();
    ASSERT_NE(window, 0u) << game.err();
    ASSERT_TRUE(ReachSecond(game, 2)) << game.out();
    ClickAt(window, *open);
    ClickAt(window, *spin);
    // At most 9 s of turning from wherever the click landed (the run goes as
    // fast as it can), then the prize.
    const int paid = std::stoi(StatusLines(game.out()).back().at("t")) + 10;
    ASSERT_TRUE(ReachSecond(game, paid));
    const auto store = CloseAndReadStore(game, window);
    const std::string coins = IntIn(store, "TotalCoins");
    ASSERT_NE(coins, "absent");
    const int prize = std::stoi(coins) - 100;
    EXPECT_TRUE(prize == 100 || prize == 25 || prize == 300 || prize == 50 || prize == 150 || prize == 75 ||
                prize == 500 || prize == 10)
        << "paid " << prize << ": one of the wheel's segments";
}

TEST_P(WindowPlayTest, TheRealMouseDragsTheLookSensitivityToItsTop) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    const auto settings = SeenAt("MainMenu", "", 2, "Button_Settings");
    const auto slider = SeenAt("MainMenu", "1 click Button_Settings\n", 2, "Slider_LookSensitivity");
    ASSERT_TRUE(settings && slider) << "both are to be seen at " << Size();

    Game game(dir_, {"play", "--window", "--size", Size(), "--scene", "MainMenu", "--fixed-dt", "0.02", "--store", Store()});
    const unsigned long window = display_->FindGameWindow();
    ASSERT_NE(window, 0u) << game.err();
    ASSERT_TRUE(ReachSecond(game, 2)) << game.out();
    ClickAt(window, *settings);
    Move(window, *slider);
    Xdotool("mousedown 1");
    Move(window, *slider + glm::vec2(GetParam().width, 0) * 0.4f); // well past its right end
    Xdotool("mouseup 1");
    ASSERT_TRUE(ReachSecond(game, 4));
    const auto store = CloseAndReadStore(game, window);
    const auto stored = store.find("MouseSensivity");
    ASSERT_NE(stored, store.end());
    EXPECT_NE(stored->second.find(" 3"), std::string::npos) << stored->second;
}

// Task 1 and the walk to the seller play from the timeline; the shop is used
// with the real mouse: the decorations tab, the bench's row, closing the shop.
TEST_P(WindowPlayTest, TheRealMouseBuysTheBenchFromTheSellersShop) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    std::ifstream whole(std::filesystem::path(CARETAKER_EXAMPLES) / "all-tasks.timeline");
    std::string line;
    std::string toTheShop;
    while (std::getline(whole, line)) {
        if (line.rfind("37.00", 0) == 0) break; // the shop is open from here on
        toTheShop += line + "\n";
    }
    const auto tab = SeenAt("GamePlay", toTheShop, 37, "Tab_Decoration");
    const auto row = SeenAt("GamePlay", toTheShop + "37.00 click Tab_Decoration\n", 37.5, "EquipmentRow");
    const auto close = SeenAt("GamePlay", toTheShop, 37, "Button_CloseShop");
    ASSERT_TRUE(tab && row && close) << "all three are to be seen at " << Size();

    Game game(dir_, {"play", "--window", "--size", Size(), "--scene", "GamePlay", "--fixed-dt", "0.02", "--store",
                     Store(), "--input", WriteTimeline("to-the-shop", toTheShop)});
    const unsigned long window = display_->FindGameWindow();
    ASSERT_NE(window, 0u) << game.err();
    ASSERT_TRUE(ReachSecond(game, 37)) << game.out();
    ClickAt(window, *tab);
    ClickAt(window, *row);
    ClickAt(window, *close);
    const int after = std::stoi(StatusLines(game.out()).back().at("t")) + 2;
    ASSERT_TRUE(ReachSecond(game, after));
    const auto lines = StatusLines(game.out());
    const auto store = CloseAndReadStore(game, window);
    EXPECT_EQ(IntIn(store, "Bench"), "1") << "one bench in storage";
    EXPECT_EQ(lines.back().at("money"), "800") << "1000 and task 1's 100, less the bench's 300";
}

// The first task with the real keyboard and mouse only: turn to the broom,
// tap E to take it, turn to the dusty machine, hold E until it is clean. The
// turns are those of examples/first-task.timeline in pixels of mouse travel.
TEST_P(WindowPlayTest, TheRealKeysAndMouseFinishTheFirstTask) {
    if (!NeedDisplay()) GTEST_SKIP() << "no X display with xdotool";
    // "Mouse X" -0.22 and -0.14 of the timeline, at the live 0.0006 a pixel.
    constexpr int kToTheBroom = -367;
    constexpr int kToTheMachine = -233;
    Game game(dir_, {"play", "--window", "--size", Size(), "--scene", "GamePlay", "--fixed-dt", "0.02", "--store", Store()});
    const unsigned long window = display_->FindGameWindow();
    ASSERT_NE(window, 0u) << game.err();
    const std::string id = std::to_string(window);
    Xdotool("windowfocus --sync " + id);
    // No interaction is taken in the first 5.5 s of a run.
    ASSERT_TRUE(ReachSecond(game, 6)) << game.out();
    Xdotool("mousemove_relative -- " + std::to_string(kToTheBroom) + " 0");
    ASSERT_TRUE(ReachSecond(game, 8));
    ASSERT_EQ(StatusLines(game.out()).back().at("looking"), "Broom") << game.out();
    Xdotool("key --window " + id + " e");
    Xdotool("mousemove_relative -- " + std::to_string(kToTheMachine) + " 0");
    const int turned = std::stoi(StatusLines(game.out()).back().at("t")) + 2;
    ASSERT_TRUE(ReachSecond(game, turned));
    // The status fields split at blanks: the quoted name's first word.
    EXPECT_EQ(StatusLines(game.out()).back().at("looking"), "\"Dusty");
    Xdotool("keydown --window " + id + " e");
    const int held = std::stoi(StatusLines(game.out()).back().at("t")) + 5;
    ASSERT_TRUE(ReachSecond(game, held));
    Xdotool("keyup --window " + id + " e");
    ASSERT_TRUE(ReachSecond(game, held + 4)) << "paid 2 s after, the next task 1 s later";
    const auto lines = StatusLines(game.out());
    display_->RequestClose(window);
    EXPECT_EQ(game.Wait(), 0) << game.err();
    EXPECT_EQ(lines.back().at("money"), "1100") << game.out();
    EXPECT_EQ(lines.back().at("task"), "2:1");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowPlayTest,
                         ::testing::Values(WindowSize{"Wide", 1280, 720}, WindowSize{"Square", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
