#pragma once
// A drawer that slides open and shut, may be locked, and may hold an item the
// player can use once the drawer has been open for a second.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace Corvane {

class DrawerScript final : public engine::Behaviour {
public:
    bool isOpened = false;
    bool isLocked = false;
    int KeyID_ToOpen = 0; // opens once the player has picked up this key
    float LastTimeTry = 0; // scaled seconds of the last accepted opening try
    engine::Ref<engine::GameObject> itemInDrawer; // optional

    // Closing is immediate; opening is accepted at most once a second.
    // Whether the drawer moved.
    bool Interact();
    // Frees the inner item 1 s after opening.
    engine::Routine ActivateInsideCollider();

    void Awake() override;

private:
    engine::RoutineHandle freeing_; // the pending ActivateInsideCollider, if any
};

} // namespace Corvane
