// Doors and the gate, tables, the desk with its drawer, the wall cabinet, the
// bed, the boards on the lobby wall and the bins with what is thrown in.

#include <utility>

#include <glm/glm.hpp>

#include "engine/render/model.h"
#include "scenes/look.h"
#include "scenes/models/complex_models.h"
#include "scenes/models/model_parts.h"
#include "scenes/models/models.h"
#include "scenes/surfaces.h"

namespace {

using engine::ModelLibrary;
using engine::ModelDesign;
using engine::PrimitiveType;
using model_parts::Own;
using model_parts::Slot;

constexpr glm::vec4 kLinen = {0.95f, 0.95f, 0.92f, 1};
constexpr glm::vec4 kInk = {0.25f, 0.25f, 0.3f, 1};

// A leaf 2.2 high and 1.1 wide across x, with two panels and a handle on each face.
ModelDesign Door() {
    ModelDesign m{model::kDoor, {0.2f, 2.2f, 1.1f}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Box, {0.08f, 2.2f, 1.1f}, {0, 0, 0}));
    for (float y : {0.5f, -0.5f})
        p.push_back(Own(PrimitiveType::Box, {0.1f, 0.8f, 0.8f}, {0, y, 0}, look::kDarkWood, surface::kWood));
    for (float x : {-0.08f, 0.08f})
        p.push_back(Own(PrimitiveType::Sphere, glm::vec3(0.09f), {x, 0, 0.42f}, look::kYellow));
    p.push_back(Own(PrimitiveType::Box, {0.1f, 0.15f, 1.0f}, {0, -1.0f, 0}, look::kMetal, surface::kMetal));
    return m;
}

// A gate leaf of the same size: rails, bars and spikes.
ModelDesign Gate() {
    ModelDesign m{model::kGate, {0.2f, 2.2f, 1.1f}, {}};
    auto& p = m.parts;
    for (float y : {-1.0f, 0.0f, 0.95f}) p.push_back(Slot(PrimitiveType::Box, {0.08f, 0.08f, 1.1f}, {0, y, 0}));
    for (int i = 0; i < 6; ++i) {
        const float z = -0.5f + 0.2f * static_cast<float>(i);
        p.push_back(Slot(PrimitiveType::Cylinder, {0.05f, 2.1f, 0.05f}, {0, -0.05f, z}));
        p.push_back(Slot(PrimitiveType::Cone, {0.09f, 0.15f, 0.09f}, {0, 1.03f, z}));
    }
    p.push_back(Own(PrimitiveType::Box, {0.14f, 0.2f, 0.12f}, {0, 0, 0.5f}, look::kYellow, surface::kMetal));
    return m;
}

ModelDesign Table() {
    ModelDesign m{model::kTable, {1, 0.9f, 2.4f}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Box, {1, 0.06f, 2.4f}, {0, 0.42f, 0}));
    p.push_back(Own(PrimitiveType::Box, {0.9f, 0.1f, 2.3f}, {0, 0.34f, 0}, look::kDarkWood, surface::kWood));
    for (float x : {-0.42f, 0.42f})
        for (float z : {-1.1f, 1.1f}) p.push_back(Slot(PrimitiveType::Box, {0.08f, 0.84f, 0.08f}, {x, -0.03f, z}));
    return m;
}

// 1.3 by 0.9 by 0.8: a top, two sides and a back, open at the front (+z) for its drawer.
ModelDesign Desk() {
    ModelDesign m{model::kDesk, {1.3f, 0.9f, 0.8f}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Box, {1.3f, 0.05f, 0.8f}, {0, 0.425f, 0}));
    for (float x : {-0.625f, 0.625f}) p.push_back(Slot(PrimitiveType::Box, {0.05f, 0.85f, 0.8f}, {x, -0.025f, 0}));
    p.push_back(Slot(PrimitiveType::Box, {1.2f, 0.85f, 0.04f}, {0, -0.025f, -0.38f}));
    p.push_back(Slot(PrimitiveType::Box, {1.2f, 0.03f, 0.76f}, {0, -0.11f, 0}));
    return m;
}

// 1 by 0.4 by 0.6: a tray with its front and handle at +z.
ModelDesign Drawer() {
    ModelDesign m{model::kDrawer, {1, 0.4f, 0.6f}, {}};
    auto& p = m.parts;
    p.push_back(Own(PrimitiveType::Box, {0.92f, 0.02f, 0.56f}, {0, -0.17f, -0.02f}, look::kWood, surface::kWood));
    for (float x : {-0.45f, 0.45f})
        p.push_back(Own(PrimitiveType::Box, {0.02f, 0.3f, 0.56f}, {x, -0.04f, -0.02f}, look::kWood, surface::kWood));
    p.push_back(Own(PrimitiveType::Box, {0.92f, 0.3f, 0.02f}, {0, -0.04f, -0.29f}, look::kWood, surface::kWood));
    p.push_back(Slot(PrimitiveType::Box, {1, 0.4f, 0.04f}, {0, 0, 0.28f}));
    p.push_back(Own(PrimitiveType::Box, {0.3f, 0.05f, 0.05f}, {0, 0.03f, 0.32f}, look::kMetal, surface::kMetal));
    return m;
}

