// Buildings, fences, benches, the fountain, planters, the welcome sign,
// leaves and the service cart.

#include <cmath>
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
using engine::PoseChannel;
using engine::PrimitiveType;
using model_parts::Own;
using model_parts::ShownWhile;
using model_parts::Slot;

constexpr glm::vec4 kGlass = {0.55f, 0.75f, 0.9f, 1};
constexpr glm::vec4 kRoofTiles = {0.62f, 0.25f, 0.18f, 1};
constexpr glm::vec4 kDoorWood = {0.42f, 0.27f, 0.16f, 1};
constexpr glm::vec4 kSoil = {0.3f, 0.2f, 0.12f, 1};
constexpr glm::vec4 kShrub = {0.2f, 0.5f, 0.22f, 1};
constexpr glm::vec4 kTyre = {0.1f, 0.1f, 0.1f, 1};
constexpr glm::vec4 kSeat = {0.2f, 0.22f, 0.25f, 1};
constexpr glm::vec4 kLamp = {1, 0.95f, 0.7f, 1};

// 8 by 4 by 6 about its middle: walls up to 0.9, the roof above; the door in
// the middle of the +z face, a window either side of it and on every other face.
ModelDesign Building() {
    ModelDesign m{model::kBuilding, {8, 4, 6}, {}};
    auto& p = m.parts;
    p.push_back(Own(PrimitiveType::Box, {8.1f, 0.3f, 6.1f}, {0, -1.85f, 0}, look::kStone, surface::kStone));
    p.push_back(Slot(PrimitiveType::Box, {8, 2.9f, 6}, {0, -0.55f, 0}));
    p.push_back(Slot(PrimitiveType::Box, {8.5f, 0.12f, 6.5f}, {0, 0.96f, 0}, 1));
    p.push_back(Own(PrimitiveType::Wedge, {8.5f, 1.1f, 6.5f}, {0, 1.45f, 0}, kRoofTiles, surface::kRoofTiles));
    // The door, its frame and step.
    p.push_back(Slot(PrimitiveType::Box, {1.6f, 2.4f, 0.06f}, {0, -0.8f, 3.01f}, 1));
    p.push_back(Own(PrimitiveType::Box, {1.2f, 2.1f, 0.1f}, {0, -0.95f, 3.03f}, kDoorWood, surface::kWood));
    p.push_back(Own(PrimitiveType::Sphere, {0.1f, 0.1f, 0.1f}, {0.45f, -0.95f, 3.1f}, look::kMetal));
    p.push_back(Own(PrimitiveType::Box, {1.8f, 0.15f, 0.6f}, {0, -1.93f, 3.3f}, look::kStone, surface::kStone));
    // The windows, each a pane in a frame.
    auto window = [&p](glm::vec3 at, bool acrossX) {
        const glm::vec3 pane = acrossX ? glm::vec3(1.2f, 1, 0.06f) : glm::vec3(0.06f, 1, 1.2f);
        const glm::vec3 frame = acrossX ? glm::vec3(1.45f, 1.25f, 0.04f) : glm::vec3(0.04f, 1.25f, 1.45f);
        p.push_back(Slot(PrimitiveType::Box, frame, at, 1));
        p.push_back(Own(PrimitiveType::Box, pane, at, kGlass));
        // The sill under it.
        const glm::vec3 sill = acrossX ? glm::vec3(1.5f, 0.08f, 0.16f) : glm::vec3(0.16f, 0.08f, 1.5f);
        p.push_back(Slot(PrimitiveType::Box, sill, at - glm::vec3(0, 0.64f, 0), 1));
    };
    for (float x : {-2.6f, 2.6f}) {
        window({x, -0.35f, 3.02f}, true);
        window({x, -0.35f, -3.02f}, true);
    }
    for (float x : {-4.02f, 4.02f}) window({x, -0.35f, 0}, false);
    return m;
}

