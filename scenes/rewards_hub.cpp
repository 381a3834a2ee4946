#include "scenes/rewards_hub.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "game/frontend/main_menu_handler.h"
#include "game/rewards/daily_reward_item.h"
#include "game/rewards/daily_rewards_window.h"
#include "engine/animation_curve.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "game/rewards/main.h"
#include "engine/prefab.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "game/rewards/data_list.h"
#include "game/rewards/needle.h"
#include "game/rewards/progress_bar.h"
#include "game/rewards/quest_item.h"
#include "game/rewards/quest_manager.h"
#include "game/rewards/quest_window.h"
#include "game/rewards/reward_item_component.h"
#include "game/rewards/sound_controller.h"
#include "game/rewards/spin_wheel_controller.h"
#include "scenes/frontend_ui.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using Hub = engine::Ref<Ostrell::Main>;

constexpr UiRect kWindow = {{960, 540}, {1400, 900}};
constexpr glm::vec2 kSideButton = {300, 80};
constexpr int kDailyCoins[] = {50, 100, 150, 200, 250, 300, 500};
constexpr float kResultClip = 0.6f;
constexpr int kWheelCoins[] = {100, 25, 300, 50, 150, 75, 500, 10};
constexpr glm::vec2 kWheelCenter = {960, 480};
constexpr float kPegRing = 330;
constexpr float kPegRadius = 14;

UiRect SideButton(int row) { return {{1650, 700 - 100.0f * static_cast<float>(row)}, kSideButton}; }

engine::SpriteRef Sprite(std::string name) { return std::make_shared<const engine::Sprite>(engine::Sprite{std::move(name)}); }

// A pop-up with a picture, an "xN" count and the animation state "clip".
GameObject& CreateResultPanel(Scene& scene, Transform& window, const std::string& name, engine::Ref<engine::Image>& icon,
                              engine::Ref<engine::Text>& count) {
    GameObject& panel = CreateFrontendPanel(scene, name, &window, {{960, 540}, {600, 400}}, false);
    panel.AddComponent<engine::Animation>().AddClip(engine::MakeAnimationClip("clip", kResultClip));
    icon = &CreateImage(scene, name + "_Icon", &panel.transform(), {{960, 580}, {160, 160}});
    count = &CreateText(scene, name + "_Count", &panel.transform(), {{960, 440}, {300, 60}});
    return panel;
}

void BuildSoundController(Scene& scene) {
    GameObject& object = scene.CreateObject("SoundController");
    auto& sounds = object.AddComponent<Ostrell::SoundController>();
    sounds.AudioListenerObject = &scene.CreateObject("SoundController_Sources", &object.transform());
    sounds.sounds = {engine::MakeAudioClip("collection", 1.2f), engine::MakeAudioClip("spin_tuk", 0.08f),
                     engine::MakeAudioClip("spin_win", 1.5f)};
}