// 0.9 across about the middle of its sphere: a first-aid cabinet whose back
// lies 0.45 behind, on the wall, its two doors at the front (+z).
// Open at the front (+z), its back on the wall, so the leaves that swing
// open show what it holds.
ModelDesign Cabinet() {
    ModelDesign m{model::kCabinet, {0.9f, 0.9f, 0.9f}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Box, {0.9f, 0.9f, 0.04f}, {0, 0, -0.43f}));
    for (float x : {-0.43f, 0.43f}) p.push_back(Slot(PrimitiveType::Box, {0.04f, 0.9f, 0.9f}, {x, 0, 0}));
    p.push_back(Own(PrimitiveType::Box, {0.96f, 0.05f, 0.94f}, {0, 0.47f, 0}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Box, {0.96f, 0.04f, 0.94f}, {0, -0.47f, 0}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Box, {0.82f, 0.03f, 0.8f}, {0, -0.1f, 0}, look::kMetal, surface::kMetal)); // the shelf
    return m;
}

// One leaf of the cabinet about its middle; `side` -1 is the left leaf, whose
// inner edge is at +x. The knob and half of the red cross sit at that edge.
ModelDesign CabinetLeaf(const char* name, float side) {
    ModelDesign m{name, {0.45f, 0.9f, 0.04f}, {}};
    auto& p = m.parts;
    const float inner = -side * 0.225f;
    p.push_back(Slot(PrimitiveType::Box, {0.43f, 0.88f, 0.04f}, {0, 0, 0}));
    p.push_back(Own(PrimitiveType::Box, {0.03f, 0.15f, 0.04f}, {inner * 0.8f, -0.15f, 0.03f}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Box, {0.18f, 0.11f, 0.01f}, {inner + side * 0.09f, 0.18f, 0.025f}, look::kRed));
    p.push_back(Own(PrimitiveType::Box, {0.055f, 0.36f, 0.01f}, {inner + side * 0.0275f, 0.18f, 0.025f}, look::kRed));
    return m;
}

// 2 long (x) by 0.6 by 1: the headboard at +x.
ModelDesign Bed() {
    ModelDesign m{model::kBed, {2, 0.6f, 1}, {}};
    auto& p = m.parts;
    for (float x : {-0.95f, 0.95f})
        for (float z : {-0.45f, 0.45f})
            p.push_back(Own(PrimitiveType::Box, {0.08f, 0.1f, 0.08f}, {x, -0.25f, z}, look::kDarkWood, surface::kWood));
    p.push_back(Own(PrimitiveType::Box, {2, 0.2f, 1}, {0, -0.1f, 0}, look::kWood, surface::kWood));
    p.push_back(Own(PrimitiveType::Box, {1.92f, 0.16f, 0.94f}, {0, 0.08f, 0}, kLinen));
    p.push_back(Slot(PrimitiveType::Box, {1.35f, 0.06f, 0.98f}, {-0.3f, 0.18f, 0}));
    p.push_back(Own(PrimitiveType::Box, {0.38f, 0.12f, 0.7f}, {0.72f, 0.22f, 0}, kLinen, "", {0, 0, 8}));
    p.push_back(Own(PrimitiveType::Box, {0.08f, 0.9f, 1.04f}, {0.99f, 0.15f, 0}, look::kDarkWood, surface::kWood));
    p.push_back(Own(PrimitiveType::Box, {0.08f, 0.5f, 1.04f}, {-0.99f, -0.05f, 0}, look::kDarkWood, surface::kWood));
    return m;
}

// 0.2 by 1.5 by 2 on a wall, facing -x: a frame (slot 0) round the cork (slot 1).
ModelDesign PosterBoard() {
    ModelDesign m{model::kPosterBoard, {0.2f, 1.5f, 2}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Box, {0.08f, 1.5f, 2}, {0.06f, 0, 0}));
    p.push_back(Slot(PrimitiveType::Box, {0.1f, 1.3f, 1.8f}, {-0.03f, 0, 0}, 1));
    for (float y : {-0.7f, 0.7f}) p.push_back(Slot(PrimitiveType::Box, {0.2f, 0.1f, 2}, {0, y, 0}));
    for (float z : {-0.95f, 0.95f}) p.push_back(Slot(PrimitiveType::Box, {0.2f, 1.5f, 0.1f}, {0, 0, z}));
    p.push_back(Slot(PrimitiveType::Box, {0.3f, 0.05f, 1.9f}, {-0.1f, -0.77f, 0}));
    return m;
}

