#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<const RectTransform*> LaidOutChildren(const GameObject& object) {
    std::vector<const RectTransform*> rows;
    for (const Transform* child : object.transform().children()) {
        const GameObject& c = child->gameObject();
        if (!c.activeSelf()) continue;
        if (const auto* rect = c.GetComponent<RectTransform>()) rows.push_back(rect);
    }
    return rows;
}

} // namespace

float VerticalLayoutGroup::PreferredHeight() const {
    const auto rows = LaidOutChildren(gameObject());
    float height = paddingTop + paddingBottom;
    for (const RectTransform* row : rows) height += row->size.y;
    if (rows.size() > 1) height += spacing * static_cast<float>(rows.size() - 1);
    return height;
}

float GridLayoutGroup::PreferredHeight() const {
    const int cells = static_cast<int>(LaidOutChildren(gameObject()).size());
    const int columns = std::max(constraintCount, 1);
    const int rows = (cells + columns - 1) / columns;
    float height = paddingTop + paddingBottom + cellSize.y * static_cast<float>(rows);
    if (rows > 1) height += spacing.y * static_cast<float>(rows - 1);
    return height;
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
    if (const auto* group = rect.gameObject().GetComponent<LayoutGroup>()) return group->PreferredHeight();
    return rect.size.y;
}

} // namespace engine
