#include "game/player/touchpad.h"

#include <algorithm>

#include "engine/time.h"

namespace Corvane {
namespace {

// A finger that rests this many frames without a drag is holding still.
constexpr std::uint64_t kStillFrames = 2;

} // namespace

void Touchpad::Awake() { Instance = this; }

bool Touchpad::HasAxis(ControlMovementDirection axis) const {
    return (static_cast<int>(ControlMoveAxis) & static_cast<int>(axis)) != 0;
}

void Touchpad::OnPointerDown(const engine::PointerEventData& eventData) {
    fingerDown_ = true;
    OnDrag(eventData);
}

void Touchpad::OnDrag(const engine::PointerEventData& eventData) {
    if (HasAxis(ControlMovementDirection::Horizontal)) HorizontalValue = eventData.delta.x;
    if (HasAxis(ControlMovementDirection::Vertical)) VerticalValue = eventData.delta.y;
    lastDragFrame_ = engine::Time::frameCount();
}

void Touchpad::OnPointerUp(const engine::PointerEventData&) {
    fingerDown_ = false;
    if (PreserveInertia) return;
    HorizontalValue = 0;
    VerticalValue = 0;
}

void Touchpad::Update() {
    // No drag events come while the finger holds still, so stale values would keep turning the view.
    if (fingerDown_ && lastDragFrame_ + kStillFrames < engine::Time::frameCount()) {
        HorizontalValue = 0;
        VerticalValue = 0;
    }
    if (PreserveInertia && !fingerDown_) {
        const float share = std::min(1.0f, std::max(0.0f, Friction * engine::Time::deltaTime()));
        HorizontalValue -= HorizontalValue * share;
        VerticalValue -= VerticalValue * share;
    }
}

} // namespace Corvane
