/*
 * Fits the engine's screen into a window and maps window points back through that same fit.
 */
#include "platform/canvas_fit.h"

#include <algorithm>

#include "engine/application.h"

namespace platform {

CanvasFit CanvasFit::For(glm::ivec2 window) {
    CanvasFit fit;
    fit.reference = {std::max(engine::Screen::width(), 1), std::max(engine::Screen::height(), 1)};
    // The smaller ratio lets both sides fit: 1920 x 1080 in a 1920 x 1200 window gives scale 1 and
    // offset (0, 60).
    fit.scale = std::min(static_cast<float>(window.x) / fit.reference.x, static_cast<float>(window.y) / fit.reference.y);
    fit.offset = (glm::vec2(window) - fit.reference * fit.scale) * 0.5f;
    return fit;
}

glm::vec2 CanvasFit::ToReference(glm::vec2 windowPoint, int windowHeight) const {
    const glm::vec2 fromBottom = {windowPoint.x, static_cast<float>(windowHeight) - windowPoint.y};
    return (fromBottom - offset) / scale;
}

} // namespace platform
