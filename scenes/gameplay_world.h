#pragma once
// The ground of the complex and its walls (tagged "Wall"), with one wall just
// ahead of the player's start, and the civilians' homes along the east wall.

#include <glm/glm.hpp>

#include "engine/scene.h"

// Where civilians go in at night: on the step of each home's door, which faces
// west, into the complex; the door is this far east of its point, as near as a
// civilian can walk up to a wall.
inline constexpr glm::vec3 kHomeDoorPoints[] = {{43.4f, 0, 18}, {43.4f, 0, -18}};
inline constexpr float kHomeDoorStep = 0.6f;

// The face of the wall ahead of the player's start, across its view along +x.
inline constexpr float kLobbyWallFaceX = 6;

void BuildGroundAndWalls(engine::Scene& scene);
