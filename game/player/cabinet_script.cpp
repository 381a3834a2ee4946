/*
 * Opens a cabinet once, with no way back in this class. Awake makes the inner item unaimable; Open
 * plays the sound and the animation, switches off the cabinet's own aim collider and starts the
 * routine that makes the item aimable.
 */
#include "game/player/cabinet_script.h"

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/hud/audio_manager.h"
#include "game/player/container_helpers.h"

namespace Corvane {
namespace {

constexpr float kFreeInnerItemAfter = 1;

} // namespace

void CabinetScript::Awake() { SetInnerItemAimable(itemInCabinet, false, "CabinetScript"); }

bool CabinetScript::Open() {
    if (isOpened) return false;
    // Set before the effects, so a missing sound, animation or collider does not undo the opening,
    // and a second call cannot start another routine.
    isOpened = true;
    if (AudioManager* sounds = AudioManager::Find("CabinetScript")) sounds->Play_Audio_Cabinet_Open();
    if (auto* doors = GetComponent<engine::Animation>()) doors->Play("Open");
    else engine::Log::Error("CabinetScript: '" + gameObject().name + "' has no Animation to open");
    // An open cabinet is no longer aimed at; its contents are.
    if (auto* aim = GetComponent<engine::SphereCollider>()) aim->SetEnabled(false);
    else engine::Log::Error("CabinetScript: '" + gameObject().name + "' has no SphereCollider to switch off");
    StartRoutine(ActivateInsideCollider());
    return true;
}

engine::Routine CabinetScript::ActivateInsideCollider() {
    co_await engine::Wait{kFreeInnerItemAfter};
    SetInnerItemAimable(itemInCabinet, true, "CabinetScript");
}

} // namespace Corvane
