/*
 * Counts quest progress and keeps it, with the claim flags, in the preferences store under keys
 * made from the quest index. Reported goals advance the matching quests, while the static
 * accessors let rows and windows read the same state without an instance.
 */
#include "game/rewards/quest_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/prefs.h"

namespace Ostrell {
namespace {

// Quests with the same index would share progress and claim flag, so indexes must be unique.
std::string ValueKey(int index) { return "quest_value_" + std::to_string(index); }
std::string ClaimedKey(int index) { return "quest_claimed_" + std::to_string(index); }

} // namespace

std::string_view QuestGoalName(QuestManager::QuestGoals goal) {
    switch (goal) {
    case QuestManager::QuestGoals::COMPLETE_MISSION: return "COMPLETE_MISSION";
    case QuestManager::QuestGoals::DESTROY_ENEMY: return "DESTROY_ENEMY";
    case QuestManager::QuestGoals::UPGRADE_HERO: return "UPGRADE_HERO";
    case QuestManager::QuestGoals::COLLECT_DAILY_REWARDS: return "COLLECT_DAILY_REWARDS";
    }
    return "";
}

void QuestManager::Awake() { instance = this; }

int QuestManager::GetQuestValue(int index) { return engine::Prefs().GetInt(ValueKey(index), 0); }

void QuestManager::SetQuestValue(int index, int value) { engine::Prefs().SetInt(ValueKey(index), value); }

bool QuestManager::IsQuestClaimed(int index) { return engine::Prefs().GetInt(ClaimedKey(index), 0) == 1; }

void QuestManager::ClaimQuest(int index, bool isTrue) { engine::Prefs().SetInt(ClaimedKey(index), isTrue ? 1 : 0); }

// Advances each quest with this goal, so one event can move several.
void QuestManager::OnAchieveQuestGoal(QuestGoals goal) {
    for (const Quest& quest : quests) {
        if (quest.goal != goal) continue;
        // Counted in 64 bits: a stored value at the int limit must not wrap round.
        const std::int64_t next = static_cast<std::int64_t>(GetQuestValue(quest.index)) + 1;
        // With a target of 3, a stored 2 becomes 3 and stays there on further events; a stored -5
        // becomes 0.
        SetQuestValue(quest.index, static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(next, 0), quest.maxValue)));
    }
}

// Clears the flag as well as the count, because a row with its flag left set would still show as
// claimed.
void QuestManager::ResetAllDailyQuests() {
    for (const Quest& quest : quests) {
        SetQuestValue(quest.index, 0);
        ClaimQuest(quest.index, false);
    }
}

} // namespace Ostrell
