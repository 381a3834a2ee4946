// The whole game as examples/whole-game.timeline plays it on the built binary
// from a fresh store, with the example ad settings: at each of its moments an
// ad card, an offline cover or a level screen is on the screen where the
// player meets it, judged by the UI report and the screenshot through the
// screen check; and the run, held under every ad and cover on the way, still
// ends with every task paid and the list started again.
//
// Each moment's pair is kept as whole-game-<moment> under CARETAKER_SCREENS_KEEP.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/caretaker_run.h"
#include "tests/app/played_moment.h"
#include "tests/app/temp_dir.h"

namespace {

const std::filesystem::path kExamples = CARETAKER_EXAMPLES;
constexpr const char* kRunSeconds = "222";

const std::vector<std::string> kCover = {"NoInternetPanel", "Text_NoInternet~No Network", "Button_Retry~Retry",
                                         "Button_WifiSettings~Wi-Fi"};

const PlayedMoment kMoments[] = {
    {"app-open", 1, {"AdCard_AppOpen", "Button_AdClose_AppOpen"}},
    {"menu-rewarded", 10, {"AdCard_Rewarded", "Button_AdClose_Rewarded"}, {"Button_Play"}},
    {"menu-banner", 13, {"AdCard_Banner", "Button_Play"}},
    {"menu-exit-mrec", 14, {"AdCard_MRec", "Button_Exit_No"}},
    {"menu-offline", 16.5, kCover, {"Button_Play"}},
    {"menu-back-online", 19, {"Button_Play"}, {"NoInternetPanel"}},
    {"play-chain-interstitial", 26, {"AdCard_Interstitial", "Button_AdClose_Interstitial"}},
    {"play-offline", 41, kCover, {"Crosshair"}},
    {"play-banner", 50, {"AdCard_Banner", "Crosshair", "Text_Money"}, {"NoInternetPanel"}},
    {"ad-break-notice", 71.5, {"Panel_AdBreak", "Crosshair"}},
    {"ad-break-interstitial", 73.5, {"AdCard_Interstitial", "Button_AdClose_Interstitial"}, {"Crosshair"}},
    {"after-the-break", 76, {"Crosshair"}, {"AdCard_Interstitial", "Panel_AdBreak"}},
    {"level-complete", 205.62,
     {"Text_SuccessTitle~Level complete", "Button_LevelNext~Next level", "Button_LevelSuccessHome~Main menu",
      "Button_LevelClaim~Claim"}},
    {"level-pause", 213,
     {"Text_LevelPauseTitle~Level paused", "Button_LevelResume~Resume", "Button_LevelRestart~Restart level",
      "Button_LevelHome~Main menu"}},
    {"pause-menu-mrec", 215.5, {"AdCard_MRec", "Button_Continue~Continue"}},
};

int Count(const std::string& log, const std::string& text) {
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

// One play of the whole timeline for every test of this suite.
class WholeGameScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        std::vector<std::string> args = {"play", "--fixed-dt", "0.02", "--seconds", kRunSeconds, "--size", "1280x720",
                                         "--settings", (kExamples / "ads-settings.json").string(),
                                         "--store", (*dir_ / "store.db").string(),
                                         "--input", (kExamples / "whole-game.timeline").string()};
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

TempDir* WholeGameScreensTest::dir_ = nullptr;
Outcome* WholeGameScreensTest::run_ = nullptr;

TEST_F(WholeGameScreensTest, EachMomentShowsWhatThePlayerMeetsAndPassesTheScreenCheck) {
    ASSERT_EQ(run_->exitCode, 0) << run_->err;
    for (const PlayedMoment& moment : kMoments) JudgePlayedMoment(dir_->path(), moment, "whole-game");
}

// Every kind of ad was drawn and paid for on the way, and the holds under them
// and the covers cost the list nothing: it ends paid and started again.
TEST_F(WholeGameScreensTest, EveryKindOfAdIsPaidAndTheListEndsAsWithoutThem) {
    ASSERT_EQ(run_->exitCode, 0) << run_->err;
    for (const char* format : {"APPOPEN", "BANNER", "REWARDED", "MREC", "INTER"})
        EXPECT_GE(Count(run_->err, std::string("ad_format=") + format + " "), 1) << format;
    EXPECT_EQ(Count(run_->err, "No Network ❌"), 2) << "offline once in the menu and once in play";
    EXPECT_EQ(Count(run_->err, "cannot click"), 0) << "a press landed on something else";
    const auto lines = StatusLines(run_->out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().at("money"), "2400");
    EXPECT_EQ(lines.back().at("task"), "1:1");
}

} // namespace
