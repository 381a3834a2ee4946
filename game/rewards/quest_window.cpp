/*
 * Builds the quest list from the manager and handles the rows' claim and go requests. A claim sets
 * the stored flag, starts a timed reward panel and reloads the list, so the rows always take their
 * state from the store. The panel is hidden on Awake, on disable and when its time is up.
 */
#include "game/rewards/quest_window.h"

#include <string>

#include "engine/animation.h"
#include "engine/log.h"
#include "game/rewards/data_list.h"
#include "game/rewards/main.h"
#include "game/rewards/quest_item.h"

namespace Ostrell {
namespace {

constexpr float kRewardSeconds = 3.3f;

} // namespace

void QuestWindow::Awake() {
    instance = this;
    HideRewardClaiming();
}

// Closing the window in the middle of the wait must not leave the panel showing for the next
// opening.
void QuestWindow::OnDisable() { HideRewardClaiming(); }

void QuestWindow::Init() { LoadList(); }

void QuestWindow::Refresh() { LoadList(); }

void QuestWindow::LoadList() {
    Ostrell::DataList* list = DataList.Get();
    if (!list) return;
    // Hides the old rows first; SetData then shows again those whose quest is still listed.
    list->Clear();
    DataListOptions options;
    options.rowTemplate = QuestItemTemplate;
    if (const QuestManager* manager = QuestManager::instance.Get()) {
        // Only the index is passed on, and the row looks up the rest in the manager.
        for (const QuestManager::Quest& quest : manager->quests) options.list.push_back({quest.index, {}});
    } else {
        engine::Log::Error("QuestWindow: no QuestManager in the scene");
    }
    list->SetData(&options);
}

void QuestWindow::ClaimQuest(QuestItem& questItem) {
    if (!questItem.GetQuest()) return;
    // Copied because LoadList below gives this same row new data.
    const QuestManager::Quest quest = *questItem.GetQuest();
    QuestManager::ClaimQuest(quest.index, true);
    StartRoutine(RewardClaiming(quest.rewards));
    // Comes after the flag is set, so the rebuilt row already appears as claimed.
    LoadList();
}

void QuestWindow::GoQuest(QuestItem& questItem) {
    if (!questItem.GetQuest()) return;
    engine::Log::Info(std::string(QuestGoalName(questItem.GetQuest()->goal)));
    engine::Log::Info("You can add your own logic here!");
}

void QuestWindow::Close() {
    if (Main* hub = Main::instance.Get()) hub->ShowQuestWindow(false);
}

void QuestWindow::HideRewardClaiming() {
    if (RewardClaimingPanel) RewardClaimingPanel->SetActive(false);
}

// The reward is taken by value, so the routine has its own copy for as long as it runs.
engine::Routine QuestWindow::RewardClaiming(QuestManager::RewardItem reward) {
    if (engine::GameObject* panel = RewardClaimingPanel.Get()) {
        panel->SetActive(true);
        if (RewardClaimingIcon) RewardClaimingIcon->sprite = reward.icon;
        if (RewardClaimingCount) RewardClaimingCount->text = "x" + std::to_string(reward.count);
        if (auto* animation = panel->GetComponent<engine::Animation>()) animation->Play("clip");
    }
    co_await engine::Wait{kRewardSeconds};
    HideRewardClaiming();
    engine::Log::Info("Reward claimed. You can do your own logic here!");
}

} // namespace Ostrell
