// Daily rewards counted from the first start: reaching, selecting and claiming
// slots into the menu coins, the countdown text, and the hub's test controls.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/log.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace {

using engine::DateTime;
using rewards_testing::kFirstStart;

constexpr std::int64_t kDay = DateTime::kSecondsPerDay;

class DailyRewardsTest : public rewards_testing::RewardsFixture {};

TEST_F(DailyRewardsTest, FirstStartRecordsSignUpShowsReadyAndSelectsDayOne) {
    LoadRewards();
    // On a first start both times are set to the current time, and a next reward time that is not
    // in the future reads as ready.
    EXPECT_EQ(engine_.store().GetString("sign_up_time"), kFirstStart.ToString());
    EXPECT_EQ(engine_.store().GetString("next_reward_time"), kFirstStart.ToString());
    EXPECT_EQ(Timer(), "Reward Ready!");
    EXPECT_TRUE(hub_->rewardAvailable);
    EXPECT_TRUE(menu_->MainMenuPanal->activeSelf());

    OpenDaily();
    EXPECT_TRUE(window_->gameObject().activeSelf());
    EXPECT_FALSE(menu_->MainMenuPanal->activeSelf());
    // Days count from 1 and slots_ from 0: slots_[0] is day 1, and slots_[2] with its count of 30
    // is day 3 at ten coins a day.
    EXPECT_EQ(SelectedDay(), 1);
    EXPECT_TRUE(Claimable());
    EXPECT_TRUE(slots_[0].green->activeSelf());
    EXPECT_TRUE(slots_[0].glow->activeSelf());
    EXPECT_EQ(slots_[0].dayPanel->color, glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(slots_[1].green->activeSelf());
    EXPECT_EQ(slots_[1].dayPanel->color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(slots_[2].count->text, "30");
}

TEST_F(DailyRewardsTest, ClaimPaysTicksStartsTheCountdownAndClosesAfterTheResult) {
    LoadRewards();
    OpenDaily();
    const int before = Coins();
    window_->OnClickClaimButton();
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_EQ(menu_->_Coin->text, std::to_string(before + 10));
    EXPECT_EQ(engine_.store().GetInt("reward_claimed_1"), 1);
    EXPECT_EQ(engine_.store().GetString("next_reward_time"), kFirstStart.AddHours(24).ToString());
    EXPECT_FALSE(engine_.store().HasUnsavedChanges());
    EXPECT_TRUE(slots_[0].tick->activeSelf());
    EXPECT_FALSE(slots_[0].glow->activeSelf());
    EXPECT_EQ(slots_[0].dayPanel->color, glm::vec4(1, 1, 1, 1));
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(engine::AudioJournal::CountOf("collection"), 1u);
    EXPECT_TRUE(window_->ResultPanel->activeSelf());
    EXPECT_EQ(window_->ResultCount->text, "x10");
    EXPECT_EQ(window_->ResultIcon->sprite->name, "day1");
    EXPECT_TRUE(window_->ResultPanel->GetComponent<engine::Animation>()->IsPlaying("clip"));
    // The claim reports the absent QuestManager and still pays, marks the day and shows the
    // result.
    EXPECT_TRUE(log_.Contains("QuestManager.instance is NULL. Did you add QuestManager to the scene?"));

    Frames(1);
    // The text shows the whole seconds fully left, so it reads one second under the 24 hours just
    // stored.
    EXPECT_EQ(Timer(), "23:59:59") << "on the frame after the claim";
    MoveClock(1);
    Frames(1);
    EXPECT_EQ(Timer(), "23:59:58");
    EXPECT_FALSE(hub_->rewardAvailable);
    hub_->OnClickCollectDailyRewards();
    EXPECT_TRUE(log_.Contains("Reward not ready yet!"));

    // The result closes the window by itself: still open after 3.2 s, gone after 3.4 s, on top of
    // the two frames stepped above.
    RunFor(3.2);
    EXPECT_TRUE(window_->gameObject().activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(window_->gameObject().activeSelf());
    EXPECT_TRUE(menu_->MainMenuPanal->activeSelf());

    // A second press on the claimed day pays nothing.
    OpenDaily();
    window_->OnClickClaimButton();
    EXPECT_EQ(Coins(), before + 10);
}

// Missed days do not lapse. At 4 days and 60 s the day is 4 + 1 = 5, each claim moves the
// selection to the next lower unclaimed day, and the five pay 50 + 40 + 30 + 20 + 10 = 150. The
// countdown started by the first claim does not hold back the other four.
TEST_F(DailyRewardsTest, ReturningOnDayFiveClaimsFiveDaysHighestFirst) {
    LoadRewards();
    MoveClock(4 * kDay + 60);
    OpenDaily();
    EXPECT_EQ(DateTime::Parse(engine_.store().GetString("sign_up_time")), kFirstStart);
    const int before = Coins();
    int paid = 0;
    for (int day = 5; day >= 1; --day) {
        EXPECT_EQ(SelectedDay(), day);
        ASSERT_TRUE(Claimable());
        window_->OnClickClaimButton();
        paid += day * 10;
        EXPECT_EQ(Coins(), before + paid);
    }
    EXPECT_FALSE(Claimable());
    EXPECT_FALSE(slots_[5].green->activeSelf());
}

struct ClockCase {
    std::int64_t offset; // from the sign-up time
    // Whole days since sign-up plus 1, so the sign-up day is 1. The division drops the fraction
    // toward zero: -kDay + 1 gives 0 + 1 = 1 where rounding down would give 0, while -kDay gives 0
    // and -3 * kDay gives -2.
    int dayIndex;
};

class DayIndexTest : public rewards_testing::RewardsFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(DayIndexTest, WholeDaysTruncateTowardZero) {
    LoadRewards();
    MoveClock(GetParam().offset);
    EXPECT_EQ(Ostrell::DailyRewardsWindow::GetDaysSinceSignUp(), GetParam().dayIndex);
    OpenDaily();
    EXPECT_EQ(slots_[0].green->activeSelf(), GetParam().dayIndex >= 1);
}

INSTANTIATE_TEST_SUITE_P(Clock, DayIndexTest,
                         ::testing::Values(ClockCase{0, 1}, ClockCase{kDay - 1, 1}, ClockCase{kDay, 2},
                                           ClockCase{-kDay + 1, 1}, ClockCase{-kDay, 0}, ClockCase{-3 * kDay, -2}));

TEST_F(DailyRewardsTest, ClockMovedBackBeforeADayLeavesNoSlotReached) {
    LoadRewards();
    MoveClock(-2 * kDay);
    OpenDaily();
    EXPECT_FALSE(Claimable());
    for (const auto& slot : slots_) EXPECT_FALSE(slot.green->activeSelf());
}

TEST_F(DailyRewardsTest, NextButtonMakesTheNextDayReachableAtOnce) {
    LoadRewards();
    OpenDaily();
    window_->OnClickClaimButton();
    EXPECT_FALSE(Claimable());
    hub_->OnClickNextButton();
    // The button moves the day on without the test moving the clock, and the open window selects
    // the new day with no reopening.
    EXPECT_EQ(Ostrell::DailyRewardsWindow::GetDaysSinceSignUp(), 2);
    EXPECT_EQ(SelectedDay(), 2);
    EXPECT_TRUE(Claimable());
    hub_->OnClickNextButton();
    EXPECT_EQ(Ostrell::DailyRewardsWindow::GetDaysSinceSignUp(), 3);
}

TEST_F(DailyRewardsTest, ResetForgetsOnlyTheDailyRewardsAndStartsThemAfresh) {
    engine_.store().SetInt("music", 1);
    LoadRewards();
    MoveClock(2 * kDay);
    OpenDaily();
    window_->OnClickClaimButton(); // day 3
    window_->OnClickClaimButton(); // day 2
    const int coins = Coins();
    // These two make sure there are coins to lose and a countdown to stop; otherwise the checks on
    // them after the reset would prove nothing.
    ASSERT_GT(coins, 0);
    ASSERT_NE(Timer(), "Reward Ready!");

    hub_->OnClickResetDailyRewardsButton();

    EXPECT_EQ(Coins(), coins) << "the menu coins stay";
    EXPECT_EQ(engine_.store().GetInt("music"), 1) << "and so do the settings";
    EXPECT_FALSE(engine_.store().HasKey("reward_claimed_3"));
    EXPECT_FALSE(engine_.store().HasKey("reward_claimed_2"));
    // The reset signs up again at the current clock, two days after the first start, so the day
    // falls from 3 back to 1.
    EXPECT_EQ(engine_.store().GetString("sign_up_time"), kFirstStart.AddSeconds(2 * kDay).ToString());
    EXPECT_EQ(engine_.store().GetString("next_reward_time"), kFirstStart.AddSeconds(2 * kDay).ToString());
    EXPECT_EQ(Timer(), "Reward Ready!");
    EXPECT_EQ(Ostrell::DailyRewardsWindow::GetDaysSinceSignUp(), 1);
    EXPECT_EQ(SelectedDay(), 1);
    EXPECT_TRUE(Claimable());
    EXPECT_FALSE(slots_[2].tick->activeSelf());
}

TEST_F(DailyRewardsTest, UnreadableStoredTimesCountAsNowAndAnUnreadableSignUpIsRepairedOnce) {
    engine_.store().SetString("next_reward_time", "not a date");
    engine_.store().SetString("sign_up_time", "31/31/2027 99:00:00\n[error] forged");
    LoadRewards();
    EXPECT_EQ(Timer(), "Reward Ready!");
    EXPECT_EQ(Ostrell::DailyRewardsWindow::GetDaysSinceSignUp(), 1);
    EXPECT_EQ(engine_.store().GetString("sign_up_time"), kFirstStart.ToString()) << "repaired";
    const std::vector<std::string> warnings = log_.TextsAtLevel(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "repaired once, not at every read";
    // The line break in the stored value is left out of the message, which keeps the warning on a
    // single log line. The unreadable next_reward_time brings no warning of its own.
    EXPECT_EQ(warnings[0], "DailyRewardsWindow: the stored sign_up_time '31/31/2027 99:00:00[error] forged' does not "
                           "read back; the days count from now");

    // The repaired time is stored. If the unreadable value were merely replaced by the current
    // time at each read, the day would stay 1 however far the clock moved.
    MoveClock(kDay);
    EXPECT_EQ(Ostrell::DailyRewardsWindow::GetDaysSinceSignUp(), 2) << "counted from the repair";

    engine_.store().SetString("sign_up_time", "");
    EXPECT_EQ(Ostrell::DailyRewardsWindow::GetDaysSinceSignUp(), 1);
    EXPECT_EQ(engine_.store().GetString("sign_up_time"), kFirstStart.AddSeconds(kDay).ToString());
    EXPECT_EQ(log_.CountAtLevel(engine::LogLevel::Warning), 1) << "an empty value is no fault";
}

TEST_F(DailyRewardsTest, CountdownShowsTheTotalHours) {
    engine_.store().SetString("next_reward_time", kFirstStart.AddSeconds(26 * 3600 + 5 * 60 + 7).ToString());
    LoadRewards();
    // Hours run past 24 instead of wrapping into days.
    EXPECT_EQ(Timer(), "26:05:06");
    EXPECT_FALSE(hub_->rewardAvailable);
    MoveClock(24 * 3600);
    Frames(1);
    EXPECT_EQ(Timer(), "02:05:06");
    // Brings the clock to one second short of the stored time: the text is already 00:00:00, yet
    // the reward is not available until that second has passed.
    MoveClock(2 * 3600 + 5 * 60 + 6);
    Frames(1);
    EXPECT_EQ(Timer(), "00:00:00") << "under a second left";
    EXPECT_FALSE(hub_->rewardAvailable);
    MoveClock(1);
    Frames(1);
    EXPECT_EQ(Timer(), "Reward Ready!");
}

TEST_F(DailyRewardsTest, ASlotWhoseDayHasNoRewardEntryIsNeitherPaidNorMarked) {
    LoadRewards(2);
    window_->rewards[1].day = 9; // scene data: the entry at position 1 should carry day 2
    // Nine days on the day is 10, so the entry now carrying 9 is reached and, as the highest,
    // selected. The claim then finds no reward for day 9 and stops before it pays, marks or shows
    // a result, which leaves the day claimable.
    MoveClock(9 * kDay);
    OpenDaily();
    ASSERT_EQ(SelectedDay(), 9);
    const int before = Coins();
    window_->OnClickClaimButton();
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(engine_.store().HasKey("reward_claimed_9"));
    EXPECT_TRUE(log_.ContainsSubstring("no reward for day 9"));
    EXPECT_FALSE(window_->ResultPanel->activeSelf());
    EXPECT_TRUE(Claimable());
}

TEST_F(DailyRewardsTest, WithoutTheMenuTheClaimMarksNothingAndStaysClaimable) {
    LoadRewards();
    engine_.Destroy(menu_->gameObject());
    // The destroyed menu is gone after this frame. The claim must notice that before it marks the
    // day, since a day marked without its coins could not be claimed again.
    Frames(1);
    OpenDaily();
    window_->OnClickClaimButton();
    EXPECT_FALSE(engine_.store().HasKey("reward_claimed_1"));
    EXPECT_TRUE(log_.ContainsSubstring("no MainMenuHandler"));
    EXPECT_FALSE(window_->ResultPanel->activeSelf());
    EXPECT_EQ(Timer(), "Reward Ready!");
    EXPECT_TRUE(Claimable());
}

TEST_F(DailyRewardsTest, AWindowClosedDuringItsResultOpensWithoutTheOldPopUp) {
    LoadRewards();
    MoveClock(kDay);
    OpenDaily();
    window_->OnClickClaimButton();
    ASSERT_TRUE(window_->ResultPanel->activeSelf());
    RunFor(1);
    window_->OnClickCloseButton();
    RunFor(5);

    OpenDaily();
    EXPECT_FALSE(window_->ResultPanel->activeSelf());
    // Longer than the 3.4 s within which a result closes the window, so a routine left over from
    // the first opening would have closed it by now.
    RunFor(5);
    EXPECT_TRUE(window_->gameObject().activeSelf()) << "no old result routine closes it either";
}

TEST_F(DailyRewardsTest, OffpanelHidesTheWindowButNotTheMenu) {
    LoadRewards();
    OpenDaily();
    // Opening the window hid the menu panel; offpanel leaves it hidden, while the close button
    // shows it again.
    window_->offpanel();
    EXPECT_FALSE(window_->gameObject().activeSelf());
    EXPECT_FALSE(menu_->MainMenuPanal->activeSelf());
    OpenDaily();
    window_->OnClickCloseButton();
    EXPECT_FALSE(window_->gameObject().activeSelf());
    EXPECT_TRUE(menu_->MainMenuPanal->activeSelf());
}

// The claim saves the store: a new store opened from the file holds the
// coins paid and the day marked.
class SavedRewardsTest : public rewards_testing::RewardsFixture {
protected:
    // The base is built before path_, so MakeStorePath cannot write to the member; the static in
    // LastMade holds the path until path_ can copy it.
    SavedRewardsTest() : RewardsFixture(engine::Store::Open(MakeStorePath())), path_(LastMade()) {}
    ~SavedRewardsTest() override {
        static_cast<void>(engine_.store().Save()); // nothing left to write into the removed directory
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_.parent_path(), ignored);
    }
    static std::filesystem::path& LastMade() {
        static std::filesystem::path made;
        return made;
    }
    // A store file in a fresh directory of its own.
    static std::filesystem::path MakeStorePath() {
        std::string pattern = (std::filesystem::temp_directory_path() / "caretaker-rewards-XXXXXX").string();
        // mkdtemp replaces the six X letters in pattern in place, so afterwards it holds the real
        // directory name. ADD_FAILURE works in a function that returns a value, where a fatal
        // ASSERT would not compile.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        LastMade() = std::filesystem::path(pattern) / "store.db";
        return LastMade();
    }
    const std::filesystem::path& Path() const { return path_; }

    std::filesystem::path path_;
};

TEST_F(SavedRewardsTest, AClaimIsSavedWithTheCoinsItPaid) {
    LoadRewards();
    MoveClock(kDay);
    OpenDaily();
    const int before = Coins();
    window_->OnClickClaimButton(); // day 2

    // A second store reads the file while engine_ still holds the first, so values present only in
    // memory would not be found here.
    std::unique_ptr<engine::Store> saved = engine::Store::Open(Path());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("TotalCoins"), before + 20);
    EXPECT_EQ(saved->GetInt("reward_claimed_2"), 1);
    EXPECT_EQ(saved->GetString("next_reward_time"), kFirstStart.AddSeconds(kDay).AddHours(24).ToString());
}

} // namespace
