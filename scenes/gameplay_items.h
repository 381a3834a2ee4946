#pragma once
// The things to use in the first stage of the "GamePlay" scene, around the
// player's start and clear of the walk ahead of it (along +x): a locked double
// gate with its key, an office door, a drawer and a cabinet each holding an
// item, a note, a box and a bag of rubbish with their bin, a machine to clean,
// the broom to clean it with, a bench to mend with the hammer, a money bag, a
// med kit, food and drink. Each is tagged "Item" on the ray's layer, with a
// box collider (the cabinet a sphere), a renderer and its highlight.

#include <glm/glm.hpp>

#include "engine/scene.h"

// Where they stand, for tests and timelines that aim at them (the collider's centre).
inline constexpr glm::vec3 kDustyMachinePosition = {0, 1, 3.5f};   // ahead when turned to heading 0
inline constexpr glm::vec3 kBroomPosition = {2, 0.9f, 2.87f};       // heading 35
inline constexpr glm::vec3 kOfficeDoorPosition = {-4, 1.1f, 0};     // heading 270
inline constexpr glm::vec3 kBoxPosition = {1.75f, 0.3f, -3.03f};    // heading 150, on the ground
inline constexpr glm::vec3 kBinPosition = {0, 0.75f, -3};           // heading 180

// In one group under stage 0's root of the stage registry, after its guide
// points, so they go when the first stage does; a scene without the registry
// is logged and gets none.
void BuildGameplayItems(engine::Scene& scene);
