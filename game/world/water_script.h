#pragma once
// Scrolls the main texture of the object's own material along x, the offset
// wrapped into [0, 1).

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/render/material.h"

namespace Corvane {

class WaterScript final : public engine::Behaviour {
public:
    float speed = 0.5f; // texture units per second
    engine::MaterialRef waterMaterial; // this renderer's own copy
    glm::vec2 offset = {0, 0};

    void Start() override;
    void Update() override;
};

} // namespace Corvane
