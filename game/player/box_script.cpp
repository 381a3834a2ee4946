/*
 * Moves a box between lying in the world and being carried under the camera. Interact checks the
 * player and the body, then chooses PickUp or Throw from two flags: isHolding on this box and
 * isHoldingBox on the player. Both flags change together in PickUp and Throw, which is what limits
 * the player to one box. A throw also starts a short routine on the player that switches the
 * player's colliders off and on again.
 */
#include "game/player/box_script.h"

#include <string>

#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/transform.h"
#include "game/core/scene_field.h"
#include "game/hud/audio_manager.h"
#include "game/player/camera_script.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/hero_player_script.h"

namespace Corvane {
namespace {

constexpr glm::vec3 kCarriedScale{0.5f};
constexpr glm::vec3 kCarriedPosition{0, -0.3f, 0.4f}; // a little below and in front of the view
constexpr float kThrowStrength = 3;
constexpr float kPlayerReleaseSeconds = 0.2f;

void ReportMissing(const std::string& what) { ReportMissingField("BoxScript", what); }

void PlayGrab() {
    if (AudioManager* sounds = AudioManager::Find("BoxScript")) sounds->Play_Item_Grab();
}

// Each collider is handled on its own, so a missing one is reported and the other is still
// switched.
void SetPlayerSolid(const engine::Ref<HeroPlayerScript>& hero, bool solid) {
    if (!hero) return;
    if (hero->CapsuleCollider) hero->CapsuleCollider->SetEnabled(solid);
    else ReportMissing("the player's CapsuleCollider");
    if (hero->characterController) hero->characterController->SetEnabled(solid);
    else ReportMissing("the player's characterController");
}

// Holds a reference and not a plain pointer, because SetPlayerSolid tests it again after the wait
// and does nothing if it is empty.
engine::Routine PlayerRelease(engine::Ref<HeroPlayerScript> hero) {
    SetPlayerSolid(hero, false);
    co_await engine::Wait{kPlayerReleaseSeconds};
    SetPlayerSolid(hero, true);
}

} // namespace

void BoxScript::Awake() {
    rigidbody = GetComponent<engine::Rigidbody>();
    initialSize = transform().localScale;
}

bool BoxScript::Interact() {
    HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    if (!hero) {
        ReportMissing("the player");
        return false;
    }
    if (!rigidbody) {
        ReportMissing("the Rigidbody of '" + gameObject().name + "'");
        return false;
    }
    // With mixed flags neither branch runs: a free box is refused while the player carries another
    // one.
    if (!isHolding && !hero->isHoldingBox) return PickUp(*hero);
    if (isHolding && hero->isHoldingBox) {
        Throw(*hero);
        return true;
    }
    return false;
}

bool BoxScript::PickUp(HeroPlayerScript& hero) {
    // The camera is looked up before anything changes, so a failed pick-up leaves the box and the
    // player's flag as they were.
    CameraScript* look = CameraScript::Instance.Get();
    if (!look) {
        ReportMissing("the first-person camera to carry '" + gameObject().name + "'");
        return false;
    }

    isHolding = true;
    transform().localScale = kCarriedScale;
    hero.isHoldingBox = true;
    rigidbody->isKinematic = true;
    rigidbody->useGravity = false;
    transform().SetParent(&look->transform(), false);
    if (auto* collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    else ReportMissing("the BoxCollider of '" + gameObject().name + "'");
    // Set after parenting, because rotation and position are relative to the camera. The identity
    // rotation also lines the box up with the view, which Throw relies on for its direction.
    transform().localRotation = glm::quat(1, 0, 0, 0);
    transform().localPosition = kCarriedPosition;
    if (FPSHandRotator* hands = FPSHandRotator::Instance.Get()) hands->Switch_Hand(Hand_Type::Free);
    else ReportMissing("the FPSHandRotator");
    PlayGrab();
    return true;
}

void BoxScript::Throw(HeroPlayerScript& hero) {
    isHolding = false;
    transform().localScale = initialSize;
    hero.isHoldingBox = false;
    // Must come before the impulse, as a kinematic body does not react to forces.
    rigidbody->isKinematic = false;
    if (auto* collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
    else ReportMissing("the BoxCollider of '" + gameObject().name + "'");
    rigidbody->useGravity = true;
    // Started before the box is pushed off, since its collider is on again and it still sits close
    // in front of the player.
    BeginPlayerRelease(hero);
    // Still unturned under the camera: forwards and upwards at 45 degrees from the view.
    rigidbody->AddForce(kThrowStrength * (transform().forward() + transform().up()), engine::ForceMode::Impulse);
    transform().SetParent(nullptr, true);
    PlayGrab();
}

void BoxScript::BeginPlayerRelease(HeroPlayerScript& hero) { hero.StartRoutine(PlayerRelease(&hero)); }

} // namespace Corvane
