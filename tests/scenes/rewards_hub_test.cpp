// The rewards hub in "MainMenu" as the game builds it: its buttons open the
// windows, and the rewards pay into the menu coins.

#include <gtest/gtest.h>

#include <cstdint>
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
#include "engine/ui/text.h"
#include "game/services/remote_configuration_setting.h"
#include "engine/random.h"
#include "game/rewards/main.h"
#include "game/rewards/spin_wheel_controller.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kDt = 0.02f;

class RewardsHubSceneTest : public ::testing::Test {
protected:
    RewardsHubSceneTest() {
        engine::AudioJournal::Clear();
        engine::DateTime::SetDeviceClock(engine::DateTime::FromCivil(2027, 6, 1, 18, 0, 0));
        RemoteConfigurationSetting::instance.Reset();
        RegisterScenes(engine_.scenes());
        engine_.LoadSceneNow("MainMenu");
        engine_.Step(kDt);
    }
    ~RewardsHubSceneTest() override { engine::DateTime::SetDeviceClock(std::nullopt); }

    bool Click(const char* name) {
        engine::GameObject* object = engine_.FindActive(name);
        if (!object || !object->GetComponent<engine::Button>()) return false;
        const bool clicked = object->GetComponent<engine::Button>()->Click();
        engine_.Step(kDt);
        return clicked;
    }
    bool Shown(const char* name) { return engine_.FindActive(name) != nullptr; }
    int Coins() { return engine_.store().GetInt("TotalCoins"); }
    std::string Label(const char* name) {
        engine::GameObject* object = engine_.FindActive(name);
        return object && object->GetComponent<engine::Text>() ? object->GetComponent<engine::Text>()->text : "";
    }
    void RunFor(double seconds) {
        for (int n = 0; n < static_cast<int>(seconds / kDt + 0.5); ++n) engine_.Step(kDt);
    }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
};

TEST_F(RewardsHubSceneTest, ClaimingTheFirstDailyRewardGrowsTheMenuCoins) {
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
    EXPECT_EQ(Label("Text_RewardTimer"), "23:59:59") << "on the frame after the claim, never 24:00:00";
    engine::DateTime::AdvanceDeviceClock(1);
    engine_.Step(kDt);
    EXPECT_EQ(Label("Text_RewardTimer"), "23:59:58");
    EXPECT_FALSE(Click("Button_DailyRewards_Claim")) << "claimed for today";
    EXPECT_EQ(Coins(), 150);

    RunFor(3.4);
    EXPECT_FALSE(Shown("Window_DailyRewards"));
    EXPECT_TRUE(Shown("Panel_MainMenu"));
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(RewardsHubSceneTest, ASeededSpinPaysItsSegmentsCoinsWithTheNeedleTicking) {
    ASSERT_TRUE(Click("Button_SpinWheel"));
    EXPECT_TRUE(Shown("Window_SpinWheel"));
    EXPECT_FALSE(Shown("Panel_MainMenu"));
    EXPECT_EQ(Label("SpinWheel_Segment2_Count"), "300");
    Ostrell::SpinWheelController* wheel = Ostrell::SpinWheelController::ins.Get();
    ASSERT_NE(wheel, nullptr);

    engine::Random::Seed(2027);
    const int segment = engine::Random::Range(0, 8);
    engine::Random::Seed(2027);
    const int before = Coins();
    ASSERT_TRUE(Click("Button_SpinWheel_Spin"));
    EXPECT_EQ(wheel->_randomRewardIndex, segment);
    for (int n = 0; n < 600 && wheel->_isStarted; ++n) engine_.Step(kDt);
    ASSERT_FALSE(wheel->_isStarted);
    const int paid = wheel->rewards[static_cast<std::size_t>(segment)].count;
    EXPECT_EQ(Coins(), before + paid);
    EXPECT_EQ(Label("Text_Coins"), std::to_string(before + paid));
    EXPECT_EQ(Label("Panel_SpinWheel_Result_Count"), "x" + std::to_string(paid));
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
    EXPECT_FALSE(log_.ContainsSubstring("QuestManager.instance is NULL"));
    EXPECT_EQ(engine_.store().GetInt("quest_value_0"), 1);
    EXPECT_EQ(engine_.store().GetInt("quest_value_1"), 1);
    RunFor(3.4);

    ASSERT_TRUE(Click("Button_Quests"));
    EXPECT_TRUE(Shown("Window_Quests"));
    EXPECT_EQ(Label("QuestRow_Progress"), "1/3");
    EXPECT_EQ(Label("QuestRow_Description"), "Collect 3 daily rewards");
    ASSERT_TRUE(Click("Button_Quest_Go"));
    EXPECT_TRUE(log_.Contains("COLLECT_DAILY_REWARDS"));
    EXPECT_FALSE(Shown("Button_Quest_Claim")) << "no quest is complete yet";

    engine_.store().SetInt("quest_value_4", 1); // the hero was upgraded
    ASSERT_TRUE(Click("Button_Quests_Close"));
    ASSERT_TRUE(Click("Button_Quests"));
    const int coins = Coins();
    ASSERT_TRUE(Click("Button_Quest_Claim"));
    EXPECT_EQ(engine_.store().GetInt("quest_claimed_4"), 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Label("Panel_Quests_Reward_Count"), "x100");
    EXPECT_TRUE(Shown("QuestRow_Claimed"));
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Error), 0);
}