Ostrell::DailyRewardsWindow& BuildDailyWindow(Scene& scene, Transform& canvas) {
    GameObject& object = CreateFrontendPanel(scene, "Window_DailyRewards", &canvas, kWindow, true);
    auto& window = object.AddComponent<Ostrell::DailyRewardsWindow>();
    const engine::Ref<Ostrell::DailyRewardsWindow> target = &window;
    int day = 1;
    for (int coins : kDailyCoins) {
        const std::string name = "DailyReward_Day" + std::to_string(day);
        window.rewards.push_back({Sprite("daily_reward_" + std::to_string(day)), coins, day});
        const UiRect rect = {{360 + 200.0f * static_cast<float>(day - 1), 640}, {180, 240}};
        engine::Image& dayPanel = CreateImage(scene, name, &object.transform(), rect);
        auto& item = dayPanel.gameObject().AddComponent<Ostrell::DailyRewardItem>();
        Transform& slot = dayPanel.gameObject().transform();
        item.DayPanel = &dayPanel;
        item.GreenPanel = &CreateImage(scene, name + "_Green", &slot, rect, {0.2f, 0.8f, 0.3f, 0.4f}).gameObject();
        item.Glow = &CreateImage(scene, name + "_Glow", &slot, rect, {1, 0.9f, 0.3f, 0.5f}).gameObject();
        item.Icon = &CreateImage(scene, name + "_Icon", &slot, {rect.center + glm::vec2(0, 30), {120, 120}});
        item.CountText = &CreateText(scene, name + "_Count", &slot, {rect.center - glm::vec2(0, 80), {160, 40}});
        item.TickMark = &CreateImage(scene, name + "_Tick", &slot, {rect.center, {80, 80}}).gameObject();
        window.rewardItemComponents.push_back(&item);
        ++day;
    }
    window.ClaimButton = CreateFrontendButton(scene, "Button_DailyRewards_Claim", object.transform(),
                                              {{960, 300}, {400, 90}}, "Claim",
                                              CallWhileAlive(target, &Ostrell::DailyRewardsWindow::OnClickClaimButton))
                             .GetComponent<engine::Button>();
    CreateFrontendButton(scene, "Button_DailyRewards_Close", object.transform(), {{1580, 920}, {120, 80}}, "X",
                         CallWhileAlive(target, &Ostrell::DailyRewardsWindow::OnClickCloseButton));
    window.ResultPanel = &CreateResultPanel(scene, object.transform(), "Panel_DailyRewards_Result", window.ResultIcon,
                                            window.ResultCount);
    return window;
}

// Segment i sits at i * 360 / n degrees counter-clockwise from the needle, so
// the spin's end angle, which turns the wheel clockwise by as much, brings it
// under the needle; a peg between each two.
Ostrell::SpinWheelController& BuildSpinWheel(Scene& scene, Transform& canvas) {
    GameObject& object = CreateFrontendPanel(scene, "Window_SpinWheel", &canvas, kWindow, true);
    auto& wheel = object.AddComponent<Ostrell::SpinWheelController>();
    const engine::Ref<Ostrell::SpinWheelController> target = &wheel;
    GameObject& disc = CreateImage(scene, "SpinWheel_Wheel", &object.transform(), {kWheelCenter, {760, 760}}).gameObject();
    disc.transform().localPosition = {kWheelCenter, 0};
    wheel.Wheel = &disc.transform();
    // Fast at first, settling slowly onto the end.
    wheel.Curve = engine::AnimationCurve({{0, 0, 0, 2.5f}, {1, 1, 0, 0}});
    const int n = static_cast<int>(std::size(kWheelCoins));
    for (int i = 0; i < n; ++i) {
        const std::string name = "SpinWheel_Segment" + std::to_string(i);
        wheel.rewards.push_back({Sprite("wheel_coins_" + std::to_string(i)), kWheelCoins[i]});
        const float segment = glm::radians(90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(n));
        const glm::vec2 at = kWheelCenter + 220.0f * glm::vec2(std::cos(segment), std::sin(segment));
        GameObject& view = CreateUiObject(scene, name, &disc.transform(), {at, {120, 120}});
        view.transform().localPosition = {at - kWheelCenter, 0};
        auto& component = view.AddComponent<Ostrell::RewardItemComponent>();
        component.Icon = &view.AddComponent<engine::Image>();
        component.CountText = &CreateText(scene, name + "_Count", &view.transform(), {at, {120, 40}});
        wheel.rewardItemComponents.push_back(&component);

        const float between = segment - glm::radians(180.0f / static_cast<float>(n));
        GameObject& peg = scene.CreateObject("SpinWheel_Peg" + std::to_string(i), &disc.transform());
        peg.transform().localPosition = {kPegRing * std::cos(between), kPegRing * std::sin(between), 0};
        peg.AddComponent<engine::CircleCollider2D>().radius = kPegRadius;
    }
    const glm::vec2 needleAt = kWheelCenter + glm::vec2(0, kPegRing);
    GameObject& needleObject = CreateImage(scene, "SpinWheel_Needle", &object.transform(), {needleAt, {24, 60}}).gameObject();
    needleObject.transform().localPosition = {needleAt, 0};
    auto& arrow = needleObject.AddComponent<engine::BoxCollider2D>();
    arrow.size = {24, 60};
    arrow.isTrigger = true;
    arrow.SetEnabled(false);
    needleObject.AddComponent<Ostrell::Needle>().RectTransform = needleObject.GetComponent<engine::RectTransform>();
    wheel.SpinWheelArrowCollider = &arrow;

    CreateFrontendButton(scene, "Button_SpinWheel_Spin", object.transform(), {{960, 110}, {360, 90}}, "Spin",
                         CallWhileAlive(target, &Ostrell::SpinWheelController::TurnWheel));
    CreateFrontendButton(scene, "Button_SpinWheel_Close", object.transform(), {{1580, 920}, {120, 80}}, "X",
                         CallWhileAlive(target, &Ostrell::SpinWheelController::Close));
    wheel.ResultPanel = &CreateResultPanel(scene, object.transform(), "Panel_SpinWheel_Result", wheel.ResultIcon,
                                           wheel.ResultCount);
    return wheel;
}

