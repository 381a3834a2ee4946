// What the player picks up or carries. The small things on the tables fill a
// box of 0.4 by 0.3 by 0.4 and lie on its floor (y -0.15).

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

// Sizes are full extents about a centre origin, so this box reaches 0.15 above and below zero;
// kFloor has to change along with its height.
constexpr glm::vec3 kSmall = {0.4f, 0.3f, 0.4f};
// A part of height h rests on the floor when its centre is at kFloor + h / 2, which is where the
// offsets below come from.
constexpr float kFloor = -0.15f;
constexpr glm::vec4 kBun = {0.85f, 0.6f, 0.3f, 1};
constexpr glm::vec4 kPatty = {0.4f, 0.22f, 0.12f, 1};
constexpr glm::vec4 kTape = {0.8f, 0.7f, 0.5f, 1};
constexpr glm::vec4 kInk = {0.25f, 0.25f, 0.3f, 1};

// Lies flat along z: the bow covers -0.2 to -0.04 and the shaft -0.06 to 0.2, so they overlap by
// 0.02 and together span the box's whole 0.4 depth.
ModelDesign Key() {
    ModelDesign m{model::kKey, kSmall, {}};
    const float y = kFloor + 0.015f;
    m.parts.push_back(Slot(PrimitiveType::Cylinder, {0.16f, 0.03f, 0.16f}, {0, y, -0.12f}));
    // Thicker than the bow by 0.005 around the same centre, so the black shows on its faces and
    // reads as a hole.
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.06f, 0.035f, 0.06f}, {0, y, -0.12f}, look::kBlack));
    m.parts.push_back(Slot(PrimitiveType::Box, {0.04f, 0.03f, 0.26f}, {0, y, 0.07f}));
    // The teeth start inside the shaft, at x 0.01 against its edge at 0.02, so no gap opens
    // between them.
    for (float z : {0.13f, 0.18f}) m.parts.push_back(Slot(PrimitiveType::Box, {0.06f, 0.03f, 0.035f}, {0.04f, y, z}));
    return m;
}

// Two sheets, one a little askew, with lines of writing.
ModelDesign Note() {
    ModelDesign m{model::kNote, kSmall, {}};
    // The lower sheet takes the turn of 12 degrees; its top at kFloor + 0.01 is exactly where the
    // straight sheet begins.
    m.parts.push_back(Slot(PrimitiveType::Box, {0.24f, 0.01f, 0.32f}, {0.02f, kFloor + 0.005f, 0}, 0, {0, 12, 0}));
    m.parts.push_back(Slot(PrimitiveType::Box, {0.24f, 0.01f, 0.32f}, {0, kFloor + 0.015f, 0}));
    // Each line is sunk 0.001 into the upper sheet, whose top is at kFloor + 0.02, and stands
    // 0.003 above it.
    for (float z : {0.1f, 0.05f, 0.0f, -0.05f, -0.1f})
        m.parts.push_back(Own(PrimitiveType::Box, {0.16f, 0.004f, 0.015f}, {0, kFloor + 0.021f, z}, kInk));
    return m;
}

// A unit cardboard box, its flaps taped and a label on its side.
ModelDesign Box() {
    ModelDesign m{model::kBox, {1, 1, 1}, {}};
    m.parts.push_back(Slot(PrimitiveType::Box, {1, 1, 1}, {0, 0, 0}));
    // The dark seam between the flaps tops out at 0.505 and the tape across it at 0.506; equal
    // heights would flicker where they cross.
    m.parts.push_back(Own(PrimitiveType::Box, {1.01f, 0.01f, 0.02f}, {0, 0.5f, 0}, {0.5f, 0.38f, 0.22f, 1}));
    m.parts.push_back(Own(PrimitiveType::Box, {0.2f, 0.012f, 1.01f}, {0, 0.5f, 0}, kTape));
    // Tape running down both ends, from y 0.5, where it meets the top strip, to 0.2.
    for (float z : {-0.5f, 0.5f}) m.parts.push_back(Own(PrimitiveType::Box, {0.2f, 0.3f, 0.012f}, {0, 0.35f, z}, kTape));
    m.parts.push_back(Own(PrimitiveType::Box, {0.012f, 0.25f, 0.35f}, {-0.5f, 0, 0.1f}, look::kPaper));
    m.parts.push_back(Own(PrimitiveType::Box, {0.012f, 0.25f, 0.35f}, {0.5f, 0, 0.1f}, look::kPaper));
    return m;
}

