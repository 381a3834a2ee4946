/*
 * Builds the scene the rewards tests run against and gives them references to its parts.
 * LoadRewards makes the menu, the sound player and the daily window, runs the caller's extra
 * builder, and creates the hub last, so the hub can be handed the windows that builder recorded.
 * LoadWithWheel and LoadWithQuests are LoadRewards with AddWheel or AddQuests as that builder;
 * without them the matching references stay null. The small helpers at the end then drive the hub
 * and clock or read results from the store and the live components. The device clock is shared by
 * the whole process, so its pinning is tied to the fixture's lifetime.
 */
#pragma once
// The rewards tests: a menu scene built in code with the menu coins, the
// rewards hub and its windows, the rewards' clip player, and the device clock
// pinned to a known local time (moved by the tests, released afterwards).

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/main_menu_handler.h"
#include "game/rewards/daily_reward_item.h"
#include "game/rewards/daily_rewards_window.h"
#include "engine/animation_curve.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/reference_rect.h"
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
#include "game/rewards/spin_wheel_controller.h"
#include "game/rewards/sound_controller.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace rewards_testing {

// Half past nine leaves 14.5 hours to local midnight, so moving the clock by 52200 seconds reaches
// the next day. An inline constant is one object however many tests include this header.
inline const engine::DateTime kFirstStart = engine::DateTime::FromCivil(2027, 3, 14, 9, 30, 0);

// The parts of one day's slot that tests look at, gathered while the scene is built. Day d is at
// `slots_[d - 1]`.
struct Slot {
    engine::Ref<Ostrell::DailyRewardItem> item;
    engine::Ref<engine::GameObject> green, glow, tick;
    engine::Ref<engine::Image> dayPanel;
    engine::Ref<engine::Text> count;
};

class RewardsFixture : public frontend_testing::FrontendFixture {
protected:
    // Delegates to the other constructor, so the clock is pinned on either route.
    RewardsFixture() : RewardsFixture(nullptr) {}
    // Takes over the store and passes it to the base. The clock is set here, before a test can
    // load a scene, so components already see the pinned time when they wake.
    explicit RewardsFixture(std::unique_ptr<engine::Store> store) : FrontendFixture(std::move(store)) {
        engine::DateTime::SetDeviceClock(kFirstStart);
    }
    // Without this the pinned time would carry over into later tests in the same process.
    ~RewardsFixture() override { engine::DateTime::SetDeviceClock(std::nullopt); }

