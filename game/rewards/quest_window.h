#pragma once
// The quest window: one QuestItem row per quest through the pooled list, a
// Go or Claim per row, and a reward pop-up after a claim (which pays nothing).

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/quest_manager.h"

namespace Ostrell {

class DataList;
class QuestItem;

class QuestWindow final : public engine::Behaviour {
public:
    static inline engine::Ref<QuestWindow> instance;
    engine::PrefabRef QuestItemTemplate; // its root carries a QuestItem
    engine::Ref<Ostrell::DataList> DataList;
    engine::Ref<engine::GameObject> RewardClaimingPanel; // optional; has the animation state "clip"
    engine::Ref<engine::Image> RewardClaimingIcon;
    engine::Ref<engine::Text> RewardClaimingCount;

    void Awake() override;
    // The pop-up's timer stops with the window, so closing takes the pop-up down too.
    void OnDisable() override;

    void Init();
    void Refresh();
    void ClaimQuest(QuestItem& questItem);
    void GoQuest(QuestItem& questItem);
    void Close();
    void HideRewardClaiming();

private:
    void LoadList();
    engine::Routine RewardClaiming(QuestManager::RewardItem reward);
};

} // namespace Ostrell
