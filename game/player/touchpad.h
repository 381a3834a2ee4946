#pragma once
// The look pad of the touch scheme: a UI widget over the HUD's look area whose
// values are how far the finger moved this frame, in screen pixels, on the
// axes of its mask. Like a mouse's motion, they measure a distance, not a
// speed, so the look turns as far for a drag whatever the frame rate. A
// finger lifted while moving glides on at the speed it had, slowed by
// friction; one that rested first stops where it is.

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"
#include "game/core/enums.h"

namespace Corvane {

class Touchpad final : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
public:
    bool PreserveInertia = true;
    float Friction = 3; // share of the glide's speed lost per second
    float HorizontalValue = 0;
    float VerticalValue = 0;
    static inline engine::Ref<Touchpad> Instance;
    ControlMovementDirection ControlMoveAxis = ControlMovementDirection::Both;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    void Awake() override;
    // Turns the drags since the last frame, or the glide, into this frame's values.
    void Update() override;

private:
    bool HasAxis(ControlMovementDirection axis) const;

    glm::vec2 dragged_ = {0, 0};  // since the last frame
    bool touched_ = false;        // pressed or moved since the last frame
    bool fingerDown_ = false;
    float sinceTouch_ = 0;        // seconds since the frame that last saw the finger press or move
    glm::vec2 velocity_ = {0, 0}; // pixels per second, of the last movement or the glide
};

} // namespace Corvane
