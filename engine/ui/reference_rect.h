#pragma once
// Rectangles written as a centre and size on the 1920 x 1080 reference screen
// (origin bottom-left), the way hand-placed layouts give them: kept as a
// rectangle anchored at its parent's centre and offset from it, so it stands
// there on the reference screen and keeps its place relative to its parent
// on any other.

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

struct ReferenceBox {
    glm::vec2 center{0, 0};
    glm::vec2 size{0, 0};
};

// Where the rectangle stands on the reference screen, its parents laid out there.
ReferenceBox ReferenceRectOf(const RectTransform& rect);
void PlaceOnReference(RectTransform& rect, glm::vec2 center, glm::vec2 size);

} // namespace engine
