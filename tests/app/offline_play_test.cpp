// The device goes offline and comes back in the main menu and in play, as
// examples/offline.timeline plays it on the built binary from the boot scene:
// each moment is judged by its UI report and screenshot through the screen
// check (kept as offline-<moment> under CARETAKER_SCREENS_KEEP), the covers'
// buttons are pressed where they are drawn, and the log holds the watchers'
// lines in the order the timeline makes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/caretaker_run.h"
#include "tests/app/played_moment.h"
#include "tests/app/temp_dir.h"

namespace {

const std::filesystem::path kTimeline = std::filesystem::path(CARETAKER_EXAMPLES) / "offline.timeline";
constexpr double kRunSeconds = 52;


// The run's cover and its parts; the menu's strip; the gameplay scene's copy.
const std::vector<std::string> kCover = {"NoInternetPanel", "Text_NoInternet~No Network", "Button_Retry~Retry",
                                         "Button_WifiSettings~Wi-Fi"};

const PlayedMoment kMoments[] = {
    // The menu's check looked while offline, the run's watcher not yet.
    {"menu-strip", 11.7, {"Panel_InternetCheck", "Text_InternetCheck~Rewards and coins are still paid", "Button_Play"},
     {"NoInternetPanel"}},
    {"menu-cover", 12.5, kCover, {"Button_Play", "Text_InternetCheck"}},
    {"menu-retry-offline", 13.2, kCover, {"Button_Play"}},
    // Retry once back: the cover goes at once; the strip stays to the check's next look.
    {"menu-retry-online", 15.5, {"Button_Play", "Panel_InternetCheck"}, {"NoInternetPanel"}},
    {"menu-clear", 20.2, {"Button_Play", "Button_DailyRewards"}, {"NoInternetPanel", "Panel_InternetCheck"}},
    // In play the scene's check looked first: its copy, without buttons.
    {"play-copy", 41.5, {"NoInternetPanel_Copy", "Text_NoInternet_Copy"}, {"NoInternetPanel", "Crosshair"}},
    // The run's cover lies over the copy, its buttons free to press.
    {"play-cover", 42.5, kCover, {"Text_NoInternet_Copy", "Crosshair"}},
    {"play-retry-offline", 43.2, kCover, {"Crosshair"}},
    {"play-retry-online", 45.5, {"NoInternetPanel_Copy"}, {"NoInternetPanel"}},
    {"play-clear", 51, {"Crosshair", "Text_Money", "Button_Tab"}, {"NoInternetPanel", "NoInternetPanel_Copy"}},
};

std::string Seconds(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::vector<std::string> LogLines(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class OfflinePlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        std::vector<std::string> args = {"play",    "--fixed-dt", "0.02", "--seconds", Seconds(kRunSeconds),
                                         "--store", (*dir_ / "store.db").string(), "--size", "1280x720",
                                         "--input", kTimeline.string()};
        AddMomentOutputs(args, dir_->path(), kMoments);
        run_ = new Outcome(RunCaretaker(*dir_, args));
    }
    static void TearDownTestSuite() {
        delete run_;
        delete dir_;
    }

    static TempDir* dir_;
    static Outcome* run_;
};

TempDir* OfflinePlayTest::dir_ = nullptr;
Outcome* OfflinePlayTest::run_ = nullptr;

TEST_F(OfflinePlayTest, EachMomentShowsItsCoversAndPassesTheScreenCheck) {
    ASSERT_EQ(run_->exitCode, 0) << run_->err;
    for (const PlayedMoment& moment : kMoments) JudgePlayedMoment(dir_->path(), moment, "offline");
}

// Every press of the timeline landed: Retry and Wi-Fi where they are drawn.
TEST_F(OfflinePlayTest, EveryPressLandsWhereAPlayerWouldPress) {
    for (const std::string& line : LogLines(run_->err)) {
        EXPECT_EQ(line.find("cannot click"), std::string::npos) << line;
        EXPECT_EQ(line.find("no active object"), std::string::npos) << line;
    }
}

// The watchers' lines, in the order the two offline spells make them: the
// run's watcher on each change only (a Retry while offline adds nothing), the
// scene's copy shown and hidden, and the Wi-Fi shortcut's failure off the phone.
TEST_F(OfflinePlayTest, TheLogTellsEachChangeOnceInOrder) {
    const std::vector<std::string> expected = {
        "Network Available ✅",
        "No Network ❌",
        "Failed to open settings: ",
        "Network Available ✅",
        " No Internet - Panel Shown",
        "No Network ❌",
        "Network Available ✅",
        " Internet Back - Panel Hidden",
    };
    std::vector<std::string> watched;
    for (const std::string& line : LogLines(run_->err))
        for (const char* wanted : {"Network Available", "No Network", "Failed to open settings", "No Internet - Panel",
                                          "Internet Back - Panel", "Internet still off"})
            if (line.find(wanted) != std::string::npos) watched.push_back(line);
    ASSERT_EQ(watched.size(), expected.size()) << run_->err;
    for (std::size_t n = 0; n < expected.size(); ++n)
        EXPECT_NE(watched[n].find(expected[n]), std::string::npos) << "line " << n << ": " << watched[n];
}

// While covered, play stands still: the day clock does not move from the
// cover's second to Retry's, and runs again once the network is back.
TEST_F(OfflinePlayTest, PlayStandsStillUnderTheCoverAndGoesOnAfter) {
    std::map<int, std::string> clockAt;
    for (const auto& line : StatusLines(run_->out))
        if (line.count("t") && line.count("clock") && line.at("scene") == "GamePlay")
            clockAt[std::stoi(line.at("t"))] = line.at("clock");
    ASSERT_TRUE(clockAt.count(43) && clockAt.count(44) && clockAt.count(47)) << run_->out;
    EXPECT_EQ(clockAt.at(43), clockAt.at(44)) << "held from 42 s to Retry at 45 s";
    EXPECT_NE(clockAt.at(44), clockAt.at(47)) << "running again";
}

} // namespace
