#include "scenes/rewards_hub.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation.h"
#include "engine/animation_curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/ads/rewarded_loading_ads.h"
#include "game/frontend/main_menu_handler.h"
#include "game/rewards/daily_reward_item.h"
#include "game/rewards/daily_rewards_window.h"
#include "game/rewards/data_list.h"
#include "game/rewards/main.h"
#include "game/rewards/needle.h"
#include "game/rewards/progress_bar.h"
#include "game/rewards/quest_item.h"
#include "game/rewards/quest_manager.h"
#include "game/rewards/quest_window.h"
#include "game/rewards/reward_item_component.h"
#include "game/rewards/sound_controller.h"
#include "game/rewards/spin_wheel_controller.h"
#include "scenes/clips.h"
#include "scenes/frontend_ui.h"
#include "scenes/menu_button_sound.h"
#include "scenes/ui_theme.h"

namespace {

namespace Anchor = engine::Anchor;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using Hub = engine::Ref<Ostrell::Main>;

constexpr int kDailyCoins[] = {50, 100, 150, 200, 250, 300, 500};
constexpr float kResultClip = 0.6f;
constexpr int kWheelCoins[] = {100, 25, 300, 50, 150, 75, 500, 10};

// The hub's buttons: a column at the screen's right edge, beside the menu's
// centred buttons; the reward countdown under its button.
constexpr glm::vec2 kSideButton = {320, theme::kButtonHeight};
UiPlace Side(float y, glm::vec2 size = kSideButton) { return UiPlace::At(Anchor::Right, size, {-theme::kMargin, y}); }

// A centred window of the hub with its title and its close button at the top right.
GameObject& CreateWindow(Scene& scene, Transform& canvas, const char* name, const char* title) {
    GameObject& window =
        CreateFrontendPanel(scene, name, &canvas, UiPlace::At(Anchor::Center, frontend::kWindowSize), true);
    CreateTitle(scene, std::string(name) + "_Title", window.transform(), title);
    return window;
}
void AddCloseButton(Scene& scene, GameObject& window, const std::string& name, std::function<void()> click) {
    engine::Button& button =
        CreateButton(scene, name, &window.transform(),
                     UiPlace::At(Anchor::TopRight, {96, frontend::kTitleHeight}, {-theme::kPadding, -theme::kPadding}), "",
                     std::move(click), theme::kButtonBad);
    constexpr float kCross = frontend::kTitleHeight - theme::kPadding;
    CreateIcon(scene, name + "_Icon", &button.gameObject().transform(), UiPlace::At(Anchor::Center, {kCross, kCross}), "Close");
}

// A pop-up over its window with a picture, an "xN" count and the animation state "clip".
constexpr glm::vec4 kPopUp = {0.16f, 0.19f, 0.25f, 1};
GameObject& CreateResultPanel(Scene& scene, Transform& window, const std::string& name,
                              engine::Ref<engine::Image>& icon, engine::Ref<engine::Text>& count,
                              UiPlace place = UiPlace::At(Anchor::Center, {600, 420})) {
    GameObject& panel = CreateFrontendPanel(scene, name, &window, place, false, kPopUp);
    panel.AddComponent<engine::Animation>().AddClip(clips::PopUpScaleIn("clip", kResultClip));
    CreateTitle(scene, name + "_Title", panel.transform(), "You won");
    icon = &CreateImage(scene, name + "_Icon", &panel.transform(), UiPlace::At(Anchor::Center, {160, 160}, {0, 10}));
    count = &CreateLabel(scene, name + "_Count", &panel.transform(),
                         UiPlace::At(Anchor::Bottom, {400, 72}, {0, theme::kPadding * 2}), "", theme::kFontTitle,
                         engine::TextAnchor::MiddleCenter, theme::kTextGold);
    return panel;
}

void BuildSoundController(Scene& scene) {
    GameObject& object = scene.CreateObject("SoundController");
    auto& sounds = object.AddComponent<Ostrell::SoundController>();
    sounds.AudioListenerObject = &scene.CreateObject("SoundController_Sources", &object.transform());
    sounds.sounds = {engine::MakeAudioClip("collection", 1.2f), engine::MakeAudioClip("spin_tuk", 0.08f),
                     engine::MakeAudioClip("spin_win", 1.5f)};
}

// One slot per day, side by side. The game tints a slot white or green, so
// everything on it is dark.
constexpr glm::vec2 kSlotSize = {176, 300};
constexpr float kSlotStep = kSlotSize.x + theme::kGap;

Ostrell::DailyRewardsWindow& BuildDailyWindow(Scene& scene, Transform& canvas) {
    GameObject& object = CreateWindow(scene, canvas, "Window_DailyRewards", "Daily rewards");
    auto& window = object.AddComponent<Ostrell::DailyRewardsWindow>();
    const engine::Ref<Ostrell::DailyRewardsWindow> target = &window;
    const int days = static_cast<int>(std::size(kDailyCoins));
    int day = 1;
    for (int coins : kDailyCoins) {
        const std::string name = "DailyReward_Day" + std::to_string(day);
        window.rewards.push_back({engine::MakeSprite("daily_reward_" + std::to_string(day)), coins, day});
        const float x = kSlotStep * (static_cast<float>(day - 1) - static_cast<float>(days - 1) / 2);
        engine::Image& dayPanel =
            CreateImage(scene, name, &object.transform(), UiPlace::At(Anchor::Center, kSlotSize, {x, 30}));
        auto& item = dayPanel.gameObject().AddComponent<Ostrell::DailyRewardItem>();
        Transform& slot = dayPanel.gameObject().transform();
        item.DayPanel = &dayPanel;
        CreateLabel(scene, name + "_Day", &slot, UiPlace::At(Anchor::Top, {kSlotSize.x - 16, 44}, {0, -8}),
                    "Day " + std::to_string(day), theme::kFontSmall, engine::TextAnchor::MiddleCenter,
                    theme::kTextDark);
        // Reached: a green stripe under the day.
        item.GreenPanel = &CreatePanel(scene, name + "_Green", &slot,
                                       UiPlace::At(Anchor::Top, {kSlotSize.x - 16, 8}, {0, -56}), theme::kButtonGood)
                               .gameObject();
        // Selected: a gold bar along the foot.
        item.Glow =
            &CreatePanel(scene, name + "_Glow", &slot, UiPlace::At(Anchor::Bottom, {kSlotSize.x, 14}), theme::kTextGold)
                 .gameObject();
        item.Icon = &CreateImage(scene, name + "_Icon", &slot, UiPlace::At(Anchor::Center, {112, 112}, {0, 10}));
        item.CountText =
            &CreateLabel(scene, name + "_Count", &slot, UiPlace::At(Anchor::Bottom, {kSlotSize.x - 16, 48}, {0, 24}),
                         "", theme::kFontBody, engine::TextAnchor::MiddleCenter, theme::kTextDark);
        GameObject& tick = CreatePanel(scene, name + "_Tick", &slot,
                                       UiPlace::At(Anchor::Center, {kSlotSize.x - 16, 52}, {0, 10}), theme::kButtonGood)
                               .gameObject();
        CreateLabel(scene, name + "_Tick_Label", &tick.transform(), UiPlace::Fill(4), "Claimed", theme::kFontSmall,
                    engine::TextAnchor::MiddleCenter);
        item.TickMark = &tick;
        window.rewardItemComponents.push_back(&item);
        ++day;
    }
    window.ClaimButton =
        &CreateButton(scene, "Button_DailyRewards_Claim", &object.transform(),
                      UiPlace::At(Anchor::Bottom, {400, 90}, {0, theme::kPadding * 2}), "Claim",
                      CallWhileAlive(target, &Ostrell::DailyRewardsWindow::OnClickClaimButton), theme::kButtonGood);
    AddCloseButton(scene, object, "Button_DailyRewards_Close",
                   CallWhileAlive(target, &Ostrell::DailyRewardsWindow::OnClickCloseButton));
    window.ResultPanel = &CreateResultPanel(scene, object.transform(), "Panel_DailyRewards_Result", window.ResultIcon,
                                            window.ResultCount);
    return window;
}

// The wheel: a disc left of centre, its segments at i * 360 / n degrees
// counter-clockwise from the needle above it, so the spin's end angle, which
// turns the disc clockwise by as much, brings the drawn one under the needle.
// A peg between each two ticks the needle as it passes.
constexpr float kDiscSize = 480; // its points reach 1.41 times as far
constexpr glm::vec2 kDiscAt = {-220, -40};
constexpr float kSegmentRing = 160;
constexpr glm::vec2 kSegmentSize = {104, 128};
constexpr float kPegRing = 232;
constexpr float kPegRadius = 12;
constexpr glm::vec2 kNeedleSize = {32, 84};
constexpr float kNeedleAbove = 60; // its hinge above the disc's rim
// Right of the wheel, the prize over the Spin button, so neither hides the
// wheel and a new spin can start while the prize shows.
constexpr float kRightColumn = 440;
const UiPlace kPrizePlace =
    UiPlace::At(Anchor::TopRight, {kRightColumn, 360}, {-120, -(frontend::kTitleHeight + 2 * theme::kPadding)});
const UiPlace kSpinPlace = UiPlace::At(Anchor::BottomRight, {kRightColumn - 40, 110}, {-140, 150});
// Under the spin: a spin paid for by a rewarded ad.
const UiPlace kAdSpinPlace = UiPlace::At(Anchor::BottomRight, {kRightColumn - 40, 96}, {-140, 150 - 96 - theme::kGap});
// The reward kind of a spin after an ad.
constexpr int kSpinRewardKind = 1;
constexpr glm::vec4 kDisc = {0.22f, 0.25f, 0.32f, 1};
// Darker than the buttons' green, so a count still reads where the wheel is drawn small.
constexpr glm::vec4 kSegmentFaces[] = {theme::kButton, {0.1f, 0.4f, 0.2f, 1}};
constexpr glm::vec4 kNeedle = {1.0f, 0.82f, 0.3f, 1}; // gold on the dark window and the disc

Ostrell::SpinWheelController& BuildSpinWheel(Scene& scene, Transform& canvas) {
    GameObject& object = CreateWindow(scene, canvas, "Window_SpinWheel", "Prize wheel");
    auto& wheel = object.AddComponent<Ostrell::SpinWheelController>();
    const engine::Ref<Ostrell::SpinWheelController> target = &wheel;
    GameObject& disc = CreatePanel(scene, "SpinWheel_Wheel", &object.transform(),
                                   UiPlace::At(Anchor::Center, {kDiscSize, kDiscSize}, kDiscAt), kDisc)
                           .gameObject();
    wheel.Wheel = &disc.transform();
    // Two more squares turned a third and two thirds of a right angle round
    // the disc's out to a twelve-pointed wheel.
    for (int rim = 1; rim <= 2; ++rim)
        CreatePanel(scene, "SpinWheel_Wheel_Rim" + std::to_string(rim), &disc.transform(), UiPlace::Fill(), kDisc)
            .gameObject()
            .transform()
            .SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(rim)});
    // Fast at first, settling slowly onto the end.
    wheel.Curve = engine::AnimationCurve({{0, 0, 0, 2.5f}, {1, 1, 0, 0}});
    const int n = static_cast<int>(std::size(kWheelCoins));
    for (int i = 0; i < n; ++i) {
        const std::string name = "SpinWheel_Segment" + std::to_string(i);
        wheel.rewards.push_back({engine::MakeSprite("wheel_coins_" + std::to_string(i)), kWheelCoins[i]});
        const float degrees = 90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(n);
        const float segment = glm::radians(degrees);
        const glm::vec2 at = kSegmentRing * glm::vec2(std::cos(segment), std::sin(segment));
        // Turned to face out from the hub, so the one under the needle stands upright.
        engine::Image& card = CreatePanel(scene, name, &disc.transform(), UiPlace::At(Anchor::Center, kSegmentSize, at),
                                          kSegmentFaces[i % 2]);
        card.gameObject().transform().SetLocalEulerAngles({0, 0, degrees - 90.0f});
        auto& component = card.gameObject().AddComponent<Ostrell::RewardItemComponent>();
        component.Icon = &CreateImage(scene, name + "_Icon", &card.gameObject().transform(),
                                      UiPlace::At(Anchor::Top, {72, 72}, {0, -12}));
        component.CountText = &CreateLabel(scene, name + "_Count", &card.gameObject().transform(),
                                           UiPlace::At(Anchor::Bottom, {kSegmentSize.x - 12, 48}, {0, 10}), "",
                                           theme::kFontBody, engine::TextAnchor::MiddleCenter);
        wheel.rewardItemComponents.push_back(&component);

        const float between = segment - glm::radians(180.0f / static_cast<float>(n));
        GameObject& peg = scene.CreateObject("SpinWheel_Peg" + std::to_string(i), &disc.transform());
        peg.transform().localPosition = {kPegRing * std::cos(between), kPegRing * std::sin(between), 0};
        peg.AddComponent<engine::CircleCollider2D>().radius = kPegRadius;
    }
    // Hinged at its top above the rim, pointing down at the segment that wins.
    UiPlace needlePlace =
        UiPlace::At(Anchor::Center, kNeedleSize, kDiscAt + glm::vec2(0, kDiscSize / 2 + kNeedleAbove));
    needlePlace.pivot = Anchor::Top;
    GameObject& needleObject =
        CreateImage(scene, "SpinWheel_Needle", &object.transform(), needlePlace, kNeedle).gameObject();
    auto& arrow = needleObject.AddComponent<engine::BoxCollider2D>();
    arrow.size = kNeedleSize;
    arrow.offset = {0, -kNeedleSize.y / 2};
    arrow.isTrigger = true;
    arrow.SetEnabled(false);
    needleObject.AddComponent<Ostrell::Needle>().RectTransform = needleObject.GetComponent<engine::RectTransform>();
    wheel.SpinWheelArrowCollider = &arrow;

    CreateButton(scene, "Button_SpinWheel_Spin", &object.transform(), kSpinPlace, "Spin",
                 CallWhileAlive(target, &Ostrell::SpinWheelController::TurnWheel), theme::kButtonGood);
    CreateButton(scene, "Button_SpinWheel_AdSpin", &object.transform(), kAdSpinPlace, "Spin with an ad", [] {
        if (RewardedLoadingAds* rewarded = RewardedLoadingAds::ins.Get()) rewarded->setvalue(kSpinRewardKind);
    });
    AddCloseButton(scene, object, "Button_SpinWheel_Close",
                   CallWhileAlive(target, &Ostrell::SpinWheelController::Close));
    wheel.ResultPanel = &CreateResultPanel(scene, object.transform(), "Panel_SpinWheel_Result", wheel.ResultIcon,
                                           wheel.ResultCount, kPrizePlace);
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

