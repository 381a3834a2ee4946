#include "game/player/touchpad.h"

#include <algorithm>

#include "engine/time.h"

namespace Corvane {
namespace {

// A finger that rests this long without moving is holding still: lifted, it does not glide.
constexpr float kStillSeconds = 0.05f;

} // namespace

void Touchpad::Awake() { Instance = this; }

bool Touchpad::HasAxis(ControlMovementDirection axis) const {
    return (static_cast<int>(ControlMoveAxis) & static_cast<int>(axis)) != 0;
}

void Touchpad::OnPointerDown(const engine::PointerEventData& eventData) {
    fingerDown_ = true;
    sinceTouch_ = 0;
    OnDrag(eventData);
}

void Touchpad::OnDrag(const engine::PointerEventData& eventData) {
    // Summed: several moves may come in one frame, and each counts.
    dragged_ += eventData.delta;
    touched_ = true;
}

void Touchpad::OnPointerUp(const engine::PointerEventData& eventData) {
    fingerDown_ = false;
    // Lifted somewhere else than it last moved to, the finger moved there first.
    if (eventData.delta != glm::vec2(0)) OnDrag(eventData);
    if (!PreserveInertia) velocity_ = {0, 0};
}

void Touchpad::Update() {
    const float dt = engine::Time::deltaTime();
    glm::vec2 moved = dragged_;
    dragged_ = {0, 0};
    sinceTouch_ += dt;
    if (touched_) {
        touched_ = false;
        // Over the time since the finger last pressed or moved, so moves that
        // come less often than frames do not read as faster; a press is at rest.
        if (sinceTouch_ > 0) velocity_ = moved / sinceTouch_;
        sinceTouch_ = 0;
    } else if (fingerDown_) {
        if (sinceTouch_ > kStillSeconds) velocity_ = {0, 0};
    } else if (PreserveInertia) {
        const float share = std::min(1.0f, std::max(0.0f, Friction * dt));
        velocity_ -= velocity_ * share;
        moved = velocity_ * dt;
    } else {
        velocity_ = {0, 0};
    }
    if (HasAxis(ControlMovementDirection::Horizontal)) HorizontalValue = moved.x;
    if (HasAxis(ControlMovementDirection::Vertical)) VerticalValue = moved.y;
}

} // namespace Corvane
