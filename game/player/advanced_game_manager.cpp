/*
 * Runs the scene's start and changes the player's balances. Awake publishes Instance and fills
 * playerValues; Start then sets up the cursor, runs DailyStart and has the inventory load its
 * built objects. Spend and Get read a balance from the store, write and save the new one, and give
 * feedback by sound and HUD. They do not write playerValues themselves: UpdatePlayerValues is what
 * copies the store into it.
 */
#include "game/player/advanced_game_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/hud/game_canvas.h"
#include "game/hud/sound_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/player/camera_script.h"
#include "game/player/first_person_controller.h"
#include "game/player/hero_player_script.h"

namespace Corvane {
namespace {

constexpr const char* kProfileNameKey = "ProfileName";
constexpr float kEffectVolume = 0.5f;

// Balances saturate instead of wrapping: an int overflow would be undefined.
int AddClamped(int balance, std::int64_t change) {
    // Added in 64 bits, where two int-sized values cannot overflow: 2147483600 plus 100 gives
    // 2147483700, which is then cut to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int NegatedClamped(int value) {
    // The lowest int, -2147483648, has no positive int counterpart, so it becomes 2147483647; a
    // price of 50 simply becomes -50.
    return static_cast<int>(std::min<std::int64_t>(-static_cast<std::int64_t>(value), std::numeric_limits<int>::max()));
}

void SaveStore() {
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(engine::Prefs().Save());
}

void RefreshHudStatus() {
    if (GameCanvas* canvas = GameCanvas::Instance.Get()) canvas->UpdateStatus();
}

void ShowHudSpendGet(int amount) {
    if (GameCanvas* canvas = GameCanvas::Instance.Get()) canvas->Show_SpendGet(amount);
}

} // namespace

void AdvancedGameManager::Awake() {
    Instance = this;
    playerValues = PlayerValues{};
    if (!HeroPlayerScript::Instance)
        engine::Log::Error("AdvancedGameManager: created before HeroPlayerScript, so the player's health reads 0");
    UpdatePlayerValues();
    // Runs after the scene's values are in place, so a need that is off loses its configured
    // speed. Setting the flag later does not bring that speed back.
    if (!ThirstActive) ThirstSpeed = 0;
    if (!HungrinessActive) HungerSpeed = 0;
}

void AdvancedGameManager::Start() {
    if (GameCanvas* canvas = GameCanvas::Instance.Get()) {
        if (canvas->Crosshair) canvas->Crosshair->SetActive(true);
        else engine::Log::Error("AdvancedGameManager: the HUD has no Crosshair to show");
    }
    // Touch play keeps a visible pointer inside the window; every other scheme locks and hides it
    // for mouse look.
    if (controllerType == ControllerType::Mobile) {
        engine::Cursor::SetLockState(engine::CursorLockMode::Confined);
        engine::Cursor::SetVisible(true);
    } else {
        engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
        engine::Cursor::SetVisible(false);
    }
    DailyStart();
    if (InventoryManager* inventory = InventoryManager::Instance.Get()) inventory->LoadBuiltObjects();
    engine::Application::SetTargetFrameRate(60);
}

void AdvancedGameManager::UpdatePlayerValues() {
    const engine::Store& store = engine::Prefs();
    // The starting amounts are only fallbacks for a missing key and are not written here. With no
    // stored money and a price of 300, Spend reads 1000 and stores 700. Spend and Get must
    // therefore use the same fallbacks as this method.
    playerValues.Experience = store.GetInt(kExperienceKey, StartingExpAmount);
    playerValues.Money = store.GetInt(kMoneyKey, StartingMoneyAmount);
    playerValues.Name = store.GetString(kProfileNameKey, "");
    // Health comes from the hero and not from the store; without a hero the cached value stays as
    // it was.
    if (HeroPlayerScript* hero = HeroPlayerScript::Instance.Get()) playerValues.Health = hero->Health;
}

void AdvancedGameManager::Set_ProfileName(const std::string& Name) {
    engine::Prefs().SetString(kProfileNameKey, Name);
    SaveStore();
    UpdatePlayerValues();
}

void AdvancedGameManager::Spend(int price) {
    engine::Store& store = engine::Prefs();
    // The price is widened before it is negated, as negating the lowest int would overflow. The
    // balance may go below zero here, since nothing in this method compares it with the price.
    store.SetInt(kMoneyKey, AddClamped(store.GetInt(kMoneyKey, StartingMoneyAmount), -static_cast<std::int64_t>(price)));
    SaveStore();
    RefreshHudStatus();
    SoundManager::Instance().PlaySoundEffect(SoundManager::Instance().audioClip_Coin, kEffectVolume);
    ShowHudSpendGet(NegatedClamped(price));
}

void AdvancedGameManager::Get(CollactableType type, int amount) {
    engine::Store& store = engine::Prefs();
    // Every type other than Money is booked as experience, so a new collectable type needs its own
    // branch before the code below.
    if (type == CollactableType::Money) {
        store.SetInt(kMoneyKey, AddClamped(store.GetInt(kMoneyKey, StartingMoneyAmount), amount));
        SaveStore();
        SoundManager::Instance().PlaySoundEffect(SoundManager::Instance().audioClip_Coin, kEffectVolume);
        RefreshHudStatus();
        ShowHudSpendGet(amount);
        return;
    }
    store.SetInt(kExperienceKey, AddClamped(store.GetInt(kExperienceKey, StartingExpAmount), amount));
    SaveStore();
    SoundManager::Instance().PlaySoundEffect(SoundManager::Instance().audioClip_Mana, kEffectVolume);
    RefreshHudStatus();
}

void AdvancedGameManager::DailyStart() {
    if (CameraMain) CameraMain->SetActive(true);
    else engine::Log::Error("AdvancedGameManager: no CameraMain to switch on");

    if (GameCanvas* canvas = GameCanvas::Instance.Get()) {
        if (canvas->image_Blinking) {
            canvas->image_Blinking->gameObject().SetActive(true);
            canvas->Blink();
        } else {
            engine::Log::Error("AdvancedGameManager: the HUD has no image_Blinking to play");
        }
    }
    // Movement and look are switched back on here, which also ends a freeze made by disabling
    // either component.
    if (FirstPersonController* controller = FirstPersonController::Instance.Get()) controller->SetEnabled(true);
    if (CameraScript* look = CameraScript::Instance.Get()) look->SetEnabled(true);
}

} // namespace Corvane
