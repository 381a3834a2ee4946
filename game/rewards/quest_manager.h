#pragma once
// Quests: counters with a goal and a target, whose progress and claim flag
// live in the store ("quest_value_<index>", "quest_claimed_<index>").

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/graphic.h"

namespace Ostrell {

class QuestManager final : public engine::Behaviour {
public:
    enum class QuestGoals { COMPLETE_MISSION = 0, DESTROY_ENEMY = 1, UPGRADE_HERO = 2, COLLECT_DAILY_REWARDS = 3 };

    struct RewardItem {
        enum class Type { COIN = 0, GEM = 1, BLUE_STONE = 2, KEY = 3 };
        Type type = Type::COIN;
        engine::SpriteRef icon;
        int count = 0;
    };

    struct Quest {
        int index = 0; // its position in quests, and its key suffix
        QuestGoals goal = QuestGoals::COMPLETE_MISSION;
        int maxValue = 1;
        std::string description;
        RewardItem rewards;
    };

    static inline engine::Ref<QuestManager> instance;
    std::vector<Quest> quests;

    void Awake() override;

    static int GetQuestValue(int index);
    static void SetQuestValue(int index, int value);
    static bool IsQuestClaimed(int index);
    static void ClaimQuest(int index, bool isTrue);
    void OnAchieveQuestGoal(QuestGoals goal);
    void ResetAllDailyQuests();
};

std::string_view QuestGoalName(QuestManager::QuestGoals goal);

} // namespace Ostrell
