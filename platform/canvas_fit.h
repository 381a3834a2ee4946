#pragma once
// Where the UI's reference screen (the engine's screen size, 1920 x 1080 as
// the scenes lay it out) sits in a window: scaled to fit and centred, so it
// keeps its aspect with bars where the window's differs.

#include <glm/glm.hpp>

namespace platform {

struct CanvasFit {
    glm::vec2 reference{1920, 1080};
    float scale = 1;
    glm::vec2 offset{0, 0}; // window pixels from the bottom-left to the canvas

    static CanvasFit For(glm::ivec2 window);
    // A point in window pixels, y down from the top, to reference pixels with
    // y up from the bottom.
    glm::vec2 ToReference(glm::vec2 windowPoint, int windowHeight) const;
};

} // namespace platform
