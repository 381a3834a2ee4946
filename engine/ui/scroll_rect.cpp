/*
 * Moves a content rectangle vertically under a viewport: drags and wheel steps change its anchored
 * y, and Clamp then holds it between 0 and Range.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace engine {

float ScrollRect::Range() const {
    const RectTransform* list = content.Get();
    const RectTransform* view = viewport ? viewport.Get() : GetComponent<RectTransform>();
    if (!list || !view) return 0;
    // Content 900 high under a viewport 600 high can move 300; shorter content gives 0 and stays
    // put. Both heights are those of the last resolve.
    return std::max(list->rectSize().y - view->rectSize().y, 0.0f);
}

// LateUpdate calls this too, so an offset left too large by shrunken content is pulled back
// without any input.
void ScrollRect::Clamp() {
    if (RectTransform* list = content.Get())
        list->anchoredPosition.y = std::clamp(list->anchoredPosition.y, 0.0f, Range());
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    RectTransform* list = content.Get();
    if (!list) return;
    // Screen pixels to canvas units: the content follows the finger.
    list->anchoredPosition.y += eventData.delta.y / Engine::Current().ui().scaleFactor();
    Clamp();
}

void ScrollRect::OnScroll(const PointerEventData& eventData) {
    RectTransform* list = content.Get();
    if (!list) return;
    // Wheel up (positive) shows what lies above.
    list->anchoredPosition.y -= eventData.scrollDelta * scrollSensitivity;
    Clamp();
}

} // namespace engine