// 0.05 by 0.3 by 0.3 on a wall, facing -x: a sheet with a few lines, pinned at the top.
ModelDesign OldPaper() {
    ModelDesign m{model::kOldPaper, {0.05f, 0.3f, 0.3f}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Box, {0.02f, 0.3f, 0.26f}, {0.01f, 0, 0}, 0, {0, 0, 0}));
    for (float y : {0.06f, 0.01f, -0.04f, -0.09f})
        p.push_back(Own(PrimitiveType::Box, {0.01f, 0.02f, 0.18f}, {-0.005f, y, 0}, kInk));
    p.push_back(Own(PrimitiveType::Sphere, glm::vec3(0.04f), {-0.015f, 0.12f, 0}, look::kRed));
    // A corner curling off the wall.
    p.push_back(Slot(PrimitiveType::Box, {0.02f, 0.07f, 0.07f}, {-0.02f, -0.13f, 0.1f}, 0, {0, 40, 0}));
    return m;
}

// 1.6 by 1.5 by 1.6: walls and a floor, open at the top, the lid raised at the back.
ModelDesign Bin() {
    ModelDesign m{model::kBin, {1.6f, 1.5f, 1.6f}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Box, {1.5f, 0.1f, 1.5f}, {0, -0.65f, 0}));
    for (float z : {-0.71f, 0.71f}) p.push_back(Slot(PrimitiveType::Box, {1.5f, 1.3f, 0.08f}, {0, -0.05f, z}));
    for (float x : {-0.71f, 0.71f}) p.push_back(Slot(PrimitiveType::Box, {0.08f, 1.3f, 1.34f}, {x, -0.05f, 0}));
    for (float z : {-0.75f, 0.75f})
        p.push_back(Own(PrimitiveType::Box, {1.6f, 0.08f, 0.1f}, {0, 0.62f, z}, look::kBlack, surface::kMetal));
    for (float x : {-0.75f, 0.75f})
        p.push_back(Own(PrimitiveType::Box, {0.1f, 0.08f, 1.6f}, {x, 0.62f, 0}, look::kBlack, surface::kMetal));
    p.push_back(Slot(PrimitiveType::Box, {1.6f, 0.9f, 0.06f}, {0, 1.07f, 0.85f}, 0, {-15, 0, 0}));
    p.push_back(Own(PrimitiveType::Box, {1.52f, 0.16f, 0.02f}, {0, 0.25f, -0.76f}, look::kYellow));
    for (float x : {-0.55f, 0.55f})
        p.push_back(Own(PrimitiveType::Cylinder, {0.25f, 0.1f, 0.25f}, {x, -0.65f, 0.82f}, look::kBlack, "", {0, 0, 90}));
    return m;
}

// A layer of what fills a bin, 1.3 by 0.4 by 1.3.
ModelDesign BinBoxes() {
    ModelDesign m{model::kBinBoxes, {1.3f, 0.4f, 1.3f}, {}};
    const glm::vec3 boxes[][2] = {{{0.5f, 0.35f, 0.5f}, {-0.35f, 0, -0.3f}},
                                  {{0.45f, 0.3f, 0.6f}, {0.3f, -0.02f, -0.25f}},
                                  {{0.55f, 0.38f, 0.45f}, {-0.25f, 0.01f, 0.32f}},
                                  {{0.4f, 0.3f, 0.4f}, {0.35f, -0.03f, 0.35f}}};
    float turn = 0;
    for (const auto& box : boxes) {
        m.parts.push_back(Own(PrimitiveType::Box, box[0], box[1], look::kCardboard, surface::kFabric, {0, turn, 0}));
        turn += 23;
    }
    return m;
}

ModelDesign BinBags() {
    ModelDesign m{model::kBinBags, {1.3f, 0.4f, 1.3f}, {}};
    const glm::vec3 bags[] = {{-0.3f, 0, -0.3f}, {0.3f, 0.02f, -0.25f}, {-0.25f, 0.03f, 0.3f}, {0.3f, 0, 0.3f}};
    for (glm::vec3 at : bags) m.parts.push_back(Own(PrimitiveType::Sphere, glm::vec3(0.55f), at, look::kBlack));
    return m;
}

// 0.6 by 1 by 0.6: a pedestal.
ModelDesign Stand() {
    ModelDesign m{model::kStand, {0.6f, 1, 0.6f}, {}};
    m.parts.push_back(Own(PrimitiveType::Box, {0.6f, 0.1f, 0.6f}, {0, -0.45f, 0}, look::kStone, surface::kStone));
    m.parts.push_back(Slot(PrimitiveType::Cylinder, {0.25f, 0.8f, 0.25f}, {0, 0, 0}));
    m.parts.push_back(Slot(PrimitiveType::Box, {0.5f, 0.1f, 0.5f}, {0, 0.45f, 0}));
    return m;
}

} // namespace

void RegisterFurnitureModels() {
    for (ModelDesign model : {Door(), Gate(), Table(), Desk(), Drawer(), Cabinet(), CabinetLeaf(model::kCabinetLeafLeft, -1), CabinetLeaf(model::kCabinetLeafRight, 1), Bed(), PosterBoard(), OldPaper(), Bin(),
                            BinBoxes(), BinBags(), Stand()})
        ModelLibrary::Register(std::move(model));
}
