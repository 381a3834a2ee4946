#pragma once
// The ground of the complex and its walls (tagged "Wall"), with one wall just
// ahead of the player's start.

#include "engine/scene.h"

// The face of the wall ahead of the player's start, across its view along +x.
inline constexpr float kLobbyWallFaceX = 6;

void BuildGroundAndWalls(engine::Scene& scene);
