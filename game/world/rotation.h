#pragma once
// Spins its object about its own axes: x, then y, then z, each as asked.

#include "engine/component.h"
#include "engine/ref.h"

class Rotation final : public engine::Behaviour {
public:
    static inline engine::Ref<Rotation> insTance; // the last one created
    bool x = false;
    bool y = false;
    bool z = false;
    bool start = false; // set in the scene; nothing reads it
    float speed = 5;    // degrees per second

    void Awake() override { insTance = this; }
    void Update() override;
};
