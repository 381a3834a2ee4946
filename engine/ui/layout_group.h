#pragma once
// Layout groups and the preferred size they report for their rectangle. Only
// children active in the hierarchy that carry a RectTransform take part, as
// an inactive row takes no room.

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour {
public:
    float paddingTop = 0;
    float paddingBottom = 0;
    // The height the group's children need, padding included.
    virtual float PreferredHeight() const = 0;

protected:
    LayoutGroup() = default;
};

// Children stacked top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0;
    float PreferredHeight() const override;
};

// Children in cells of one size, `constraintCount` columns to a row.
class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 cellSize = {100, 100};
    glm::vec2 spacing = {0, 0};
    int constraintCount = 1; // below 1 counts as 1
    float PreferredHeight() const override;
};

namespace LayoutUtility {
// The layout group's preferred height when the rectangle's object has one,
// else the rectangle's own height.
float GetPreferredHeight(const RectTransform& rect);
} // namespace LayoutUtility

} // namespace engine
