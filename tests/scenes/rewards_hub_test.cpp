// The rewards hub in "MainMenu" as the game builds it: its buttons open the
// windows, and the rewards pay into the menu coins.

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>
#include <limits>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/application.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/text.h"
#include "game/services/internet_checker.h"
#include "game/services/remote_configuration_setting.h"
#include "engine/random.h"
#include "game/rewards/main.h"
#include "game/rewards/spin_wheel_controller.h"
#include "scenes/scene_list.h"
#include "tests/screen/screen_check.h"

namespace {

// Loads "MainMenu" in a real engine, presses its buttons through the hit test and judges the
// result by labels, stored values, played sounds and drawn rectangles. The fixture's Click lets
// one frame pass after a press, and RunFor passes the time that windows, pop-ups and easings need.
// The device clock is fixed, so countdowns move only when a test moves the clock, and spins are
// made repeatable by seeding the random generator just before the press. Later test classes build
// on the same fixture to vary the pop-up's timing, the network and the screen's shape. Drawn
// positions are read only after the UI has been resolved, as the layout may have changed since the
// last frame.
constexpr float kDt = 0.02f;

class RewardsHubSceneTest : public ::testing::Test {
protected:
    RewardsHubSceneTest() {
        // The journal, the clock and the configuration are shared by the whole process, so they
        // are set afresh before the scene loads and can read them.
        engine::AudioJournal::Clear();
        engine::DateTime::SetDeviceClock(engine::DateTime::FromCivil(2027, 6, 1, 18, 0, 0));
        RemoteConfigurationSetting::instance.Reset();
        RegisterScenes(engine_.scenes());
        engine_.LoadSceneNow("MainMenu");
        engine_.Step(kDt);
    }
    // Gives up the fixed clock, which would otherwise stay in force for the tests that follow.
    ~RewardsHubSceneTest() override { engine::DateTime::SetDeviceClock(std::nullopt); }

    // Pressed where it is drawn, through the hit test, as the mouse does.
    bool Click(const char* name) {
        // An object that is missing or inactive gives false without a failure of its own, so
        // callers wrap the call in ASSERT_TRUE. A press that is refused also records the reason.
        // Tests that expect a refusal call ClickOn themselves.
        engine::GameObject* object = engine_.FindActive(name);
        if (!object) return false;
        const engine::EventSystem::ClickResult result = engine::EventSystem::ClickOn(*object);
        EXPECT_TRUE(result.pressed) << name << ": " << result.refusal;
        engine_.Step(kDt);
        return result.pressed;
    }
    // The last quest lies below the list's fold: the wheel over the list brings it up.
    void ScrollQuestsToTheEnd() {
        // The wheel is aimed at a screen position, so the layout is brought up to date before the
        // list's centre is read.
        engine_.ui().Resolve(engine_);
        engine::GameObject* list = engine_.FindActive("Quests_List");
        ASSERT_NE(list, nullptr);
        engine::EventSystem::Scroll(list->GetComponent<engine::RectTransform>()->ScreenCenter(), -10);
        engine_.Step(kDt);
    }
    // Reads the text through the hub and not through FindActive, so it also works while the menu
    // and its timer are hidden under a window. Without a hub or a text it gives an empty string.
    std::string TimerText() {
        Ostrell::Main* hub = Ostrell::Main::instance.Get();
        return hub && hub->rewardTimerText ? hub->rewardTimerText->text : "";
    }
    // False also stands for an object that is inactive or has no button.
    bool Interactable(const char* name) {
        engine::GameObject* object = engine_.FindActive(name);
        return object && object->GetComponent<engine::Button>() && object->GetComponent<engine::Button>()->interactable;
    }
    bool Shown(const char* name) { return engine_.FindActive(name) != nullptr; }
    int Coins() { return engine_.store().GetInt("TotalCoins"); }
    // Gives an empty string for a hidden object, so comparing with a real text also proves that
    // the label is on screen.
    std::string Label(const char* name) {
        engine::GameObject* object = engine_.FindActive(name);
        return object && object->GetComponent<engine::Text>() ? object->GetComponent<engine::Text>()->text : "";
    }
    void RunFor(double seconds) {
        // Rounds to the nearest whole frame: 3.4 s makes 170 steps. Without the 0.5, a quotient a
        // hair under 170 would be cut to 169.
        for (int n = 0; n < static_cast<int>(seconds / kDt + 0.5); ++n) engine_.Step(kDt);
    }

