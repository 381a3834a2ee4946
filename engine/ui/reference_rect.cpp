/*
 * Works out where a rectangle stands on the reference screen from its fields alone, without a
 * resolve, and does the reverse to place one by centre and size. Rotation, scale and layout groups
 * play no part.
 */
#include "engine/ui/reference_rect.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace engine {

ReferenceBox ReferenceRectOf(const RectTransform& rect) {
    // The chain from the root down, each laid out in its parent as on the reference screen.
    std::vector<const RectTransform*> chain;
    for (const Transform* at = &rect.transform(); at; at = at->parent()) {
        const auto* r = at->gameObject().GetComponent<RectTransform>();
        // The first ancestor without a RectTransform ends the chain; what hangs below it is laid
        // out straight on the reference screen.
        if (!r) break;
        chain.push_back(r);
    }
    glm::vec2 min = {0, 0};
    glm::vec2 max = UiTree::kReference;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RectTransform& r = **it;
        const glm::vec2 size = max - min;
        const glm::vec2 low = min + r.anchorMin * size;
        const glm::vec2 high = min + r.anchorMax * size;
        const glm::vec2 own = glm::max(high - low + r.sizeDelta, glm::vec2(0));
        // Directly on the screen, central anchors and pivot, an offset of (100, 0) and a size
        // delta of (200, 100) put the pivot at (1060, 540) and the box from (960, 490) to (1160,
        // 590).
        const glm::vec2 pivotAt = low + (high - low) * r.pivot + r.anchoredPosition;
        min = pivotAt - r.pivot * own;
        max = min + own;
    }
    return {(min + max) * 0.5f, max - min};
}

void PlaceOnReference(RectTransform& rect, glm::vec2 center, glm::vec2 size) {
    const Transform* parent = rect.transform().parent();
    const RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // The parent's centre is read now, so place parents before their children.
    const glm::vec2 parentCenter = parentRect ? ReferenceRectOf(*parentRect).center : UiTree::kReference * 0.5f;
    rect.anchorMin = rect.anchorMax = rect.pivot = Anchor::Center;
    rect.anchoredPosition = center - parentCenter;
    rect.sizeDelta = size;
}

} // namespace engine
