/*
 * Guards the line's point list: SetPosition and GetPosition both go through InRange, which logs a
 * bad index, so neither reaches past the vector.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Error("LineRenderer '" + name() + "': negative point count " + std::to_string(count));
        count = 0;
    }
    // Surviving points keep their values: growing from 2 to 4 leaves points 0 and 1 alone and
    // appends two zeros.
    positions_.resize(static_cast<std::size_t>(count), glm::vec3(0));
}

bool LineRenderer::InRange(int index, const char* operation) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error("LineRenderer '" + name() + "': " + operation + " index " + std::to_string(index) +
               " outside a line of " + std::to_string(positionCount()) + " points");
    return false;
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (InRange(index, "SetPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return InRange(index, "GetPosition") ? positions_[static_cast<std::size_t>(index)] : glm::vec3(0);
}

} // namespace engine
