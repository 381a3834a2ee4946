#pragma once
// A door leaf that swings open and shut by playing one clip forwards or
// backwards. A locked door opens with a key the player picked up; a second
// leaf within reach (double doors) follows every use.

#include "engine/animation.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace Corvane {

class DoorScript final : public engine::Behaviour {
public:
    bool isLocked = false;
    bool giveLockMessage = false;
    bool isOpened = false;
    int KeyID_ToOpen = 0;
    engine::Ref<engine::Animation> animation; // the door's own, taken when it is created
    bool leftDoor = false;                    // picks the left or the right leaf's clip
    float LastTimeTry = 0;                    // scaled seconds of the last accepted try

    // At most one accepted try per second.
    // Whether the door unlocked or swung: a refused or too early try is no use.
    bool TryToOpen();
    void UnlockAndOpen();
    // Opens (or toggles) 0.5 s later, past the one-second guard.
    engine::Routine OpenTheDoor();

    void Awake() override;

private:
    // The first other door leaf within 7 units, or none.
    DoorScript* FindPartner() const;
    void Swing(bool open);
};

} // namespace Corvane