    // Declared before the engine, so it outlives it.
    engine::CapturingLogSink log_;
    engine::Engine engine_;
};

TEST_F(RewardsHubSceneTest, ClaimingTheFirstDailyRewardGrowsTheMenuCoins) {
    // The menu starts with 100 coins, so the first day's 50 makes 150 below.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Label("Text_RewardTimer"), "Reward Ready!");
    ASSERT_TRUE(Click("Button_DailyRewards"));
    EXPECT_TRUE(Shown("Window_DailyRewards"));
    EXPECT_FALSE(Shown("Panel_MainMenu"));
    ASSERT_TRUE(Click("Button_DailyRewards_Claim"));
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(Label("Text_Coins"), "150");
    EXPECT_EQ(Label("Panel_DailyRewards_Result_Count"), "x50");
    EXPECT_EQ(engine::AudioJournal::CountOf("collection"), 1u);
    // The countdown goes on under the window, with the menu it belongs to.
    EXPECT_FALSE(Shown("Text_RewardTimer"));
    EXPECT_EQ(TimerText(), "23:59:59") << "on the frame after the claim, never 24:00:00";
    // Stepping the engine does not move the device clock, so exactly one second comes off the
    // countdown here.
    engine::DateTime::AdvanceDeviceClock(1);
    engine_.Step(kDt);
    EXPECT_EQ(TimerText(), "23:59:58");
    EXPECT_FALSE(Interactable("Button_DailyRewards_Claim")) << "claimed for today";
    // ClickOn directly, since Click would record the expected refusal as a failure.
    EXPECT_FALSE(engine::EventSystem::ClickOn(*engine_.FindActive("Button_DailyRewards_Claim")).pressed);
    engine_.Step(kDt);
    EXPECT_EQ(Coins(), 150);

    // Long enough for the window to close by itself and bring the menu back.
    RunFor(3.4);
    EXPECT_FALSE(Shown("Window_DailyRewards"));
    EXPECT_TRUE(Shown("Panel_MainMenu"));
    // Still :58 after 170 frames, because the device clock has not been moved again.
    EXPECT_EQ(Label("Text_RewardTimer"), "23:59:58");
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(RewardsHubSceneTest, TheDailyRewardsResultPopsUpFromNothing) {
    ASSERT_TRUE(Click("Button_DailyRewards"));
    ASSERT_TRUE(Click("Button_DailyRewards_Claim"));
    // The reference is kept across frames to watch the same panel grow. The click has already run
    // one frame, so the first check comes on the second.
    const engine::Transform& panel = engine_.FindActive("Panel_DailyRewards_Result")->transform();
    engine_.Step(kDt);
    EXPECT_LT(panel.localScale.x, 0.5f) << "a frame or two in";
    RunFor(0.4);
    // Compared exactly, so the animation has to end on 1 itself and not merely close to it.
    EXPECT_EQ(glm::vec3(panel.localScale), glm::vec3(1, 1, 1));
}

TEST_F(RewardsHubSceneTest, ASeededSpinPaysItsSegmentsCoinsWithTheNeedleTicking) {
    ASSERT_TRUE(Click("Button_SpinWheel"));
    EXPECT_TRUE(Shown("Window_SpinWheel"));
    EXPECT_FALSE(Shown("Panel_MainMenu"));
    EXPECT_EQ(Label("SpinWheel_Segment2_Count"), "300");
    Ostrell::SpinWheelController* wheel = Ostrell::SpinWheelController::ins.Get();
    ASSERT_NE(wheel, nullptr);

    // Finds out in advance which segment will win: the same seed gives the same first draw.
    // Seeding again winds the generator back, so the wheel's own draw must be the first one after
    // the press and have the same range of 0 to 7.
    engine::Random::Seed(2027);
    const int segment = engine::Random::Range(0, 8);
    engine::Random::Seed(2027);
    const int before = Coins();
    ASSERT_TRUE(Click("Button_SpinWheel_Spin"));
    EXPECT_EQ(wheel->_randomRewardIndex, segment);
    // The limit of 600 frames, or 12 s, turns a wheel that never stops into a failed check instead
    // of an endless loop.
    for (int n = 0; n < 600 && wheel->_isStarted; ++n) engine_.Step(kDt);
    ASSERT_FALSE(wheel->_isStarted);
    const int paid = wheel->rewards[static_cast<std::size_t>(segment)].count;
    EXPECT_EQ(Coins(), before + paid);
    EXPECT_EQ(Label("Text_Coins"), std::to_string(before + paid));
    EXPECT_EQ(Label("Panel_SpinWheel_Result_Count"), "x" + std::to_string(paid));
    // The needle's ticks depend on how the wheel turns, so only a lower bound is asked; the win
    // sound must come exactly once.
    EXPECT_GT(engine::AudioJournal::CountOf("spin_tuk"), 3u);
    EXPECT_EQ(engine::AudioJournal::CountOf("spin_win"), 1u);

    RunFor(3.4);
    EXPECT_FALSE(Shown("Window_SpinWheel"));
    EXPECT_TRUE(Shown("Panel_MainMenu"));
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(RewardsHubSceneTest, ADailyClaimCountsTheDailyQuestWhichIsClaimedForNoCoins) {
    ASSERT_TRUE(Click("Button_DailyRewards"));
    ASSERT_TRUE(Click("Button_DailyRewards_Claim"));
    // The claim was made without the quests window ever being opened, so the quest manager has to
    // exist before that.
    EXPECT_FALSE(log_.ContainsSubstring("QuestManager.instance is NULL"));
    // One claim counts towards two quests, the first and the second.
    EXPECT_EQ(engine_.store().GetInt("quest_value_0"), 1);
    EXPECT_EQ(engine_.store().GetInt("quest_value_1"), 1);
    RunFor(3.4);

    ASSERT_TRUE(Click("Button_Quests"));
    EXPECT_TRUE(Shown("Window_Quests"));
    // The rows share their object names, so Label reads the one that FindActive returns, here the
    // quest for three daily rewards.
    EXPECT_EQ(Label("QuestRow_Progress"), "1/3");
    EXPECT_EQ(Label("QuestRow_Description"), "Collect 3 daily rewards");
    ASSERT_TRUE(Click("Button_Quest_Go"));
    EXPECT_TRUE(log_.Contains("COLLECT_DAILY_REWARDS"));
    EXPECT_FALSE(Shown("Button_Quest_Claim")) << "no quest is complete yet";

    // Written straight to the store, behind the back of the open window. Closing and opening it
    // again makes the rows show the new value.
    engine_.store().SetInt("quest_value_4", 1); // the hero was upgraded
    ASSERT_TRUE(Click("Button_Quests_Close"));
    ASSERT_TRUE(Click("Button_Quests"));
    // Taken right before the claim: the pop-up shows x100, yet the coins must stay as they are.
    const int coins = Coins();
    ScrollQuestsToTheEnd();
    ASSERT_TRUE(Click("Button_Quest_Claim"));
    EXPECT_EQ(engine_.store().GetInt("quest_claimed_4"), 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Label("Panel_Quests_Reward_Count"), "x100");
    EXPECT_TRUE(Shown("QuestRow_Claimed"));
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

// Every button of the hub clicks once a press, as the menu's buttons do; a
// button that cannot be used makes no sound.
TEST_F(RewardsHubSceneTest, EveryHubButtonClicksOncePerPressAsTheMenusButtonsDo) {
    struct Press {
        const char* button;
        double thenWait; // seconds, for the window to settle
    };
    // The order matters, since a press leaves the screen on which the next button is found. After
    // the claim, 3.4 s let the window close by itself, so the next press opens it again. The 7 s
    // after Spin must end while the wheel's window is still up, because its close button comes
    // next.
    const Press presses[] = {
        {"Button_DailyRewards", 0},   {"Button_DailyRewards_Claim", 3.4}, {"Button_DailyRewards", 0},
        {"Button_DailyRewards_Close", 0}, {"Button_SpinWheel", 0},       {"Button_SpinWheel_Spin", 7},
        {"Button_SpinWheel_Close", 0}, {"Button_Quests", 0},              {"Button_Quest_Go", 0},
        {"Button_Quests_Close", 0},
    };
    for (const Press& press : presses) {
        // The journal keeps growing through the test, so the count is compared with the one just
        // before the press.
        const std::size_t before = engine::AudioJournal::CountOf("ButtonClick");
        ASSERT_TRUE(Click(press.button));
        EXPECT_EQ(engine::AudioJournal::CountOf("ButtonClick"), before + 1) << press.button;
        RunFor(press.thenWait);
    }
    // The menu's own button still clicks once, not twice.
    std::size_t before = engine::AudioJournal::CountOf("ButtonClick");
    ASSERT_TRUE(Click("Button_Settings"));
    EXPECT_EQ(engine::AudioJournal::CountOf("ButtonClick"), before + 1);

    ASSERT_TRUE(Click("Button_Close_Settings"));
    // The loop above has claimed today's reward, so the claim button is now disabled.
    ASSERT_TRUE(Click("Button_DailyRewards"));
    before = engine::AudioJournal::CountOf("ButtonClick");
    engine::GameObject* claim = engine_.FindActive("Button_DailyRewards_Claim");
    ASSERT_TRUE(claim);
    ASSERT_FALSE(claim->GetComponent<engine::Button>()->interactable) << "today's reward is claimed";
    EXPECT_FALSE(engine::EventSystem::ClickOn(*claim).pressed);
    EXPECT_EQ(engine::AudioJournal::CountOf("ButtonClick"), before);
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

// A quest's bar shows its progress: the drawn fill eases up to it.
TEST_F(RewardsHubSceneTest, AQuestBarFillsToItsProgress) {
    ASSERT_TRUE(Click("Button_DailyRewards"));
    ASSERT_TRUE(Click("Button_DailyRewards_Claim"));
    RunFor(3.4);
    ASSERT_TRUE(Click("Button_Quests"));
    const engine::Image* fill = engine_.FindActive("QuestRow_Bar_Fill")->GetComponent<engine::Image>();
    // Only the frame run by Click has passed, so the fill has barely started towards a third.
    EXPECT_LT(fill->fillAmount(), 0.2f) << "eased, not set at once";
    RunFor(1);
    EXPECT_NEAR(fill->fillAmount(), 0.33f, 0.01f) << "1 of 3";
    EXPECT_EQ(Label("QuestRow_Progress"), "1/3");
    EXPECT_EQ(engine::EventSystem::WidgetAt(fill->GetComponent<engine::RectTransform>()->ScreenCenter()),
              engine_.FindActive("Quests_List"))
        << "a press on the bar scrolls the list, it does not drag the bar";
}

// The quest reward pop-up goes down after its time, and at once with its window.
struct QuestPopUpCase {
    const char* name;
    // The pop-up's time lies between 3.2 and 3.4 s, and the cases fall on either side of it. With
    // 0 no frame runs here beyond the one after the claim.
    double secondsOpen; // before the close button, after the claim
    bool closeAndReopen;
    bool popUpShown;
};

// WithParamInterface adds the parameter to an existing fixture, so the scene set-up is shared with
// the plain tests.
class QuestPopUpTest : public RewardsHubSceneTest, public ::testing::WithParamInterface<QuestPopUpCase> {};

TEST_P(QuestPopUpTest, ThePopUpGoesDownWithItsTimeOrItsWindow) {
    const QuestPopUpCase& c = GetParam();
    // Set before the window opens, so the last quest is complete when its row is first shown.
    engine_.store().SetInt("quest_value_4", 1); // the hero was upgraded
    ASSERT_TRUE(Click("Button_Quests"));
    ScrollQuestsToTheEnd();
    ASSERT_TRUE(Click("Button_Quest_Claim"));
    ASSERT_TRUE(Shown("Panel_Quests_Reward"));

    RunFor(c.secondsOpen);
    if (c.closeAndReopen) {
        ASSERT_TRUE(Click("Button_Quests_Close"));
        EXPECT_TRUE(Shown("Panel_MainMenu"));
        // Goes past the pop-up's time while the window is closed; on reopening, it must not come
        // back.
        RunFor(4);
        ASSERT_TRUE(Click("Button_Quests"));
        // Needed for the next check: in a closed window the pop-up would count as hidden whatever
        // its own state.
        ASSERT_TRUE(Shown("Window_Quests"));
    }
    EXPECT_EQ(Shown("Panel_Quests_Reward"), c.popUpShown);
    EXPECT_TRUE(Shown("QuestRow_Claimed"));
}

INSTANTIATE_TEST_SUITE_P(
    Quests, QuestPopUpTest,
    ::testing::Values(QuestPopUpCase{"StillUpJustBeforeItsTime", 3.2, false, true},
                      QuestPopUpCase{"DownAfterItsTime", 3.4, false, false},
                      QuestPopUpCase{"ClosedAtOnceAndReopened", 0, true, false},
                      QuestPopUpCase{"ClosedMidwayAndReopened", 1.5, true, false},
                      QuestPopUpCase{"ClosedAfterItsTimeAndReopened", 3.4, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the needle points, as drawn: the middle of its lower edge (its tip).
glm::vec2 NeedleTip(engine::Engine& engine) {
    engine.ui().Resolve(engine);
    // Corners 0 and 3 are the two ends of the lower edge. They turn with the needle, so their
    // middle stays its tip at any angle.
    const auto& c = engine.FindActive("SpinWheel_Needle")->GetComponent<engine::RectTransform>()->corners();
    return (c[0] + c[3]) * 0.5f;
}

// The segments whose drawn rectangles hold the needle's tip.
std::vector<int> SegmentsUnderTheNeedle(engine::Engine& engine) {
    const glm::vec2 tip = NeedleTip(engine);
    // A list and not one index: a tip in a gap gives none and a tip on an overlap gives two, and
    // the caller can tell both from a clean hit.
    std::vector<int> under;
    for (int i = 0; i < 8; ++i) {
        const engine::GameObject* view = engine.FindActive(("SpinWheel_Segment" + std::to_string(i)).c_str());
        if (view && view->GetComponent<engine::RectTransform>()->Contains(tip)) under.push_back(i);
    }
    return under;
}

// The angle the disc is drawn at, from its resolved lower edge, in [0, 360).
float DrawnWheelAngle(engine::Engine& engine) {
    engine.ui().Resolve(engine);
    const auto& c = engine.FindActive("SpinWheel_Wheel")->GetComponent<engine::RectTransform>()->corners();
    // The lower edge points along +x when the disc is not turned, so its direction is the disc's
    // angle.
    const glm::vec2 edge = c[3] - c[0];
    const float degrees = glm::degrees(std::atan2(edge.y, edge.x));
    // atan2 gives -180 to 180; adding 360 before the remainder turns -90 into 270 and leaves 90 as
    // it is.
    return std::fmod(degrees + 360.0f, 360.0f);
}

// The shorter way round: 359 and 1 differ by 358, of which the smaller side is 2. A plain
// difference would report a large error whenever one of the two has just passed zero.
float AngleBetween(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST_F(RewardsHubSceneTest, TheDrawnWheelEasesRoundAndStopsWithThePaidSegmentUnderTheNeedle) {
    ASSERT_TRUE(Click("Button_SpinWheel"));
    Ostrell::SpinWheelController* wheel = Ostrell::SpinWheelController::ins.Get();
    ASSERT_NE(wheel, nullptr);
    // Twelve seeds give spins with different draws, played one after another in the same scene, so
    // what one spin leaves behind is tested by the next.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        const int before = Coins();
        ASSERT_TRUE(Click("Button_SpinWheel_Spin"));
        ASSERT_TRUE(wheel->_isStarted);
        // Along the way the disc is drawn where the easing puts it.
        float lastEased = 0;
        for (int step = 0; step < 600 && wheel->_isStarted; ++step) {
            // Samples at steps 25, 75, 125 and so on, the first half a second into the spin.
            if (step % 50 == 25) {
                const float elapsed = wheel->_currentRotationTime - kDt; // the step adds its time after turning
                // The curve maps the share of the time that has passed to the share of the turn.
                // It is clamped, so a curve that overshoots does not count past the end angle.
                const float f = std::clamp(wheel->Curve.Evaluate(elapsed / wheel->_maxRotationTime), 0.0f, 1.0f);
                // Moves from the start angle to the end angle by that share: from 0 to 720 at 0.25
                // it is 180.
                const float expected = wheel->_startAngle + (wheel->_endAngle - wheel->_startAngle) * f;
                // fmod keeps the sign of its input, so 3600, ten full turns, is added first to
                // bring a negative angle above zero.
                EXPECT_LT(AngleBetween(DrawnWheelAngle(engine_), std::fmod(expected + 3600.0f, 360.0f)), 0.5f)
                    << "seed " << seed << " at " << elapsed << " s";
                EXPECT_GE(f, lastEased) << "the easing never turns back";
                lastEased = f;
            }
            engine_.Step(kDt);
        }
        ASSERT_FALSE(wheel->_isStarted);
        // The eased share stays 0 if no sample was taken, so this also shows that the checks in
        // the loop were run.
        EXPECT_GT(lastEased, 0.5f) << "seed " << seed << ": the wheel was seen turning";
        RunFor(1.5); // the needle falls back to rest while the prize shows
        const std::vector<int> under = SegmentsUnderTheNeedle(engine_);
        // Exactly one segment, so the wheel must not stop on a border where the prize could be
        // read two ways.
        ASSERT_EQ(under.size(), 1u) << "seed " << seed;
        EXPECT_EQ(under[0], wheel->_randomRewardIndex) << "seed " << seed;
        // Ties what the player sees to what is paid: the reward is looked up by the segment under
        // the needle, not by the index the wheel has drawn.
        EXPECT_EQ(Coins() - before, wheel->rewards[static_cast<std::size_t>(under[0])].count) << "seed " << seed;
        const std::string shown = Label(("SpinWheel_Segment" + std::to_string(under[0]) + "_Count").c_str());
        EXPECT_EQ(Label("Panel_SpinWheel_Result_Count"), "x" + shown) << "seed " << seed;
        // With the 1.5 s before, this is enough for the window to close by itself, so the menu's
        // wheel button can be pressed for the next seed.
        RunFor(2);
        ASSERT_TRUE(Click("Button_SpinWheel"));
    }
}

// The wheel's ad-backed spin, reward kind 1: the kind is stored, an
// interstitial requested and the spin granted at once, but only online.
struct AdSpinCase {
    const char* name;
    engine::NetworkReachability network;
    bool spins;
};

void PrintTo(const AdSpinCase& c, std::ostream* out) { *out << c.name; }


class RewardsHubAdSpinTest : public RewardsHubSceneTest, public ::testing::WithParamInterface<AdSpinCase> {};

TEST_P(RewardsHubAdSpinTest, TheAdSpinButtonTurnsTheWheelOnlyOnline) {
    const AdSpinCase& c = GetParam();
    StartScene(engine_, "MainMenu"); // with the ad manager the boot scene keeps
    engine_.Step(kDt);
    ASSERT_TRUE(Click("Button_SpinWheel"));
    // Fetched after the scene has been started again, as the controller of the fixture's first
    // scene is gone with it.
    Ostrell::SpinWheelController* wheel = Ostrell::SpinWheelController::ins.Get();
    ASSERT_NE(wheel, nullptr);
    // Set after the scene is up and before the press, so the handler meets this state when it
    // runs.
    engine::Application::SetInternetReachability(c.network);

    // The press is accepted offline as well: the button stays usable, and it is the spin that is
    // withheld.
    ASSERT_TRUE(Click("Button_SpinWheel_AdSpin"));

    // The reward kind is stored in both cases, before it is known whether a spin follows.
    EXPECT_EQ(engine_.store().GetInt("Reward"), 1);
    EXPECT_EQ(wheel->_isStarted, c.spins);
    if (!c.spins) return;
    // Read while the wheel is already turning, because the prize is paid only when it stops.
    const int before = Coins();
    for (int n = 0; n < 600 && wheel->_isStarted; ++n) engine_.Step(kDt);
    EXPECT_EQ(Coins(), before + wheel->rewards[static_cast<std::size_t>(wheel->_randomRewardIndex)].count);
}

INSTANTIATE_TEST_SUITE_P(
    Network, RewardsHubAdSpinTest,
    ::testing::Values(AdSpinCase{"Online", engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
                      AdSpinCase{"Offline", engine::NetworkReachability::NotReachable, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The needle is told from the disc and from the window round it (3:1, as a
// control's outline must be).
TEST_F(RewardsHubSceneTest, TheNeedleStandsOutFromTheWheelAndItsWindow) {
    ASSERT_TRUE(Click("Button_SpinWheel"));
    // Reads the image's own colour without its alpha. The objects must be active to be found, so
    // the window is opened first.
    const auto colour = [this](const char* name) {
        return glm::vec3(engine_.FindActive(name)->GetComponent<engine::Image>()->color);
    };
    const glm::vec3 needle = colour("SpinWheel_Needle");
    EXPECT_GE(screen_check::ContrastRatio(needle, colour("SpinWheel_Wheel")), 3.0);
    EXPECT_GE(screen_check::ContrastRatio(needle, colour("Window_SpinWheel")), 3.0);
    // The needle passes over the segments as they turn, so it has to stand out from the colour of
    // all eight.
    for (int i = 0; i < 8; ++i) {
        const std::string segment = "SpinWheel_Segment" + std::to_string(i);
        EXPECT_GE(screen_check::ContrastRatio(needle, colour(segment.c_str())), 3.0) << segment;
    }
}

// The quests' rows, top to bottom, each where the list put it.
std::vector<const engine::RectTransform*> QuestRows(engine::Engine& engine) {
    // The rectangles below belong to live rows, so their bounds change as the list scrolls. With
    // the window closed the result is empty.
    engine.ui().Resolve(engine);
    std::vector<const engine::RectTransform*> rows;
    const engine::GameObject* content = engine.FindActive("Quests_List_Content");
    if (!content) return rows;
    // Children that are inactive or have another name are left out. The rows come in the order of
    // the hierarchy, and the test checks that the screen shows the same order.
    for (const engine::Transform* child : content->transform().children())
        if (child->gameObject().activeInHierarchy() && child->gameObject().name == "QuestRow")
            rows.push_back(child->gameObject().GetComponent<engine::RectTransform>());
    return rows;
}

TEST_F(RewardsHubSceneTest, QuestRowsStandOneUnderAnotherAndScrollByWheelAndDrag) {
    ASSERT_TRUE(Click("Button_Quests"));
    const std::vector<const engine::RectTransform*> rows = QuestRows(engine_);
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const engine::ScreenBox above = rows[i - 1]->ScreenBounds();
        const engine::ScreenBox below = rows[i]->ScreenBounds();
        // Screen y grows upwards, so the lower edge of one row must not lie below the upper edge
        // of the next.
        EXPECT_GE(above.min.y, below.max.y) << "row " << i << " lies under row " << i - 1;
        EXPECT_FLOAT_EQ(above.min.x, below.min.x);
    }
    // The list is longer than its window: the last row starts cut by the mask.
    const engine::RectTransform& viewport = *engine_.FindActive("Quests_List")->GetComponent<engine::RectTransform>();
    // Resolves before it measures, so it can be called again after a scroll. The last row counts
    // as whole when its lower edge is no more than half a pixel under the list's.
    const auto lastShownWhole = [&] {
        engine_.ui().Resolve(engine_);
        return rows.back()->ScreenBounds().min.y >= viewport.ScreenBounds().min.y - 0.5f;
    };
    ASSERT_FALSE(lastShownWhole());
    // Kept as a number, because the row's own bounds move with the scroll that follows.
    const float firstTop = rows.front()->ScreenBounds().max.y;

    // The wheel over the list brings the last row up.
    engine::EventSystem::Scroll(viewport.ScreenCenter(), -5);
    engine_.Step(kDt);
    EXPECT_TRUE(lastShownWhole());
    EXPECT_GT(rows.front()->ScreenBounds().max.y, firstTop);
    // The same amount the other way must undo the scroll, so that the drag below starts with the
    // last row cut off again.
    engine::EventSystem::Scroll(viewport.ScreenCenter(), 5);
    engine_.Step(kDt);
    EXPECT_FALSE(lastShownWhole());

    // So does a drag up on a row's words.
    const glm::vec2 from =
        engine_.FindActive("QuestRow_Description")->GetComponent<engine::RectTransform>()->ScreenCenter();
    engine::EventSystem::PointerDown(0, from);
    // The pointer travels in two moves, 40 and then 200 pixels up from where it went down, as a
    // real drag reports places along its way.
    engine::EventSystem::PointerMove(0, from + glm::vec2(0, 40));
    engine::EventSystem::PointerMove(0, from + glm::vec2(0, 200));
    engine::EventSystem::PointerUp(0, from + glm::vec2(0, 200));
    engine_.Step(kDt);
    EXPECT_TRUE(lastShownWhole());
}

// On any shape of screen: the coins in their corner, the windows centred
// clear of them, the internet strip along the foot clear of the wheel's Spin.
class ScreenShapeTest : public RewardsHubSceneTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // The screen's size is shared by the whole process, so it is kept here and put back by the
    // destructor for the tests that follow.
    ScreenShapeTest() : savedWidth_(engine::Screen::width()), savedHeight_(engine::Screen::height()) {}
    ~ScreenShapeTest() override { engine::Screen::SetSize(savedWidth_, savedHeight_); }
    engine::ScreenBox Box(const char* name) {
        engine_.ui().Resolve(engine_);
        engine::GameObject* object = engine_.FindActive(name);
        // EXPECT, as a function that returns a value cannot use ASSERT. A missing object fails
        // here and then gives an empty box, so the caller can go on.
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<engine::RectTransform>()->ScreenBounds() : engine::ScreenBox{};
    }
    // Allows half a pixel for rounding on each side.
    bool OnScreen(const engine::ScreenBox& box) {
        const glm::vec2 screen = {static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)};
        return box.min.x >= -0.5f && box.min.y >= -0.5f && box.max.x <= screen.x + 0.5f && box.max.y <= screen.y + 0.5f;
    }
    int savedWidth_;
    int savedHeight_;
};

// Along the top-right corner: the coins and their offers.
constexpr const char* kTopBar[] = {"Panel_Coins", "Button_FreeCoins", "Button_DoubleCoins", "Text_OfferEndsIn",
                                   "Text_OfferEndsIn_Caption"};

TEST_P(ScreenShapeTest, TheCoinsKeepTheTopRightCornerClearOfTheMenuAndItsWindows) {
    // The size changes after the menu has been laid out, so this also tests that the layout
    // follows a resize.
    engine::Screen::SetSize(GetParam().x, GetParam().y);
    engine_.Step(kDt);
    // 24 units in the canvas's own measure; at a scale factor of 1.5 that is 36 pixels.
    const float margin = 24 * engine_.ui().scaleFactor();
    const engine::ScreenBox coins = Box("Panel_Coins");
    EXPECT_NEAR(coins.max.x, static_cast<float>(GetParam().x) - margin, 0.5f);
    EXPECT_NEAR(coins.max.y, static_cast<float>(GetParam().y) - margin, 0.5f);

    // The boxes are gathered first, while the menu is open. The inner loop starts at i + 1, so the
    // ten entries make 45 pairs and no box is compared with itself.
    std::vector<std::pair<std::string, engine::ScreenBox>> menu;
    for (const char* name : kTopBar) menu.emplace_back(name, Box(name));
    for (const char* name : {"Panel_MainMenu_Buttons", "Button_DailyRewards", "Text_RewardTimer", "Button_SpinWheel",
                             "Button_Quests"})
        menu.emplace_back(name, Box(name));
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_TRUE(OnScreen(menu[i].second)) << menu[i].first;
        for (std::size_t j = i + 1; j < menu.size(); ++j)
            EXPECT_TRUE(menu[i].second.Intersect(menu[j].second).empty()) << menu[i].first << " over " << menu[j].first;
    }

    struct Window {
        const char* open;
        const char* window;
        const char* close;
    };
    const Window windows[] = {{"Button_DailyRewards", "Window_DailyRewards", "Button_DailyRewards_Close"},
                              {"Button_Quests", "Window_Quests", "Button_Quests_Close"},
                              {"Button_SpinWheel", "Window_SpinWheel", "Button_SpinWheel_Close"}};
    for (const auto& [open, name, close] : windows) {
        // Opening a window hides the menu, so the windows are taken one at a time and closed
        // before the next button is pressed.
        ASSERT_TRUE(Click(open));
        const engine::ScreenBox window = Box(name);
        EXPECT_TRUE(OnScreen(window)) << name;
        // The inner name hides the window's, which is why the message uses the button that opened
        // it.
        for (const char* name : kTopBar) EXPECT_TRUE(window.Intersect(Box(name)).empty()) << open << " over " << name;
        ASSERT_TRUE(Click(close));
    }
}

TEST_P(ScreenShapeTest, SpinIsPressedWhileTheInternetStripIsUp) {
    engine::Screen::SetSize(GetParam().x, GetParam().y);
    ASSERT_TRUE(Click("Button_SpinWheel"));
    // The menu's probe failed.
    InternetChecker* checker = engine_.FindObjectOfType<InternetChecker>();
    ASSERT_NE(checker, nullptr);
    // Reached through the checker, since FindActive would not find the strip while it is hidden.
    engine::GameObject* strip = checker->noInternetPanel.Get();
    ASSERT_NE(strip, nullptr);
    // Shown by hand, so the test does not depend on a real connection or on the probe's timing.
    strip->SetActive(true);
    engine_.Step(kDt);
    engine_.ui().Resolve(engine_);
    const engine::ScreenBox bar = strip->GetComponent<engine::RectTransform>()->ScreenBounds();
    EXPECT_FLOAT_EQ(bar.min.y, 0) << "on the foot of the screen";
    EXPECT_FLOAT_EQ(bar.max.x - bar.min.x, static_cast<float>(GetParam().x)) << "across it";
    const engine::ScreenBox spin =
        engine_.FindActive("Button_SpinWheel_Spin")->GetComponent<engine::RectTransform>()->ScreenBounds();
    EXPECT_TRUE(bar.Intersect(spin).empty()) << "no part of Spin lies under the strip";
    // Click goes through the hit test at the place where Spin is drawn, so it would fail if the
    // strip took the press.
    ASSERT_TRUE(Click("Button_SpinWheel_Spin"));
    EXPECT_TRUE(Ostrell::SpinWheelController::ins->_isStarted);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080},
                                           glm::ivec2{720, 1280}),
                         [](const auto& info) {
                             // Gives names such as 1280x720, made only of characters that gtest
                             // accepts in a test name.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
