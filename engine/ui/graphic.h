#pragma once
// Shared state of what the UI draws: a colour. Visible while enabled on an
// active object.

#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

struct Sprite {
    std::string name;
};
using SpriteRef = std::shared_ptr<const Sprite>;
inline SpriteRef MakeSprite(std::string name) { return std::make_shared<const Sprite>(Sprite{std::move(name)}); }

class Graphic : public Behaviour {
public:
    glm::vec4 color = {1, 1, 1, 1};
    // Whether a pointer over it stops here (when it shows at all).
    bool raycastTarget = true;
    bool IsVisible() const { return IsActiveAndEnabled(); }
};

} // namespace engine
