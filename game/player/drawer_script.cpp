/*
 * Slides a drawer open and shut and keeps its item aimable only while it is open. Interact closes
 * an open drawer at once; a closed one must pass the one-second guard and then the lock. Opening
 * starts ActivateInsideCollider, whose handle in freeing_ lets a later closing stop it.
 */
#include "game/player/drawer_script.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "game/hud/audio_manager.h"
#include "game/hud/game_canvas.h"
#include "game/player/container_helpers.h"
#include "game/player/hero_player_script.h"

namespace Corvane {
namespace {

constexpr float kTryInterval = 1;
constexpr float kFreeInnerItemAfter = 1;
constexpr const char* kLockedInfo = "Locked! Find the key.";

AudioManager* Sounds() { return AudioManager::Find("DrawerScript"); }

} // namespace

void DrawerScript::Awake() { SetInnerItemAimable(itemInDrawer, false, "DrawerScript"); }

bool DrawerScript::Interact() {
    auto* slide = GetComponent<engine::Animation>();
    // Only logged: the drawer still changes state, sounds and frees its item without the movement.
    if (!slide) engine::Log::Error("DrawerScript: '" + gameObject().name + "' has no Animation to slide");

    // Closing skips the guard and leaves LastTimeTry alone. A drawer opened at 10.0 can be shut at
    // 10.3, but opens again only after 11.0.
    if (isOpened) {
        isOpened = false;
        // The same sound serves for closing.
        if (AudioManager* sounds = Sounds()) sounds->Play_Audio_Drawer_Open();
        if (slide) slide->Play("DrawerClose");
        // Shut again, its item is out of reach, and a pending opening frees nothing.
        StopRoutine(freeing_);
        SetInnerItemAimable(itemInDrawer, false, "DrawerScript");
        return true;
    }

    const float now = static_cast<float>(engine::Time::time());
    if (!(now > LastTimeTry + kTryInterval)) return false;
    LastTimeTry = now;

    if (isLocked) {
        // The keys picked up, as doors test them: nothing ever puts a key in hand.
        if (!PlayerHoldsKey(KeyID_ToOpen)) {
            if (AudioManager* sounds = Sounds()) sounds->Play_Door_TryOpen();
            if (GameCanvas* hud = GameCanvas::Instance.Get()) hud->Show_WarningShort(kLockedInfo);
            return false;
        }
        // Stays unlocked from here on, so later openings skip the key test.
        isLocked = false;
        if (AudioManager* sounds = Sounds()) sounds->Play_Door_UnLock();
    }

    isOpened = true;
    if (AudioManager* sounds = Sounds()) sounds->Play_Audio_Drawer_Open();
    if (slide) slide->Play("DrawerOpen");
    freeing_ = StartRoutine(ActivateInsideCollider());
    return true;
}

engine::Routine DrawerScript::ActivateInsideCollider() {
    co_await engine::Wait{kFreeInnerItemAfter};
    // Tested again after the wait, so a drawer shut in the meantime keeps its item out of reach.
    if (isOpened) SetInnerItemAimable(itemInDrawer, true, "DrawerScript");
}

} // namespace Corvane
