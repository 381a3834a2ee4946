/*
 * Runs the rewards hub: loads or creates the stored times at Awake, recomputes the countdown at
 * each Update, and shows or hides the windows. The stored next reward time is read once, and from
 * then on the nextRewardTime member drives the label, so code that changes one must change the
 * other. Hiding a window also shows the main menu, which makes the order of calls in the click
 * handlers matter.
 */
#include "game/rewards/main.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "game/core/scene_field.h"
#include "game/rewards/daily_rewards_window.h"
#include "game/rewards/quest_manager.h"
#include "game/rewards/quest_window.h"
#include "game/rewards/spin_wheel_controller.h"

namespace Ostrell {
namespace {

constexpr const char* kSignUpTime = "sign_up_time";
constexpr const char* kNextRewardTime = "next_reward_time";

// For example, 90,061 seconds give 25:01:01. The caller passes zero or more, since it formats only
// a wait that is still running.
std::string Countdown(std::int64_t remaining) {
    char text[32];
    // Total hours: a wait of more than a day must not read as a few hours.
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(remaining / 3600),
                  static_cast<int>(remaining / 60 % 60), static_cast<int>(remaining % 60));
    return text;
}

void ReportGoal(QuestManager::QuestGoals goal) {
    if (QuestManager* quests = QuestManager::instance.Get()) quests->OnAchieveQuestGoal(goal);
}

} // namespace

void Main::Awake() {
    instance = this;
    engine::Store& store = engine::Prefs();
    const engine::DateTime now = engine::DateTime::Now();
    if (store.HasKey(kNextRewardTime)) {
        // A stored time that does not read back counts as now.
        nextRewardTime = engine::DateTime::Parse(store.GetString(kNextRewardTime)).value_or(now);
    } else {
        // With no stored time the first reward is ready at once, because the next reward time is
        // set to now.
        rewardAvailable = true;
        nextRewardTime = now;
        store.SetString(kNextRewardTime, now.ToString());
    }
    // An existing value is kept, so a restart does not begin the day count again.
    if (!store.HasKey(kSignUpTime)) store.SetString(kSignUpTime, now.ToString());
    if (!rewardTimerText) ReportMissingField("Main", "rewardTimerText");
    ShowQuestWindow(false);
    ShowSpinWheelWindow(false);
    ShowMainMenu(true);
}

void Main::OnEnable() { UpdateRewardTimerText(); }

void Main::Update() { UpdateRewardTimerText(); }

void Main::UpdateRewardTimerText() {
    const std::int64_t remaining = nextRewardTime.SecondsSince(engine::DateTime::Now());
    // Derived from the time at each call, so a value written elsewhere lasts only until the next
    // update. A wait of exactly 0 counts as ready.
    rewardAvailable = remaining <= 0;
    // The clock reads whole seconds and part of the current one has gone, so
    // the whole seconds left are one fewer: a day's wait starts at 23:59:59.
    if (engine::Text* label = rewardTimerText.Get())
        label->text = rewardAvailable ? "Reward Ready!" : Countdown(remaining - 1);
}

void Main::ShowMainMenu(bool isTrue) {
    if (MainMenu) MainMenu->SetActive(isTrue);
}

void Main::ShowDailyRewardsWindow(bool isTrue) {
    if (Ostrell::DailyRewardsWindow* window = DailyRewardsWindow.Get()) {
        window->gameObject().SetActive(isTrue);
        // Fills the slots on each opening, so they reflect the day count and claims of that
        // moment.
        if (isTrue) window->ApplyValues();
    }
    // Runs even when no window is set, so a close request still leads back to the menu.
    if (!isTrue) ShowMainMenu(true);
}

void Main::ShowQuestWindow(bool isTrue) {
    if (Ostrell::QuestWindow* window = QuestWindow.Get()) {
        window->gameObject().SetActive(isTrue);
        // Rebuilds the list on each opening, which picks up quest progress made while the window
        // was hidden.
        if (isTrue) window->Init();
    }
    if (!isTrue) ShowMainMenu(true);
}

void Main::OnClickQuestButton() {
    ShowQuestWindow(true);
    ShowSpinWheelWindow(false);
    // Must come last: ShowSpinWheelWindow(false) shows the menu, and the reverse order would leave
    // it visible with the quest window.
    ShowMainMenu(false);
}

void Main::ShowSpinWheelWindow(bool isTrue) {
    if (SpinWheelController* wheel = SpinWheelWindow.Get()) {
        wheel->gameObject().SetActive(isTrue);
        if (isTrue) wheel->Init();
    }
    if (!isTrue) ShowMainMenu(true);
}

void Main::OnClickSpinwheelButton() {
    ShowQuestWindow(false);
    ShowSpinWheelWindow(true);
    // Last for the same reason, as ShowQuestWindow(false) has just shown the menu.
    ShowMainMenu(false);
}

void Main::OnClickDailyRewardsButton() {
    ShowQuestWindow(false);
    ShowSpinWheelWindow(false);
    ShowMainMenu(false);
}

void Main::OnClickCollectDailyRewards() {
    if (!rewardAvailable) engine::Log::Info("Reward not ready yet!");
}

// Moves the day count on by one by shifting the sign-up time. On day 3 the new sign-up lies 72
// hours back, and 72 / 24 + 1 gives day 4. Claims and the countdown are left alone.
void Main::OnClickNextButton() {
    const int days = Ostrell::DailyRewardsWindow::GetDaysSinceSignUp();
    engine::Store& store = engine::Prefs();
    store.SetString(kSignUpTime, engine::DateTime::Now().AddHours(-24 * static_cast<std::int64_t>(days)).ToString());
    static_cast<void>(store.Save());
    if (DailyRewardsWindow) DailyRewardsWindow->ApplyValues();
}

void Main::OnClickResetDailyRewardsButton() {
    // Only the daily rewards' own keys go: coins, settings and progress stay.
    engine::Store& store = engine::Prefs();
    store.DeleteKey(kSignUpTime);
    store.DeleteKey(kNextRewardTime);
    // The claim keys follow the window's reward list, so the window has to delete them.
    if (DailyRewardsWindow) DailyRewardsWindow->DeleteClaims();
    // As at a first start.
    const engine::DateTime now = engine::DateTime::Now();
    store.SetString(kNextRewardTime, now.ToString());
    store.SetString(kSignUpTime, now.ToString());
    // The member is set along with the stored value; otherwise the label would go on counting to
    // the old time.
    nextRewardTime = now;
    UpdateRewardTimerText();
    static_cast<void>(store.Save());
    // Comes after the new sign-up time and the deleted claims, since the slots and the claim
    // button are worked out from them.
    if (DailyRewardsWindow) DailyRewardsWindow->ApplyValues();
}

void Main::OnClickFinishMission() { ReportGoal(QuestManager::QuestGoals::COMPLETE_MISSION); }

void Main::OnClickKillEnemy() { ReportGoal(QuestManager::QuestGoals::DESTROY_ENEMY); }

void Main::OnClickUpgradeHero() { ReportGoal(QuestManager::QuestGoals::UPGRADE_HERO); }

void Main::OnClickResetQuest() {
    if (QuestManager* quests = QuestManager::instance.Get()) quests->ResetAllDailyQuests();
}

} // namespace Ostrell
