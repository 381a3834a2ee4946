/*
 * Holds the player's vitals and turns changes in them into HUD updates, camera shake and game
 * over. Start takes the totals from the starting values and sets up two repeating timers, one
 * refilling stamina and one draining fullness and hydration. An empty vital leads through
 * GetDamage to the same death path as any other fatal hit. Death, activation and deactivation all
 * switch movement through SetMovementEnabled, which acts on both controllers.
 */
#include "game/player/hero_player_script.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/hud/game_canvas.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/first_person_controller.h"

namespace Corvane {
namespace {

constexpr float kVitalCeiling = 100; // fullness and hydration
constexpr float kHealAmount = 50;
constexpr float kRestAmount = 50;
constexpr float kShakeImpulse = 0.2f;

// Health rounded to nearest (ties to even) plus one: always more than is left.
int FatalDamage(float health) {
    // 2.5 rounds to 2 and gives 3; 99.5 rounds to 100 and gives 101.
    const double rounded = std::nearbyint(static_cast<double>(health)) + 1;
    // Converting a double outside the range of int is undefined, so it is clamped first.
    return static_cast<int>(std::clamp<double>(rounded, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

GameCanvas* Hud() { return GameCanvas::Instance.Get(); }

} // namespace

const engine::MessageTable& HeroPlayerScript::Messages() const {
    // InvokeRepeating in Start names its methods by these strings, so a renamed entry has to
    // change in both places.
    static const engine::MessageTable table = engine::MessageTable::Of<HeroPlayerScript>({
        {"IncreaseStamina", &HeroPlayerScript::IncreaseStamina},
        {"CheckHungrinessAndThirst", &HeroPlayerScript::CheckHungrinessAndThirst},
    });
    return table;
}

void HeroPlayerScript::Awake() { Instance = this; }

void HeroPlayerScript::Start() {
    // The starting values replace the totals' defaults. Heal and Rest are capped by these totals,
    // whereas Eat and Drink stop at kVitalCeiling.
    TotalHealth = Health;
    TotalStamina = Stamina;
    TotalFullness = Fullness;
    TotalHydration = Hydration;
    // A reload after game over must play at normal speed again.
    engine::Time::SetTimeScale(1);
    if (GameCanvas* hud = Hud()) {
        hud->UpdateHealth();
        hud->UpdateStamina();
    }
    // One point each quarter second, so 100 missing points take 25 s to refill.
    InvokeRepeating("IncreaseStamina", 1, 0.25f);
    InvokeRepeating("CheckHungrinessAndThirst", 5, 10);
}

void HeroPlayerScript::IncreaseStamina() {
    if (Stamina >= TotalStamina || Health <= 0 || engine::Input::GetKey(engine::KeyCode::LeftShift)) return;
    Stamina = std::min(Stamina + 1, TotalStamina);
    if (GameCanvas* hud = Hud()) hud->UpdateStamina();
}

void HeroPlayerScript::CheckHungrinessAndThirst() {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (Health > 0 && manager && manager->HungrinessActive) {
        Fullness -= manager->HungerSpeed;
        // The starvation test below compares with exactly 0, so an overshoot must be brought back
        // to it.
        if (Fullness <= 0) Fullness = 0;
        if (GameCanvas* hud = Hud()) hud->UpdateHungerUI();
    }
    if (Health > 0 && manager && manager->ThirstActive) {
        Hydration -= manager->ThirstSpeed;
        if (Hydration <= 0) Hydration = 0;
        if (GameCanvas* hud = Hud()) hud->UpdateThirstUI();
    }
    // One empty vital is enough, and it takes all remaining health at once. With a HungerSpeed of
    // 30, fullness goes 100, 70, 40, 10, 0, so the fourth check kills, about 35 s after Start.
    if (Health > 0 && (Fullness == 0 || Hydration == 0)) GetDamage(FatalDamage(Health));
}

void HeroPlayerScript::GetDamage(int Damage) {
    Health -= static_cast<float>(Damage);
    if (GameCanvas* hud = Hud()) hud->Show_Blood_Effect();
    // Clamped before UpdateHealth, so the HUD does not read a negative value.
    if (Health < 0) Health = 0;
    if (GameCanvas* hud = Hud()) hud->UpdateHealth();

    CameraScript* look = CameraScript::Instance.Get();
    if (Health > 0) {
        if (look) look->fCamShakeImpulse = kShakeImpulse;
        return;
    }
    SetMovementEnabled(false);
    if (look) look->fCamShakeImpulse = kShakeImpulse;
    if (GameCanvas* hud = Hud()) hud->Show_GameOverPanel();
    if (FPSHands) FPSHands->SetActive(false);
    else engine::Log::Error("HeroPlayerScript: no FPSHands to hide");
}

void HeroPlayerScript::Eat(float amount) {
    Fullness = std::min(Fullness + amount, kVitalCeiling);
    if (GameCanvas* hud = Hud()) hud->UpdateHungerUI();
}

void HeroPlayerScript::Drink(float amount) {
    Hydration = std::min(Hydration + amount, kVitalCeiling);
    if (GameCanvas* hud = Hud()) hud->UpdateThirstUI();
}

void HeroPlayerScript::Heal() {
    // Restores health only; movement switched off by death stays off until an activating call.
    Health = std::min(Health + kHealAmount, TotalHealth);
    if (GameCanvas* hud = Hud()) hud->UpdateHealth();
}

void HeroPlayerScript::Rest() {
    Stamina = std::min(Stamina + kRestAmount, TotalStamina);
    if (GameCanvas* hud = Hud()) hud->UpdateStamina();
}

// Duplicates are kept: grabbing the same ID twice stores it twice.
void HeroPlayerScript::Grab_Key(int ID) { Keys_Grabbed.push_back(ID); }

void HeroPlayerScript::ChangeTag(bool hide) { gameObject().tag = hide ? "Untagged" : "Player"; }

void HeroPlayerScript::ActivatePlayer() {
    // Straightened again after enabling, in case the controllers tilted the body as they woke up.
    ResetRotation();
    SetMovementEnabled(true);
    ResetRotation();
}

// Unlike ActivatePlayer, this leaves the body's rotation as it is.
void HeroPlayerScript::ActivatePlayerInputs() { SetMovementEnabled(true); }

void HeroPlayerScript::DeactivatePlayer() { SetMovementEnabled(false); }

void HeroPlayerScript::ResetRotation() {
    // Upright, facing where the view faces. Zeroing the heading would turn the
    // camera riding on the body for a frame, and the look-at ray with it.
    engine::Transform* view = MainCamera ? &MainCamera->transform() : nullptr;
    // MainCamera comes first and the CameraScript's object second; with neither, the body is
    // turned to heading 0.
    if (!view)
        if (CameraScript* look = CameraScript::Instance.Get()) view = &look->transform();
    // A view on the player's own transform is excluded, since restoring its rotation would undo
    // the straightening.
    const bool carried = view && view != &transform() && view->IsChildOf(transform());
    // Has to be read before the body turns, because a child's world rotation changes with its
    // parent.
    const glm::quat viewRotation = view ? view->rotation() : glm::quat(1, 0, 0, 0);
    const float heading = view ? view->eulerAngles().y : 0;
    transform().SetEulerAngles({0, heading, 0});
    if (carried) view->SetRotation(viewRotation);
}

void HeroPlayerScript::SetMovementEnabled(bool enabled) {
    // The two controllers are checked separately, so a missing one does not keep the other from
    // being switched.
    if (firstPersonController) firstPersonController->SetEnabled(enabled);
    else engine::Log::Error("HeroPlayerScript: no firstPersonController to switch");
    if (characterController) characterController->SetEnabled(enabled);
    else engine::Log::Error("HeroPlayerScript: no characterController to switch");
}

} // namespace Corvane
