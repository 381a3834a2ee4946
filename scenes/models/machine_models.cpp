// The things the caretaker cleans: the machine, the lockers and the shower.
// Their State runs from dusty (0) to clean (1) as they are cleaned, the dust
// going a patch at a time; a broken one (2) smokes. Fronts face -z.

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/model.h"
#include "scenes/look.h"
#include "scenes/models/complex_models.h"
#include "scenes/models/model_parts.h"
#include "scenes/models/models.h"
#include "scenes/surfaces.h"

namespace {

using engine::ModelLibrary;
using engine::PartDesign;
using engine::ModelDesign;
using engine::PoseChannel;
using engine::PrimitiveType;
using model_parts::Own;
using model_parts::ShownWhile;
using model_parts::Slot;

constexpr glm::vec4 kGrime = {0.45f, 0.4f, 0.3f, 1};
constexpr glm::vec4 kShine = {0.95f, 0.98f, 1, 1};
constexpr glm::vec4 kSmoke = {0.22f, 0.22f, 0.24f, 0.8f};
constexpr glm::vec4 kPanel = {0.18f, 0.2f, 0.24f, 1};
constexpr glm::vec4 kScreen = {0.3f, 0.9f, 0.6f, 1};
constexpr glm::vec4 kTile = {0.85f, 0.9f, 0.92f, 1};
constexpr glm::vec4 kLockerDoor = {0.35f, 0.5f, 0.7f, 1};

// Shown while dusty, until this much of the cleaning is done.
PartDesign Dust(glm::vec3 size, glm::vec3 at, float goneAt) {
    return ShownWhile(Own(PrimitiveType::Box, size, at, kGrime, surface::kDust), PoseChannel::State, model::kStateDusty,
                      goneAt - 0.001f);
}
PartDesign WhenClean(PartDesign part) {
    return ShownWhile(std::move(part), PoseChannel::State, model::kStateClean, model::kStateClean);
}
PartDesign WhenBroken(PartDesign part) {
    return ShownWhile(std::move(part), PoseChannel::State, model::kStateBroken, model::kStateBroken);
}
PartDesign UnlessBroken(PartDesign part) {
    return ShownWhile(std::move(part), PoseChannel::State, model::kStateDusty, model::kStateClean);
}

// Smoke rising over `top`.
void AddSmoke(std::vector<PartDesign>& p, glm::vec3 top) {
    p.push_back(WhenBroken(Own(PrimitiveType::Sphere, glm::vec3(0.35f), top + glm::vec3(0, 0.2f, 0), kSmoke)));
    p.push_back(WhenBroken(Own(PrimitiveType::Sphere, glm::vec3(0.5f), top + glm::vec3(0.1f, 0.6f, 0.05f), kSmoke)));
    p.push_back(WhenBroken(Own(PrimitiveType::Sphere, glm::vec3(0.7f), top + glm::vec3(-0.05f, 1.15f, 0.1f), kSmoke)));
}

// 1.5 by 2 by 1.5: a cabinet on a plinth with a control panel and screen,
// vents, a pipe up its side and a chimney.
ModelDesign Machine() {
    ModelDesign m{model::kMachine, {1.5f, 2, 1.5f}, {}};
    auto& p = m.parts;
    p.push_back(Own(PrimitiveType::Box, {1.5f, 0.15f, 1.5f}, {0, -0.925f, 0}, look::kBlack, surface::kMetal));
    p.push_back(Slot(PrimitiveType::Box, {1.3f, 1.6f, 1.3f}, {0, -0.05f, 0}));
    p.push_back(Own(PrimitiveType::Box, {1.4f, 0.12f, 1.4f}, {0, 0.81f, 0}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Cylinder, {0.24f, 0.3f, 0.24f}, {0.35f, 0.95f, 0.3f}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Cylinder, {0.12f, 1.4f, 0.12f}, {0.69f, -0.15f, 0.3f}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Box, {0.35f, 0.35f, 0.05f}, {0.69f, -0.15f, 0.3f}, look::kMetal, surface::kMetal, {0, 90, 0}));
    // The front: a panel with its screen and three buttons, the vents below.
    p.push_back(UnlessBroken(Own(PrimitiveType::Box, {0.9f, 0.4f, 0.05f}, {0, 0.52f, -0.67f}, kPanel)));
    p.push_back(WhenBroken(Own(PrimitiveType::Box, {0.9f, 0.4f, 0.05f}, {0.1f, 0.3f, -0.75f}, kPanel, "", {25, 0, -20})));
    p.push_back(UnlessBroken(Own(PrimitiveType::Box, {0.5f, 0.18f, 0.03f}, {0, 0.59f, -0.7f}, kScreen)));
    const glm::vec4 buttons[] = {look::kRed, look::kYellow, look::kGreen};
    for (int i = 0; i < 3; ++i)
        p.push_back(Own(PrimitiveType::Box, glm::vec3(0.1f, 0.1f, 0.04f),
                        {-0.25f + 0.25f * static_cast<float>(i), 0.41f, -0.7f}, buttons[i]));
    for (float y : {-0.35f, -0.5f, -0.65f})
        p.push_back(Own(PrimitiveType::Box, {0.9f, 0.05f, 0.04f}, {0, y, -0.67f}, look::kBlack));
    // Dust over the top, down the sides and on the front; the top goes first.
    p.push_back(Dust({1.42f, 0.03f, 1.42f}, {0, 0.885f, 0}, 0.25f));
    p.push_back(Dust({0.02f, 1.3f, 1.1f}, {-0.66f, 0.05f, 0}, 0.5f));
    p.push_back(Dust({0.02f, 1.3f, 1.1f}, {0.66f, 0.05f, -0.1f}, 0.75f));
    p.push_back(Dust({1.1f, 0.7f, 0.02f}, {0, -0.45f, -0.7f}, 1));
    p.push_back(Dust({0.5f, 0.2f, 0.02f}, {0.3f, 0.65f, -0.7f}, 1));
    // Clean: a shine down the front edges.
    for (float x : {-0.6f, 0.6f})
        p.push_back(WhenClean(Own(PrimitiveType::Box, {0.06f, 1.5f, 0.02f}, {x, -0.05f, -0.66f}, kShine)));
    AddSmoke(p, {0.35f, 1.1f, 0.3f});
    return m;
}

// 1.2 by 2 by 1.2: three lockers side by side, each door with its vents and handle.
ModelDesign Lockers() {
    ModelDesign m{model::kLockers, {1.2f, 2, 1.2f}, {}};
    auto& p = m.parts;
    p.push_back(Own(PrimitiveType::Box, {1.2f, 0.1f, 1.2f}, {0, -0.95f, 0}, look::kBlack, surface::kMetal));
    p.push_back(Slot(PrimitiveType::Box, {1.2f, 1.9f, 1.2f}, {0, 0.05f, 0}));
    for (float x : {-0.4f, 0.0f, 0.4f}) {
        p.push_back(UnlessBroken(Own(PrimitiveType::Box, {0.36f, 1.7f, 0.03f}, {x, 0.05f, -0.61f}, kLockerDoor, surface::kMetal)));
        for (float y : {0.75f, 0.68f, 0.61f})
            p.push_back(Own(PrimitiveType::Box, {0.24f, 0.03f, 0.02f}, {x, y, -0.63f}, look::kBlack));
        p.push_back(Own(PrimitiveType::Box, {0.04f, 0.16f, 0.04f}, {x + 0.12f, 0.05f, -0.64f}, look::kMetal));
    }
    // Broken: the middle door hangs open.
    p.push_back(WhenBroken(Own(PrimitiveType::Box, {0.36f, 1.7f, 0.03f}, {-0.2f, 0.05f, -0.95f}, kLockerDoor, surface::kMetal,
                               {0, 60, 0})));
    p.push_back(WhenBroken(Own(PrimitiveType::Box, {0.36f, 1.7f, 0.03f}, {-0.4f, 0.05f, -0.61f}, kLockerDoor, surface::kMetal)));
    p.push_back(WhenBroken(Own(PrimitiveType::Box, {0.36f, 1.7f, 0.03f}, {0.4f, 0.05f, -0.61f}, kLockerDoor, surface::kMetal)));
    p.push_back(Dust({1.22f, 0.03f, 1.22f}, {0, 1.015f, 0}, 0.25f));
    p.push_back(Dust({0.34f, 0.9f, 0.02f}, {-0.4f, -0.35f, -0.635f}, 0.5f));
    p.push_back(Dust({0.34f, 1.1f, 0.02f}, {0, -0.25f, -0.635f}, 0.75f));
    p.push_back(Dust({0.34f, 0.7f, 0.02f}, {0.4f, -0.45f, -0.635f}, 1));
    p.push_back(WhenClean(Own(PrimitiveType::Box, {1.2f, 0.05f, 0.02f}, {0, 0.92f, -0.62f}, kShine)));
    AddSmoke(p, {0, 1, 0});
    return m;
}

// 1.2 by 2 by 1.2: a tray, a tiled back with its tap, and a head on an arm.
ModelDesign Shower() {
    ModelDesign m{model::kShower, {1.2f, 2, 1.2f}, {}};
    auto& p = m.parts;
    p.push_back(Own(PrimitiveType::Box, {1.2f, 0.12f, 1.2f}, {0, -0.94f, 0}, kTile, surface::kPaving));
    p.push_back(Own(PrimitiveType::Cylinder, {0.12f, 0.01f, 0.12f}, {0, -0.875f, 0}, look::kBlack));
    p.push_back(Slot(PrimitiveType::Box, {1.2f, 1.88f, 0.08f}, {0, 0.06f, 0.56f}));
    p.push_back(Own(PrimitiveType::Cylinder, {0.06f, 1.7f, 0.06f}, {0, -0.05f, 0.48f}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Box, {0.05f, 0.05f, 0.45f}, {0, 0.8f, 0.26f}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Cylinder, {0.32f, 0.08f, 0.32f}, {0, 0.75f, 0.05f}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Box, {0.3f, 0.12f, 0.1f}, {0, 0.0f, 0.48f}, look::kMetal, surface::kMetal));
    p.push_back(Own(PrimitiveType::Sphere, glm::vec3(0.08f), {-0.18f, 0.0f, 0.45f}, look::kRed));
    p.push_back(Own(PrimitiveType::Sphere, glm::vec3(0.08f), {0.18f, 0.0f, 0.45f}, look::kPlastic));
    // A curtain rail round the front.
    p.push_back(Own(PrimitiveType::Box, {1.2f, 0.04f, 0.04f}, {0, 0.95f, -0.58f}, look::kMetal, surface::kMetal));
    p.push_back(Dust({1.1f, 0.02f, 1.1f}, {0, -0.875f, 0}, 0.25f));
    p.push_back(Dust({0.5f, 0.7f, 0.02f}, {-0.3f, -0.4f, 0.51f}, 0.5f));
    p.push_back(Dust({0.5f, 0.5f, 0.02f}, {0.3f, 0.35f, 0.51f}, 0.75f));
    p.push_back(Dust({0.36f, 0.1f, 0.36f}, {0, 0.7f, 0.05f}, 1));
    // Clean: water falling from the head.
    p.push_back(WhenClean(Own(PrimitiveType::Cylinder, {0.26f, 1.5f, 0.26f}, {0, -0.05f, 0.05f},
                              {0.6f, 0.8f, 1, 0.35f}, surface::kWater)));
    AddSmoke(p, {0, 0.85f, 0.05f});
    return m;
}

} // namespace

void RegisterMachineModels() {
    for (ModelDesign model : {Machine(), Lockers(), Shower()}) ModelLibrary::Register(std::move(model));
}
