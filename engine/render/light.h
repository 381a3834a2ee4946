#pragma once
// A light that shines while it is enabled on an active object. Only its
// state is kept: colour and intensity, as the renderer would take them.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

// A directional light shines along its transform's forward from afar (the
// sun); a point light shines around its position.
enum class LightType { Directional, Point };

class Light final : public Behaviour {
public:
    LightType type = LightType::Directional;
    glm::vec4 color = {1, 1, 1, 1};
    float range = 10; // a point light's reach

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
