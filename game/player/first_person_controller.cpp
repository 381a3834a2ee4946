#include "game/player/first_person_controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "game/hud/audio_manager.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/simple_joystick.h"

namespace Corvane {
namespace {

constexpr float kGroundedVerticalVelocity = -2; // keeps the controller pressed to the ground
constexpr float kJumpCoolDown = 1;              // seconds of scaled time
constexpr float kStickDeadZone = 0.1f;
constexpr float kNoInput = 1e-10f;              // squared length below which the input counts as none
constexpr float kNoDirection = 1e-5f;
constexpr float kFullTurn = 360;
constexpr float kFootstepPitchMin = 1, kFootstepPitchMax = 1.5f;
constexpr float kFootstepPeriodMin = 0.4f, kFootstepPeriodMax = 0.75f;

constexpr std::string_view kNoController = "no CharacterController on its object; the player does not move";

// Logs `what` once until `present` holds again; returns `present`. Nothing is
// built while all is there: this runs every frame.
bool Present(bool present, bool& reported, std::string_view what) {
    if (present) {
        reported = false;
        return true;
    }
    if (!reported) engine::Log::Error("FirstPersonController: " + std::string(what));
    reported = true;
    return false;
}

// To three decimals, ties to the even one.
float RoundToThousandths(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value * 1000.0f))) / 1000.0f;
}

} // namespace

void FirstPersonController::Awake() { Instance = this; }

void FirstPersonController::Start() {
    _controller = GetComponent<engine::CharacterController>();
    Present(static_cast<bool>(_controller), missingControllerReported_, kNoController);
}

float FirstPersonController::ClampAngle(float lfAngle, float lfMin, float lfMax) {
    if (lfAngle < -kFullTurn) lfAngle += kFullTurn;
    if (lfAngle > kFullTurn) lfAngle -= kFullTurn;
    // Not std::clamp: limits given the wrong way round must not be undefined.
    if (lfAngle < lfMin) return lfMin;
    if (lfAngle > lfMax) return lfMax;
    return lfAngle;
}

void FirstPersonController::Update() {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    const ControllerType scheme = manager ? manager->controllerType : ControllerType::PC;
    JumpAndGravity(scheme);
    GroundedCheck();
    Move(scheme);
}

void FirstPersonController::JumpAndGravity(ControllerType scheme) {
    if (scheme == ControllerType::PC && engine::Input::GetKeyUp(engine::KeyCode::Space)) Jump();
    // Grounded is still the previous frame's check.
    if (Grounded && _verticalVelocity < 0) _verticalVelocity = kGroundedVerticalVelocity;
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * engine::Time::deltaTime();
}

void FirstPersonController::Jump() {
    if (!canJump) return;
    Grounded = false;
    // A scene gravity pointing up gives no jump rather than a NaN speed.
    _verticalVelocity = std::sqrt(std::max(0.0f, JumpHeight * -2 * Gravity));
    if (AudioManager* sounds = AudioManager::Instance.Get()) sounds->Play_Jump();
    StartRoutine(JumpCoolDown());
}

engine::Routine FirstPersonController::JumpCoolDown() {
    canJump = false;
    co_await engine::Wait{kJumpCoolDown};
    canJump = true;
}

void FirstPersonController::GroundedCheck() {
    const glm::vec3 feet = transform().position();
    const glm::vec3 sphere = {feet.x, feet.y - GroundedOffset, feet.z};
    Grounded = engine::Physics::CheckSphere(sphere, GroundedRadius, GroundLayers,
                                            engine::QueryTriggerInteraction::Ignore);
}

glm::vec2 FirstPersonController::ReadInput(ControllerType scheme) {
    if (scheme == ControllerType::PC)
        return {engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
    const SimpleJoystick* stick = SimpleJoystick::Instance.Get();
    if (!Present(stick != nullptr, missingStickReported_, "no SimpleJoystick to walk with")) return {0, 0};
    const glm::vec2 value = {stick->HorizontalValue, stick->VerticalValue};
    return glm::length(value) < kStickDeadZone ? glm::vec2(0, 0) : value;
}

void FirstPersonController::Move(ControllerType scheme) {
    _input = ReadInput(scheme);
    const bool moving = glm::dot(_input, _input) >= kNoInput;
    // The stick's deflection beyond the dead zone does not scale the speed.
    const float targetSpeed = moving ? MoveSpeed : 0;
    const float dt = engine::Time::deltaTime();
    _speed = RoundToThousandths(_speed + (targetSpeed - _speed) * std::min(1.0f, std::max(0.0f, dt * SpeedChangeRate)));

    glm::vec3 direction(0);
    if (!moving) {
        if (engine::Animation* handBob = animation_Hand.Get(); handBob && handBob->isPlaying()) handBob->Stop();
    } else {
        direction = transform().right() * _input.x + transform().forward() * _input.y;
        FootstepStep();
    }

    engine::CharacterController* controller = _controller.Get();
    if (!Present(controller != nullptr, missingControllerReported_, kNoController)) return;
    const float length = glm::length(direction);
    const glm::vec3 walk = length > kNoDirection ? direction / length : glm::vec3(0);
    controller->Move(walk * (_speed * dt) + glm::vec3(0, _verticalVelocity, 0) * dt);
}

void FirstPersonController::FootstepStep() {
    const double now = engine::Time::time();
    if (now <= static_cast<double>(LastTimeWalkSound + WalkSoundPeriod)) return;
    // Drawn even without a source, so a seeded walk sounds the same with or without one.
    const float pitch = engine::Random::Range(kFootstepPitchMin, kFootstepPitchMax);
    if (engine::AudioSource* source = audioSourceWalk.Get();
        Present(source != nullptr, missingWalkSourceReported_, "no audioSourceWalk for the footsteps")) {
        source->pitch = pitch;
        source->Play();
    }
    LastTimeWalkSound = static_cast<float>(now);
    if (engine::Animation* handBob = animation_Hand.Get();
        Present(handBob != nullptr, missingHandBobReported_, "no animation_Hand for the hand-bob")) {
        if (!handBob->isPlaying())
            Present(handBob->Play(), missingHandBobClipReported_, "animation_Hand has no clip to play");
    }
    WalkSoundPeriod = engine::Random::Range(kFootstepPeriodMin, kFootstepPeriodMax);
}

void FirstPersonController::LateUpdate() {
    engine::GameObject* camera = Camera.Get();
    if (!Present(camera != nullptr, missingCameraReported_, "no Camera whose heading the body follows")) return;
    engine::Transform& view = camera->transform();
    const glm::quat viewRotation = view.rotation();
    const glm::vec3 body = transform().eulerAngles();
    transform().SetEulerAngles({body.x, view.eulerAngles().y, body.z});
    // The look owns the camera's rotation: turning the body under it must not
    // turn the view again, or a frozen look would keep spinning.
    if (&view != &transform() && view.IsChildOf(transform())) view.SetRotation(viewRotation);
}

} // namespace Corvane
