#pragma once

#include <glm/glm.hpp>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

// Draws a sprite in the world, tinted by its colour.
class SpriteRenderer final : public Renderer {
public:
    SpriteRef sprite; // empty: draws nothing
    glm::vec4 color = {1, 1, 1, 1};
};

} // namespace engine
