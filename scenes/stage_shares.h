#pragma once
// Each stage's own share of the things to use, so that none is missed once
// the first stage has gone: a table with a key, a note, a med kit, a money
// bag, a burger and a soda; a desk drawer and a cabinet either side of it; a
// door behind it that the key opens; a box and a bin. Each share stands on
// the ground where the player passes in its stage, turned to face the spot
// it is used from, clear of the stage's own work and of the ways walked.

#include <cstddef>

#include <glm/glm.hpp>

#include "engine/scene.h"

struct StageShareSpot {
    std::size_t stage;
    glm::vec3 standAt; // where the player stands to use it, on the ground
    float facing;      // the heading (0 along +z, 90 along +x) from there to the table's middle
};

inline constexpr StageShareSpot kStageShareSpots[] = {
    {1, {0, 0, 0}, 225},  {2, {4, 0, 13}, 90}, {3, {-14, 0, 14}, 0},  {4, {-28, 0, 14}, 225},
    {5, {0, 0, 0}, 225},  {6, {0, 0, -14}, 90}, {7, {0, 0, -22}, 70}, {8, {-12, 0, -22}, 0},
};

// Where a share's things lie, seen from its spot looking at the table (the
// facing is heading 180 here: ahead is -z, x to the left as seen).
inline constexpr float kShareTableDistance = 2.6f;
inline constexpr float kShareOnTableY = 1.05f;
inline constexpr float kShareThingsAlongTable[] = {-1.25f, -0.75f, -0.25f, 0.25f, 0.75f, 1.25f};
inline constexpr glm::vec3 kShareDrawer = {-2.6f, 0.6f, -2.0f};
inline constexpr glm::vec3 kShareCabinet = {2.6f, 0.45f, -2.0f};
inline constexpr glm::vec3 kShareDoor = {0, 1.1f, -4.4f};
inline constexpr glm::vec3 kShareBox = {-3.6f, 0.3f, -4.2f};
inline constexpr glm::vec3 kShareBin = {3.6f, 0.75f, -4.2f};
inline constexpr int kShareMoneyBagAmount = 200;

// The names the shares' things go by (food and drink keep their kinds' names,
// which key their stocks).
inline constexpr const char* kShareThingNames[] = {"Shed Key", "Caretaker Note", "Med Kit",
                                                   "Money Bag", "Burger",         "Soda"};
inline constexpr const char* kShareDrawerName = "Tool Drawer";
inline constexpr const char* kShareCabinetName = "Supply Cabinet";
inline constexpr const char* kShareDoorName = "Shed Door";
inline constexpr const char* kShareBoxName = "Box";
inline constexpr const char* kShareBinName = "Bin";

// A share's point in the world from its spot's view, as above.
glm::vec3 ShareToWorld(const StageShareSpot& spot, glm::vec3 seen);

// Under each stage root after its guide points; a scene without the stage
// registry's roots is logged and gets none.
void BuildStageShares(engine::Scene& scene);
