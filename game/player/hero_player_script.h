#pragma once
// The player character: vitals with their totals and timers, damage and death,
// the keys picked up, and switching the player's movement on and off.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Corvane {

class FirstPersonController;
class ItemScript;
class PhysicalEquipmentDetails;

class HeroPlayerScript final : public engine::Behaviour {
public:
    static inline engine::Ref<HeroPlayerScript> Instance;
    engine::Ref<engine::Behaviour> firstPersonController; // the movement component
    engine::Ref<engine::Behaviour> characterController;   // the capsule mover and collider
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
    engine::Ref<engine::Behaviour> CapsuleCollider;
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

    // Repeating timers.
    void IncreaseStamina();
    void CheckHungrinessAndThirst();

    void Awake() override;
    void Start() override;
    const engine::MessageTable& Messages() const override;

private:
    void ResetRotation();
    // Logs each of the two controllers that the scene did not supply.
    void SetMovementEnabled(bool enabled);
};

} // namespace Corvane