// The list places the rows; a row keeps its own height. Its background is
// white, or light green once claimed, so its words are dark.
constexpr float kQuestRowHeight = 140;
constexpr float kVisibleQuestRows = 4;
constexpr glm::vec4 kQuestBar = {0.25f, 0.8f, 0.35f, 1};
constexpr glm::vec4 kQuestClaimed = {0.8f, 0.92f, 0.82f, 1};

// A quest row: background, description, reward, progress bar and text, and
// the Go and Claim buttons bound to the row itself.
GameObject& BuildQuestRow(Scene& scene, Transform* parent) {
    GameObject& row =
        CreateImage(scene, "QuestRow", parent, UiPlace::At(Anchor::Top, {1100, kQuestRowHeight})).gameObject();
    auto& item = row.AddComponent<Ostrell::QuestItem>();
    item.ClaimedColor = kQuestClaimed;
    const engine::Ref<Ostrell::QuestItem> target = &item;
    Transform& t = row.transform();
    item.BG = row.GetComponent<engine::Image>();
    item.RewardIcon = &CreateImage(scene, "QuestRow_RewardIcon", &t, UiPlace::At(Anchor::Left, {72, 72}, {24, 16}));
    item.RewardCountText =
        &CreateLabel(scene, "QuestRow_RewardCount", &t, UiPlace::At(Anchor::Left, {96, 36}, {12, -42}), "",
                     theme::kFontSmall, engine::TextAnchor::MiddleCenter, theme::kTextDark);
    item.DescriptionText =
        &CreateLabel(scene, "QuestRow_Description", &t, UiPlace::At(Anchor::TopLeft, {640, 48}, {136, -18}), "",
                     theme::kFontBody, engine::TextAnchor::MiddleLeft, theme::kTextDark);
    engine::Image& track =
        CreateImage(scene, "QuestRow_Bar", &t, UiPlace::At(Anchor::BottomLeft, {520, 28}, {136, 28}), theme::kTrack);
    engine::Image& fill =
        CreateImage(scene, "QuestRow_Bar_Fill", &track.gameObject().transform(), UiPlace::Fill(), kQuestBar);
    fill.SetFillAmount(0);
    auto& progress = track.gameObject().AddComponent<Ostrell::ProgressBar>();
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    // Shown, not dragged: switched off, the slider neither draws a handle nor
    // takes the pointer, and the row's own fill follows its eased value.
    slider.SetEnabled(false);
    const engine::Ref<engine::Slider> bar = &slider;
    const engine::Ref<engine::Image> filler = &fill;
    slider.onValueChanged.AddListener([bar, filler](float) {
        if (bar && filler) filler->SetFillAmount(bar->normalizedValue());
    });
    progress.slider = &slider;
    progress.filler = &fill;
    item.ProgressBar = &progress;
    item.ProgressText =
        &CreateLabel(scene, "QuestRow_Progress", &t, UiPlace::At(Anchor::BottomLeft, {140, 40}, {672, 22}), "",
                     theme::kFontBody, engine::TextAnchor::MiddleLeft, theme::kTextDark);
    const UiPlace action = UiPlace::At(Anchor::Right, {180, 72}, {-24, 0});
    item.GoButton = &CreateButton(scene, "Button_Quest_Go", &t, action, "Go",
                                  CallWhileAlive(target, &Ostrell::QuestItem::OnClickGoButton))
                         .gameObject();
    item.ClaimButton =
        &CreateButton(scene, "Button_Quest_Claim", &t, action, "Claim",
                      CallWhileAlive(target, &Ostrell::QuestItem::OnClickClaimButton), theme::kButtonGood)
             .gameObject();
    item.ClaimedLabel = &CreateLabel(scene, "QuestRow_Claimed", &t, action, "Claimed", theme::kFontBody,
                                     engine::TextAnchor::MiddleCenter, theme::kTextDark)
                             .gameObject();
    ClickLikeTheMenu(row);
    return row;
}

