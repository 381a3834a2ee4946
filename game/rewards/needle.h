#pragma once
// The wheel's pointer: each peg that enters its trigger tilts it up and ticks
// the wheel's sound; then it falls back to rest.

#include "engine/component.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/trigger_handler_2d.h"
#include "engine/ref.h"
#include "engine/ui/rect_transform.h"

namespace Ostrell {

class Needle final : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::RectTransform> RectTransform; // the pointer that tilts
    engine::Ref<engine::Collider2D> _lastCollider;
    bool _rotationStarted = false;
    bool _returnStarted = false;
    float _upAngle = 45;
    float _downAngle = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void LateUpdate() override;
    void _Return() { _returnStarted = true; }
};

} // namespace Ostrell
