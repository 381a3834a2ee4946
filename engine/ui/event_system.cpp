#include "engine/ui/event_system.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine::EventSystem {
namespace {

struct Press {
    int pointerId;
    Ref<GameObject> widget; // empty when the press hit no widget
    Ref<Camera> camera;
    glm::vec2 pressPosition;
    glm::vec2 lastPosition;
};

std::vector<Press>& Presses() {
    static std::vector<Press> presses;
    return presses;
}

Press* FindPress(int pointerId) {
    for (Press& p : Presses())
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

bool IsHandler(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    if (!behaviour || !behaviour->IsActiveAndEnabled()) return false;
    return dynamic_cast<const IPointerDownHandler*>(&component) || dynamic_cast<const IDragHandler*>(&component) ||
           dynamic_cast<const IPointerUpHandler*>(&component);
}

bool IsWidgetAt(const GameObject& object, glm::vec2 screenPoint) {
    if (!object.activeInHierarchy()) return false;
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !rect->Contains(screenPoint)) return false;
    return std::any_of(object.components().begin(), object.components().end(),
                       [](const auto& component) { return IsHandler(*component); });
}

// By index, re-resolving the widget each time: a handler may add components
// to it or load a scene that frees it.
template <class Handler>
void Deliver(const Ref<GameObject>& widget, void (Handler::*method)(const PointerEventData&),
             const PointerEventData& eventData) {
    for (std::size_t i = 0;; ++i) {
        GameObject* object = widget.Get();
        if (!object || i >= object->components().size()) return;
        Component& component = *object->components()[i];
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (behaviour && handler && behaviour->IsActiveAndEnabled()) (handler->*method)(eventData);
    }
}

PointerEventData EventFor(const Press& press, glm::vec2 position, glm::vec2 delta) {
    PointerEventData data;
    data.pointerId = press.pointerId;
    data.position = position;
    data.delta = delta;
    data.pressPosition = press.pressPosition;
    data.pressEventCamera = press.camera.Get();
    return data;
}

} // namespace

GameObject* WidgetAt(glm::vec2 screenPoint) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    GameObject* topmost = nullptr;
    for (const Scene* scene : {&engine->persistentScene(), &engine->activeScene()})
        for (const auto& object : scene->objects())
            if (IsWidgetAt(*object, screenPoint)) topmost = object.get();
    return topmost;
}

void PointerDown(int pointerId, glm::vec2 position) {
    if (const Press* held = FindPress(pointerId)) {
        Log::Warning("EventSystem: pointer " + std::to_string(pointerId) +
                     " went down again without going up; releasing it first");
        PointerUp(pointerId, held->lastPosition);
    }
    Press press{pointerId, nullptr, nullptr, position, position};
    if (GameObject* widget = WidgetAt(position)) {
        press.widget = widget;
        press.camera = widget->GetComponent<RectTransform>()->eventCamera;
    }
    Presses().push_back(press);
    Deliver(press.widget, &IPointerDownHandler::OnPointerDown, EventFor(press, position, {0, 0}));
}

void PointerMove(int pointerId, glm::vec2 position) {
    Press* press = FindPress(pointerId);
    if (!press || position == press->lastPosition) return;
    const glm::vec2 delta = position - press->lastPosition;
    press->lastPosition = position;
    // A copy: a handler may press or release other pointers meanwhile.
    const Press current = *press;
    Deliver(current.widget, &IDragHandler::OnDrag, EventFor(current, position, delta));
}

void PointerUp(int pointerId, glm::vec2 position) {
    Press* press = FindPress(pointerId);
    if (!press) return;
    const Press released = *press;
    std::erase_if(Presses(), [&](const Press& p) { return p.pointerId == pointerId; });
    Deliver(released.widget, &IPointerUpHandler::OnPointerUp,
            EventFor(released, position, position - released.lastPosition));
}

bool IsPointerDown(int pointerId) { return FindPress(pointerId) != nullptr; }

GameObject* PressedWidget(int pointerId) {
    const Press* press = FindPress(pointerId);
    return press ? press->widget.Get() : nullptr;
}

void Reset() { Presses().clear(); }

} // namespace engine::EventSystem
