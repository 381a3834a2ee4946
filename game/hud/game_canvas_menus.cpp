#include "game/hud/game_canvas.h"

#include "engine/application.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/render/render_settings.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "game/core/enums.h"
#include "game/core/scene_names.h"
#include "game/hud/game_canvas_fields.h"
#include "game/hud/ui_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/camera_script.h"
#include "game/player/first_person_controller.h"
#include "game/player/hero_player_script.h"
#include "game/player/mechanic_selection_manager.h"

namespace Corvane {

using namespace canvas_fields;

namespace {

constexpr double kTabGuardSeconds = 0.25;

void EnableLook(bool enabled) {
    if (CameraScript* look = CameraScript::Instance.Get()) look->SetEnabled(enabled);
}

void EnableWalking(bool enabled) {
    if (FirstPersonController* controller = FirstPersonController::Instance.Get()) controller->SetEnabled(enabled);
}

HeroPlayerScript* Hero() { return HeroPlayerScript::Instance.Get(); }

// Opens the tool panel when it is closed and closes it when it is open; nothing without one.
void ToggleToolPanel() {
    if (MechanicSelectionManager* panel = MechanicSelectionManager::Instance.Get())
        panel->Toogle_Panel_MechanicSelection();
}

bool UnderPc() {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    return manager && manager->controllerType == ControllerType::PC;
}

void SetMode(Mode mode) {
    if (AdvancedGameManager* manager = AdvancedGameManager::Instance.Get()) manager->CurrentMode = mode;
}

// A panel is open: the pointer is free to use it.
void FreeCursor() {
    engine::Cursor::SetLockState(engine::CursorLockMode::Confined);
    engine::Cursor::SetVisible(true);
}

// Back to play: the pointer steers the view again.
void LockCursor() {
    engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    engine::Cursor::SetVisible(false);
}

} // namespace

// --- the menu keys -------------------------------------------------------------

namespace {

bool Up(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

} // namespace

void GameCanvas::Update() {
    using engine::Input::GetKeyDown;
    using engine::Input::GetKeyUp;
    // Over a level screen the HUD's keys are not the player's: Escape takes
    // the level's pause away, as its Resume does, and opens no second pause.
    if (UI_Manager* screens = UI_Manager::Instance.Get(); screens && (Up(screens->PausePanal) || Up(screens->SuccessPanal))) {
        if (Up(screens->PausePanal) && GetKeyDown(engine::KeyCode::Escape)) screens->ResumeFunction();
        return;
    }
    // Under the pause menu its own key is the only one: Escape closes a note
    // or the map over it first, then resumes.
    if (PauseMenuOpen()) {
        if (!isGameOver && GetKeyDown(engine::KeyCode::Escape)) OnEscapeUnderPause();
        return;
    }
    // One branch a frame, in this order.
    if (!isGameOver && GetKeyDown(engine::KeyCode::Escape)) return OnEscape();
    if (!isGameOver && GetKeyDown(engine::KeyCode::Tab)) return ToggleToolPanel();
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (manager && GetKeyUp(manager->InteractingKey) && Panel_Note && Panel_Note->activeSelf()) {
        if (GameCanvas* hud = Instance.Get()) hud->Hide_Note();
        return;
    }
    if (GetKeyUp(engine::KeyCode::M)) ToogleMap();
}

void GameCanvas::OnEscape() {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    switch (manager ? manager->CurrentMode : Mode::Free) {
    case Mode::InInventoryLocating:
        if (InventoryManager* inventory = InventoryManager::Instance.Get()) inventory->CancelLocating();
        return;
    case Mode::InMechanicSelecting: return ToggleToolPanel();
    case Mode::InSellerList: return Hide_Panel_SellerShop();
    case Mode::ReadingNote: return Hide_Note();
    case Mode::Free: break;
    }
    // Escape leaves the cursor as the map left it.
    if (MapOpen()) return CloseMap(false);
    if (isPaused) Click_Continue();
    else Click_Pause();
}

void GameCanvas::OnEscapeUnderPause() {
    // The note and the map are drawn over the pause menu; in the order Escape
    // closes them in play: the note, then the map.
    const bool noteOpen = Panel_Note && Panel_Note->activeSelf();
    if (!noteOpen && !MapOpen()) return Click_Continue();
    if (noteOpen) Hide_Note();
    else CloseMap(false);
    // Closing gave the player, the look and the HUD back; the pause menu holds them.
    if (HeroPlayerScript* hero = Hero()) hero->DeactivatePlayer();
    EnableLook(false);
    SetShown(Panel_GameUI, false, "Panel_GameUI");
    FreeCursor();
}

// --- the tool-panel button -----------------------------------------------------

void GameCanvas::Click_Tab() {
    const double now = engine::Time::time();
    if (isPaused || isGameOver || !(now > lastTabClick + kTabGuardSeconds)) return;
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (!manager || (manager->CurrentMode != Mode::Free && manager->CurrentMode != Mode::InMechanicSelecting)) return;
    if (!manager->CameraMain || !manager->CameraMain->activeInHierarchy()) return;
    lastTabClick = static_cast<float>(now);
    ToggleToolPanel();
}

// --- the seller shop and the inventory panel -------------------------------------

void GameCanvas::Show_Panel_SellerShop() {
    SetShown(Panel_Inventory, true, "Panel_Inventory");
    SetMode(Mode::InSellerList);
    EnableWalking(false);
    if (InventoryManager* inventory = InventoryManager::Instance.Get()) inventory->LoadAllObjects();
    isPaused = true;
    if (UnderPc()) FreeCursor();
    EnableLook(false);
}

void GameCanvas::Hide_Panel_SellerShop() {
    SetShown(Panel_Inventory, false, "Panel_Inventory");
    SetMode(Mode::Free);
    EnableWalking(true);
    if (HeroPlayerScript* hero = Hero()) hero->ActivatePlayer();
    EnableLook(true);
    isPaused = false;
    if (UnderPc()) LockCursor();
}

void GameCanvas::Show_Inventory() {
    GameCanvas* hud = Instance.Get();
    if (!hud) return ReportMissing("GameCanvas.Instance");
    SetShown(hud->Panel_Inventory, true, "Panel_Inventory");
    if (InventoryManager* inventory = InventoryManager::Instance.Get()) inventory->LoadMyInventory();
}

void GameCanvas::Hide_Inventory() {
    if (GameCanvas* hud = Instance.Get()) SetShown(hud->Panel_Inventory, false, "Panel_Inventory");
    else ReportMissing("GameCanvas.Instance");
}

// --- the map -----------------------------------------------------------------------

bool GameCanvas::MapOpen() const { return MapPanel && MapPanel->activeSelf(); }

void GameCanvas::ToogleMap() {
    if (MapOpen()) return CloseMap(UnderPc());
    SetShown(MapPanel, true, "MapPanel");
    if (UnderPc()) FreeCursor();
    SetShown(MapPanelCamera, true, "MapPanelCamera");
    engine::RenderSettings::SetFog(false); // the view from above would be all fog
    if (HeroPlayerScript* hero = Hero()) hero->DeactivatePlayer();
    EnableLook(false);
}

void GameCanvas::CloseMap(bool lockCursor) {
    SetShown(MapPanel, false, "MapPanel");
    SetShown(MapPanelCamera, false, "MapPanelCamera");
    if (lockCursor) LockCursor();
    engine::RenderSettings::SetFog(true);
    if (HeroPlayerScript* hero = Hero()) hero->ActivatePlayer();
    EnableLook(true);
}

// --- pause and settings ---------------------------------------------------------------

void GameCanvas::Click_Pause() {
    FreeCursor(); // under both schemes: the pause menu is used with the pointer
    if (HeroPlayerScript* hero = Hero()) hero->DeactivatePlayer();
    EnableLook(false);
    engine::Time::SetTimeScale(0);
    isPaused = true;
    SetShown(Panel_Pause, true, "Panel_Pause");
    SetShown(Panel_GameUI, false, "Panel_GameUI");
}

void GameCanvas::Click_Continue() {
    engine::Time::SetTimeScale(1);
    SetShown(Panel_Pause, false, "Panel_Pause");
    SetShown(Panel_Settings, false, "Panel_Settings");
    // The shop keeps the menus paused as it did before the pause menu came.
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    isPaused = manager && manager->CurrentMode == Mode::InSellerList;
    // The note reader hid the HUD itself.
    if (!(Panel_Note && Panel_Note->activeSelf())) SetShown(Panel_GameUI, true, "Panel_GameUI");
    // A panel under the pause menu still holds the player, the view and the pointer.
    if (PanelHoldsPlayer()) return;
    if (UnderPc()) LockCursor();
    if (HeroPlayerScript* hero = Hero()) {
        hero->ActivatePlayerInputs();
        hero->ActivatePlayer();
    }
    EnableLook(true);
}

bool GameCanvas::PauseMenuOpen() const {
    // The seller shop sets isPaused too, but shows neither panel.
    return isPaused && ((Panel_Pause && Panel_Pause->activeSelf()) || (Panel_Settings && Panel_Settings->activeSelf()));
}

bool GameCanvas::PanelHoldsPlayer() const {
    if (PauseMenuOpen() || MapOpen()) return true;
    if (Panel_Inventory && Panel_Inventory->activeSelf()) return true; // the shop and the inventory
    if (Panel_Note && Panel_Note->activeSelf()) return true;
    // A note read opens its reader a moment later; it holds the player from the reading on.
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (manager && manager->CurrentMode == Mode::ReadingNote) return true;
    const MechanicSelectionManager* tools = MechanicSelectionManager::Instance.Get();
    return tools && tools->Panel_MechanicSelection && tools->Panel_MechanicSelection->activeSelf();
}

void GameCanvas::Click_ButtonPause() {
    // Not isPaused: the shop sets it too, and the pause button over the shop pauses.
    if (PauseMenuOpen()) Click_Continue();
    else Click_Pause();
}

void GameCanvas::Click_Settings() {
    SetShown(Panel_Settings, true, "Panel_Settings");
    SetShown(Panel_Pause, false, "Panel_Pause");
}

void GameCanvas::Click_Close_Settings() {
    SetShown(Panel_Settings, false, "Panel_Settings");
    SetShown(Panel_Pause, true, "Panel_Pause");
}

// --- leaving ---------------------------------------------------------------------------

void GameCanvas::Click_Restart() { engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneBuildIndex()); }

void GameCanvas::BacktoMainMenu() {
    // Left from the pause menu: the menu must not open frozen.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(kMainMenuScene);
}

void GameCanvas::Click_BacktoMenu() { engine::Application::Quit(); }

} // namespace Corvane
