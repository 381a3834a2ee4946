// Quests: goals counting their quests up to the target, the rows' Go and
// Claim, the claim's pop-up (which pays nothing), and the hub's test controls.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "tests/game/rewards/rewards_fixture.h"

namespace {

using Goal = Ostrell::QuestManager::QuestGoals;
using Quest = Ostrell::QuestManager::Quest;
using Reward = Ostrell::QuestManager::RewardItem;

// Each quest's first field equals its place in the vector, and the store keys and rows go by that
// number. Quests 1 and 2 share a goal but have targets 2 and 1, so a single kill finishes quest 2
// and leaves quest 1 halfway.
std::vector<Quest> SampleQuests() {
    auto gem = engine::MakeSprite("gem");
    return {
        {0, Goal::COLLECT_DAILY_REWARDS, 3, "Collect 3 daily rewards", {Reward::Type::GEM, gem, 5}},
        {1, Goal::DESTROY_ENEMY, 2, "Destroy 2 enemies", {Reward::Type::COIN, gem, 40}},
        {2, Goal::DESTROY_ENEMY, 1, "Destroy an enemy", {Reward::Type::KEY, gem, 1}},
        {3, Goal::UPGRADE_HERO, 1, "Upgrade the hero", {Reward::Type::BLUE_STONE, gem, 7}},
    };
}

class QuestsTest : public rewards_testing::RewardsFixture {
protected:
    void SetUp() override { LoadWithQuests(SampleQuests()); }
    // Reads the stored counter, not the row's text, so progress can be checked before the window
    // has been opened.
    int Value(int index) { return engine_.store().GetInt("quest_value_" + std::to_string(index)); }
    void OpenQuests() { hub_->OnClickQuestButton(); }
    // Needs the window to have been opened and a row to exist at `index`, because the cast's
    // result is dereferenced at once.
    Ostrell::QuestItem& Row(int index) {
        return *dynamic_cast<Ostrell::QuestItem*>(questWindow_->DataList->GetItem(index));
    }
    // Looks at the object's own switch, not its parents', and counts an unset reference as not
    // shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(QuestsTest, AGoalCountsUpEveryQuestWithItUpToItsTarget) {
    hub_->OnClickKillEnemy();
    EXPECT_EQ(Value(1), 1);
    EXPECT_EQ(Value(2), 1);
    EXPECT_EQ(Value(3), 0);
    // Kills two and three: quest 1 goes from 1 to 2 and stops there, while quest 2 is already full
    // at 1.
    hub_->OnClickKillEnemy();
    hub_->OnClickKillEnemy();
    EXPECT_EQ(Value(1), 2);
    EXPECT_EQ(Value(2), 1) << "stays at its target";
    hub_->OnClickUpgradeHero();
    hub_->OnClickFinishMission();
    EXPECT_EQ(Value(3), 1);
}

TEST_F(QuestsTest, AStoredValueAtTheIntLimitStaysAtTheTarget) {
    // Adding one to this value before limiting it would overflow a signed int, which is undefined
    // behaviour. The expected result is the target, 2.
    engine_.store().SetInt("quest_value_1", std::numeric_limits<int>::max());
    quests_->OnAchieveQuestGoal(Goal::DESTROY_ENEMY);
    EXPECT_EQ(Value(1), 2);
}

TEST_F(QuestsTest, OpeningListsOneRowPerQuestWithItsProgress) {
    hub_->OnClickKillEnemy();
    OpenQuests();
    EXPECT_TRUE(questWindow_->gameObject().activeSelf());
    EXPECT_FALSE(menu_->MainMenuPanal->activeSelf());
    // One build for each of the four sample quests; the claim test below compares against the same
    // number.
    EXPECT_EQ(*rowBuilds_, 4);
    Ostrell::QuestItem& row = Row(1);
    EXPECT_EQ(row.DescriptionText->text, "Destroy 2 enemies");
    EXPECT_EQ(row.RewardCountText->text, "40");
    EXPECT_EQ(row.ProgressText->text, "1/2");
    // One kill of two gives 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(row.ProgressBar->_currentVal, 0.5f);
    EXPECT_TRUE(Shown(row.GoButton));
    EXPECT_FALSE(Shown(row.ClaimButton));
    // The same kill filled quest 2, whose target is 1, so its row offers Claim in place of Go.
    EXPECT_TRUE(Shown(Row(2).ClaimButton));
    EXPECT_FALSE(Shown(Row(2).GoButton));
    EXPECT_FALSE(Shown(Row(2).ClaimedLabel));
    EXPECT_EQ(Row(2).BG->color, glm::vec4(1, 1, 1, 1));
}

TEST_F(QuestsTest, OneOfThreeShowsWithoutSpacesAndTheBarEasesTowardAThird) {
    OpenQuests();
    // The claim goes through the daily window, so this covers the link from that window to the
    // quest manager. The log check below fails if the window did not find the manager.
    window_->ClaimDailyReward(1); // counts the daily quest
    EXPECT_FALSE(log_.ContainsSubstring("QuestManager.instance is NULL"));
    // The rows were filled before the claim, so they are refreshed before their text is read.
    questWindow_->Refresh();
    Ostrell::QuestItem& row = Row(0);
    EXPECT_EQ(row.ProgressText->text, "1/3");
    // The fraction is held to two decimals: 1 / 3 must come out as 0.33, and 0.33333 would fail
    // this comparison.
    EXPECT_FLOAT_EQ(row.ProgressBar->_currentVal, 0.33f);
    engine::Slider& slider = *row.ProgressBar->slider;
    Frames(1);
    // From 0 the first frame covers 0.33 * 0.2 = 0.066.
    EXPECT_NEAR(slider.value(), 0.33f * 0.2f, 1e-5) << "a fifth of the gap in a 0.02 s frame";
    // At a fifth of the gap per 0.02 s frame, 50 frames leave about 0.8^50, or 0.0014 percent, of
    // the gap, far inside the tolerance.
    RunFor(1);
    EXPECT_NEAR(slider.value(), 0.33f, 1e-3);
}

TEST_F(QuestsTest, ClaimingHidesBothButtonsShowsTheClaimedRowAndPaysNothing) {
    hub_->OnClickKillEnemy();
    OpenQuests();
    // Taken just before the claim, so the comparison does not depend on the starting balance.
    const int coins = Coins();
    Row(2).OnClickClaimButton();
    EXPECT_EQ(engine_.store().GetInt("quest_claimed_2"), 1);
    EXPECT_EQ(Coins(), coins);
    // Looked up again because the claim rebuilds the list.
    Ostrell::QuestItem& row = Row(2);
    EXPECT_FALSE(Shown(row.GoButton));
    EXPECT_FALSE(Shown(row.ClaimButton));
    EXPECT_TRUE(Shown(row.ClaimedLabel));
    EXPECT_FALSE(row.ProgressBar->gameObject().activeSelf());
    EXPECT_EQ(row.BG->color, row.ClaimedColor);
    EXPECT_EQ(*rowBuilds_, 4) << "the rebuilt list reuses its rows";

    EXPECT_TRUE(questWindow_->RewardClaimingPanel->activeSelf());
    EXPECT_EQ(questWindow_->RewardClaimingCount->text, "x1");
    EXPECT_TRUE(questWindow_->RewardClaimingPanel->GetComponent<engine::Animation>()->IsPlaying("clip"));
    // The two runs bracket the moment the pop-up goes: still up after 3.2 s, gone by 3.4 s. A
    // change to the clip's length in the fixture may move that moment.
    RunFor(3.2);
    EXPECT_TRUE(questWindow_->RewardClaimingPanel->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(questWindow_->RewardClaimingPanel->activeSelf());
    EXPECT_TRUE(log_.Contains("Reward claimed. You can do your own logic here!"));
    EXPECT_TRUE(questWindow_->gameObject().activeSelf()) << "the window stays open";
}

TEST_F(QuestsTest, GoLogsTheGoalsName) {
    OpenQuests();
    Row(3).OnClickGoButton();
    // Guards the `size() - 2` index below, which would wrap round on a shorter log.
    ASSERT_GE(log_.Lines().size(), 2u);
    const auto& lines = log_.Lines();
    EXPECT_EQ(lines[lines.size() - 2].text, "UPGRADE_HERO");
    EXPECT_EQ(lines.back().text, "You can add your own logic here!");
}

TEST_F(QuestsTest, ResetClearsProgressAndClaims) {
    hub_->OnClickUpgradeHero();
    OpenQuests();
    Row(3).OnClickClaimButton();
    hub_->OnClickResetQuest();
    EXPECT_EQ(Value(3), 0);
    // The default of -1 tells a claim flag written back as 0 from a key that is not there.
    EXPECT_EQ(engine_.store().GetInt("quest_claimed_3", -1), 0);
    questWindow_->Refresh();
    EXPECT_TRUE(Shown(Row(3).GoButton));
    EXPECT_FALSE(Shown(Row(3).ClaimedLabel));
}

TEST_F(QuestsTest, ClosingBringsTheMenuBack) {
    OpenQuests();
    questWindow_->Close();
    EXPECT_FALSE(questWindow_->gameObject().activeSelf());
    EXPECT_TRUE(menu_->MainMenuPanal->activeSelf());
}

// Has no SetUp of its own, so the test can alter the quests before the scene is loaded.
class BrokenQuestsTest : public rewards_testing::RewardsFixture {};

TEST_F(BrokenQuestsTest, ARowForAMissingQuestOrAZeroTargetIsLoggedNotACrash) {
    std::vector<Quest> quests = SampleQuests();
    quests[1].index = 9;    // names a position that does not exist
    quests[3].maxValue = 0; // below the required 1
    LoadWithQuests(quests);
    hub_->OnClickQuestButton();
    EXPECT_TRUE(log_.ContainsSubstring("no quest at position 9"));
    // Rows are found by the quest's index, not by its place in the vector: the second quest now
    // answers to 9.
    auto* row = dynamic_cast<Ostrell::QuestItem*>(questWindow_->DataList->GetItem(9));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->GetQuest());
    row->OnClickClaimButton();
    // A claim on a row without a quest must leave no key behind in the store.
    EXPECT_FALSE(engine_.store().HasKey("quest_claimed_9"));
    auto* zero = dynamic_cast<Ostrell::QuestItem*>(questWindow_->DataList->GetItem(3));
    EXPECT_EQ(zero->ProgressText->text, "0/0");
    // With a target of 0 a plain division would be 0 / 0, which is not a number; the bar must get
    // 0.
    EXPECT_EQ(zero->ProgressBar->_currentVal, 0);
}

} // namespace