// 1.6 wide, 1.8 high, 0.2 deep: two posts and their rails stand from the start;
// the planks go up one by one as it is built, the fallen ones gone.
ModelDesign Fence() {
    ModelDesign m{model::kFence, {1.6f, 1.8f, 0.2f}, {}};
    auto& p = m.parts;
    for (float x : {-0.73f, 0.73f}) {
        p.push_back(Slot(PrimitiveType::Box, {0.14f, 1.8f, 0.14f}, {x, 0, 0}));
        p.push_back(Own(PrimitiveType::Box, {0.18f, 0.06f, 0.18f}, {x, 0.91f, 0}, look::kDarkWood, surface::kWood));
    }
    p.push_back(Slot(PrimitiveType::Box, {1.5f, 0.1f, 0.06f}, {0, -0.5f, 0.06f}));
    p.push_back(ShownWhile(Slot(PrimitiveType::Box, {1.5f, 0.1f, 0.06f}, {0, 0.5f, 0.06f}), PoseChannel::Progress,
                           0.1f, 1));
    constexpr int kPlanks = 7;
    for (int i = 0; i < kPlanks; ++i) {
        const float x = -0.54f + 0.18f * static_cast<float>(i);
        const float from = static_cast<float>(i) / kPlanks;
        p.push_back(ShownWhile(Own(PrimitiveType::Box, {0.15f, 1.5f, 0.04f}, {x, 0.05f, -0.01f}, look::kWood, surface::kWood),
                               PoseChannel::Progress, from, 1));
    }
    // Broken: one plank fallen flat at its foot, one leaning on the post.
    p.push_back(ShownWhile(Own(PrimitiveType::Box, {0.15f, 1.4f, 0.04f}, {0.1f, -0.88f, -0.4f}, look::kWood, surface::kWood,
                               {90, 20, 0}),
                           PoseChannel::Progress, 0, 0.5f));
    p.push_back(ShownWhile(Own(PrimitiveType::Box, {0.15f, 1.4f, 0.04f}, {0.45f, -0.2f, -0.12f}, look::kWood, surface::kWood,
                               {-12, 0, 28}),
                           PoseChannel::Progress, 0, 0.3f));
    return m;
}

// 1.6 wide, 1 high, 0.6 deep, sat on from -z: its frames stand from the start,
// the seat and then the back go on as it is built; broken, a slat lies at its foot.
ModelDesign Bench() {
    ModelDesign m{model::kBench, {1.6f, 1, 0.6f}, {}};
    auto& p = m.parts;
    for (float x : {-0.68f, 0.68f}) {
        p.push_back(Own(PrimitiveType::Box, {0.07f, 0.45f, 0.07f}, {x, -0.275f, -0.22f}, look::kBlack, surface::kMetal));
        p.push_back(Own(PrimitiveType::Box, {0.07f, 0.95f, 0.07f}, {x, -0.025f, 0.25f}, look::kBlack, surface::kMetal, {-8, 0, 0}));
        p.push_back(Own(PrimitiveType::Box, {0.07f, 0.06f, 0.5f}, {x, -0.1f, 0.02f}, look::kBlack, surface::kMetal));
    }
    const float seatZ[] = {-0.2f, 0, 0.2f};
    for (int i = 0; i < 3; ++i)
        p.push_back(ShownWhile(Slot(PrimitiveType::Box, {1.6f, 0.05f, 0.17f}, {0, -0.05f, seatZ[i]}),
                               PoseChannel::Progress, 0.2f * static_cast<float>(i), 1));
    p.push_back(ShownWhile(Slot(PrimitiveType::Box, {1.6f, 0.14f, 0.04f}, {0, 0.2f, 0.28f}, 0, {-8, 0, 0}),
                           PoseChannel::Progress, 0.6f, 1));
    p.push_back(ShownWhile(Slot(PrimitiveType::Box, {1.6f, 0.14f, 0.04f}, {0, 0.4f, 0.31f}, 0, {-8, 0, 0}),
                           PoseChannel::Progress, 0.8f, 1));
    p.push_back(ShownWhile(Slot(PrimitiveType::Box, {1.5f, 0.05f, 0.17f}, {0.1f, -0.47f, -0.5f}, 0, {0, 15, 0}),
                           PoseChannel::Progress, 0, 0.5f));
    return m;
}

