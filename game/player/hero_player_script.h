#pragma once
// The player character: vitals with their totals and timers, damage and death,
// the keys picked up, and switching the player's movement on and off.

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/repeated_raycast.h"
#include "engine/ray.h"
#include "engine/ref.h"

namespace Corvane {

class FirstPersonController;
class ItemScript;
class PhysicalEquipmentDetails;

class HeroPlayerScript final : public engine::Behaviour {
public:
    static inline engine::Ref<HeroPlayerScript> Instance;
    engine::Ref<FirstPersonController> firstPersonController;
    engine::Ref<engine::CharacterController> characterController; // the capsule mover
    float Health = 100;
    float TotalHealth = 100;
    float Stamina = 1000;
    float Fullness = 100;
    float Hydration = 100;
    float TotalStamina = 1000;
    float TotalFullness = 1000;
    float TotalHydration = 1000;
    std::vector<int> Keys_Grabbed;
    engine::Ref<engine::GameObject> FPSHands;
    bool isHoldingBox = false;
    int currentKeyIdinHands = -1;
    bool isHeroBusy = false;
    float LastInteractedTime = 5;
    engine::Ref<ItemScript> InteractableObject;
    engine::Ref<PhysicalEquipmentDetails> GrableObject;
    engine::Ref<engine::CapsuleCollider> CapsuleCollider;
    bool IsPainting = false;
    bool isGroundFloor = false;
    int LayersToCheck = ~0;
    bool isButtonInteractHeld = false;
    engine::Ref<engine::GameObject> MainCamera;
    engine::Ref<engine::Behaviour> AudioSource;
    bool Poolclean = false;
    bool isPlaceUmberralla = false;

    void Eat(float amount);
    void Drink(float amount);
    void Heal();
    void Rest();
    void GetDamage(int Damage);
    void Grab_Key(int ID);
    int GetCurrentKey() const { return currentKeyIdinHands; }
    void SetHeroBusy(bool b) { isHeroBusy = b; }
    bool GetHeroBusy() const { return isHeroBusy; }
    void ChangeTag(bool hide);
    void ActivatePlayer();
    void ActivatePlayerInputs();
    void DeactivatePlayer();
    void UseStairs() {}

    // The look-at ray and the interaction loop (hero_player_script_interaction.cpp).
    // The touch scheme's step: every frame while its interact button is held.
    void Interact();
    void PointerDown(); // the touch interact button, pressed
    void PointerUp();   // and released
    // Act on the equipment looked at; with none they do nothing.
    void GrabBack();
    void Repair();
    void GrabTheItemBackToInventory(PhysicalEquipmentDetails& itemDetail);
    // Re-aim the guide line, only while it has a target.
    void target();
    void targetbacktogarabe();
    // The player's colliders stay off for 0.2 s, so a box let go does not push the player.
    void RemovingBox();
    // How many times the look-at ray asked the world (again only when the view
    // or the world near the ray changed).
    std::uint64_t lookRayCasts() const { return lookRay_.worldCasts(); }

    // Repeating timers.
    void IncreaseStamina();
    void CheckHungrinessAndThirst();

    void Awake() override;
    void Start() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

private:
    void ResetRotation();
    // Logs each of the two controllers that the scene did not supply.
    void SetMovementEnabled(bool enabled);

    // The interaction loop's steps; a false answer ends the frame's work.
    bool LookAt(const engine::Ray& ray);
    bool LookAway();
    bool LookAtHit(engine::GameObject& hit);
    void LookAtEquipment(PhysicalEquipmentDetails& equipment);
    // Both hints of the equipment looked at before go whenever it changes.
    void SetGrableObject(PhysicalEquipmentDetails* equipment);
    void HandleInteractKey(ItemScript& item);
    // Uses an item that is not held to fill, once its tool is in hand.
    void UseItem(ItemScript& item);
    void FillStep(ItemScript& item);
    void RepairGrableObject();

    engine::RepeatedRaycast lookRay_;
    bool missingCameraReported_ = false;
    bool heldByPanel_ = false;     // a panel held the player last frame
    bool keysForTheWorld_ = true;  // this frame's keys are not a panel's that just let go
    engine::Ref<ItemScript> unfillableReported_; // the last item whose missing fill data was logged
};

} // namespace Corvane
