/*
 * Maps a window point, y down, to the engine's screen, y up, scaling between the two sizes.
 */
#include "platform/input/ui_pointer.h"

#include <algorithm>

#include "engine/application.h"

namespace platform {

glm::vec2 ScreenPointOf(glm::vec2 windowPoint, glm::ivec2 windowSize) {
    // At least 1 each way, so a window of size 0 does not divide by zero.
    const glm::vec2 window = glm::max(glm::vec2(windowSize), glm::vec2(1));
    const glm::vec2 screen = {std::max(engine::Screen::width(), 1), std::max(engine::Screen::height(), 1)};
    return glm::vec2(windowPoint.x, window.y - windowPoint.y) * (screen / window);
}

} // namespace platform
