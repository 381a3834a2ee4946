// Placing a piece taken out of the inventory: the hologram follows the point
// under the crosshair, turns, and is located (a decoration becomes a built
// piece in the shop area, a poster a picture on a board) or dropped.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/prefs.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/change_materials_poster.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/object_placing.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/tasks/guide_target.h"
#include "game/tasks/objective_sink.h"

namespace Corvane {
namespace {

constexpr float kHologramReach = 6;
constexpr float kBoardReach = 1000;
constexpr float kWheelDegrees = 100;
constexpr float kRotateStepDegrees = 10;
constexpr float kFreeHandDelay = 1.5f;
constexpr std::size_t kShopStage = 1;
constexpr std::size_t kPosterGuidePoint = 3;
constexpr const char* kNoBoardNotice = "Posters go on a board!";

Mode CurrentMode() {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    return manager ? manager->CurrentMode : Mode::Free;
}

void SetMode(Mode mode) {
    if (AdvancedGameManager* manager = AdvancedGameManager::Instance.Get()) manager->CurrentMode = mode;
}

bool UnderPc() {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    return manager && manager->controllerType == ControllerType::PC;
}

// The crosshair's place on the screen; the centre when the HUD has none.
glm::vec3 CrosshairPoint(const engine::Camera& camera) {
    if (const GameCanvas* hud = GameCanvas::Instance.Get(); hud && hud->Crosshair)
        if (const auto* rect = hud->Crosshair->GetComponent<engine::RectTransform>()) {
            // Placed since the last frame's end: not yet on the screen.
            if (!rect->resolved()) engine::Engine::Current().ui().Resolve(engine::Engine::Current());
            return {rect->ScreenCenter(), 0};
        }
    return {static_cast<float>(camera.pixelWidth()) / 2, static_cast<float>(camera.pixelHeight()) / 2, 0};
}

bool IsPoster(const engine::GameObject& piece) {
    const auto* details = piece.GetComponent<PhysicalEquipmentDetails>();
    return details && details->equipmentType == EquipmentType::Poster;
}

// Posters turn about their own x axis, decorations about their own y axis.
void Turn(engine::GameObject& piece, float degrees) {
    piece.transform().Rotate(IsPoster(piece) ? glm::vec3(degrees, 0, 0) : glm::vec3(0, degrees, 0));
}

bool StageActive(std::size_t index) {
    const GameManager* stages = GameManager::Instance.Get();
    return stages && stages->IsStageActive(index);
}

void SaveStore() {
    // A failed save is logged by the store, which keeps the change for the next save.
    static_cast<void>(engine::Prefs().Save());
}

} // namespace

void InventoryManager::Update() { PlacingFrame(); }

void InventoryManager::PlacingFrame() {
    if (CurrentMode() != Mode::InInventoryLocating) return;
    // The hologram waits under the pause menu, and a click there places nothing.
    if (const GameCanvas* hud = GameCanvas::Instance.Get(); hud && hud->PauseMenuOpen()) return;
    engine::GameObject* hologram = CreatedObject.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!hologram || !camera) return;

    glm::vec3 point = CrosshairPoint(*camera);
    point.y -= HologramOffset;
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(camera->ScreenPointToRay(point), kHologramReach, layermask);
    const bool poster = IsPoster(*hologram);
    const bool pc = UnderPc();
    // Every hit that passes moves the hologram, so the last one walked wins:
    // walked from the far end, that is the nearest surface the player looks
    // at (a poster shows on its board, not on the wall behind it).
    for (auto at = hits.rbegin(); at != hits.rend(); ++at) {
        const engine::RaycastHit& hit = *at;
        engine::GameObject& hitObject = hit.collider->gameObject();
        if (hitObject.CompareTag("Shop")) continue;
        if (&hit.collider->transform().root() == &hologram->transform()) continue;
        // A decoration stands at the height of what it points at.
        hologram->transform().SetPosition(
            poster ? hit.point : glm::vec3(hit.point.x, hitObject.transform().position().y, hit.point.z));
        hologram->SetActive(true);
        if (pc) Turn(*hologram, kWheelDegrees * engine::Input::GetAxis("Mouse ScrollWheel"));
    }
    if (hits.empty() || (hits.size() == 1 && hits.front().collider->gameObject().CompareTag("Shop")))
        hologram->SetActive(false);

    if (pc && engine::Input::GetMouseButtonDown(0) && currentPlacingScript && currentPlacingScript->CanLocate)
        Click_Button_Locate();
}

void InventoryManager::Click_Button_Rotate() {
    if (engine::GameObject* hologram = CreatedObject.Get()) Turn(*hologram, kRotateStepDegrees);
}

void InventoryManager::Click_Button_Locate() {
    if (!currentPlacingScript || !currentPlacingScript->CanLocate) return;
    engine::GameObject* hologram = CreatedObject.Get();
    // A hidden hologram stands nowhere the player can see, whatever its last check said.
    if (!hologram || !hologram->activeInHierarchy()) return;
    if (!IsPoster(*hologram)) {
        SetMode(Mode::Free);
        return LocateDecoration(*hologram);
    }
    ChangeMaterialsPoster* board = BoardUnderCrosshair();
    if (!board) {
        // The poster stays in hand and in stock: nothing was put up.
        if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->ShowWarningPanel(kNoBoardNotice, false);
        return;
    }
    SetMode(Mode::Free);
    LocatePoster(*hologram, *board);
}

