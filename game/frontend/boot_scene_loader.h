#pragma once
// In the first scene: loads the splash after a delay the scene sets.

#include "engine/component.h"
#include "engine/message_table.h"

class BootSceneLoader final : public engine::Behaviour {
public:
    float loadAfter = 0; // seconds of scaled time from Start to the load

    void BeginSplash();

    void Start() override;
    const engine::MessageTable& Messages() const override;
};
