#pragma once
// A guide destination with a trigger: when the player walks in, it switches
// itself off and re-aims or clears the guide line by the stage that is active.
// It works once; only the scene or another part switches it on again.

#include "engine/component.h"
#include "engine/message_table.h"
#include "engine/physics/collider.h"

class ParticleOff final : public engine::Behaviour {
public:
    void Particleoff();
    // Guide to the bin: child 2 of stage root 3, only while the guide has a target.
    void targetbacktobin();
    // Clears the guide, only while it has a target.
    void targetbacktogarabe();
    // Each clears the guide while its stage root is active, and logs "level N".
    void LevelFour();
    void Levelfive();
    void LevelSix();
    void LevelSeven();
    void LevelEight();
    void LevelNine();

    void OnTriggerEnter(engine::Collider& other) override;
    const engine::MessageTable& Messages() const override;
};
