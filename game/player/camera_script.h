#pragma once
// The first-person look. Heading and pitch come from the look pad (touch) or
// the mouse axes (PC), scaled by the stored sensitivity; the camera eases
// towards them by a fixed share per frame and shakes after damage. Panels and
// sequences freeze the view by disabling the component; the hero sets the
// shake impulse.

#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "game/core/enums.h"

namespace Corvane {

class CameraScript final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> viewTarget;
    float horizontalRotationSpeed = 250;
    float verticalRotationSpeed = 150;
    float rotationDampening = 0.75f;
    float minVerticalAngle = -60;
    float maxVerticalAngle = 60;
    float h = 0; // heading, degrees
    float v = 0; // pitch, degrees; negative looks up
    glm::quat newRotation = {1, 0, 0, 0};
    glm::quat smoothRotation = {1, 0, 0, 0};
    engine::Ref<engine::Transform> cameraTransform; // what is turned; own transform
    float fCamShakeImpulse = 0;                     // 0: no shake
    engine::Ref<engine::Camera> camera;             // on the same object; empty when it has none
    static inline engine::Ref<CameraScript> Instance;
    engine::Ref<engine::Transform> t; // viewTarget as the scene started
    // Scene values of the rig that the look does not read.
    float distanceSpeed = 150;
    float collisionOffset = 0.3f;
    float height = 1.5f;
    bool useRMBToAim = false;

    void Initialize();
    void ReAssign() { viewTarget = t; }
    // Unwraps once by a full turn either way, then clamps.
    static float ClampAngle(float angle, float min, float max);
    // The easing share per frame for a damping speed.
    static float TimeSignature(float speed);
    void shakeCamera();

    void Awake() override;
    void Start() override;
    // After every per-frame update, so the view sees this frame's movement.
    void LateUpdate() override;

private:
    ControllerType Scheme() const;
    // The look pad's movement this frame in the mouse axes' units, or none (logged once) when the pad is missing.
    glm::vec2 TouchInput();
    float Sensitivity(); // the stored sensitivity, or a sane one in its place

    bool missingPadReported_ = false;
    bool badSensitivityReported_ = false; // one warning while the stored value stays bad
    bool missingMainCameraReported_ = false;
    bool missingCameraTransformReported_ = false;
};

} // namespace Corvane
