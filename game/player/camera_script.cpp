#include "game/player/camera_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/application.h"
#include "engine/format.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/time.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/touchpad.h"

namespace Corvane {
namespace {

constexpr const char* kSensitivityKey = "MouseSensivity";
constexpr float kDefaultSensitivity = 1;
constexpr float kMaxSensitivity = 100;
// The look pad's drags in the mouse axes' units: with the heading gain of 250,
// a drag across a third of the screen's width turns 90 degrees at sensitivity 1.
constexpr float kPadAxisPerScreenWidth = 3 * 90.0f / 250.0f;
constexpr float kStartHeading = 90;
constexpr float kFullTurn = 360;
constexpr float kDampingScale = 100;
constexpr float kShakeScale = 0.25f;
constexpr float kShakeDecayPerSecond = 4;
constexpr float kShakeCutOff = 0.01f;

} // namespace

void CameraScript::Awake() { Instance = this; }

void CameraScript::Start() {
    Initialize();
    // Every load opens on the same view, whatever the rig's pose in the scene.
    h = kStartHeading;
    v = 0;
    smoothRotation = engine::QuaternionFromEuler({0, kStartHeading, 0});
    transform().SetRotation(smoothRotation);
    t = viewTarget;
}

void CameraScript::Initialize() {
    const glm::vec3 euler = transform().eulerAngles();
    h = euler.x;
    v = euler.y;
    cameraTransform = &transform();
    camera = GetComponent<engine::Camera>();
}

float CameraScript::ClampAngle(float angle, float min, float max) {
    if (angle < -kFullTurn) angle += kFullTurn;
    if (angle > kFullTurn) angle -= kFullTurn;
    // Not std::clamp: scene limits given the wrong way round must not be undefined.
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

float CameraScript::TimeSignature(float speed) { return 1.0f / (1.0f + 80.0f * std::exp(-0.02f * speed)); }

ControllerType CameraScript::Scheme() const {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    return manager ? manager->controllerType : ControllerType::PC;
}

glm::vec2 CameraScript::TouchInput() {
    const Touchpad* pad = Touchpad::Instance.Get();
    if (!pad) {
        if (!missingPadReported_) engine::Log::Error("CameraScript: no Touchpad to look with");
        missingPadReported_ = true;
        return {0, 0};
    }
    missingPadReported_ = false;
    // Against the width, on both axes, so a pixel is a pixel whichever way the finger goes.
    const float width = static_cast<float>(std::max(engine::Screen::width(), 1));
    return glm::vec2(pad->HorizontalValue, pad->VerticalValue) * (kPadAxisPerScreenWidth / width);
}

float CameraScript::Sensitivity() {
    const float stored = engine::Prefs().GetFloat(kSensitivityKey, kDefaultSensitivity);
    // A NaN or infinite value would make the view NaN (0 * inf) and the player unable to move.
    const bool sane = std::isfinite(stored) && std::fabs(stored) <= kMaxSensitivity;
    const float sensitivity = sane ? stored : std::isfinite(stored) ? std::copysign(kMaxSensitivity, stored) : kDefaultSensitivity;
    if (!sane && !badSensitivityReported_)
        engine::Log::External(engine::LogLevel::Warning, std::string("Stored '") + kSensitivityKey + "' " +
                                                             engine::FormatNumber(stored) + " is out of range, read as " +
                                                             engine::FormatNumber(sensitivity));
    badSensitivityReported_ = !sane;
    return sensitivity;
}

void CameraScript::LateUpdate() {
    // Read every frame: the settings slider may change it at any time.
    const float sensitivity = Sensitivity();

    // Both the pad and the mouse measure this frame's movement, so the turn
    // follows how far the finger or the hand went, whatever the frame rate.
    const glm::vec2 look = Scheme() == ControllerType::Mobile
                               ? TouchInput()
                               : glm::vec2(engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y"));
    h += look.x * horizontalRotationSpeed * sensitivity;
    v -= look.y * verticalRotationSpeed * sensitivity;

    v = ClampAngle(v, minVerticalAngle, maxVerticalAngle);
    h = ClampAngle(h, -kFullTurn, kFullTurn);
    newRotation = engine::QuaternionFromEuler({v, h, 0});

    // A fixed share per frame, not per second.
    smoothRotation = glm::slerp(smoothRotation, newRotation, TimeSignature(kDampingScale / rotationDampening));
    const glm::vec3 euler = engine::EulerFromQuaternion(smoothRotation);
    smoothRotation = engine::QuaternionFromEuler({euler.x, euler.y, 0});

    if (engine::Transform* turned = cameraTransform.Get()) {
        missingCameraTransformReported_ = false;
        turned->SetRotation(smoothRotation);
    } else {
        if (!missingCameraTransformReported_) engine::Log::Error("CameraScript: no cameraTransform to turn");
        missingCameraTransformReported_ = true;
    }

    if (fCamShakeImpulse > 0) shakeCamera();
}

void CameraScript::shakeCamera() {
    const float impulse = fCamShakeImpulse;
    if (engine::Camera* main = engine::Camera::main()) {
        missingMainCameraReported_ = false;
        // One draw per axis, in x, y, z order, so a seeded shake repeats exactly.
        const float x = engine::Random::Range(-impulse, impulse);
        const float y = engine::Random::Range(-impulse, impulse);
        const float z = engine::Random::Range(-impulse, impulse);
        // Not undone: the camera keeps the sum of the offsets.
        main->transform().localPosition += glm::vec3(x, y, z) * kShakeScale;
    } else {
        if (!missingMainCameraReported_) engine::Log::Error("CameraScript: no main camera to shake");
        missingMainCameraReported_ = true;
    }

    float next = impulse - engine::Time::deltaTime() * impulse * kShakeDecayPerSecond;
    if (next < kShakeCutOff && next != 0) next = 0;
    fCamShakeImpulse = next;
}

} // namespace Corvane
