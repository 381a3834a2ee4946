#pragma once
// A cabinet that opens once and stays open, and may hold an item the player
// can use a second after it opened.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace Corvane {

class CabinetScript final : public engine::Behaviour {
public:
    bool isOpened = false;
    engine::Ref<engine::GameObject> itemInCabinet; // optional

    // Whether it opened now; an open cabinet stays as it is.
    bool Open();
    // Frees the inner item 1 s after opening.
    engine::Routine ActivateInsideCollider();

    void Awake() override;
};

} // namespace Corvane
