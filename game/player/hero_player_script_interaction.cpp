// The look-at ray and the interaction loop of the player: once per frame the
// ray from the crosshair (asked of the world again only when the view or the
// world near it changed) decides what is looked at and which hint shows, then
// the interact key (or the held touch button) uses it, fills it step by step,
// or repairs and takes back the placed equipment looked at.

#include <cstddef>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/objects.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"
#include "game/core/enums.h"
#include "game/hud/audio_manager.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/object_placing.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/box_script.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/player/item_to_maintain_script.h"
#include "game/tasks/guide_target.h"
#include "game/tasks/objective_sink.h"

namespace Corvane {
namespace {

constexpr float kReach = 10;
constexpr float kFillStepSeconds = 0.25f;
constexpr std::size_t kGarbageStage = 3;
constexpr std::size_t kGarbageStagePoint = 2;
constexpr std::size_t kCivilianStage = 6;
constexpr std::size_t kCivilianStagePoint = 1;
constexpr std::size_t kMainBuildingStage = 7;
constexpr std::size_t kGroundFloorStage = 8;
constexpr const char* kMainBuilding = "MainBuilding";
constexpr const char* kGroundFloor = "GroundFloor";
constexpr const char* kInsufficientMoney = "Insufficent Money!"; // the notice as players know it

GameCanvas* Hud() { return GameCanvas::Instance.Get(); }

FPSHandRotator* Hands() { return FPSHandRotator::Instance.Get(); }

// Empty hands when the scene has no hands at all.
Hand_Type CurrentTool() {
    const FPSHandRotator* hands = Hands();
    return hands ? hands->Current_HandType : Hand_Type::Free;
}

bool ToolFits(Hand_Type needed) { return needed == Hand_Type::Any || needed == CurrentTool(); }

void ShowToolWarning(Hand_Type needed) {
    if (GameCanvas* hud = Hud()) hud->ShowWarningPanel(std::string(ToString(needed)) + " Needed!", false);
}

void AnimateHand(InteractionType type) {
    if (FPSHandRotator* hands = Hands()) hands->AnimateHand(type);
}

// The registry logs a missing stage root itself; without a registry no stage is active.
bool StageActive(std::size_t index) {
    const GameManager* stages = GameManager::Instance.Get();
    return stages && stages->IsStageActive(index);
}

void AimGuideAtStagePoint(std::size_t stage, std::size_t point) {
    if (!HasGuideTarget()) return;
    const GameManager* stages = GameManager::Instance.Get();
    if (!stages) {
        engine::Log::Error("HeroPlayerScript: the stage registry is missing");
        return;
    }
    if (engine::Transform* target = stages->StagePoint(stage, point)) AimGuideTarget(*target);
}

bool IsAimable(const engine::GameObject& object) { return object.CompareTag("Item") || object.CompareTag("Character"); }

bool IsHoldToFill(const ItemScript& item) {
    return item.interactionType == InteractionType::Clean || item.interactionType == InteractionType::Build;
}

bool IsCarriedBox(const ItemScript& item) {
    if (item.itemType != ItemType::Box) return false;
    const auto* box = item.GetComponent<BoxScript>();
    return box && box->isHolding;
}

// The two paintable buildings offer themselves only in their own stages.
bool ShowsHint(const engine::GameObject& object) {
    if (object.name == kMainBuilding) return StageActive(kMainBuildingStage);
    if (object.name == kGroundFloor) return StageActive(kGroundFloorStage);
    return true;
}

void ResetFill(ItemScript& item) {
    engine::Image* bar = item.imageToFill.Get();
    if (!bar) return;
    bar->SetFillAmount(1);
    bar->gameObject().SetActive(false);
}

void ShowFill(ItemScript& item) {
    if (engine::Image* bar = item.imageToFill.Get()) bar->gameObject().SetActive(true);
}

// The crosshair's place on the screen; the centre when the HUD has none.
glm::vec3 AimPoint(const engine::Camera& camera) {
    if (const GameCanvas* hud = Hud(); hud && hud->Crosshair)
        if (const auto* rect = hud->Crosshair->GetComponent<engine::RectTransform>()) {
            // Placed since the last frame's end: not yet on the screen.
            if (!rect->resolved()) engine::Engine::Current().ui().Resolve(engine::Engine::Current());
            return {rect->ScreenCenter(), 0};
        }
    return {static_cast<float>(camera.pixelWidth()) / 2, static_cast<float>(camera.pixelHeight()) / 2, 0};
}

} // namespace

void HeroPlayerScript::Update() {
    // Nothing is looked at or used while a panel holds the player. In the frame
    // after it let go the keys are still its own (the release that closed a
    // note), so only the look goes on.
    const GameCanvas* hud = Hud();
    const bool held = hud && hud->PanelHoldsPlayer();
    keysForTheWorld_ = !std::exchange(heldByPanel_, held);
    if (held) return;
    // Taken back or otherwise removed: its hints go with it.
    if (GrableObject.WasSet() && !GrableObject) SetGrableObject(nullptr);

    if (engine::Camera* camera = engine::Camera::main()) {
        missingCameraReported_ = false;
        if (!LookAt(camera->ScreenPointToRay(AimPoint(*camera)))) return;
    } else if (!missingCameraReported_) {
        // The keys still use what was looked at last, so this is only a warning.
        engine::Log::Warning("HeroPlayerScript: no main camera to look with");
        missingCameraReported_ = true;
    }

    if (!keysForTheWorld_) return;
    if (ItemScript* item = InteractableObject.Get()) HandleInteractKey(*item);

    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (manager && manager->controllerType == ControllerType::Mobile && isButtonInteractHeld) Interact();
}

// --- what is looked at -----------------------------------------------------------

bool HeroPlayerScript::LookAt(const engine::Ray& ray) {
    engine::RaycastHit hit;
    const bool hitSomething = lookRay_.Cast(ray, hit, kReach, LayersToCheck);
    // A carried box stays what is used, whatever lies ahead.
    if (!hitSomething || isHoldingBox) {
        if (!LookAway()) return false;
    } else if (!LookAtHit(hit.collider->gameObject())) {
        return false;
    }
    if (!InteractableObject)
        if (GameCanvas* hud = Hud()) hud->Hide_Warning();
    return true;
}

bool HeroPlayerScript::LookAway() {
    if (GrableObject) SetGrableObject(nullptr);
    if (ItemScript* item = InteractableObject.Get(); item && IsAimable(item->gameObject())) {
        if (!item->IsEnabled()) return false;
        if (GameCanvas* hud = Hud()) hud->Hide_Warning();
        if (IsHoldToFill(*item) && item->GetComponent<ItemToMaintainScript>()) {
            ResetFill(*item);
            if (StageActive(kCivilianStage)) target();
        }
    }
    if (InteractableObject && !isHoldingBox) InteractableObject.Reset();
    return true;
}

bool HeroPlayerScript::LookAtHit(engine::GameObject& hit) {
    // A piece still carrying its placement component is a hologram being placed.
    const bool beingPlaced = hit.GetComponent<ObjectPlacing>() != nullptr;
    if (hit.CompareTag("Item") && !beingPlaced)
        if (auto* equipment = hit.GetComponent<PhysicalEquipmentDetails>()) LookAtEquipment(*equipment);

    // Anything else (a wall, the ground) leaves what was looked at as it was.
    if (!IsAimable(hit) || beingPlaced) return true;
    auto* item = hit.GetComponent<ItemScript>();
    if (!item || item->isInteracted || !item->IsEnabled()) return false;
    InteractableObject = item;
    if (ShowsHint(hit))
        if (GameCanvas* hud = Hud()) hud->Show_Warning(item, "");
    return true;
}

void HeroPlayerScript::LookAtEquipment(PhysicalEquipmentDetails& equipment) {
    SetGrableObject(&equipment);
    const AdvancedGameManager* manager = keysForTheWorld_ ? AdvancedGameManager::Instance.Get() : nullptr;
    if (manager && engine::Input::GetKeyDown(manager->GrabbingKey)) {
        GrabTheItemBackToInventory(equipment);
        if (GameCanvas* hud = Hud()) hud->Hide_GrabbingHint();
    }
    if (equipment.Health >= equipment.TotalHealth) return;
    if (GameCanvas* hud = Hud()) hud->Show_RepareHint();
    if (!manager || !engine::Input::GetKeyUp(manager->RepairingKey)) return;
    if (CurrentTool() == Hand_Type::Repair) RepairGrableObject();
    else ShowToolWarning(Hand_Type::Repair);
}

void HeroPlayerScript::SetGrableObject(PhysicalEquipmentDetails* equipment) {
    if (GrableObject && GrableObject.Get() == equipment) return;
    GameCanvas* hud = Hud();
    if (hud) hud->Hide_RepareHint();
    GrableObject = equipment;
    if (!hud) return;
    if (equipment) hud->Show_GrabbingHint();
    else hud->Hide_GrabbingHint();
}

// --- using what is looked at -----------------------------------------------------

void HeroPlayerScript::HandleInteractKey(ItemScript& item) {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (!manager) return;
    if (IsHoldToFill(item)) {
        if (engine::Input::GetKey(manager->InteractingKey)) {
            if (!ToolFits(item.NeededHandType)) return ShowToolWarning(item.NeededHandType);
            FillStep(item);
            ShowFill(item);
        } else if (engine::Input::GetKeyUp(manager->InteractingKey) || engine::Input::GetMouseButtonUp(0)) {
            // Letting go of the key that held it starts the bar over.
            ResetFill(item);
        }
        return;
    }
    if (engine::Input::GetKeyUp(manager->InteractingKey)) UseItem(item);
}

void HeroPlayerScript::Interact() {
    ItemScript* item = InteractableObject.Get();
    if (!item) return;
    if (!IsHoldToFill(*item)) return UseItem(*item);
    if (!ToolFits(item->NeededHandType)) return ShowToolWarning(item->NeededHandType);
    FillStep(*item);
    ShowFill(*item);
}

void HeroPlayerScript::UseItem(ItemScript& item) {
    if (!ToolFits(item.NeededHandType)) return ShowToolWarning(item.NeededHandType);
    // Letting a carried box go shows no hand at work.
    if (IsCarriedBox(item)) {
        item.Interact();
        return;
    }
    if (item.isInteracted) return;
    if (item.Interact()) AnimateHand(item.interactionType);
}

void HeroPlayerScript::FillStep(ItemScript& item) {
    const auto* maintain = item.GetComponent<ItemToMaintainScript>();
    engine::Image* bar = item.imageToFill.Get();
    if (!maintain || !bar || !(maintain->durationForMaintain > 0)) {
        // Logged once per item, not on every frame of the hold.
        if (unfillableReported_.Get() != &item)
            engine::Log::Error("HeroPlayerScript: '" + item.gameObject().name +
                               "' needs an ItemToMaintainScript with a positive durationForMaintain and an "
                               "imageToFill to be held");
        unfillableReported_ = &item;
        return;
    }
    const float now = static_cast<float>(engine::Time::time());
    if (!(now > item.lastTime + kFillStepSeconds)) return;
    item.lastTime = now;
    bar->SetFillAmount(bar->fillAmount() - 1 / maintain->durationForMaintain);
    item.UpdateSprite();
    isHeroBusy = true;
    AnimateHand(item.interactionType);
    if (bar->fillAmount() > 0) return;
    // A refused use (too soon after the last) keeps the hammer for the next step.
    if (!item.Interact()) return;
    if (FPSHandRotator* hands = Hands(); hands && hands->Current_HandType == Hand_Type::Build)
        hands->Switch_Hand(Hand_Type::Free);
}

// --- placed equipment ------------------------------------------------------------

void HeroPlayerScript::GrabBack() {
    PhysicalEquipmentDetails* equipment = GrableObject.Get();
    if (!equipment) return;
    GrabTheItemBackToInventory(*equipment);
    if (GameCanvas* hud = Hud()) hud->Hide_GrabbingHint();
}

void HeroPlayerScript::Repair() {
    const PhysicalEquipmentDetails* equipment = GrableObject.Get();
    // Nothing to repair at full health, so nothing is charged.
    if (!equipment || equipment->Health >= equipment->TotalHealth) return;
    if (CurrentTool() != Hand_Type::Repair) return ShowToolWarning(Hand_Type::Repair);
    RepairGrableObject();
}

void HeroPlayerScript::RepairGrableObject() {
    PhysicalEquipmentDetails* equipment = GrableObject.Get();
    if (!equipment) return;
    const InventoryManager* inventory = InventoryManager::Instance.Get();
    const EquipmentScript* row = inventory ? inventory->FindRow(equipment->Name) : nullptr;
    const PhysicalEquipmentDetails* entry = row ? row->EquipmentDetail.Get() : nullptr;
    if (!entry) return;
    AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (!manager) {
        engine::Log::Error("HeroPlayerScript: no AdvancedGameManager to pay the repair of '" + equipment->Name + "'");
        return;
    }
    manager->UpdatePlayerValues();
    const int price = entry->RepairingPrice;
    if (manager->playerValues.Money < price) {
        if (GameCanvas* hud = Hud()) hud->ShowWarningPanel(kInsufficientMoney, false);
        return;
    }
    equipment->Fix();
    AnimateHand(InteractionType::Repair);
    manager->Spend(price);
    if (GameCanvas* hud = Hud()) hud->Hide_RepareHint();
}

void HeroPlayerScript::GrabTheItemBackToInventory(PhysicalEquipmentDetails& itemDetail) {
    if (AudioManager* sounds = AudioManager::Find("HeroPlayerScript")) sounds->Play_Item_Grab();
    if (InventoryManager* inventory = InventoryManager::Instance.Get()) {
        inventory->Recover(itemDetail.Name);
        inventory->RemovefromSystem(itemDetail.transform(), itemDetail.Name);
    }
    ReverseObjective(ToString(itemDetail.equipmentType));
    engine::Destroy(itemDetail.gameObject());
}

// --- the touch button, the guide line and the box ----------------------------------

void HeroPlayerScript::PointerDown() {
    isButtonInteractHeld = true;
    if (!StageActive(kGarbageStage)) return;
    targetbacktogarabe();
    engine::Log::Info("level 3");
}

void HeroPlayerScript::PointerUp() {
    isButtonInteractHeld = false;
    // The button held the bar as the key does: letting go starts it over.
    if (ItemScript* item = InteractableObject.Get(); item && IsHoldToFill(*item)) ResetFill(*item);
}

void HeroPlayerScript::target() { AimGuideAtStagePoint(kCivilianStage, kCivilianStagePoint); }

void HeroPlayerScript::targetbacktogarabe() { AimGuideAtStagePoint(kGarbageStage, kGarbageStagePoint); }

void HeroPlayerScript::RemovingBox() { BoxScript::BeginPlayerRelease(*this); }

} // namespace Corvane