// The quest reward pop-up goes down after its time, and at once with its window.
struct QuestPopUpCase {
    const char* name;
    double secondsOpen; // before the close button, after the claim
    bool closeAndReopen;
    bool popUpShown;
};

class QuestPopUpTest : public RewardsHubSceneTest, public ::testing::WithParamInterface<QuestPopUpCase> {};

TEST_P(QuestPopUpTest, ThePopUpGoesDownWithItsTimeOrItsWindow) {
    const QuestPopUpCase& c = GetParam();
    engine_.store().SetInt("quest_value_4", 1); // the hero was upgraded
    ASSERT_TRUE(Click("Button_Quests"));
    ASSERT_TRUE(Click("Button_Quest_Claim"));
    ASSERT_TRUE(Shown("Panel_Quests_Reward"));

    RunFor(c.secondsOpen);
    if (c.closeAndReopen) {
        ASSERT_TRUE(Click("Button_Quests_Close"));
        EXPECT_TRUE(Shown("Panel_MainMenu"));
        RunFor(4);
        ASSERT_TRUE(Click("Button_Quests"));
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

// The segment whose view sits under the needle once the wheel has stopped.
int SegmentUnderTheNeedle(engine::Engine& engine) {
    const engine::GameObject* needle = engine.FindActive("SpinWheel_Needle");
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < 8; ++i) {
        const engine::GameObject* view = engine.FindActive(("SpinWheel_Segment" + std::to_string(i)).c_str());
        if (!needle || !view) return -1;
        const float distance = glm::length(view->transform().position() - needle->transform().position());
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

TEST_F(RewardsHubSceneTest, EverySeededSpinPaysTheSegmentUnderTheNeedle) {
    ASSERT_TRUE(Click("Button_SpinWheel"));
    Ostrell::SpinWheelController* wheel = Ostrell::SpinWheelController::ins.Get();
    ASSERT_NE(wheel, nullptr);
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        engine::Random::Seed(seed);
        const int before = Coins();
        ASSERT_TRUE(Click("Button_SpinWheel_Spin"));
        for (int n = 0; n < 600 && wheel->_isStarted; ++n) engine_.Step(kDt);
        ASSERT_FALSE(wheel->_isStarted);
        const int under = SegmentUnderTheNeedle(engine_);
        ASSERT_GE(under, 0);
        EXPECT_EQ(under, wheel->_randomRewardIndex) << "seed " << seed;
        EXPECT_EQ(Coins() - before, wheel->rewards[static_cast<std::size_t>(under)].count) << "seed " << seed;
        const std::string shown = Label(("SpinWheel_Segment" + std::to_string(under) + "_Count").c_str());
        EXPECT_EQ(Label("Panel_SpinWheel_Result_Count"), "x" + shown) << "seed " << seed;
        RunFor(3.4);
        ASSERT_TRUE(Click("Button_SpinWheel"));
    }
}

} // namespace
