/*
 * Fills the reward slots, decides whether the selected day can be claimed, and pays the claim.
 * Days are counted from a sign-up time in the preferences store and each claim is a flag there, so
 * the window keeps no claim state of its own. A claim pays the coins, sets the flag, starts a
 * timed result pop-up, hands the next reward time to the store and the hub, and refills the slots.
 * When the pop-up's time is up, the window closes through the hub.
 */
#include "game/rewards/daily_rewards_window.h"

#include <string>

#include "engine/animation.h"
#include "engine/date_time.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/frontend/main_menu_handler.h"
#include "game/rewards/daily_reward_item.h"
#include "game/rewards/main.h"
#include "game/rewards/quest_manager.h"
#include "game/rewards/sound_controller.h"

namespace Ostrell {
namespace {

constexpr const char* kSignUpTime = "sign_up_time";
constexpr const char* kNextRewardTime = "next_reward_time";
constexpr float kResultSeconds = 3.3f;

std::string ClaimedKey(int day) { return "reward_claimed_" + std::to_string(day); }

} // namespace

void DailyRewardsWindow::Awake() {
    if (ResultPanel) ResultPanel->SetActive(false);
}

// Closed during a result, the routine stops with the window: its pop-up must
// not wait for the next open.
void DailyRewardsWindow::OnDisable() {
    if (ResultPanel) ResultPanel->SetActive(false);
}

void DailyRewardsWindow::Init() { ApplyValues(); }

void DailyRewardsWindow::ApplyValues() {
    // Stops at the shorter list: a reward without a slot is not shown, and a slot without a reward
    // is left as it was.
    for (std::size_t i = 0; i < rewards.size() && i < rewardItemComponents.size(); ++i) {
        DailyRewardItem* item = rewardItemComponents[i].Get();
        if (!item) {
            engine::Log::Error("DailyRewardsWindow: slot view " + std::to_string(i) + " is missing");
            continue;
        }
        item->SetData(rewards[i]);
    }
    RefreshClaimButton();
}

// A sign-up 90,000 seconds ago gives 90000 / 86400 = 1, plus 1, so day 2. A clock set back by an
// hour still gives day 1, because -3600 / 86400 truncates to 0. The call can write to the store as
// well as read it.
int DailyRewardsWindow::GetDaysSinceSignUp() {
    engine::Store& store = engine::Prefs();
    const engine::DateTime now = engine::DateTime::Now();
    // Starts as now, so a time that does not parse leaves a span of zero and the result is day 1.
    engine::DateTime signUp = now;
    const std::string stored = store.GetString(kSignUpTime, "");
    if (const auto parsed = engine::DateTime::Parse(stored)) {
        signUp = *parsed;
    } else {
        // Empty or unreadable: counted from now, and stored so that the
        // repair happens once rather than at every read.
        if (!stored.empty())
            engine::Log::External(engine::LogLevel::Warning,
                                  "DailyRewardsWindow: the stored sign_up_time '" + stored +
                                      "' does not read back; the days count from now");
        store.SetString(kSignUpTime, now.ToString());
    }
    // Integer division truncates toward zero, as whole days of a span do.
    return static_cast<int>(now.SecondsSince(signUp) / engine::DateTime::kSecondsPerDay) + 1;
}

bool DailyRewardsWindow::IsDailyRewardReadyToCollect(int day) { return GetDaysSinceSignUp() >= day; }

// A key that was never written reads as 0, which means not claimed.
bool DailyRewardsWindow::IsDailyRewardClaimed(int day) { return engine::Prefs().GetInt(ClaimedKey(day), 0) == 1; }

void DailyRewardsWindow::RefreshClaimButton() {
    if (!ClaimButton) return;
    const DailyRewardItem* selected = DailyRewardItem::selectedItem.Get();
    ClaimButton->interactable =
        selected && GetDaysSinceSignUp() >= selected->day && !IsDailyRewardClaimed(selected->day);
}

// Sets the flag and reports the quest goal but pays nothing, so the coins have to be paid by the
// caller. The flag is set even when there is no QuestManager.
void DailyRewardsWindow::ClaimDailyReward(int day) {
    engine::Prefs().SetInt(ClaimedKey(day), 1);
    if (QuestManager* quests = QuestManager::instance.Get())
        quests->OnAchieveQuestGoal(QuestManager::QuestGoals::COLLECT_DAILY_REWARDS);
    else engine::Log::Warning("QuestManager.instance is NULL. Did you add QuestManager to the scene?");
}

// The keys are built from the current reward list, so a flag for a day that is not in the list
// stays in the store.
void DailyRewardsWindow::DeleteClaims() {
    engine::Store& store = engine::Prefs();
    for (const RewardData& reward : rewards) store.DeleteKey(ClaimedKey(reward.day));
}

void DailyRewardsWindow::OnClickClaimButton() {
    const DailyRewardItem* selected = DailyRewardItem::selectedItem.Get();
    // The flag is read again here, so a second click for the same day pays nothing even if the
    // button is still enabled.
    if (!selected || IsDailyRewardClaimed(selected->day)) return;
    const int day = selected->day;
    // Days start at 1 and positions at 0: day 3 pays rewards[2]. This holds only while the list is
    // in day order without gaps.
    const int index = day - 1;
    // A claim that cannot pay marks nothing, so the day stays claimable.
    if (index < 0 || index >= static_cast<int>(rewards.size())) {
        engine::Log::Error("DailyRewardsWindow: no reward for day " + std::to_string(day));
        return;
    }
    MainMenuHandler* menu = MainMenuHandler::Instance.Get();
    if (!menu) {
        engine::Log::Error("DailyRewardsWindow: no MainMenuHandler to pay the reward into");
        return;
    }
    // Paid before it is marked: the mark never stands for coins not paid.
    menu->UpdateCoin(rewards[static_cast<std::size_t>(index)].count);
    ClaimDailyReward(day);
    ShowResult(index);

    engine::Store& store = engine::Prefs();
    const engine::DateTime next = engine::DateTime::Now().AddHours(24);
    store.SetString(kNextRewardTime, next.ToString());
    // Comes after both the claim flag and the next reward time are set, so one save covers the
    // two.
    static_cast<void>(store.Save());
    // The hub reads the stored time only in its Awake, so its own copy has to be set here or the
    // countdown would go on from the old time.
    if (Main* hub = Main::instance.Get()) {
        hub->nextRewardTime = next;
        hub->rewardAvailable = false;
        hub->UpdateRewardTimerText();
    }
    ApplyValues();
}

void DailyRewardsWindow::ShowResult(int resultIndex) {
    StartRoutine(ResultRoutine(resultIndex));
    if (SoundController* sounds = SoundController::instance.Get()) sounds->PlaySoundEffect("collection", false, 1);
}

engine::Routine DailyRewardsWindow::ResultRoutine(int resultIndex) {
    if (engine::GameObject* panel = ResultPanel.Get()) {
        panel->SetActive(true);
        // With an index outside the list the panel still opens, but keeps its previous icon and
        // count.
        if (resultIndex >= 0 && resultIndex < static_cast<int>(rewards.size())) {
            const RewardData& reward = rewards[static_cast<std::size_t>(resultIndex)];
            if (ResultIcon) ResultIcon->sprite = reward.icon;
            if (ResultCount) ResultCount->text = "x" + std::to_string(reward.count);
        }
        if (auto* animation = panel->GetComponent<engine::Animation>()) animation->Play("clip");
    }
    co_await engine::Wait{kResultSeconds};
    // The panel is looked up again after the wait instead of reusing the pointer taken before it.
    if (ResultPanel) ResultPanel->SetActive(false);
    Close();
}

// Goes through the hub because hiding the window there also brings the main menu back; offpanel
// only hides this object.
void DailyRewardsWindow::Close() {
    if (Main* hub = Main::instance.Get()) hub->ShowDailyRewardsWindow(false);
}

void DailyRewardsWindow::OnClickCloseButton() { Close(); }

void DailyRewardsWindow::offpanel() { gameObject().SetActive(false); }

} // namespace Ostrell
