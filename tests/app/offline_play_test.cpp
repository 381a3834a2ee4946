// The device goes offline and comes back in the main menu and in play, as
// examples/offline.timeline plays it on the built binary from the boot scene:
// each moment is judged by its UI report and screenshot through the screen
// check, the covers' buttons are pressed where they are drawn, and the log
// holds the watchers' lines in the order the timeline makes them.
//
// Set CARETAKER_SCREENS_KEEP=DIR to keep each moment's report and screenshot
// in DIR (as offline-<moment>.json / .png) for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/caretaker_run.h"
#include "tests/app/temp_dir.h"
#include "tests/platform/picture.h"
#include "tests/screen/screen_check.h"
#include "tests/screen/ui_report.h"

namespace {

const std::filesystem::path kTimeline = std::filesystem::path(CARETAKER_EXAMPLES) / "offline.timeline";
constexpr double kRunSeconds = 52;

struct OfflineMoment {
    const char* name;
    double seconds;
    // Seen and uncovered; "NAME~TEXT" also reads TEXT.
    std::vector<std::string> mustSee;
    // Not drawn at all, or drawn under something.
    std::vector<std::string> mustNotSee;
};

// The run's cover and its parts; the menu's strip; the gameplay scene's copy.
const std::vector<std::string> kCover = {"NoInternetPanel", "Text_NoInternet~No Network", "Button_Retry~Retry",
                                         "Button_WifiSettings~Wi-Fi"};

const OfflineMoment kMoments[] = {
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

// Visible and uncovered, reading `reads`; null when not so.
const UiElement* Seen(const std::vector<UiElement>& elements, const std::string& name) {
    const UiElement* found = nullptr;
    for (const UiElement& element : elements)
        if (element.name == name && screen_check::Visible(element) && !element.covered) found = &element;
    return found;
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
        for (const OfflineMoment& moment : kMoments) {
            const std::string at = Seconds(moment.seconds) + ":" + (*dir_ / moment.name).string();
            args.insert(args.end(), {"--ui-report", at + ".json", "--screenshot", at + ".png"});
        }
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
    const char* keep = std::getenv("CARETAKER_SCREENS_KEEP");
    for (const OfflineMoment& moment : kMoments) {
        SCOPED_TRACE(std::string(moment.name) + " at " + Seconds(moment.seconds) + " s");
        std::vector<UiElement> elements;
        std::string why;
        ASSERT_TRUE(ReadUiReport(*dir_ / (std::string(moment.name) + ".json"), elements, why)) << why;
        Picture screenshot;
        ASSERT_TRUE(screenshot.Load(*dir_ / (std::string(moment.name) + ".png")));
        if (keep && *keep) {
            std::error_code ignored;
            std::filesystem::create_directories(keep, ignored);
            for (const char* extension : {".json", ".png"})
                std::filesystem::copy_file(*dir_ / (std::string(moment.name) + extension),
                                           std::filesystem::path(keep) / ("offline-" + std::string(moment.name) + extension),
                                           std::filesystem::copy_options::overwrite_existing, ignored);
        }

        for (const std::string& entry : moment.mustSee) {
            const std::size_t tilde = entry.find('~');
            const std::string name = entry.substr(0, tilde);
            const UiElement* found = Seen(elements, name);
            if (!found) ADD_FAILURE() << "'" << name << "' is not seen";
            else if (tilde != std::string::npos && (found->text + found->label).find(entry.substr(tilde + 1)) ==
                                                       std::string::npos)
                ADD_FAILURE() << "'" << name << "' reads '" << found->text << found->label << "'";
        }
        for (const std::string& name : moment.mustNotSee)
            EXPECT_EQ(Seen(elements, name), nullptr) << "'" << name << "' is seen";

        std::string listed;
        for (const std::string& fault : CheckScreen(elements, screenshot)) listed += "\n  " + fault;
        EXPECT_TRUE(listed.empty()) << "faults:" << listed;
    }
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
