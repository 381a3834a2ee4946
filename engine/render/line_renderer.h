#pragma once
// A line through a list of points, in world space or in the object's own.
// Resizing keeps the storage, so a line rebuilt every frame allocates nothing
// once it has reached its longest.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    float startWidth = 1;
    float endWidth = 1;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; shrinking drops the last ones. A
    // negative count is logged and read as 0.
    void SetPositionCount(int count);
    // An index outside the line is logged and skipped.
    void SetPosition(int index, glm::vec3 position);
    // An index outside the line is logged and reads as the origin.
    glm::vec3 GetPosition(int index) const;
    const std::vector<glm::vec3>& positions() const { return positions_; }

private:
    bool InRange(int index, const char* operation) const;

    std::vector<glm::vec3> positions_;
};

} // namespace engine