ChangeMaterialsPoster* InventoryManager::BoardUnderCrosshair() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(CrosshairPoint(*camera)), hit, kBoardReach, layermask))
        return nullptr;
    auto* board = hit.collider->gameObject().GetComponent<ChangeMaterialsPoster>();
    if (!board) engine::Log::Warning("Board does not have ChangeMaterialsPoster script.");
    return board;
}

void InventoryManager::LocatePoster(engine::GameObject& hologram, ChangeMaterialsPoster& board) {
    const std::string& boardName = board.gameObject().name;
    const PhysicalEquipmentDetails* details = hologram.GetComponent<PhysicalEquipmentDetails>();
    const engine::TextureRef texture = details ? details->PosterTexture : nullptr;
    board.ApplyPosterTexture(texture);
    // Only a picture the board can show again is remembered.
    if (texture) {
        engine::Store& store = engine::Prefs();
        store.SetInt(ChangeMaterialsPoster::PlacedKey(boardName), 1);
        store.SetString(ChangeMaterialsPoster::TextureKey(boardName), texture->name);
        SaveStore();
    }
    engine::Log::Info("Poster applied on: " + boardName);
    if (ObjectPlacing* placing = currentPlacingScript.Get()) engine::Destroy(*placing);
    engine::Destroy(hologram);
    HideLocatingInfo();
    ReportObjective(ToString(EquipmentType::Poster));
    ReportObjective("Build");
    FinishLocating(PlacingRow());
    if (StageActive(kShopStage)) target();
}

void InventoryManager::LocateDecoration(engine::GameObject& hologram) {
    if (!shop) engine::Log::Error("InventoryManager: the shop area is missing, so the piece stands on its own");
    hologram.transform().SetParent(shop ? &shop->transform() : nullptr, true);
    CreateBuildParticle(hologram.transform().position());
    MakeBuilt(hologram);
    HideLocatingInfo();
    ReportObjective(ToString(EquipmentType::Decoration));
    ReportObjective("Build");
    EquipmentScript* row = PlacingRow();
    if (row) {
        SavetoSystem(hologram, *row);
    } else {
        engine::Log::Error("InventoryManager: no row of '" + placingKind_ + "' to store the piece under");
        if (auto* details = hologram.GetComponent<PhysicalEquipmentDetails>())
            details->equipmentIndex = PhysicalEquipmentDetails::kNoSlot;
    }
    CurrentEquipmentList.emplace_back(&hologram);
    FinishLocating(row);
}

void InventoryManager::MakeBuilt(engine::GameObject& piece) {
    piece.layer = engine::LayerMask::NameToLayer("Default");
    auto* placing = piece.GetComponent<ObjectPlacing>();
    if (!placing) return;
    if (engine::Collider* collider = placing->Collider_HasTrigger_Placing.Get()) collider->isTrigger = false;
    if (engine::Rigidbody* body = placing->Rigidbody_Placing.Get()) engine::Destroy(*body);
    engine::Destroy(*placing);
}

void InventoryManager::FinishLocating(EquipmentScript* row) {
    if (row) row->DecreaseItFromInventory();
    else engine::Log::Error("InventoryManager: no row of '" + placingKind_ + "' to take the piece from");
    CreatedObject.Reset();
    currentPlacingScript.Reset();
    if (FPSHandRotator* hands = FPSHandRotator::Instance.Get()) hands->AnimateHand(InteractionType::None);
    StartRoutine(FreeHandAfter(kFreeHandDelay));
}

EquipmentScript* InventoryManager::PlacingRow() const {
    if (EquipmentScript* row = currentEquipment.Get()) return row;
    return FindRow(placingKind_);
}

engine::Routine InventoryManager::FreeHandAfter(float seconds) {
    co_await engine::Wait{seconds};
    if (FPSHandRotator* hands = FPSHandRotator::Instance.Get()) hands->Switch_Hand(Hand_Type::Free);
}

void InventoryManager::CancelLocating() {
    SetMode(Mode::Free);
    DropHologram();
    HideLocatingInfo();
}

void InventoryManager::DropHologram() {
    if (engine::GameObject* hologram = CreatedObject.Get()) engine::Destroy(*hologram);
    CreatedObject.Reset();
    currentPlacingScript.Reset();
}

void InventoryManager::HideLocatingInfo() {
    if (Panel_LocatingInfo) Panel_LocatingInfo->SetActive(false);
}

void InventoryManager::target() {
    if (!HasGuideTarget()) return;
    const GameManager* stages = GameManager::Instance.Get();
    if (!stages) {
        engine::Log::Error("InventoryManager: the stage registry is missing");
        return;
    }
    if (engine::Transform* point = stages->StagePoint(kShopStage, kPosterGuidePoint)) AimGuideTarget(*point);
}

} // namespace Corvane
