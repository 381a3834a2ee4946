#pragma once
// The seller's goods of the "GamePlay" scene: the inventory manager with its
// catalogue (two decorations and a poster, with prices, repair prices and
// required experience), the rows of the HUD's shop and inventory panel with
// their two tabs, the locating panel with its locate and rotate buttons, the
// shop area ahead of the player's start where decorations stand, a poster
// board on the lobby wall, and the food and drink kinds whose stocks the
// food-and-drink list shows. Built after the HUD, which it finds in the scene.

#include <glm/glm.hpp>

#include "engine/scene.h"

inline constexpr const char* kShopBench = "Bench";
inline constexpr const char* kShopPlanter = "Planter";
inline constexpr const char* kShopPoster = "Poster_Sunset";
inline constexpr const char* kPosterBoardName = "Board_Lobby";
inline constexpr float kPosterBoardFaceX = 5.8f; // in front of the lobby wall's face
// The shop floor, whose top is at the ground's, between these corners.
inline constexpr glm::vec3 kShopFloorMin = {2, 0, -1.5f};
inline constexpr glm::vec3 kShopFloorMax = {5, 0, 1.5f};

// The inventory builds its rows at its own start; should the economy
// manager's start come first, the restore of the built pieces builds them
// first, so either order of the two starts works.
void BuildGameplayInventory(engine::Scene& scene);
