// Every kind of ad as a player meets it, played by the binary through
// examples/ads.timeline (the menu, the first-run chain and play): each card in
// its place at its moment, passing the screen check, closed by its button
// through the same hit test as the mouse or by the end of its hold, the
// rewarded ad paying only when watched to its end, and the ad break's notice
// clear of the screen's centre. Also the two direct starts that must play as
// a start through the menu does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store.h"
#include "tests/app/caretaker_run.h"
#include "tests/app/temp_dir.h"
#include "tests/platform/picture.h"
#include "tests/screen/screen_check.h"
#include "tests/screen/ui_report.h"

namespace {

const std::filesystem::path kExamples = CARETAKER_EXAMPLES;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

enum class Place { FullScreen, BottomCentre, BottomLeft, Anywhere, None };

// A moment of the timeline and the card that must (or must not) be up.
struct AdMoment {
    const char* what;
    double seconds;
    const char* card; // the card's element
    Place place;      // None: no such card at that moment
    const char* with = nullptr; // also up and uncovered (the close button, the panel under the card)
};

const AdMoment kMoments[] = {
    {"app-open over the boot", 1, "AdCard_AppOpen", Place::FullScreen, "Button_AdClose_AppOpen"},
    {"app-open closed by its button", 2, "AdCard_AppOpen", Place::None},
    {"banner in the menu", 9, "AdCard_Banner", Place::BottomCentre, "Button_Play"},
    {"rewarded", 10.5, "AdCard_Rewarded", Place::FullScreen, "Button_AdClose_Rewarded"},
    {"rewarded done at the end of its hold", 14, "AdCard_Rewarded", Place::None},
    {"rewarded again, closed early", 16.5, "AdCard_Rewarded", Place::None},
    {"medium rectangle with the exit dialog", 18, "AdCard_MRec", Place::BottomLeft, "Button_Exit_No"},
    {"interstitial on the play chain", 21, "AdCard_Interstitial", Place::FullScreen, "Button_AdClose_Interstitial"},
    {"interstitial gone when its hold ends", 24.5, "AdCard_Interstitial", Place::None},
    {"banner in play", 45, "AdCard_Banner", Place::BottomCentre, "Crosshair"},
    {"ad break notice", 66, "Panel_AdBreak", Place::Anywhere, "Crosshair"},
    {"interstitial of the ad break", 69, "AdCard_Interstitial", Place::FullScreen, "Button_AdClose_Interstitial"},
    {"the ad break's interstitial closed by its button", 70.5, "AdCard_Interstitial", Place::None},
    {"medium rectangle with the pause menu", 76, "AdCard_MRec", Place::BottomLeft, "Button_Continue"},
};

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

const UiElement* Shown(const std::vector<UiElement>& elements, const std::string& name) {
    for (const UiElement& element : elements)
        if (element.name == name && screen_check::Visible(element)) return &element;
    return nullptr;
}

int LineOf(const std::string& log, const std::string& text, std::size_t from = 0) {
    const std::size_t at = log.find(text, from);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int Count(const std::string& log, const std::string& text) {
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

// One play of the whole timeline for every test of this suite.
class AdsPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>();
        std::vector<std::string> args = {"play", "--fixed-dt", "0.02", "--seconds", "78", "--size", "1280x720",
                                         "--settings", (kExamples / "ads-settings.json").string(),
                                         "--store", (*dir_ / "store.db").string(),
                                         "--input", (kExamples / "ads.timeline").string()};
        for (const AdMoment& moment : kMoments) {
            const std::string at = Number(moment.seconds);
            args.insert(args.end(), {"--ui-report", at + ":" + (*dir_ / (at + ".json")).string(), "--screenshot",
                                     at + ":" + (*dir_ / (at + ".png")).string()});
        }
        run_ = RunCaretaker(*dir_, args);
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static std::vector<UiElement> Report(double seconds) {
        std::vector<UiElement> elements;
        std::string error;
        EXPECT_TRUE(ReadUiReport(*dir_ / (Number(seconds) + ".json"), elements, error)) << error;
        return elements;
    }

    static inline std::unique_ptr<TempDir> dir_;
    static inline Outcome run_;
};

TEST_F(AdsPlayTest, PlaysToTheEndWithEveryPressTakenWhereItIsDrawn) {
    ASSERT_EQ(run_.exitCode, 0) << run_.err;
    EXPECT_EQ(LineOf(run_.err, "cannot click"), -1) << "a press landed on something else";
    EXPECT_EQ(LineOf(run_.err, "no active object"), -1);
}

TEST_F(AdsPlayTest, EachCardIsInItsPlaceAtItsMomentAndTheScreenCheckFindsNoFault) {
    ASSERT_EQ(run_.exitCode, 0) << run_.err;
    for (const AdMoment& moment : kMoments) {
        SCOPED_TRACE(moment.what);
        const std::vector<UiElement> elements = Report(moment.seconds);
        const UiElement* card = Shown(elements, moment.card);
        if (moment.place == Place::None) {
            EXPECT_EQ(card, nullptr) << "still up";
            continue;
        }
        ASSERT_NE(card, nullptr) << moment.card << " is not on the screen";
        EXPECT_FALSE(card->covered);
        const Box box = Bounds(card->quad);
        switch (moment.place) {
        case Place::FullScreen:
            EXPECT_TRUE(box.Contains({0, 0, kWidth, kHeight}, 1)) << "covers the screen";
            break;
        case Place::BottomCentre:
            EXPECT_NEAR(box.y1, kHeight, 1);
            EXPECT_NEAR((box.x0 + box.x1) / 2, kWidth / 2.0, 1);
            break;
        case Place::BottomLeft:
            EXPECT_NEAR(box.y1, kHeight, 1);
            EXPECT_NEAR(box.x0, 0, 1);
            break;
        case Place::Anywhere:
        case Place::None: break;
        }
        if (moment.with) {
            const UiElement* with = Shown(elements, moment.with);
            ASSERT_NE(with, nullptr) << moment.with << " is not on the screen";
            EXPECT_FALSE(with->covered) << moment.with;
        }
        Picture screenshot;
        ASSERT_TRUE(screenshot.Load(*dir_ / (Number(moment.seconds) + ".png")));
        for (const std::string& fault : CheckScreen(elements, screenshot)) ADD_FAILURE() << fault;
    }
}

TEST_F(AdsPlayTest, TheBreakNoticeCountsDownAboveTheCrosshairNotOverIt) {
    ASSERT_EQ(run_.exitCode, 0) << run_.err;
    const std::vector<UiElement> elements = Report(66);
    const UiElement* notice = Shown(elements, "Panel_AdBreak");
    const UiElement* crosshair = Shown(elements, "Crosshair");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(crosshair, nullptr);
    const Box box = Bounds(notice->quad);
    EXPECT_FALSE(box.Contains({kWidth / 2.0f, kHeight / 2.0f, kWidth / 2.0f + 1, kHeight / 2.0f + 1}));
    EXPECT_TRUE(Intersection(box, Bounds(crosshair->quad)).Empty());
    EXPECT_FALSE(crosshair->covered);
}

TEST_F(AdsPlayTest, TheCallbacksComeInTheOrderARealAdGivesThem) {
    ASSERT_EQ(run_.exitCode, 0) << run_.err;
    const std::string& log = run_.err;
    // The app-open ad: shown on the boot scene, paid when drawn, reloaded when closed.
    const int appOpen = LineOf(log, "Showing AppOpen On First Scene");
    ASSERT_GE(appOpen, 0);
    const int appOpenPaid = LineOf(log, "ad_format=APPOPEN", appOpen);
    EXPECT_GT(appOpenPaid, appOpen);
    EXPECT_GT(LineOf(log, "Loading the app-open ad", appOpenPaid), appOpenPaid);

    // The rewarded ad watched to its end: paid when drawn, its reward, then its close.
    const int rewarded = LineOf(log, "Rewarded ad will display");
    const int rewardedPaid = LineOf(log, "ad_format=REWARDED", rewarded);
    const int reward = LineOf(log, "Rewarded ad received reward", rewardedPaid);
    const int dismissed = LineOf(log, "Rewarded ad dismissed", rewardedPaid);
    EXPECT_GT(rewardedPaid, rewarded);
    EXPECT_GT(reward, rewardedPaid);
    EXPECT_GT(dismissed, reward);
    // Shown twice, rewarded once: the second was closed before its end.
    EXPECT_EQ(Count(log, "Rewarded ad will display"), 2);
    EXPECT_EQ(Count(log, "Rewarded ad received reward"), 1);
    EXPECT_EQ(Count(log, "Rewarded ad dismissed"), 2);

    // Both interstitials (the play chain's and the ad break's) displayed, paid and dismissed.
    EXPECT_EQ(Count(log, "Interstitial will display"), 2);
    EXPECT_EQ(Count(log, "ad_format=INTER "), 2);
    EXPECT_EQ(Count(log, "Interstitial dismissed"), 2);
    EXPECT_GT(LineOf(log, "Interstitial dismissed"), LineOf(log, "ad_format=INTER "));
    EXPECT_GE(LineOf(log, "ad_format=MREC"), 0);
    EXPECT_GE(LineOf(log, "ad_format=BANNER"), 0);
}

TEST_F(AdsPlayTest, TheRewardedCoinsArePaidOnlyForTheAdWatchedToItsEnd) {
    ASSERT_EQ(run_.exitCode, 0) << run_.err;
    const std::unique_ptr<engine::Store> store = engine::Store::Open(*dir_ / "store.db");
    ASSERT_TRUE(store);
    // The menu's 100 of its start and 100 for the one rewarded ad watched through.
    EXPECT_EQ(store->GetInt("TotalCoins", 0), 200);
}

// A start straight into a scene plays as one through the menu does.
struct DirectStartCase {
    const char* scene;
    double seconds;
    const char* timeline;
};

class DirectStartTest : public ::testing::TestWithParam<DirectStartCase> {};

TEST_P(DirectStartTest, KeepsTheAdHintsAndTheAdImpressionEvents) {
    TempDir dir;
    {
        std::ofstream file(dir / "input.timeline");
        file << GetParam().timeline;
    }
    const std::string at = Number(GetParam().seconds);
    const Outcome run = RunCaretaker(
        dir, {"play", "--scene", GetParam().scene, "--fixed-dt", "0.02", "--seconds", at, "--settings",
              (kExamples / "ads-settings.json").string(), "--store", (dir / "store.db").string(), "--input",
              (dir / "input.timeline").string(), "--ui-report", at + ":" + (dir / "report.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.find("Analytics service started successfully.") != std::string::npos);
    EXPECT_TRUE(run.err.find("Analytics event: ad_impression") != std::string::npos) << "ad revenue is collected";
    if (std::string(GetParam().scene) == "MainMenu") {
        std::vector<UiElement> elements;
        std::string error;
        ASSERT_TRUE(ReadUiReport(dir / "report.json", elements, error)) << error;
        for (const char* hint : {"Text_FreeCoinsAd", "Text_DoubleCoinsAd", "Text_RewardedCoinsAd"}) {
            const UiElement* shown = Shown(elements, hint);
            ASSERT_NE(shown, nullptr) << hint << " switched itself off before the first fetch and stayed off";
            EXPECT_EQ(shown->text, "AD");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirectStartTest,
                         ::testing::Values(DirectStartCase{"MainMenu", 3, "2.0 click Button_Exit\n"},
                                           DirectStartCase{"GamePlay", 8, "6.0 key down Escape\n6.1 key up Escape\n"}),
                         [](const ::testing::TestParamInfo<DirectStartCase>& info) {
                             return std::string(info.param.scene);
                         });

} // namespace
