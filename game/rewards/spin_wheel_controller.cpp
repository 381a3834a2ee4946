/*
 * Runs a spin from draw to payout. TurnWheel picks the segment, the end angle and the duration;
 * Update then moves the wheel one step a frame until the curve gives 1, and ShowResult starts the
 * routine that pays, shows the pop-up, waits and closes the window. _isStarted ties these
 * together: it refuses a new draw while the wheel turns, and it lets Update step and the needle
 * tick.
 */
#include "game/rewards/spin_wheel_controller.h"

#include <algorithm>
#include <string>

#include "engine/animation.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "game/core/scene_field.h"
#include "game/frontend/main_menu_handler.h"
#include "game/rewards/main.h"
#include "game/rewards/reward_item_component.h"
#include "game/rewards/sound_controller.h"

namespace Ostrell {
namespace {

constexpr float kPrizeSeconds = 3.3f;
constexpr int kMinTurns = 10;
constexpr int kTurnsEnd = 15; // exclusive
constexpr float kMinSeconds = 5;
constexpr float kMaxSeconds = 9;

void PlayClip(const char* name) {
    if (SoundController* sounds = SoundController::instance.Get()) sounds->PlaySoundEffect(name, false, 1);
}

} // namespace

void SpinWheelController::Awake() {
    ins = this;
    HideResult();
}

// Closed during a prize, the routine stops with the window: its pop-up must
// not wait for the next open.
void SpinWheelController::OnDisable() { HideResult(); }

void SpinWheelController::Init() { ApplyValues(); }

void SpinWheelController::ApplyValues() {
    // The loop ends with the shorter list, so surplus prizes or views are left alone.
    for (std::size_t i = 0; i < rewards.size() && i < rewardItemComponents.size(); ++i) {
        if (RewardItemComponent* view = rewardItemComponents[i].Get()) view->SetData(rewards[i]);
        else engine::Log::Error("SpinWheelController: segment view " + std::to_string(i) + " is missing");
    }
}

void SpinWheelController::TurnWheel() {
    // A second call during a turn would draw another prize and restart the motion.
    if (_isStarted) return;
    // Without segments there is nothing to draw (and the angle would divide by zero).
    if (rewards.empty()) {
        engine::Log::Error("SpinWheelController: no segments to spin");
        return;
    }
    if (!Wheel) return ReportMissingField("SpinWheelController", "Wheel");
    if (engine::Collider2D* arrow = SpinWheelArrowCollider.Get()) {
        arrow->gameObject().SetActive(true);
        arrow->SetEnabled(true);
    }
    _isStarted = true;
    // _endAngle is absolute and not added to this, so the angle an earlier spin left does not
    // shift where the segment lands.
    _startAngle = Wheel->localEulerAngles().z;
    const int n = static_cast<int>(rewards.size());
    // The upper bound is exclusive, giving 0 to n - 1. With n = 7, index 3 and 12 turns, the end
    // angle is -4320 - 1080 / 7 = -4320 - 154 = -4474 degrees.
    _randomRewardIndex = engine::Random::Range(0, n);
    const int turns = engine::Random::Range(kMinTurns, kTurnsEnd);
    _currentRotationTime = 0;
    // Whole degrees: the segment's offset divides in integers.
    _endAngle = static_cast<float>(turns * -360 - (_randomRewardIndex * 360) / n);
    _maxRotationTime = engine::Random::Range(kMinSeconds, kMaxSeconds);
}

void SpinWheelController::SpinFromRewarded() { TurnWheel(); }

void SpinWheelController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) TurnWheel();
    if (_isStarted) StepSpin();
}

void SpinWheelController::StepSpin() {
    // The spin ends when this value is 1, not when the time is up, so a curve that touches or
    // passes 1 early ends the spin early.
    const float f = std::clamp(Curve.Evaluate(_currentRotationTime / _maxRotationTime), 0.0f, 1.0f);
    // The last step takes the drawn angle outright, so rounding in the blend cannot leave the
    // wheel slightly off.
    const float angle = f == 1 ? _endAngle : _startAngle + (_endAngle - _startAngle) * f;
    if (engine::Transform* wheel = Wheel.Get()) wheel->SetEulerAngles({0, 0, angle});
    if (f == 1) {
        _isStarted = false;
        if (SpinWheelArrowCollider) SpinWheelArrowCollider->SetEnabled(false);
        ShowResult(_randomRewardIndex);
    }
    // Time advances after the step, so the first one reads the curve at 0.
    _currentRotationTime += engine::Time::deltaTime();
}

void SpinWheelController::NeedleTick() {
    if (_isStarted) PlayClip("spin_tuk");
}

void SpinWheelController::ShowResult(int resultIndex) {
    StartRoutine(PrizeRoutine(resultIndex));
    PlayClip("spin_win");
}

engine::Routine SpinWheelController::PrizeRoutine(int resultIndex) {
    const int n = static_cast<int>(rewards.size());
    // An empty list gives -1 because a remainder by zero is undefined; the next line turns that
    // into no reward.
    const int k = n > 0 ? resultIndex % n : -1;
    const RewardItem* reward = k >= 0 && k < n ? &rewards[static_cast<std::size_t>(k)] : nullptr;
    // The prize is paid whether or not the scene gave a pop-up to show it.
    if (reward) {
        if (MainMenuHandler* menu = MainMenuHandler::Instance.Get()) menu->UpdateCoin(reward->count);
        else engine::Log::Error("SpinWheelController: no MainMenuHandler to pay the prize into");
    }
    if (engine::GameObject* panel = ResultPanel.Get()) {
        panel->SetActive(true);
        if (reward) {
            if (ResultIcon) ResultIcon->sprite = reward->icon;
            if (ResultCount) ResultCount->text = "x" + std::to_string(reward->count);
        }
        if (auto* animation = panel->GetComponent<engine::Animation>()) animation->Play("clip");
    }
    // The coins are already paid here, so closing the window during the wait stops the routine
    // without losing them.
    co_await engine::Wait{kPrizeSeconds};
    HideResult();
    Close();
}

void SpinWheelController::HideResult() {
    if (ResultPanel) ResultPanel->SetActive(false);
}

void SpinWheelController::Close() {
    if (Main* hub = Main::instance.Get()) hub->ShowSpinWheelWindow(false);
}

} // namespace Ostrell
