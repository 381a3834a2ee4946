#pragma once
// The look pad of the touch scheme: a UI widget over the HUD's look area whose
// values are the finger's movement per drag, in screen units, on the axes of
// its mask. The look reads the values every frame; after the finger lifts
// they die away by friction.

#include <cstdint>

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
    float Friction = 3;
    float HorizontalValue = 0;
    float VerticalValue = 0;
    static inline engine::Ref<Touchpad> Instance;
    ControlMovementDirection ControlMoveAxis = ControlMovementDirection::Both;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;

private:
    bool HasAxis(ControlMovementDirection axis) const;

    std::uint64_t lastDragFrame_ = 0;
    bool fingerDown_ = false;
};

} // namespace Corvane
