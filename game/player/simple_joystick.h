#pragma once
// The on-screen stick of the touch scheme: a UI widget over the HUD's stick
// area. A press puts the base and the stick under the finger (or starts a
// drag), a drag moves the stick within MovementRange of its rest point (the
// base follows a finger that goes further), and a release puts both back.
// HorizontalValue and VerticalValue read the stick's offset over the range,
// each in [-1, 1]. Positions are the rectangles' centres, in screen pixels.

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "game/core/enums.h"

namespace Corvane {

class SimpleJoystick final : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler {
public:
    float MovementRange = 50; // the stick's travel in UI units
    bool HideOnRelease = false;
    bool MoveBase = true;
    bool SnapsToFinger = true;
    ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
    engine::Ref<engine::Image> JoystickBase;
    engine::Ref<engine::Image> Stick;
    engine::Ref<engine::RectTransform> TouchZone; // a scene value the stick does not read
    float HorizontalValue = 0;
    float VerticalValue = 0;
    static inline engine::Ref<SimpleJoystick> Instance;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    // Shows the base and the stick when false, hides them when true.
    void Hide(bool isHidden);

    void Awake() override;

private:
    bool HasAxis(ControlMovementDirection axis) const;
    // The point under the finger on `rect`'s plane, through the last press camera.
    glm::vec3 WorldPointUnder(const engine::RectTransform& rect, glm::vec2 screenPoint) const;
    void TakeEventCamera(const engine::PointerEventData& eventData);
    // Logs once that the scene left out the stick or the base.
    bool HasRects();

    engine::Ref<engine::Camera> eventCamera_;
    glm::vec2 initialStickPosition_ = {0, 0};
    glm::vec2 intermediateStickPosition_ = {0, 0}; // the stick's rest point for the current touch
    glm::vec2 initialBasePosition_ = {0, 0};
    engine::Ref<engine::RectTransform> baseTransform_;
    engine::Ref<engine::RectTransform> stickTransform_;
    float oneOverMovementRange_ = 0;
    bool missingRectsReported_ = false;
};

} // namespace Corvane
