// The immediate-mode drawing of OnGUI: each texture at its screen rectangle,
// turned by the GUI matrix it was drawn with (the target arrow).

#include <glm/glm.hpp>

#include "engine/application.h"
#include "engine/ui/immediate_gui.h"
#include "platform/render/texture_cache.h"
#include "platform/render/ui_renderer.h"

namespace platform {

glm::vec2 UiRenderer::AddImmediateDrawing(glm::ivec2 viewport) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const glm::vec2 screen = width > 0 && height > 0 ? glm::vec2(width, height) : glm::vec2(viewport);
    for (const engine::GuiDrawCall& call : engine::GUI::Drawn()) {
        const engine::GuiRect& r = call.rect;
        if (r.width <= 0 || r.height <= 0) continue;
        auto at = [&](float x, float y) { return glm::vec2(call.matrix * glm::vec3(x, y, 1)); };
        const glm::vec2 topLeft = at(r.x, r.y);
        const glm::vec2 topRight = at(r.x + r.width, r.y);
        const glm::vec2 bottomRight = at(r.x + r.width, r.y + r.height);
        const glm::vec2 bottomLeft = at(r.x, r.y + r.height);
        const unsigned texture = call.texture ? textures_.Get(call.texture->name) : textures_.white();
        // Textures are stored bottom row first: the top of the picture is v = 1.
        const glm::vec4 white = {1, 1, 1, 1};
        Triangle({topLeft, topRight, bottomRight}, {glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}, white, texture);
        Triangle({topLeft, bottomRight, bottomLeft}, {glm::vec2(0, 1), glm::vec2(1, 0), glm::vec2(0, 0)}, white, texture);
    }
    return screen;
}

} // namespace platform
