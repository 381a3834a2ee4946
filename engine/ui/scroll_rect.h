#pragma once
// A list longer than its panel: the content (a child of the viewport, anchored
// to its top) moves up and down under the viewport's mask, by dragging or by
// the mouse wheel, and never further than its ends.

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Behaviour, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // empty: its own rectangle
    float scrollSensitivity = 60; // canvas units per wheel step

    void OnPointerDown(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;
    void LateUpdate() override { Clamp(); }
    // How far the content can move: its height beyond the viewport's.
    float Range() const;
    void Clamp();
};

} // namespace engine
