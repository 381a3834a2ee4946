#pragma once
// Relays the player's entering and leaving its trigger to scene events. It
// switches its own object off on entry, so it fires once per activation.

#include "engine/component.h"
#include "engine/physics/collider.h"
#include "engine/scene_event.h"

class PlayerTriggerRelay final : public engine::Behaviour {
public:
    engine::SceneEvent OnPlayerEnter;
    engine::SceneEvent OnPlayerExit;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
