#pragma once
// The rewards hub of the main menu: switches between the menu's own panel and
// the rewards windows, keeps the next-reward countdown text up to date, and
// records the first start ("sign_up_time").

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace Ostrell {

class DailyRewardsWindow;
class SpinWheelController;
class QuestWindow;

class Main final : public engine::Behaviour {
public:
    static inline engine::Ref<Main> instance;
    engine::Ref<engine::GameObject> MainMenu; // hidden while a window is open
    engine::Ref<Ostrell::DailyRewardsWindow> DailyRewardsWindow;
    engine::Ref<Ostrell::QuestWindow> QuestWindow;
    engine::Ref<Ostrell::SpinWheelController> SpinWheelWindow;
    engine::Ref<engine::Text> rewardTimerText;
    engine::DateTime nextRewardTime;
    bool rewardAvailable = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void UpdateRewardTimerText();
    void ShowMainMenu(bool isTrue);
    void ShowDailyRewardsWindow(bool isTrue);
    void ShowQuestWindow(bool isTrue);
    void ShowSpinWheelWindow(bool isTrue);
    void OnClickQuestButton();
    void OnClickSpinwheelButton();
    void OnClickDailyRewardsButton();
    void OnClickCollectDailyRewards();
    void OnClickNextButton();
    void OnClickResetDailyRewardsButton();
    // Test controls that report quest goals.
    void OnClickFinishMission();
    void OnClickKillEnemy();
    void OnClickUpgradeHero();
    void OnClickResetQuest();
};

} // namespace Ostrell