void BuildQuestManager(Scene& scene) {
    auto& manager = scene.CreateObject("QuestManager").AddComponent<Ostrell::QuestManager>();
    int index = 0;
    for (const QuestData& q : kQuests) {
        manager.quests.push_back({index, q.goal, q.maxValue, q.description, {q.reward, engine::MakeSprite(q.icon), q.count}});
        ++index;
    }
}

Ostrell::QuestWindow& BuildQuestWindow(Scene& scene, Transform& canvas) {
    GameObject& object = CreateWindow(scene, canvas, "Window_Quests", "Quests");
    auto& window = object.AddComponent<Ostrell::QuestWindow>();
    const engine::Ref<Ostrell::QuestWindow> target = &window;
    window.QuestItemTemplate = std::make_shared<engine::Prefab>("QuestRow", BuildQuestRow);
    // Under the title, as high as four whole rows: the rest scroll up under
    // the mask, and no row starts half shown.
    UiPlace area = UiPlace::Span(Anchor::TopLeft, Anchor::TopRight, {theme::kPadding, 0});
    area.pivot = Anchor::Top;
    area.offset.y = -(frontend::kTitleHeight + 2 * theme::kPadding);
    area.size.y = theme::kGap + kVisibleQuestRows * (kQuestRowHeight + theme::kGap);
    const UiList list = CreateScrollList(scene, "Quests_List", &object.transform(), area);
    window.DataList = &list.content.gameObject().AddComponent<Ostrell::DataList>();
    AddCloseButton(scene, object, "Button_Quests_Close", CallWhileAlive(target, &Ostrell::QuestWindow::Close));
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
    hub.DailyRewardsWindow = &daily;
    daily.gameObject().SetActive(false);
    hub.SpinWheelWindow = &wheel;
    hub.QuestWindow = &quests;

    // On the menu's panel, so they and the countdown go away with it.
    Transform* panel = menu.MainMenuPanal ? &menu.MainMenuPanal->transform() : &canvas;
    ClickLikeTheMenu(CreateButton(scene, "Button_DailyRewards", panel, Side(150), "Daily rewards", [target] {
        if (Ostrell::Main* h = target.Get()) {
            h->OnClickDailyRewardsButton();
            h->ShowDailyRewardsWindow(true);
        }
    }));
    hub.rewardTimerText = &CreateLabel(scene, "Text_RewardTimer", panel, Side(84, {kSideButton.x, 40}), "",
                                       theme::kFontSmall, engine::TextAnchor::MiddleCenter, theme::kTextGold);
    ClickLikeTheMenu(CreateButton(scene, "Button_SpinWheel", panel, Side(-10), "Prize wheel",
                                  CallWhileAlive(target, &Ostrell::Main::OnClickSpinwheelButton)));
    ClickLikeTheMenu(CreateButton(scene, "Button_Quests", panel, Side(-110), "Quests",
                                  CallWhileAlive(target, &Ostrell::Main::OnClickQuestButton)));
    // The windows' own buttons (claim, spin, close).
    for (GameObject* window : {&daily.gameObject(), &wheel.gameObject(), &quests.gameObject()}) ClickLikeTheMenu(*window);
}
