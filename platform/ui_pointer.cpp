/*
 * Finds the control under a point in two steps: the topmost object that stops the pointer, then
 * the nearest control among it and its parents.
 */
#include "platform/ui_pointer.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "platform/ui_walk.h"

namespace platform {

namespace {

// A disabled behaviour does not count, but a button that is not interactable still does.
bool IsControl(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get());
        if (!behaviour || !behaviour->IsEnabled()) continue;
        if (dynamic_cast<engine::Button*>(behaviour) || dynamic_cast<engine::Toggle*>(behaviour) ||
            dynamic_cast<engine::Slider*>(behaviour) || dynamic_cast<engine::IPointerDownHandler*>(behaviour) ||
            dynamic_cast<engine::IPointerUpHandler*>(behaviour) || dynamic_cast<engine::IDragHandler*>(behaviour))
            return true;
    }
    return false;
}

} // namespace

engine::GameObject* ControlAt(engine::Engine& engine, glm::vec2 point) {
    engine::GameObject* top = nullptr;
    VisitUi(engine, [&](engine::GameObject& object) {
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (!rect || !rect->Contains(point)) return;
        const auto* image = object.GetComponent<engine::Image>();
        const bool blocks = image && image->IsEnabled() && image->color.a > 0;
        // Each hit replaces the one before, so the result relies on VisitUi going from back to
        // front. A fully transparent image does not block, yet a control is hit even without an
        // image.
        if (blocks || IsControl(object)) top = &object;
    });
    for (engine::GameObject* at = top; at; at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr)
        if (IsControl(*at)) return at;
    return nullptr;
}

} // namespace platform