    // Day d pays d * 10 coins; `extra` adds windows, before the hub.
    void LoadRewards(int days = 7, std::function<void(engine::Scene&)> extra = {}) {
        // The references held by the fixture are assigned inside this builder, so they are of use
        // only after Load has run it.
        Load([this, days, extra](engine::Scene& scene) {
            AddSoundService(scene);
            auto& menu = scene.CreateObject("MainMenuHandler").AddComponent<MainMenuHandler>();
            // The menu and the hub are given this same panel, so a test can open a window through
            // the hub and see the effect in `menu_->MainMenuPanal`.
            engine::GameObject& menuPanel = scene.CreateObject("MainMenuPanal");
            menu.MainMenuPanal = &menuPanel;
            menu._Coin = &scene.CreateObject("Text_Coins").AddComponent<engine::Text>();
            menu_ = &menu;

            engine::GameObject& soundObject = scene.CreateObject("SoundController");
            auto& sounds = soundObject.AddComponent<Ostrell::SoundController>();
            sounds.AudioListenerObject = &scene.CreateObject("Listener", &soundObject.transform());
            // Sounds are asked for by these names, and a name that is not in the list plays
            // nothing.
            for (const char* clip : {"collection", "spin_tuk", "spin_win"})
                sounds.sounds.push_back(engine::MakeAudioClip(clip, 0.5f));
            sounds_ = &sounds;

            engine::GameObject& windowObject = scene.CreateObject("DailyRewardsWindow");
            auto& window = windowObject.AddComponent<Ostrell::DailyRewardsWindow>();
            engine::GameObject& result = scene.CreateObject("Result", &windowObject.transform());
            // Tests ask for this animation as "clip", so the name must stay in step with them.
            result.AddComponent<engine::Animation>().AddClip(engine::MakeAnimationClip("clip", 0.5f));
            window.ResultPanel = &result;
            window.ResultIcon = &scene.CreateObject("ResultIcon", &result.transform()).AddComponent<engine::Image>();
            window.ResultCount = &scene.CreateObject("ResultCount", &result.transform()).AddComponent<engine::Text>();
            window.ClaimButton = &scene.CreateObject("Claim", &windowObject.transform()).AddComponent<engine::Button>();
            // Drops the slots of an earlier load, so that a second call in one test does not mix
            // old and new scenes.
            slots_.clear();
            for (int day = 1; day <= days; ++day) {
                auto icon = std::make_shared<const engine::Sprite>(engine::Sprite{"day" + std::to_string(day)});
                // The rewards, the item components and `slots_` grow together, so position day - 1
                // means the same day in all three. Day 3, for example, is position 2 and pays 30.
                window.rewards.push_back({icon, day * 10, day});
                engine::GameObject& slotObject = scene.CreateObject("Day" + std::to_string(day), &windowObject.transform());
                auto& item = slotObject.AddComponent<Ostrell::DailyRewardItem>();
                // Makes a named child under this day's slot. It captures `slotObject` by reference
                // and must not be used past this pass of the loop.
                auto child = [&](const char* name) { return &scene.CreateObject(name, &slotObject.transform()); };
                item.Icon = &child("Icon")->AddComponent<engine::Image>();
                item.CountText = &child("Count")->AddComponent<engine::Text>();
                item.DayPanel = &child("DayPanel")->AddComponent<engine::Image>();
                item.GreenPanel = child("Green");
                item.Glow = child("Glow");
                item.TickMark = child("Tick");
                window.rewardItemComponents.push_back(&item);
                slots_.push_back({&item, item.GreenPanel, item.Glow, item.TickMark, item.DayPanel, item.CountText});
            }
            // The daily window is hidden here already, unlike the wheel and quest windows, which
            // are left shown for the hub to hide.
            windowObject.SetActive(false);
            window_ = &window;

            // Windows wake before the hub, which then hides them.
            if (extra) extra(scene);
            engine::GameObject& hubObject = scene.CreateObject("RewardsHub");
            auto& hub = hubObject.AddComponent<Ostrell::Main>();
            hub.MainMenu = &menuPanel;
            hub.DailyRewardsWindow = &window;
            hub.rewardTimerText = &scene.CreateObject("RewardTimer").AddComponent<engine::Text>();
            // Read after `extra` has run, because that is what sets `wheel_` and `questWindow_`. A
            // window that was not added is passed as null.
            hub.SpinWheelWindow = wheel_;
            hub.QuestWindow = questWindow_;
            hub_ = &hub;
        });
        // Gives the components a frame to wake and start, so a test begins with a running scene.
        Frames(1);
    }

