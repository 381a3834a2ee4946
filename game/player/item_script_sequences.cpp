// The timed sequences of ItemScript.
#include "game/player/item_script.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/hud/audio_manager.h"
#include "game/hud/game_canvas.h"
#include "game/player/camera_script.h"
#include "game/player/hero_player_script.h"
#include "game/tasks/change_materials.h"
#include "game/tasks/objective_sink.h"
#include "game/world/day_clock.h"

namespace Corvane {
namespace {

constexpr float kFallAsleepSeconds = 2;
constexpr float kWakeUpSeconds = 2.5f;

// The player neither walks nor looks around while asleep.
void SetPlayerAwake(bool awake) {
    // The player and the camera are handled independently, so a missing player is logged but the
    // camera is still switched.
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
    // A missing HUD is passed over silently, and a missing Animation is only logged; the sleep
    // goes on without the clip in both cases.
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
    // Marks the bed as taken for the whole sequence of about 4.5 s: 2 s to fall asleep, then
    // healing and the jump to sunrise, then 2.5 s to wake.
    sleepingBed_ = this;
    // However the sequence ends (also when its bed goes away), beds take uses again.
    struct WakeGuard {
        // Touches only the static reference and no member of the bed, so it can run while the bed
        // itself is being torn down.
        ~WakeGuard() { sleepingBed_.Reset(); }
    } const guard;

    SetPlayerAwake(false);
    PlayBlinkClip("GotoSleep");
    co_await engine::Wait{kFallAsleepSeconds};

    // Looked up after the wait, because the player may have gone during those 2 s; the pointer is
    // not used past the next wait.
    HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    if (hero) hero->Heal();
    SleepUntilSunrise();
    if (hero) hero->Rest();
    PlayBlinkClip("Blink");
    co_await engine::Wait{kWakeUpSeconds};

    SetPlayerAwake(true);
}

// --- the paint fills -------------------------------------------------------------

namespace {

constexpr float kPaintDuration = 5;
constexpr float kPaperFallDelay = 1.1f;
constexpr float kPaperRemoveDelay = 2;
constexpr std::size_t kPaperSheet = 1; // the child hidden as the paper falls

enum class PaintKind { Building, GroundFloor };

// The run's one-shot flag; a missing player reads as cleared.
bool PaintFlagSet(PaintKind kind) {
    const HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    if (!hero) return false;
    return kind == PaintKind::Building ? hero->IsPainting : hero->isGroundFloor;
}

// Runs on the item, so it ends with the item's object. The texture is applied
// on every step of the fill, as the bar rises.
engine::Routine PaintFill(ItemScript& item, PaintKind kind) {
    const float paintDuration = kPaintDuration;
    float timer = 0;
    while (timer < paintDuration) {
        // Tested before each step, so clearing the flag partway cancels the run with no objective,
        // event or sound.
        if (!PaintFlagSet(kind)) co_return;
        // Frame time adds up until it reaches 5 s. At 0.1 s per frame the bar rises by 0.02 a
        // step, about 50 steps in all, and the last one may go slightly past 1.
        timer += engine::Time::deltaTime();
        // Without a bar the texture is not applied either, but the timer still runs and the
        // completion below still follows.
        if (item.imageToFill) {
            item.imageToFill->SetFillAmount(timer / paintDuration);
            if (auto* surface = item.GetComponent<ChangeMaterials>()) surface->ChangeTexture();
            if (kind == PaintKind::GroundFloor) engine::Log::Info("CHANGED!");
        }
        co_await engine::NextFrame{};
    }
    engine::Log::Info("Building painted successfully!");
    // This marks the finished paint job under a fixed name; the reports made by Interact came
    // earlier, when the run was started.
    ReportObjective(kind == PaintKind::Building ? "PaintBuilding" : "GroundFloorPaint");
    // Invoked directly because FireEvent is private and this is a free function.
    item.eventToInvokeWhenInteract.Invoke();
    if (AudioManager* sounds = AudioManager::Find("ItemScript")) sounds->Play_Audio_PressAndHoldMaintainDone();
}

} // namespace

// Not a coroutine itself: it hands back the shared fill, which holds a reference to this item and
// so must not outlive it.
engine::Routine ItemScript::PaintBuildingRoutine() { return PaintFill(*this, PaintKind::Building); }

engine::Routine ItemScript::GroundFloorRoutine() { return PaintFill(*this, PaintKind::GroundFloor); }

// --- the old paper -----------------------------------------------------------------

engine::Routine ItemScript::OldPaperAnimate() {
    // Each missing part is logged and its step skipped, so even an incomplete paper is removed
    // after about 3.1 s.
    if (auto* animation = gameObject().GetComponentInChildren<engine::Animation>()) {
        if (!animation->Play()) engine::Log::Error("ItemScript: old paper '" + Name + "' has no default clip");
    } else {
        engine::Log::Error("ItemScript: old paper '" + Name + "' has no Animation");
    }
    co_await engine::Wait{kPaperFallDelay};

    auto* body = GetComponent<engine::Rigidbody>();
    // A kinematic body ignores forces, so this has to be cleared for the gravity set below to have
    // an effect.
    if (body) body->isKinematic = false;
    else engine::Log::Error("ItemScript: old paper '" + Name + "' has no Rigidbody to fall with");
    // The child at index 1 exists only with two or more children, hence the strict comparison
    // before GetChild.
    if (transform().childCount() > kPaperSheet) transform().GetChild(kPaperSheet)->gameObject().SetActive(false);
    else engine::Log::Error("ItemScript: old paper '" + Name + "' has no child " + std::to_string(kPaperSheet));
    if (body) {
        body->useGravity = true;
        // Lifts every position and rotation lock, so the sheet can drop and tumble freely.
        body->constraints = engine::kFreezeNone;
    }
    co_await engine::Wait{kPaperRemoveDelay};

    engine::Destroy(gameObject());
}

} // namespace Corvane