// 3 across and 2.2 high about its middle: a round basin of water, a column
// with a bowl and a spout.
ModelDesign Fountain() {
    ModelDesign m{model::kFountain, {3, 2.2f, 3}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Cylinder, {3, 0.6f, 3}, {0, -0.8f, 0}));
    p.push_back(Own(PrimitiveType::Cylinder, {2.7f, 0.04f, 2.7f}, {0, -0.5f, 0}, look::kWater, surface::kWater));
    constexpr int kCoping = 10;
    for (int i = 0; i < kCoping; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kCoping;
        const float a = glm::radians(angle);
        p.push_back(Own(PrimitiveType::Box, {0.2f, 0.12f, 0.85f}, {1.4f * std::sin(a), -0.46f, 1.4f * std::cos(a)},
                        look::kStone, surface::kStone, {0, angle + 90, 0}));
    }
    p.push_back(Slot(PrimitiveType::Cylinder, {0.4f, 1.3f, 0.4f}, {0, 0.1f, 0}));
    p.push_back(Slot(PrimitiveType::Cylinder, {1.4f, 0.2f, 1.4f}, {0, 0.6f, 0}));
    p.push_back(Own(PrimitiveType::Cylinder, {1.2f, 0.04f, 1.2f}, {0, 0.7f, 0}, look::kWater, surface::kWater));
    p.push_back(Slot(PrimitiveType::Cylinder, {0.2f, 0.3f, 0.2f}, {0, 0.85f, 0}));
    p.push_back(Slot(PrimitiveType::Sphere, {0.3f, 0.3f, 0.3f}, {0, 1.0f, 0}));
    return m;
}

// 0.8 by 1.2 by 0.8: a square pot of soil with a shrub in flower.
ModelDesign Planter() {
    ModelDesign m{model::kPlanter, {0.8f, 1.2f, 0.8f}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Box, {0.72f, 0.5f, 0.72f}, {0, -0.35f, 0}));
    p.push_back(Slot(PrimitiveType::Box, {0.8f, 0.06f, 0.8f}, {0, -0.1f, 0}));
    p.push_back(Own(PrimitiveType::Box, {0.66f, 0.03f, 0.66f}, {0, -0.08f, 0}, kSoil));
    p.push_back(Own(PrimitiveType::Sphere, {0.62f, 0.62f, 0.62f}, {0, 0.2f, 0}, kShrub, surface::kGrass));
    p.push_back(Own(PrimitiveType::Sphere, {0.4f, 0.4f, 0.4f}, {0.1f, 0.42f, -0.05f}, kShrub, surface::kGrass));
    const glm::vec3 flowers[] = {{0.2f, 0.3f, -0.22f}, {-0.24f, 0.25f, -0.12f}, {0.05f, 0.55f, -0.2f},
                                 {-0.15f, 0.4f, 0.2f}, {0.26f, 0.2f, 0.18f}};
    const glm::vec4 colors[] = {look::kRed, look::kYellow, {0.95f, 0.5f, 0.7f, 1}, look::kYellow, look::kRed};
    for (int i = 0; i < 5; ++i) p.push_back(Own(PrimitiveType::Sphere, glm::vec3(0.1f), flowers[i], colors[i]));
    return m;
}

