#pragma once
// Relays its object's switching on and off to scene events.

#include "engine/component.h"
#include "engine/scene_event.h"

class OnObjectEnableOrDisable final : public engine::Behaviour {
public:
    engine::SceneEvent OnObjectEnable;
    engine::SceneEvent OnObjectDisable;

    void OnEnable() override { OnObjectEnable.Invoke(); }
    void OnDisable() override { OnObjectDisable.Invoke(); }
};
