#include "engine/ui/event_system.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tree.h"

namespace engine::EventSystem {
namespace {

struct Press {
    int pointerId;
    Ref<GameObject> widget; // empty when the press reached no receiver
    glm::vec2 pressPosition;
    glm::vec2 lastPosition;
    // The scroll view above the widget that took this press over as a drag;
    // once it has, the release clicks nothing.
    Ref<GameObject> dragTaker;
};

// How far, in screen pixels, a press on a control that takes no drag moves
// before the list it lies in takes it over: a hand's tremble still clicks.
constexpr float kDragThreshold = 8;

std::vector<Press>& Presses() {
    static std::vector<Press> presses;
    return presses;
}

Press* FindPress(int pointerId) {
    for (Press& p : Presses())
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

UiTree::Hit HitAt(glm::vec2 screenPoint) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return {};
    // Fresh: what a test or a handler changed since the frame's end counts.
    engine->ui().Resolve(*engine);
    return engine->ui().HitTest(screenPoint);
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
    return data;
}

// A slider's value follows the pointer along its length.
void Slide(const Ref<GameObject>& widget, glm::vec2 position) {
    GameObject* object = widget.Get();
    if (!object) return;
    auto* slider = object->GetComponent<Slider>();
    const auto* rect = object->GetComponent<RectTransform>();
    if (!slider || !slider->IsActiveAndEnabled() || !slider->interactable || !rect) return;
    const float t = std::clamp(rect->NormalizedPoint(position).x, 0.0f, 1.0f);
    slider->SetValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

template <class Handler>
bool Takes(const GameObject& object) {
    for (const auto& component : object.components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour && dynamic_cast<const Handler*>(component.get()) && behaviour->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest ancestor of `widget` that takes drags: a row's list.
GameObject* DragTakerAbove(const GameObject& widget) {
    for (Transform* at = widget.transform().parent(); at; at = at->parent())
        if (Takes<IDragHandler>(at->gameObject())) return &at->gameObject();
    return nullptr;
}

} // namespace

GameObject* WidgetAt(glm::vec2 screenPoint) { return HitAt(screenPoint).receiver; }

GameObject* HoveredAt(glm::vec2 screenPoint) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    engine->ui().EnsureResolved(*engine);
    return engine->ui().HitTest(screenPoint).receiver;
}

void PointerDown(int pointerId, glm::vec2 position) {
    if (const Press* held = FindPress(pointerId)) {
        Log::Warning("EventSystem: pointer " + std::to_string(pointerId) +
                     " went down again without going up; releasing it first");
        PointerUp(pointerId, held->lastPosition);
    }
    Press press{pointerId, HitAt(position).receiver, position, position, {}};
    Presses().push_back(press);
    Deliver(press.widget, &IPointerDownHandler::OnPointerDown, EventFor(press, position, {0, 0}));
    Slide(press.widget, position);
}

void PointerMove(int pointerId, glm::vec2 position) {
    Press* press = FindPress(pointerId);
    if (!press || position == press->lastPosition) return;
    glm::vec2 delta = position - press->lastPosition;
    press->lastPosition = position;
    // A row of a list takes no drag itself; far enough, the drag is the list's,
    // moved from where the press began so the list keeps up with the pointer.
    // A slider keeps its press: it follows the pointer.
    const GameObject* widget = press->widget.Get();
    if (widget && !press->dragTaker && !Takes<IDragHandler>(*widget) && !widget->GetComponent<Slider>() &&
        glm::length(position - press->pressPosition) > kDragThreshold) {
        if (GameObject* taker = DragTakerAbove(*widget)) {
            press->dragTaker = taker;
            delta = position - press->pressPosition;
        }
    }
    // A copy: a handler may press or release other pointers meanwhile.
    const Press current = *press;
    if (current.dragTaker) {
        Deliver(current.dragTaker, &IDragHandler::OnDrag, EventFor(current, position, delta));
        return;
    }
    Deliver(current.widget, &IDragHandler::OnDrag, EventFor(current, position, delta));
    Slide(current.widget, position);
}

void PointerUp(int pointerId, glm::vec2 position) {
    Press* press = FindPress(pointerId);
    if (!press) return;
    const Press released = *press;
    std::erase_if(Presses(), [&](const Press& p) { return p.pointerId == pointerId; });
    Deliver(released.widget, &IPointerUpHandler::OnPointerUp,
            EventFor(released, position, position - released.lastPosition));
    // A click is a press and a release on the same control, unless its list took the press as a drag.
    GameObject* widget = released.widget.Get();
    if (!widget || released.dragTaker || HitAt(position).receiver != widget) return;
    if (auto* button = widget->GetComponent<Button>()) button->Click();
    else if (auto* toggle = widget->GetComponent<Toggle>()) toggle->Click();
}

void Scroll(glm::vec2 position, float steps) {
    if (steps == 0) return;
    const Ref<GameObject> widget = HitAt(position).receiver;
    PointerEventData data;
    data.position = position;
    data.pressPosition = position;
    data.scrollDelta = steps;
    // Up the tree to the first scroll view: a row of a list scrolls its list.
    for (GameObject* at = widget.Get(); at; at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr) {
        for (const auto& component : at->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            auto* handler = dynamic_cast<IScrollHandler*>(component.get());
            if (behaviour && handler && behaviour->IsActiveAndEnabled()) {
                handler->OnScroll(data);
                return;
            }
        }
    }
}

bool IsPointerDown(int pointerId) { return FindPress(pointerId) != nullptr; }

GameObject* PressedWidget(int pointerId) {
    const Press* press = FindPress(pointerId);
    return press ? press->widget.Get() : nullptr;
}

void Reset() { Presses().clear(); }

ClickResult ClickOn(GameObject& control, int pointerId) {
    const std::string name = Quoted(control.name);
    if (!control.activeInHierarchy()) return {false, name + " is not shown"};
    if (!UiTree::IsReceiver(control)) return {false, name + " has nothing to press"};
    if (const auto* button = control.GetComponent<Button>(); button && !button->interactable)
        return {false, "the button of " + name + " cannot be used now"};
    if (const auto* toggle = control.GetComponent<Toggle>(); toggle && !toggle->interactable)
        return {false, "the toggle of " + name + " cannot be used now"};
    if (const auto* slider = control.GetComponent<Slider>(); slider && !slider->interactable)
        return {false, "the slider of " + name + " cannot be used now"};
    const auto* rect = control.GetComponent<RectTransform>();
    if (!rect) return {false, name + " is not on the screen's UI"};
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return {false, "no engine"};
    engine->ui().Resolve(*engine);
    const ScreenBox screen{{0, 0}, engine->ui().screenSize()};
    const ScreenBox onScreen = rect->ScreenBounds().Intersect(screen);
    if (onScreen.empty()) return {false, name + " is off screen"};
    const ScreenBox visible = onScreen.Intersect(rect->clip());
    if (visible.empty()) return {false, name + " is masked out of view"};
    // Its middle when that shows, else the middle of what shows.
    glm::vec2 point = rect->ScreenCenter();
    if (!visible.Contains(point) || !rect->Contains(point)) point = (visible.min + visible.max) * 0.5f;
    const UiTree::Hit hit = engine->ui().HitTest(point);
    if (hit.receiver != &control) {
        if (!hit.target) return {false, name + " does not take the pointer there"};
        return {false, name + " is under " + Quoted(hit.target->name)};
    }
    PointerDown(pointerId, point);
    PointerUp(pointerId, point);
    return {true, {}};
}

void ClickAt(glm::vec2 screenPoint, int pointerId) {
    PointerDown(pointerId, screenPoint);
    PointerUp(pointerId, screenPoint);
}

} // namespace engine::EventSystem