// 2.6 by 3.6 by 0.3 about its middle: a board on a pole, its lettering on both
// faces, as it turns.
ModelDesign WelcomeSign() {
    ModelDesign m{model::kWelcomeSign, {2.6f, 3.6f, 0.3f}, {}};
    auto& p = m.parts;
    p.push_back(Own(PrimitiveType::Cylinder, {0.6f, 0.15f, 0.6f}, {0, -1.72f, 0}, look::kStone, surface::kStone));
    p.push_back(Own(PrimitiveType::Cylinder, {0.14f, 2.9f, 0.14f}, {0, -0.35f, 0}, look::kMetal, surface::kMetal));
    p.push_back(Slot(PrimitiveType::Box, {2.5f, 1, 0.12f}, {0, 1.2f, 0}));
    for (float y : {0.68f, 1.72f})
        p.push_back(Own(PrimitiveType::Box, {2.6f, 0.08f, 0.16f}, {0, y, 0}, look::kDarkWood, surface::kWood));
    for (float x : {-1.27f, 1.27f})
        p.push_back(Own(PrimitiveType::Box, {0.08f, 1.1f, 0.16f}, {x, 1.2f, 0}, look::kDarkWood, surface::kWood));
    // A sun and two lines of lettering.
    p.push_back(Own(PrimitiveType::Cylinder, {0.5f, 0.15f, 0.5f}, {-0.85f, 1.2f, 0}, {1, 0.55f, 0.1f, 1}, "",
                    {90, 0, 0}));
    p.push_back(Own(PrimitiveType::Box, {1.3f, 0.18f, 0.14f}, {0.3f, 1.38f, 0}, look::kDarkWood));
    p.push_back(Own(PrimitiveType::Box, {1.0f, 0.1f, 0.14f}, {0.15f, 1.05f, 0}, look::kDarkWood));
    return m;
}

// Flat on the ground once the spawner has laid the object's z up: a blade
// faces the object's +z, turned about it by `turn` degrees.
engine::PartDesign LeafBlade(glm::vec2 size, glm::vec2 at, float lift, float turn, glm::vec4 color) {
    return Own(PrimitiveType::Quad, {size.x, size.y, 0.01f}, {at.x, at.y, lift}, color, surface::kGrass, {0, 180, turn});
}

ModelDesign Leaf() {
    ModelDesign m{model::kLeaf, {0, 0, 0}, {}};
    m.parts.push_back(LeafBlade({0.22f, 0.3f}, {0, 0}, 0.02f, 0, look::kLeaf));
    // Its stalk and the vein down its middle.
    m.parts.push_back(LeafBlade({0.03f, 0.14f}, {0, -0.2f}, 0.021f, 0, {0.45f, 0.3f, 0.12f, 1}));
    m.parts.push_back(LeafBlade({0.015f, 0.26f}, {0, 0}, 0.022f, 0, {0.55f, 0.32f, 0.1f, 1}));
    return m;
}

ModelDesign LeafPile() {
    ModelDesign m{model::kLeafPile, {0, 0, 0}, {}};
    const glm::vec4 shades[] = {look::kLeaf, {0.85f, 0.6f, 0.15f, 1}, {0.6f, 0.3f, 0.1f, 1}, {0.8f, 0.35f, 0.12f, 1}};
    for (int i = 0; i < 7; ++i) {
        const float a = glm::radians(51.0f * static_cast<float>(i));
        const float r = 0.08f + 0.03f * static_cast<float>(i % 3);
        m.parts.push_back(LeafBlade({0.2f, 0.28f}, {r * std::cos(a), r * std::sin(a)}, 0.02f + 0.012f * static_cast<float>(i),
                                    51.0f * static_cast<float>(i), shades[i % 4]));
    }
    // The heap under them, its point up.
    m.parts.push_back(Own(PrimitiveType::Cone, {0.45f, 0.12f, 0.45f}, {0, 0, 0.06f}, {0.55f, 0.32f, 0.12f, 1}, surface::kGrass,
                          {90, 0, 0}));
    return m;
}

