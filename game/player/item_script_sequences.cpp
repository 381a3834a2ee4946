// The timed sequences of ItemScript.
#include "game/player/item_script.h"

#include <string>
#include <string_view>

#include "engine/animation.h"
#include "engine/log.h"
#include "game/hud/game_canvas.h"
#include "game/player/camera_script.h"
#include "game/player/hero_player_script.h"
#include "game/world/day_clock.h"

namespace Corvane {
namespace {

constexpr float kFallAsleepSeconds = 2;
constexpr float kWakeUpSeconds = 2.5f;

// The player neither walks nor looks around while asleep.
void SetPlayerAwake(bool awake) {
    if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) {
        if (awake) hero->ActivatePlayer();
        else hero->DeactivatePlayer();
    } else {
        engine::Log::Error("ItemScript: no player to put to sleep or wake");
    }
    if (CameraScript* look = CameraScript::Instance.Get()) look->SetEnabled(awake);
}

void PlayBlinkClip(std::string_view clip) {
    GameCanvas* hud = GameCanvas::Instance.Get();
    if (!hud) return;
    engine::Animation* animation =
        hud->image_Blinking ? hud->image_Blinking->GetComponent<engine::Animation>() : nullptr;
    if (!animation) {
        engine::Log::Error("ItemScript: the HUD's image_Blinking has no Animation to play " + std::string(clip));
        return;
    }
    animation->Play(clip);
}

} // namespace

engine::Routine ItemScript::SleepNow() {
    sleepingBed_ = this;
    // However the sequence ends (also when its bed goes away), beds take uses again.
    struct WakeGuard {
        ~WakeGuard() { sleepingBed_.Reset(); }
    } const guard;

    SetPlayerAwake(false);
    PlayBlinkClip("GotoSleep");
    co_await engine::Wait{kFallAsleepSeconds};

    HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    if (hero) hero->Heal();
    SleepUntilSunrise();
    if (hero) hero->Rest();
    PlayBlinkClip("Blink");
    co_await engine::Wait{kWakeUpSeconds};

    SetPlayerAwake(true);
}

// The paint runs and the old paper's fall come with the item sequences; until
// then the item's use stops at the flags and sounds the dispatcher sets.
engine::Routine ItemScript::PaintBuildingRoutine() {
    engine::Log::Info("ItemScript: the building paint run of '" + Name + "' is not built yet");
    co_return;
}

engine::Routine ItemScript::GroundFloorRoutine() {
    engine::Log::Info("ItemScript: the ground-floor paint run of '" + Name + "' is not built yet");
    co_return;
}

engine::Routine ItemScript::OldPaperAnimate() {
    engine::Log::Info("ItemScript: the fall of old paper '" + Name + "' is not built yet");
    co_return;
}

} // namespace Corvane