// A unit plastic barrel, its lid askew over the rubbish it holds.
ModelDesign Rubbish() {
    ModelDesign m{model::kRubbish, {1, 1, 1}, {}};
    m.parts.push_back(Slot(PrimitiveType::Cylinder, {0.8f, 0.9f, 0.8f}, {0, -0.05f, 0}));
    for (float y : {-0.4f, 0.3f}) m.parts.push_back(Slot(PrimitiveType::Cylinder, {0.86f, 0.06f, 0.86f}, {0, y, 0}));
    // Centred at the barrel's rim, y 0.4, so the lower half is hidden and the upper half bulges
    // out.
    m.parts.push_back(Own(PrimitiveType::Sphere, glm::vec3(0.4f), {-0.12f, 0.4f, 0.08f}, look::kBlack));
    m.parts.push_back(Own(PrimitiveType::Box, {0.25f, 0.2f, 0.18f}, {0.18f, 0.42f, -0.1f}, look::kPaper, "", {20, 30, 10}));
    // Tilted 14 degrees, the lid's low edge drops about 0.42 * sin 14 = 0.1 from its centre, to
    // the rim's height at 0.4.
    m.parts.push_back(Slot(PrimitiveType::Cylinder, {0.84f, 0.06f, 0.84f}, {0.15f, 0.5f, 0}, 0, {0, 0, 14}));
    return m;
}

// 0.3 by 0.3 by 0.1: a gold star-like disc on a ribbon, standing.
ModelDesign Badge() {
    ModelDesign m{model::kBadge, {0.3f, 0.3f, 0.1f}, {}};
    // The quarter turn about x stands the disc up, its flat faces looking along z.
    m.parts.push_back(Slot(PrimitiveType::Cylinder, {0.2f, 0.04f, 0.2f}, {0, -0.04f, 0}, 0, {90, 0, 0}));
    // Turned 45 degrees, the square's corners reach 0.106 from the centre, just past the disc's
    // radius of 0.1, and show as four small points.
    m.parts.push_back(Slot(PrimitiveType::Box, {0.15f, 0.15f, 0.04f}, {0, -0.04f, 0}, 0, {0, 0, 45}));
    // The tilt comes from the offset: x of 0.04 gives 12 degrees and -0.04 gives -12, so the two
    // ribbons mirror each other.
    for (float x : {-0.04f, 0.04f})
        m.parts.push_back(Own(PrimitiveType::Box, {0.05f, 0.12f, 0.02f}, {x, 0.09f, 0}, look::kPlastic, "", {0, 0, x * 300}));
    return m;
}

ModelDesign MedKit() {
    ModelDesign m{model::kMedKit, kSmall, {}};
    m.parts.push_back(Slot(PrimitiveType::Box, {0.34f, 0.2f, 0.26f}, {0, kFloor + 0.1f, 0}));
    // The two bars of the cross lie on the lid at kFloor + 0.2. They share one height and one
    // colour, so their overlap doesn't show.
    m.parts.push_back(Own(PrimitiveType::Box, {0.2f, 0.01f, 0.06f}, {0, kFloor + 0.205f, 0}, look::kPaper));
    m.parts.push_back(Own(PrimitiveType::Box, {0.06f, 0.01f, 0.2f}, {0, kFloor + 0.205f, 0}, look::kPaper));
    m.parts.push_back(Own(PrimitiveType::Box, {0.14f, 0.04f, 0.03f}, {0, kFloor + 0.2f, 0.14f}, look::kBlack));
    return m;
}

ModelDesign MoneyBag() {
    ModelDesign m{model::kMoneyBag, kSmall, {}};
    m.parts.push_back(Slot(PrimitiveType::Sphere, glm::vec3(0.24f), {0, kFloor + 0.12f, 0}));
    // Upside down, the cone widens upwards as the gathered neck; its point is buried in the sphere
    // and its rim ends at the box's top, kFloor + 0.3.
    m.parts.push_back(Slot(PrimitiveType::Cone, {0.12f, 0.08f, 0.12f}, {0, kFloor + 0.26f, 0}, 0, {180, 0, 0}));
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.1f, 0.02f, 0.1f}, {0, kFloor + 0.235f, 0}, look::kYellow));
    m.parts.push_back(Own(PrimitiveType::Box, {0.03f, 0.1f, 0.01f}, {0, kFloor + 0.12f, -0.12f}, look::kYellow));
    return m;
}