using Goal = Ostrell::QuestManager::QuestGoals;
using RewardType = Ostrell::QuestManager::RewardItem::Type;

struct QuestData {
    Goal goal;
    int maxValue;
    const char* description;
    RewardType reward;
    const char* icon;
    int count;
};

constexpr QuestData kQuests[] = {
    {Goal::COLLECT_DAILY_REWARDS, 3, "Collect 3 daily rewards", RewardType::COIN, "quest_coin", 200},
    {Goal::COLLECT_DAILY_REWARDS, 7, "Collect 7 daily rewards", RewardType::GEM, "quest_gem", 5},
    {Goal::COMPLETE_MISSION, 5, "Complete 5 missions", RewardType::KEY, "quest_key", 1},
    {Goal::DESTROY_ENEMY, 10, "Destroy 10 enemies", RewardType::BLUE_STONE, "quest_stone", 3},
    {Goal::UPGRADE_HERO, 1, "Upgrade your hero", RewardType::COIN, "quest_coin", 100},
};

constexpr glm::vec2 kQuestRow = {1100, 120};

// A quest row: background, description, reward, progress bar and text, and
// the Go and Claim buttons bound to the row itself.
GameObject& BuildQuestRow(Scene& scene, Transform* parent) {
    GameObject& row = CreateImage(scene, "QuestRow", parent, {{960, 600}, kQuestRow}).gameObject();
    auto& item = row.AddComponent<Ostrell::QuestItem>();
    const engine::Ref<Ostrell::QuestItem> target = &item;
    Transform& t = row.transform();
    item.BG = row.GetComponent<engine::Image>();
    item.DescriptionText = &CreateText(scene, "QuestRow_Description", &t, {{760, 630}, {600, 40}});
    item.RewardIcon = &CreateImage(scene, "QuestRow_RewardIcon", &t, {{480, 600}, {80, 80}});
    item.RewardCountText = &CreateText(scene, "QuestRow_RewardCount", &t, {{480, 550}, {80, 30}});
    engine::Image& bar = CreateImage(scene, "QuestRow_Bar", &t, {{760, 570}, {600, 24}}, {0.25f, 0.8f, 0.35f, 1});
    auto& progress = bar.gameObject().AddComponent<Ostrell::ProgressBar>();
    progress.slider = &bar.gameObject().AddComponent<engine::Slider>();
    progress.filler = &bar;
    item.ProgressBar = &progress;
    item.ProgressText = &CreateText(scene, "QuestRow_Progress", &t, {{1140, 570}, {120, 30}});
    item.GoButton = &CreateFrontendButton(scene, "Button_Quest_Go", t, {{1380, 600}, {160, 70}}, "Go",
                                          CallWhileAlive(target, &Ostrell::QuestItem::OnClickGoButton));
    item.ClaimButton = &CreateFrontendButton(scene, "Button_Quest_Claim", t, {{1380, 600}, {160, 70}}, "Claim",
                                             CallWhileAlive(target, &Ostrell::QuestItem::OnClickClaimButton));
    item.ClaimedLabel = &CreateText(scene, "QuestRow_Claimed", &t, {{1380, 600}, {160, 70}}, "Claimed").gameObject();
    return row;
}

