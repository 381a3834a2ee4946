#pragma once
// What a player sees of an object built in code: its shape, size and colour.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"

// Gives the object a shape and a main colour. An object that already has a
// mesh renderer keeps it and its materials, the first of them (or the one in
// `slot`) taking the colour; one without gets a renderer with a material named
// after it.
engine::MeshRenderer& SetLook(engine::GameObject& object, engine::PrimitiveType shape, glm::vec3 size,
                              glm::vec4 color, glm::vec3 center = {0, 0, 0}, int slot = 0);

// Gives the object the model of its kind (scenes/models/models.h), at `size`
// in its own units, the renderer's first slot taking `color`, as SetLook does.
engine::MeshRenderer& SetModel(engine::GameObject& object, std::string_view kind, glm::vec3 size, glm::vec4 color,
                               glm::vec3 center = {0, 0, 0});

// Draws the renderer's material in `slot` with the surface texture `name`
// (see surfaces.h), which its colour tints.
void SetSurface(engine::MeshRenderer& renderer, std::string_view name, int slot = 0);

// The colours the complex is painted in.
namespace look {
inline constexpr glm::vec4 kGrass = {0.36f, 0.58f, 0.3f, 1};
inline constexpr glm::vec4 kWall = {0.86f, 0.8f, 0.7f, 1};
inline constexpr glm::vec4 kWood = {0.58f, 0.4f, 0.24f, 1};
inline constexpr glm::vec4 kDarkWood = {0.4f, 0.26f, 0.15f, 1};
inline constexpr glm::vec4 kMetal = {0.55f, 0.58f, 0.62f, 1};
inline constexpr glm::vec4 kStone = {0.66f, 0.66f, 0.64f, 1};
inline constexpr glm::vec4 kWater = {0.2f, 0.55f, 0.85f, 0.85f};
inline constexpr glm::vec4 kPaper = {0.95f, 0.93f, 0.86f, 1};
inline constexpr glm::vec4 kCardboard = {0.72f, 0.55f, 0.35f, 1};
inline constexpr glm::vec4 kPlastic = {0.2f, 0.45f, 0.8f, 1};
inline constexpr glm::vec4 kBlack = {0.12f, 0.12f, 0.13f, 1};
inline constexpr glm::vec4 kRed = {0.8f, 0.15f, 0.15f, 1};
inline constexpr glm::vec4 kGreen = {0.2f, 0.65f, 0.3f, 1};
inline constexpr glm::vec4 kYellow = {0.95f, 0.8f, 0.2f, 1};
inline constexpr glm::vec4 kDust = {0.55f, 0.5f, 0.42f, 1};
inline constexpr glm::vec4 kSkin = {0.87f, 0.7f, 0.56f, 1};
inline constexpr glm::vec4 kLeaf = {0.75f, 0.45f, 0.15f, 1};
inline constexpr glm::vec4 kBrick = {0.72f, 0.38f, 0.3f, 1};
inline constexpr glm::vec4 kPaving = {0.8f, 0.78f, 0.74f, 1};
inline constexpr glm::vec4 kGravel = {0.74f, 0.66f, 0.54f, 1};
inline constexpr glm::vec4 kFreshPaint = {0.45f, 0.7f, 0.85f, 1}; // the buildings' new coat
} // namespace look
