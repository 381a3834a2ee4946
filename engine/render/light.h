#pragma once
// A light that shines while it is enabled on an active object. Only its
// state is kept: colour and intensity, as the renderer would take them.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class Light final : public Behaviour {
public:
    glm::vec4 color = {1, 1, 1, 1};

    // A light cannot take light away: a negative intensity is stored, and
    // read back, as 0.
    float intensity() const { return intensity_; }
    void SetIntensity(float value);

    // Lit: enabled on an active object.
    bool IsShining() const { return IsActiveAndEnabled(); }

private:
    float intensity_ = 1;
};

} // namespace engine
