/*
 * Eases the pointer's z angle between rest and raised. The trigger only sets flags and LateUpdate
 * does the moving: a new peg starts the rise, reaching the raised angle starts the fall, and
 * reaching rest clears both flags.
 */
#include "game/rewards/needle.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/rewards/spin_wheel_controller.h"

namespace Ostrell {
namespace {

constexpr float kFallRate = 4;
constexpr float kRiseRate = 6;
constexpr float kSnap = 5; // degrees from the end where the pointer settles

} // namespace

void Needle::OnTriggerEnter2D(engine::Collider2D& other) {
    // The same peg twice in a row ticks once.
    if (_lastCollider.Get() == &other) return;
    _rotationStarted = true;
    // Lets a different peg met during the fall raise the pointer again, as the return flag takes
    // precedence in LateUpdate.
    _returnStarted = false;
    if (auto* wheel = gameObject().GetComponentInParent<SpinWheelController>()) wheel->NeedleTick();
    _lastCollider = &other;
}

void Needle::LateUpdate() {
    engine::RectTransform* pointer = RectTransform.Get();
    if (!pointer) return;
    engine::Transform& t = pointer->transform();
    const glm::vec3 euler = t.localEulerAngles();
    float a = euler.z;
    const float dt = engine::Time::deltaTime();
    if (_returnStarted) {
        // Covers a share of the remaining angle: from 45 toward 0 with dt 0.1, the share is 0.4
        // and the result 27. The clamp keeps a long frame from overshooting.
        a = a + (_downAngle - a) * std::clamp(dt * kFallRate, 0.0f, 1.0f);
        // Easing alone only creeps toward the end; the snap makes the exact comparisons below come
        // true.
        if (a <= _downAngle + kSnap) a = _downAngle;
    } else if (_rotationStarted) {
        a = a + (_upAngle - a) * std::clamp(dt * kRiseRate, 0.0f, 1.0f);
        if (a >= _upAngle - kSnap) a = _upAngle;
    }
    if (_returnStarted || _rotationStarted) t.SetLocalEulerAngles({euler.x, euler.y, a});
    if (a == _upAngle) {
        _returnStarted = true;
    } else if (a == _downAngle) {
        _rotationStarted = false;
        _returnStarted = false;
    }
}

} // namespace Ostrell