ModelDesign Burger() {
    ModelDesign m{model::kBurger, kSmall, {}};
    // The layers stack upwards, each centre being the height so far plus half its own: bun to
    // 0.05, patty to 0.09, and so on. Changing one thickness means moving all those above it.
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.26f, 0.05f, 0.26f}, {0, kFloor + 0.025f, 0}, kBun));
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.27f, 0.04f, 0.27f}, {0, kFloor + 0.07f, 0}, kPatty));
    // The widest layer, so that its green edge sticks out between patty and bun.
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.29f, 0.015f, 0.29f}, {0, kFloor + 0.097f, 0}, look::kGreen));
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.26f, 0.06f, 0.26f}, {0, kFloor + 0.135f, 0}, kBun));
    m.parts.push_back(Own(PrimitiveType::Cone, {0.22f, 0.05f, 0.22f}, {0, kFloor + 0.19f, 0}, kBun));
    return m;
}

ModelDesign Soda() {
    ModelDesign m{model::kSoda, kSmall, {}};
    m.parts.push_back(Slot(PrimitiveType::Cylinder, {0.12f, 0.24f, 0.12f}, {0, kFloor + 0.12f, 0}));
    // Wider than the can by 0.002, which keeps the label's surface just outside the can's.
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.122f, 0.05f, 0.122f}, {0, kFloor + 0.13f, 0}, look::kPaper));
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.1f, 0.01f, 0.1f}, {0, kFloor + 0.245f, 0}, look::kMetal, surface::kMetal));
    // Leaning 10 degrees, the straw still has its lower end in the lid, at about kFloor + 0.241.
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.015f, 0.12f, 0.015f}, {0.02f, kFloor + 0.3f, 0}, look::kPaper,
                          "", {0, 0, -10}));
    return m;
}

// 0.3 by 0.2 by 0.3, lying: a stem with two leaves and its bloom.
ModelDesign Rose() {
    ModelDesign m{model::kRose, {0.3f, 0.2f, 0.3f}, {}};
    const float y = -0.08f;
    // Laid along x by the quarter turn, the stem runs from -0.14 to 0.1 and so ends inside the
    // bloom, which begins at 0.075.
    m.parts.push_back(Own(PrimitiveType::Cylinder, {0.02f, 0.24f, 0.02f}, {-0.02f, y, 0}, look::kGreen, "", {0, 0, 90}));
    m.parts.push_back(Slot(PrimitiveType::Sphere, glm::vec3(0.09f), {0.12f, y + 0.01f, 0}));
    m.parts.push_back(Slot(PrimitiveType::Cone, {0.1f, 0.06f, 0.1f}, {0.09f, y + 0.01f, 0}, 0, {0, 0, 90}));
    // As with the badge's ribbons, the offset sets the angle: z of 0.03 turns a leaf 27 degrees,
    // and -0.03 turns the other as far the opposite way.
    for (float z : {-0.03f, 0.03f})
        m.parts.push_back(Own(PrimitiveType::Box, {0.05f, 0.005f, 0.03f}, {-0.04f, y, z}, look::kGreen, "", {0, z * 900, 0}));
    return m;
}

// 0.3 by 0.2 by 0.3: two rolls of bandage and a packet.
ModelDesign Bandages() {
    ModelDesign m{model::kBandages, {0.3f, 0.2f, 0.3f}, {}};
    // This box is 0.2 high, so its floor is -0.1 and kFloor doesn't apply: a roll of radius 0.055
    // centred at -0.045 just touches it.
    for (float z : {-0.06f, 0.06f})
        m.parts.push_back(Slot(PrimitiveType::Cylinder, {0.11f, 0.1f, 0.11f}, {-0.05f, -0.045f, z}, 0, {0, 0, 90}));
    m.parts.push_back(Slot(PrimitiveType::Box, {0.08f, 0.05f, 0.2f}, {0.08f, -0.075f, 0}));
    m.parts.push_back(Own(PrimitiveType::Box, {0.03f, 0.052f, 0.1f}, {0.08f, -0.075f, 0}, look::kRed));
    return m;
}

} // namespace

// A new builder must be added to this list to be registered. The loop variable is a copy on
// purpose: elements of an initializer list are const and can't be moved from, but the copy can.
void RegisterSmallThingModels() {
    for (ModelDesign model : {Key(), Note(), Box(), Rubbish(), Badge(), MedKit(), MoneyBag(), Burger(), Soda(), Rose(),
                            Bandages()})
        ModelLibrary::Register(std::move(model));
}
