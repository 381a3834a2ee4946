/*
 * Shows one quest as a row and passes its button clicks up to the quest window. SetData picks the
 * quest by position from the manager, and RefreshRow then reads progress and claim state from the
 * store, so the row itself changes no progress.
 */
#include "game/rewards/quest_item.h"

#include <string>

#include "engine/log.h"
#include "game/rewards/progress_bar.h"
#include "game/rewards/quest_window.h"

namespace Ostrell {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void QuestItem::SetData(const UIBehaviourOptions& data) {
    const QuestManager* manager = QuestManager::instance.Get();
    if (!manager) {
        engine::Log::Error("QuestItem: no QuestManager in the scene");
        return;
    }
    if (data.index < 0 || data.index >= static_cast<int>(manager->quests.size())) {
        engine::Log::Error("QuestItem: no quest at position " + std::to_string(data.index));
        return;
    }
    // A copy of the definition only, which lets the row go on without the manager's list.
    _quest = manager->quests[static_cast<std::size_t>(data.index)];
    RefreshRow();
}

void QuestItem::RefreshRow() {
    if (!_quest) return;
    const QuestManager::Quest& quest = *_quest;
    if (DescriptionText) DescriptionText->text = quest.description;
    if (RewardIcon && RewardCountText) {
        RewardIcon->sprite = quest.rewards.icon;
        RewardCountText->text = std::to_string(quest.rewards.count);
    }
    const int value = QuestManager::GetQuestValue(quest.index);
    const int max = quest.maxValue;
    if (ProgressText && ProgressBar) {
        ProgressText->text = std::to_string(value) + "/" + std::to_string(max);
        // A target below 1 is broken scene data: show no progress rather than divide by it.
        const int percent = max > 0 ? static_cast<int>(static_cast<double>(value) / max * 100) : 0;
        // The cast drops the fraction, so 2 of 3 shows as 66.
        ProgressBar->SetProgress(percent);
    }
    if (GoButton && ClaimButton) {
        // QuestManager caps counted progress at the target, so with a target of 3 the row shows Go
        // at 2 and Claim at 3.
        GoButton->SetActive(value != max);
        ClaimButton->SetActive(value >= max);
    }
    const bool claimed = QuestManager::IsQuestClaimed(quest.index);
    if (ProgressBar) ProgressBar->gameObject().SetActive(!claimed);
    SetShown(ClaimedLabel, claimed);
    // White is set explicitly because rows are reused: after a reset the same row must lose its
    // claimed colour.
    if (BG) BG->color = claimed ? ClaimedColor : glm::vec4(1, 1, 1, 1);
    // Has to follow the button choice above, since a claimed quest still has full progress and
    // would show Claim again.
    if (claimed) {
        SetShown(GoButton, false);
        SetShown(ClaimButton, false);
    }
}

void QuestItem::OnClickGoButton() {
    if (QuestWindow* window = Up<QuestWindow>()) window->GoQuest(*this);
}

void QuestItem::OnClickClaimButton() {
    if (QuestWindow* window = Up<QuestWindow>()) window->ClaimQuest(*this);
}

} // namespace Ostrell