void BuildQuestManager(Scene& scene) {
    auto& manager = scene.CreateObject("QuestManager").AddComponent<Ostrell::QuestManager>();
    int index = 0;
    for (const QuestData& q : kQuests) {
        manager.quests.push_back({index, q.goal, q.maxValue, q.description, {q.reward, Sprite(q.icon), q.count}});
        ++index;
    }
}

Ostrell::QuestWindow& BuildQuestWindow(Scene& scene, Transform& canvas) {
    GameObject& object = CreateFrontendPanel(scene, "Window_Quests", &canvas, kWindow, true);
    auto& window = object.AddComponent<Ostrell::QuestWindow>();
    const engine::Ref<Ostrell::QuestWindow> target = &window;
    window.QuestItemTemplate = std::make_shared<engine::Prefab>("QuestRow", BuildQuestRow);
    GameObject& list = CreateUiObject(scene, "Quests_List", &object.transform(), {{960, 560}, {1100, 0}});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 16;
    window.DataList = &list.AddComponent<Ostrell::DataList>();
    CreateFrontendButton(scene, "Button_Quests_Close", object.transform(), {{1580, 920}, {120, 80}}, "X",
                         CallWhileAlive(target, &Ostrell::QuestWindow::Close));
    window.RewardClaimingPanel = &CreateResultPanel(scene, object.transform(), "Panel_Quests_Reward",
                                                    window.RewardClaimingIcon, window.RewardClaimingCount);
    return window;
}

} // namespace

void BuildRewardsHub(Scene& scene, Transform& canvas, MainMenuHandler& menu) {
    BuildSoundController(scene);
    // The windows wake before the hub, which hides them: the wheel must be
    // awake (and published) before anyone opens it.
    Ostrell::DailyRewardsWindow& daily = BuildDailyWindow(scene, canvas);
    Ostrell::SpinWheelController& wheel = BuildSpinWheel(scene, canvas);
    BuildQuestManager(scene);
    Ostrell::QuestWindow& quests = BuildQuestWindow(scene, canvas);
    auto& hub = scene.CreateObject("RewardsHub").AddComponent<Ostrell::Main>();
    const Hub target = &hub;
    hub.MainMenu = menu.MainMenuPanal;
    hub.rewardTimerText = &CreateText(scene, "Text_RewardTimer", &canvas, {{1650, 960}, {300, 50}});
    hub.DailyRewardsWindow = &daily;
    daily.gameObject().SetActive(false);
    hub.SpinWheelWindow = &wheel;
    hub.QuestWindow = &quests;

    Transform* panel = menu.MainMenuPanal ? &menu.MainMenuPanal->transform() : &canvas;
    CreateFrontendButton(scene, "Button_DailyRewards", *panel, SideButton(0), "Daily rewards", [target] {
        if (Ostrell::Main* h = target.Get()) {
            h->OnClickDailyRewardsButton();
            h->ShowDailyRewardsWindow(true);
        }
    });
    CreateFrontendButton(scene, "Button_SpinWheel", *panel, SideButton(1), "Prize wheel",
                         CallWhileAlive(target, &Ostrell::Main::OnClickSpinwheelButton));
    CreateFrontendButton(scene, "Button_Quests", *panel, SideButton(2), "Quests",
                         CallWhileAlive(target, &Ostrell::Main::OnClickQuestButton));
}
