#pragma once
// The player rig of the "GamePlay" scene: the body on the "Player" layer
// (character controller, capsule collider, kinematic rigid body, footstep
// source, movement, the tools in hand), the main camera with its look, and the
// hands with the three tool models under the camera.

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/player/first_person_controller.h"

struct PlayerObjects {
    engine::GameObject& player;
    engine::GameObject& mainCamera;
    Corvane::FirstPersonController& controller;
};

// Where the player's feet stand when the scene starts; it looks along +x.
inline constexpr glm::vec3 kPlayerSpawn = {0, 0, 0};

PlayerObjects BuildPlayer(engine::Scene& scene);
