/*
 * Puts up the solid boxes of the complex: the ground slab, four outer walls, one wall ahead of the
 * player's start and a house behind each door point. Ground and walls share a helper that gives an
 * object a collider and a look of the same size; walls reach it through a second one that works
 * from a foot point and adds the tag. Houses are built apart, since they use a model with two
 * materials.
 */
#include "scenes/gameplay_world.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "scenes/surfaces.h"

namespace {

using engine::GameObject;

// The ground's top is at y = 0; the stages lie within x in [-45, 45] and z in [-30, 30].
constexpr glm::vec3 kGroundSize = {120, 1, 90};
constexpr float kWallHeight = 4;
constexpr float kWallThickness = 1;
// These are the inner faces: a wall's centre lies half its thickness further out, so the east wall
// fills x 55 to 56.
constexpr float kHalfWidthX = 55; // where the outer walls stand
constexpr float kHalfWidthZ = 40;
constexpr float kLobbyWallLength = 8;
// A home stands behind its door point, clear of the service road at x = 50.
constexpr glm::vec3 kHomeSize = {8, 4, 5}; // its front (the door's side) 8 wide
constexpr float kHomeFacingWest = -90;     // the model's door side, +z, turned to -x
constexpr glm::vec4 kHomeWalls[] = {{0.92f, 0.85f, 0.7f, 1}, {0.75f, 0.82f, 0.88f, 1}};
constexpr glm::vec4 kHomeTrim = {0.95f, 0.95f, 0.92f, 1};

GameObject& CreateBox(engine::Scene& scene, std::string name, glm::vec3 center, glm::vec3 size, glm::vec4 color,
                      std::string_view surface) {
    GameObject& object = scene.CreateObject(std::move(name));
    object.transform().localPosition = center;
    object.AddComponent<engine::BoxCollider>().size = size;
    SetSurface(SetLook(object, engine::PrimitiveType::Box, size, color), surface);
    return object;
}

// Takes the centre of the wall's foot and lifts the box by half its height, so a wall 4 high
// standing at y = 0 is centred at y = 2.
void CreateWall(engine::Scene& scene, std::string name, glm::vec3 footCenter, glm::vec3 size, glm::vec4 color,
                std::string_view surface) {
    GameObject& wall = CreateBox(scene, std::move(name), footCenter + glm::vec3(0, size.y / 2, 0), size, color, surface);
    wall.tag = "Wall";
}

// Solid, so the civilians walk round it to the door.
void CreateHome(engine::Scene& scene, std::size_t index, glm::vec3 doorPoint) {
    GameObject& home = scene.CreateObject("Home " + std::to_string(index + 1));
    // The origin is the middle of the house's floor, east of the door point by the step and half
    // the depth: 43.4 + 0.6 + 2.5 = 46.5, so the house fills x 44 to 49.
    home.transform().localPosition = doorPoint + glm::vec3(kHomeDoorStep + kHomeSize.z / 2, 0, 0);
    home.transform().SetLocalEulerAngles({0, kHomeFacingWest, 0});
    auto& body = home.AddComponent<engine::BoxCollider>();
    body.size = kHomeSize;
    // Raised by half the height because the origin is at floor level; the model below takes the
    // same centre, so the two coincide.
    body.center = {0, kHomeSize.y / 2, 0};
    // Must come before SetModel: SetLook adds a renderer with a single material when it finds
    // none, and the trim colour needs a second one at index 1.
    home.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(home.name + " Walls"),
                                                                 engine::MakeMaterial(home.name + " Trim")};
    SetModel(home, model::kBuilding, kHomeSize, kHomeWalls[index % std::size(kHomeWalls)], body.center)
        .sharedMaterials[1]
        ->SetColor(kHomeTrim);
}

} // namespace

void BuildGroundAndWalls(engine::Scene& scene) {
    GameObject& ground =
        CreateBox(scene, "Ground", {0, -kGroundSize.y / 2, 0}, kGroundSize, look::kGrass, surface::kGrass);
    ground.layer = engine::LayerMask::NameToLayer("Ground");

    // One thickness longer than the inner span, 111 and 81, so neighbouring walls overlap by half
    // a unit each way at the corners and leave no gap.
    const glm::vec3 alongX = {2 * kHalfWidthX + kWallThickness, kWallHeight, kWallThickness};
    const glm::vec3 alongZ = {kWallThickness, kWallHeight, 2 * kHalfWidthZ + kWallThickness};
    CreateWall(scene, "Wall_North", {0, 0, kHalfWidthZ + kWallThickness / 2}, alongX, look::kBrick, surface::kBrick);
    CreateWall(scene, "Wall_South", {0, 0, -kHalfWidthZ - kWallThickness / 2}, alongX, look::kBrick, surface::kBrick);
    CreateWall(scene, "Wall_East", {kHalfWidthX + kWallThickness / 2, 0, 0}, alongZ, look::kBrick, surface::kBrick);
    CreateWall(scene, "Wall_West", {-kHalfWidthX - kWallThickness / 2, 0, 0}, alongZ, look::kBrick, surface::kBrick);
    // The lobby's back wall, across the view the player starts with.
    CreateWall(scene, "Wall_Lobby", {kLobbyWallFaceX + kWallThickness / 2, 0, 0},
               {kWallThickness, kWallHeight, kLobbyWallLength}, look::kWall, surface::kPlaster);
    for (std::size_t i = 0; i < std::size(kHomeDoorPoints); ++i) CreateHome(scene, i, kHomeDoorPoints[i]);
}
