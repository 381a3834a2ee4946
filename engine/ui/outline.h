#pragma once
// The outline drawn around a UI element (a selected tab or button); its
// enabled flag is the on/off switch.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class Outline final : public Behaviour {
public:
    glm::vec4 effectColor = {0, 0, 0, 0.5f};
    float effectDistance = 4; // the border's width, in canvas units, around the element
    bool IsVisible() const { return IsActiveAndEnabled(); }
};

} // namespace engine