    // A wheel of `segments` segments (segment i pays (i + 1) * 100) with a peg
    // between each two, a needle above it, and a linear curve from 0 to 1.
    // Built shown; the hub hides it when it wakes.
    void AddWheel(engine::Scene& scene, int segments, bool withPopUp = true) {
        engine::GameObject& windowObject = scene.CreateObject("SpinWheelWindow");
        auto& wheel = windowObject.AddComponent<Ostrell::SpinWheelController>();
        engine::GameObject& disc = scene.CreateObject("Wheel", &windowObject.transform());
        // The centre that the other numbers hang on: the pegs circle it at a radius of 200, and
        // the needle is placed 200 above it at (500, 700).
        disc.transform().localPosition = {500, 500, 0};
        wheel.Wheel = &disc.transform();
        wheel.Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        for (int i = 0; i < segments; ++i) {
            auto icon = std::make_shared<const engine::Sprite>(engine::Sprite{"segment" + std::to_string(i)});
            wheel.rewards.push_back({icon, (i + 1) * 100});
            // Segments and pegs are added in turn, so under the disc segment i is child 2i and peg
            // i is child 2i + 1. The spin tests fetch pegs by those numbers: child 1 is peg 0 and
            // child 3 is peg 1.
            engine::GameObject& view = scene.CreateObject("Segment" + std::to_string(i), &disc.transform());
            auto& component = view.AddComponent<Ostrell::RewardItemComponent>();
            component.Icon = &view.AddComponent<engine::Image>();
            component.CountText = &scene.CreateObject("Count", &view.transform()).AddComponent<engine::Text>();
            wheel.rewardItemComponents.push_back(&component);
            engine::GameObject& peg = scene.CreateObject("Peg" + std::to_string(i), &disc.transform());
            // 90 degrees is the top, where the needle is, and the extra half segment puts the peg
            // on the border between two segments. With 4 segments, peg 0 is at 90 + 45 = 135
            // degrees and peg 1 at 225. With no segments the loop does not run, so there is no
            // division by zero.
            const float a = glm::radians(90.0f + (static_cast<float>(i) + 0.5f) * 360.0f / static_cast<float>(segments));
            // Relative to the disc, so the pegs turn with it. At 135 degrees this is about (-141,
            // 141).
            peg.transform().localPosition = {200 * std::cos(a), 200 * std::sin(a), 0};
            peg.AddComponent<engine::CircleCollider2D>().radius = 10;
        }
        engine::GameObject& needleObject = scene.CreateObject("Needle", &windowObject.transform());
        auto& needleRect = needleObject.AddComponent<engine::RectTransform>();
        // The UI layout puts it there (and its transform with it).
        engine::PlaceOnReference(needleRect, {500, 700}, {20, 40});
        auto& arrow = needleObject.AddComponent<engine::BoxCollider2D>();
        // The same size as the rectangle above, so the collider covers the needle as laid out.
        arrow.size = {20, 40};
        // A trigger reports the pegs passing through it without pushing them.
        arrow.isTrigger = true;
        // Starts switched off. The spin tests expect it to be simulated once a spin has begun and
        // no longer simulated when the wheel has settled.
        arrow.SetEnabled(false);
        auto& needle = needleObject.AddComponent<Ostrell::Needle>();
        needle.RectTransform = &needleRect;
        wheel.SpinWheelArrowCollider = &arrow;
        // Without the pop-up all three result fields stay null, which is the case where the prize
        // must still be paid.
        if (withPopUp) {
            engine::GameObject& result = scene.CreateObject("WheelResult", &windowObject.transform());
            result.AddComponent<engine::Animation>().AddClip(engine::MakeAnimationClip("clip", 0.5f));
            wheel.ResultPanel = &result;
            wheel.ResultIcon = &result.AddComponent<engine::Image>();
            wheel.ResultCount = &scene.CreateObject("WheelResultCount", &result.transform()).AddComponent<engine::Text>();
        }
        // LoadRewards picks this up when it creates the hub, so it must be set before the builder
        // returns.
        wheel_ = &wheel;
        needle_ = &needle;
        arrow_ = &arrow;
    }
    // A quest manager with `quests` and the quest window listing them; rows
    // built from a template that counts its builds.
    void AddQuests(engine::Scene& scene, std::vector<Ostrell::QuestManager::Quest> quests) {
        auto& manager = scene.CreateObject("QuestManager").AddComponent<Ostrell::QuestManager>();
        manager.quests = std::move(quests);
        quests_ = &manager;
        // Each call starts a new count. The template shares ownership of it, so the number stays
        // valid for as long as either the fixture or the template needs it.
        rowBuilds_ = std::make_shared<int>(0);
        auto rowTemplate = std::make_shared<engine::Prefab>(
            "QuestRow", [builds = rowBuilds_](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                // Counts rows that are created; a row that is reused does not come through here.
                ++*builds;
                // Uses the scene passed in at build time, because rows are made when the list is
                // filled, after AddQuests has returned and its own locals are gone.
                engine::GameObject& row = s.CreateObject("QuestRow", parent);
                row.AddComponent<engine::RectTransform>().sizeDelta = {600, 100};
                auto& item = row.AddComponent<Ostrell::QuestItem>();
                auto child = [&](const char* name) { return &s.CreateObject(name, &row.transform()); };
                item.BG = &row.AddComponent<engine::Image>();
                item.ClaimedLabel = child("Claimed");
                item.DescriptionText = &child("Description")->AddComponent<engine::Text>();
                item.ProgressText = &child("Progress")->AddComponent<engine::Text>();
                engine::GameObject* bar = child("Bar");
                // The bar and its slider sit on one object, so switching off the progress bar's
                // object hides both.
                auto& progress = bar->AddComponent<Ostrell::ProgressBar>();
                progress.slider = &bar->AddComponent<engine::Slider>();
                item.ProgressBar = &progress;
                item.RewardIcon = &child("RewardIcon")->AddComponent<engine::Image>();
                item.RewardCountText = &child("RewardCount")->AddComponent<engine::Text>();
                item.GoButton = child("Go");
                item.ClaimButton = child("ClaimQuest");
                return row;
            });
        engine::GameObject& windowObject = scene.CreateObject("QuestWindow");
        auto& window = windowObject.AddComponent<Ostrell::QuestWindow>();
        // The window is given the template, not finished rows, so `*rowBuilds_` stays 0 until the
        // list is filled.
        window.QuestItemTemplate = rowTemplate;
        engine::GameObject& listObject = scene.CreateObject("QuestList", &windowObject.transform());
        listObject.AddComponent<engine::RectTransform>();
        listObject.AddComponent<engine::VerticalLayoutGroup>();
        window.DataList = &listObject.AddComponent<Ostrell::DataList>();
        engine::GameObject& popUp = scene.CreateObject("QuestReward", &windowObject.transform());
        // As with the other pop-ups, tests look for an animation named "clip".
        popUp.AddComponent<engine::Animation>().AddClip(engine::MakeAnimationClip("clip", 0.5f));
        window.RewardClaimingPanel = &popUp;
        window.RewardClaimingIcon = &popUp.AddComponent<engine::Image>();
        window.RewardClaimingCount = &scene.CreateObject("QuestRewardCount", &popUp.transform()).AddComponent<engine::Text>();
        questWindow_ = &window;
    }
    void LoadWithQuests(std::vector<Ostrell::QuestManager::Quest> quests) {
        // The builder keeps its own copy of the quests, so the caller's vector may change or go
        // away.
        LoadRewards(7, [this, quests](engine::Scene& scene) { AddQuests(scene, quests); });
    }

