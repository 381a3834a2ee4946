/*
 * Toggles a door leaf and carries each use over to a second leaf nearby. TryToOpen is the centre:
 * it applies the one-second guard, then either handles the lock or swings both leaves. Unlocking
 * does not swing at once but starts OpenTheDoor, which waits and calls TryToOpen again with the
 * lock off. LastTimeTry is what keeps two leaves that call each other from looping.
 */
#include "game/player/door_script.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/hud/audio_manager.h"
#include "game/hud/game_canvas.h"
#include "game/player/container_helpers.h"
#include "game/player/hero_player_script.h"

namespace Corvane {
namespace {

constexpr float kTryInterval = 1;
constexpr float kOpenDelay = 0.5f;
constexpr float kPartnerReach = 7;
constexpr const char* kLeftClip = "Custom_Animation_DoorLeft_Open";
constexpr const char* kRightClip = "Custom_Animation_DoorRight_Open";
constexpr const char* kLockedNotice = "It is locked. Need the right Key!";

AudioManager* Sounds() { return AudioManager::Find("DoorScript"); }

} // namespace

void DoorScript::Awake() { animation = GetComponent<engine::Animation>(); }

DoorScript* DoorScript::FindPartner() const {
    for (engine::Collider* collider : engine::Physics::OverlapSphere(transform().position(), kPartnerReach)) {
        // The sphere is centred on this door, so its own collider may be among the hits and must
        // not count as a partner.
        if (&collider->transform() == &transform()) continue;
        if (auto* door = collider->gameObject().GetComponent<DoorScript>()) return door;
    }
    return nullptr;
}

bool DoorScript::TryToOpen() {
    const float now = static_cast<float>(engine::Time::time());
    if (!(now > LastTimeTry + kTryInterval)) return false;
    // Recorded before the lock is tested, so a locked door also sounds and warns at most once a
    // second. After a try at 10.0, one at 10.9 is refused and one at 11.1 is accepted.
    LastTimeTry = now;

    DoorScript* partner = FindPartner();
    if (isLocked) {
        if (PlayerHoldsKey(KeyID_ToOpen)) {
            isLocked = false;
            if (AudioManager* sounds = Sounds()) sounds->Play_Door_UnLock();
            // The partner opens with this key, whatever key it was made for.
            if (partner) {
                partner->isLocked = false;
                partner->StartRoutine(partner->OpenTheDoor());
            }
            // Both leaves now wait. When they find each other, the first to finish swings both
            // through the partner call, and the other's own try then falls within the guard and is
            // refused, so nothing is toggled back.
            StartRoutine(OpenTheDoor());
            return true;
        }
        if (AudioManager* sounds = Sounds()) sounds->Play_Door_TryOpen();
        if (giveLockMessage)
            if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->ShowWarningPanel(kLockedNotice, false);
        return false;
    }

    // The partner's own guard refuses its call back to this leaf, so the chain stops.
    if (partner) partner->TryToOpen();
    if (isOpened) {
        isOpened = false;
        if (AudioManager* sounds = Sounds()) sounds->Play_Door_Close();
        Swing(false);
    } else {
        Swing(true);
        isOpened = true;
        if (AudioManager* sounds = Sounds()) sounds->Play_Door_Wooden_Open();
    }
    return true;
}

void DoorScript::Swing(bool open) {
    const char* clip = leftDoor ? kLeftClip : kRightClip;
    // A missing Animation or clip is only logged; TryToOpen still flips isOpened and plays its
    // sound.
    if (!animation) {
        engine::Log::Error("DoorScript: '" + gameObject().name + "' has no Animation to swing");
        return;
    }
    engine::AnimationState* state = animation->State(clip);
    if (!state) {
        engine::Log::Error("DoorScript: '" + gameObject().name + "' has no clip " + clip);
        return;
    }
    // One clip both ways: shutting plays it backwards from its end.
    state->time = open ? 0 : state->length();
    // Shutting a clip of 1.5 s starts at 1.5 and runs at speed -1 down to 0.
    state->speed = open ? 1 : -1;
    animation->Play(clip);
}

void DoorScript::UnlockAndOpen() {
    // Asks for no key and leaves the partner's lock alone.
    isLocked = false;
    StartRoutine(OpenTheDoor());
}

engine::Routine DoorScript::OpenTheDoor() {
    // So the try after the wait is not refused by the one-second guard.
    LastTimeTry -= kTryInterval;
    co_await engine::Wait{kOpenDelay};
    TryToOpen();
}

} // namespace Corvane