// About its axles: the body above, the ground a wheel's radius below.
ModelDesign Cart() {
    ModelDesign m{model::kCart, {0, 0, 0}, {}};
    auto& p = m.parts;
    p.push_back(Slot(PrimitiveType::Box, {1.3f, 0.3f, 2.5f}, {0, 0.25f, 0}));
    for (float z : {-1.3f, 1.3f}) p.push_back(Own(PrimitiveType::Box, {1.42f, 0.15f, 0.12f}, {0, 0.15f, z}, kTyre));
    // The cowl and its lamps at the front (+z).
    p.push_back(Slot(PrimitiveType::Box, {1.3f, 0.4f, 0.6f}, {0, 0.6f, 0.95f}));
    for (float x : {-0.42f, 0.42f}) p.push_back(Own(PrimitiveType::Sphere, glm::vec3(0.16f), {x, 0.62f, 1.25f}, kLamp));
    // The seat and the wheel.
    p.push_back(Own(PrimitiveType::Box, {1.2f, 0.3f, 0.6f}, {0, 0.55f, 0.1f}, kSeat));
    p.push_back(Own(PrimitiveType::Box, {1.2f, 0.12f, 0.55f}, {0, 0.76f, 0.1f}, kSeat));
    p.push_back(Own(PrimitiveType::Box, {1.2f, 0.5f, 0.12f}, {0, 1.0f, -0.2f}, kSeat, "", {-10, 0, 0}));
    p.push_back(Own(PrimitiveType::Cylinder, {0.05f, 0.5f, 0.05f}, {-0.33f, 0.95f, 0.62f}, kTyre, "", {-30, 0, 0}));
    p.push_back(Own(PrimitiveType::Cylinder, {0.36f, 0.04f, 0.36f}, {-0.33f, 1.2f, 0.5f}, kTyre, "", {-60, 0, 0}));
    // The canopy on four posts.
    for (float x : {-0.6f, 0.6f})
        for (float z : {-0.3f, 1.1f})
            p.push_back(Own(PrimitiveType::Cylinder, {0.05f, 1.4f, 0.05f}, {x, 1.1f, z}, look::kMetal, surface::kMetal));
    p.push_back(Slot(PrimitiveType::Box, {1.45f, 0.08f, 1.8f}, {0, 1.82f, 0.4f}));
    // The cargo bed behind, with a bag of rubbish in it.
    p.push_back(Own(PrimitiveType::Box, {1.3f, 0.05f, 0.85f}, {0, 0.43f, -0.8f}, look::kMetal, surface::kMetal));
    for (float x : {-0.63f, 0.63f})
        p.push_back(Own(PrimitiveType::Box, {0.05f, 0.3f, 0.85f}, {x, 0.6f, -0.8f}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Box, {1.3f, 0.3f, 0.05f}, {0, 0.6f, -1.22f}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Sphere, glm::vec3(0.45f), {0.25f, 0.65f, -0.8f}, look::kBlack));
    return m;
}

// About its axle, which runs along x.
ModelDesign CartWheel() {
    const float d = 2 * model::kCartWheelRadius;
    ModelDesign m{model::kCartWheel, {0, 0, 0}, {}};
    m.parts.push_back(Own(PrimitiveType::Cylinder, {d, 0.22f, d}, {0, 0, 0}, kTyre, "", {0, 0, 90}));
    m.parts.push_back(Own(PrimitiveType::Cylinder, {d * 0.5f, 0.24f, d * 0.5f}, {0, 0, 0}, look::kMetal, surface::kMetal, {0, 0, 90}));
    // A spoke, so the turning shows.
    m.parts.push_back(Own(PrimitiveType::Box, {0.25f, d * 0.45f, 0.05f}, {0, 0, 0}, kTyre));
    return m;
}

} // namespace

void RegisterOutdoorModels() {
    for (ModelDesign model : {Building(), Fence(), Bench(), Fountain(), Planter(), WelcomeSign(), Leaf(), LeafPile(), Cart(),
                            CartWheel()})
        ModelLibrary::Register(std::move(model));
}