    void LoadWithWheel(int segments, bool withPopUp = true) {
        LoadRewards(7, [this, segments, withPopUp](engine::Scene& scene) { AddWheel(scene, segments, withPopUp); });
    }

    void OpenDaily() {
        hub_->OnClickDailyRewardsButton();
        hub_->ShowDailyRewardsWindow(true);
    }
    // Moves are relative and add up: 86400 gives the same time on the following day.
    void MoveClock(std::int64_t seconds) { engine::DateTime::AdvanceDeviceClock(seconds); }
    // Reads the saved balance, not the menu's label, so it shows what was really paid in.
    int Coins() { return engine_.store().GetInt("TotalCoins"); }
    std::string Timer() { return hub_->rewardTimerText->text; }
    bool Claimable() { return window_->ClaimButton->interactable; }
    // 0 means that nothing is selected. It cannot be mistaken for a day, since days count from 1.
    // The selection is a static shared by all day items.
    int SelectedDay() {
        const Ostrell::DailyRewardItem* selected = Ostrell::DailyRewardItem::selectedItem.Get();
        return selected ? selected->day : 0;
    }

    engine::Ref<MainMenuHandler> menu_;
    engine::Ref<Ostrell::SoundController> sounds_;
    engine::Ref<Ostrell::DailyRewardsWindow> window_;
    engine::Ref<Ostrell::Main> hub_;
    std::vector<Slot> slots_;
    engine::Ref<Ostrell::SpinWheelController> wheel_;
    engine::Ref<Ostrell::Needle> needle_;
    engine::Ref<Ostrell::QuestManager> quests_;
    engine::Ref<Ostrell::QuestWindow> questWindow_;
    // Null until AddQuests has run, so only tests that load quests may read it.
    std::shared_ptr<int> rowBuilds_;
    engine::Ref<engine::BoxCollider2D> arrow_;
};

} // namespace rewards_testing
