#pragma once
// The player's walking controller: ramps the walking speed up and down, jumps
// with a one-second cool-down, falls under gravity, checks the ground with a
// small sphere, plays footsteps and the hand-bob while walking, and turns the
// body to the camera's heading. Input comes from the on-screen stick (touch)
// or the "Horizontal" and "Vertical" axes (PC). Other components only switch
// it on and off; while off the player neither moves, falls nor turns.
//
// The rig's origin is at the player's feet: the ground sphere sits
// -GroundedOffset above it.

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "game/core/enums.h"

namespace Corvane {

class FirstPersonController final : public engine::Behaviour {
public:
    static inline engine::Ref<FirstPersonController> Instance;
    float MoveSpeed = 4;        // units per second
    float SpeedChangeRate = 10; // per second
    float JumpHeight = 1.2f;
    float Gravity = -15;        // units per second squared
    bool Grounded = true;       // the last ground check
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.5f;
    int GroundLayers = 1 << 0;  // the "Default" layer unless the scene says otherwise
    engine::Ref<engine::GameObject> Camera; // whose heading the body follows
    bool canJump = true;                    // false during the cool-down
    engine::Ref<engine::Animation> animation_Hand;
    engine::Ref<engine::AudioSource> audioSourceWalk;
    float LastTimeWalkSound = 0;
    float WalkSoundPeriod = 0.5f;
    // Scene values that the controller does not read.
    float SprintSpeed = 6;
    float RotationSpeed = 1;
    float JumpTimeout = 0.1f;
    float FallTimeout = 0.15f;
    float TopClamp = 90;
    float BottomClamp = -90;

    // No ground test: a jump in mid-air is allowed once the cool-down is over.
    void Jump();
    // Unwraps once by a full turn either way, then clamps.
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);

    float speed() const { return _speed; }
    float verticalVelocity() const { return _verticalVelocity; }
    glm::vec2 input() const { return _input; }

    void Awake() override;
    void Start() override;
    void Update() override;
    // After every per-frame update, so the body follows this frame's heading.
    void LateUpdate() override;

private:
    void JumpAndGravity(ControllerType scheme);
    void GroundedCheck();
    void Move(ControllerType scheme);
    void FootstepStep();
    glm::vec2 ReadInput(ControllerType scheme);
    engine::Routine JumpCoolDown();

    float _speed = 0;
    float _verticalVelocity = 0;
    float _terminalVelocity = 53; // gravity is added only below this
    engine::Ref<engine::CharacterController> _controller;
    glm::vec2 _input = {0, 0};

    // Each missing piece of the scene is logged once until it turns up again.
    bool missingControllerReported_ = false;
    bool missingCameraReported_ = false;
    bool missingStickReported_ = false;
    bool missingWalkSourceReported_ = false;
    bool missingHandBobReported_ = false;
    bool missingHandBobClipReported_ = false;
};

} // namespace Corvane
