// The models of what moves about the complex: its people, the service cart
// and the tools in the player's hands. Authored in metres.

#include <cmath>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/model.h"
#include "scenes/look.h"
#include "scenes/models/models.h"

namespace {

using engine::PartDesign;
using engine::ModelDesign;
using engine::PartMotion;
using engine::PoseChannel;
using engine::PrimitiveType;

constexpr glm::vec4 kTrousers = {0.2f, 0.23f, 0.32f, 1};
constexpr glm::vec4 kShoes = {0.16f, 0.12f, 0.1f, 1};
constexpr glm::vec4 kHair = {0.24f, 0.16f, 0.1f, 1};
constexpr glm::vec4 kCap = {0.15f, 0.3f, 0.55f, 1};
constexpr glm::vec4 kApron = {0.92f, 0.9f, 0.84f, 1};
constexpr glm::vec4 kSleeve = {0.22f, 0.34f, 0.55f, 1}; // the caretaker's overalls
constexpr glm::vec4 kBristles = {0.85f, 0.7f, 0.35f, 1};
constexpr glm::vec4 kBroomHandle = {0.95f, 0.8f, 0.2f, 1};

// A part in its own colour; Clothes takes the renderer's first slot.
PartDesign Part(PrimitiveType shape, glm::vec3 size, glm::vec3 at, glm::vec4 color, glm::vec3 rotation = {}) {
    PartDesign part;
    part.shape = shape;
    part.size = size;
    part.position = at;
    part.rotation = rotation;
    part.materialSlot = -1;
    part.color = color;
    return part;
}

PartDesign Clothes(PrimitiveType shape, glm::vec3 size, glm::vec3 at, glm::vec3 rotation = {}) {
    PartDesign part = Part(shape, size, at, {1, 1, 1, 1}, rotation);
    part.materialSlot = 0;
    return part;
}

// Swings about `pivot`'s x axis (forwards and back) by `channel`, as far as
// the `scaleBy` channel allows up to `scaleFull`.
PartDesign Swinging(PartDesign part, PoseChannel channel, glm::vec3 pivot, float degrees, float phase,
                       PoseChannel scaleBy, float scaleFull) {
    part.motion = PartMotion::Swing;
    part.channel = channel;
    part.axis = {1, 0, 0};
    part.pivot = pivot;
    part.amount = degrees;
    part.phase = phase;
    part.scaleBy = scaleBy;
    part.scaleFull = scaleFull;
    return part;
}

PartDesign Breathing(PartDesign part) {
    part.motion = PartMotion::Bob;
    part.channel = PoseChannel::Breath;
    part.axis = {0, 1, 0};
    part.amount = 0.012f;
    return part;
}

// Shown only while talking, or only while not.
PartDesign WhileTalking(PartDesign part, bool talking) {
    part.showChannel = PoseChannel::Talk;
    part.showFrom = talking ? 0.5f : -1.0f;
    part.showTo = talking ? 2.0f : 0.5f;
    return part;
}

// --- people ----------------------------------------------------------------------------------

constexpr float kHipHeight = 0.92f;
constexpr float kShoulderHeight = 1.47f;
constexpr float kNeckHeight = 1.56f;
constexpr float kLegSwing = 26;  // degrees each way at a walk
constexpr float kArmSwing = 22;
constexpr float kWalkingSpeed = 1.1f; // m/s at which the swing is full
constexpr float kNod = 7;             // degrees each way while talking
constexpr float kGesture = 18;

void AddLeg(ModelDesign& person, float side, float phase) {
    const glm::vec3 hip = {side * 0.11f, kHipHeight, 0};
    auto swing = [&](PartDesign part) {
        return Swinging(std::move(part), PoseChannel::Stride, hip, kLegSwing, phase, PoseChannel::Speed, kWalkingSpeed);
    };
    person.parts.push_back(swing(Part(PrimitiveType::Box, {0.16f, 0.82f, 0.17f}, {side * 0.11f, 0.5f, 0}, kTrousers)));
    person.parts.push_back(swing(Part(PrimitiveType::Box, {0.13f, 0.09f, 0.27f}, {side * 0.11f, 0.045f, 0.04f}, kShoes)));
}

// Upper arm in the clothes, bare forearm and hand, swinging from the shoulder
// against the leg of its side.
std::vector<PartDesign> Arm(float side, float phase) {
    const float x = side * 0.29f;
    const glm::vec3 shoulder = {x, kShoulderHeight, 0};
    std::vector<PartDesign> parts = {
        Clothes(PrimitiveType::Box, {0.12f, 0.32f, 0.13f}, {x, 1.32f, 0}),
        Part(PrimitiveType::Box, {0.095f, 0.3f, 0.1f}, {x, 1.03f, 0}, look::kSkin),
        Part(PrimitiveType::Box, {0.08f, 0.11f, 0.1f}, {x, 0.83f, 0}, look::kSkin),
    };
    for (PartDesign& part : parts)
        part = Swinging(std::move(part), PoseChannel::Stride, shoulder, kArmSwing, phase, PoseChannel::Speed,
                        kWalkingSpeed);
    return parts;
}

// The right arm while talking: the forearm raised before the chest, waving
// from the elbow with each gesture.
void AddTalkingArm(ModelDesign& person) {
    const float x = -0.29f;
    person.parts.push_back(
        WhileTalking(Clothes(PrimitiveType::Box, {0.12f, 0.32f, 0.13f}, {x, 1.32f, 0.04f}, {-15, 0, 0}), true));
    const glm::vec3 elbow = {x, 1.17f, 0.08f};
    auto gesture = [&](PartDesign part) {
        return WhileTalking(
            Swinging(std::move(part), PoseChannel::Breath, elbow, kGesture, 0, PoseChannel::Talk, 1), true);
    };
    person.parts.push_back(
        gesture(Part(PrimitiveType::Box, {0.095f, 0.3f, 0.1f}, {x, 1.2f, 0.23f}, look::kSkin, {-100, 0, 0})));
    person.parts.push_back(
        gesture(Part(PrimitiveType::Box, {0.08f, 0.11f, 0.1f}, {x, 1.24f, 0.42f}, look::kSkin, {-100, 0, 0})));
}

// Nods while talking, still otherwise.
PartDesign Nodding(PartDesign part) {
    return Swinging(std::move(part), PoseChannel::Breath, {0, kNeckHeight, 0}, kNod, 0, PoseChannel::Talk, 1);
}

// Body, limbs and face; the hair or cap goes on top.
void AddFullBody(ModelDesign& person, std::vector<PartDesign> headwear) {
    // Left leg leads at phase 0; each arm swings with the opposite leg.
    AddLeg(person, 1, 0);
    AddLeg(person, -1, glm::pi<float>());
    person.parts.push_back(Part(PrimitiveType::Box, {0.38f, 0.18f, 0.21f}, {0, kHipHeight, 0}, kTrousers));
    person.parts.push_back(Breathing(Clothes(PrimitiveType::Box, {0.44f, 0.5f, 0.24f}, {0, 1.24f, 0})));
    // The shoulders round off wider than the waist.
    person.parts.push_back(
        Breathing(Clothes(PrimitiveType::Capsule, {0.17f, 0.6f, 0.17f}, {0, kShoulderHeight - 0.04f, 0}, {0, 0, 90})));
    for (PartDesign& part : Arm(1, glm::pi<float>())) person.parts.push_back(std::move(part));
    for (PartDesign& part : Arm(-1, 0)) person.parts.push_back(WhileTalking(std::move(part), false));
    AddTalkingArm(person);
    person.parts.push_back(Part(PrimitiveType::Cylinder, {0.1f, 0.1f, 0.1f}, {0, kNeckHeight, 0}, look::kSkin));
    person.parts.push_back(Nodding(Part(PrimitiveType::Sphere, {0.22f, 0.22f, 0.22f}, {0, 1.67f, 0}, look::kSkin)));
    person.parts.push_back(Nodding(Part(PrimitiveType::Box, {0.04f, 0.05f, 0.05f}, {0, 1.66f, 0.11f}, look::kSkin)));
    for (PartDesign& part : headwear) person.parts.push_back(Nodding(std::move(part)));
}

// A dozen metres off: a leg with its shoe in one, the hips under the shirt,
// an arm as sleeve and bare forearm, a square head; a third fewer parts, all
// boxes, walking and talking as the full body does.
void AddDistantBody(ModelDesign& person, std::vector<PartDesign> headwear) {
    auto& parts = person.distant;
    for (const float side : {1.0f, -1.0f}) {
        const float x = side * 0.11f;
        parts.push_back(Swinging(Part(PrimitiveType::Box, {0.16f, 0.95f, 0.19f}, {x, 0.475f, 0.02f}, kTrousers),
                                 PoseChannel::Stride, {x, kHipHeight, 0}, kLegSwing, side > 0 ? 0 : glm::pi<float>(),
                                 PoseChannel::Speed, kWalkingSpeed));
    }
    parts.push_back(Breathing(Clothes(PrimitiveType::Box, {0.46f, 0.62f, 0.24f}, {0, 1.2f, 0})));
    for (const float side : {1.0f, -1.0f}) {
        const float x = side * 0.29f;
        for (PartDesign part : {Clothes(PrimitiveType::Box, {0.12f, 0.32f, 0.13f}, {x, 1.32f, 0}),
                                Part(PrimitiveType::Box, {0.095f, 0.41f, 0.1f}, {x, 0.985f, 0}, look::kSkin)}) {
            part = Swinging(std::move(part), PoseChannel::Stride, {x, kShoulderHeight, 0}, kArmSwing,
                            side > 0 ? glm::pi<float>() : 0, PoseChannel::Speed, kWalkingSpeed);
            parts.push_back(side > 0 ? std::move(part) : WhileTalking(std::move(part), false));
        }
    }
    const float x = -0.29f;
    parts.push_back(
        WhileTalking(Clothes(PrimitiveType::Box, {0.12f, 0.32f, 0.13f}, {x, 1.32f, 0.04f}, {-15, 0, 0}), true));
    parts.push_back(WhileTalking(Swinging(Part(PrimitiveType::Box, {0.095f, 0.41f, 0.1f}, {x, 1.22f, 0.29f},
                                               look::kSkin, {-100, 0, 0}),
                                          PoseChannel::Breath, {x, 1.17f, 0.08f}, kGesture, 0, PoseChannel::Talk, 1),
                                 true));
    // The head and neck in one.
    parts.push_back(Nodding(Part(PrimitiveType::Box, {0.2f, 0.28f, 0.2f}, {0, 1.64f, 0}, look::kSkin)));
    for (PartDesign& part : headwear) parts.push_back(Nodding(std::move(part)));
}

// A handful of pixels tall, or the shadow of one further off: legs, body and
// head, standing still.
void AddFarBody(ModelDesign& person) {
    person.far = {Part(PrimitiveType::Box, {0.36f, 0.9f, 0.18f}, {0, 0.45f, 0}, kTrousers),
                  Clothes(PrimitiveType::Box, {0.62f, 0.62f, 0.24f}, {0, 1.2f, 0}),
                  Part(PrimitiveType::Box, {0.2f, 0.28f, 0.2f}, {0, 1.64f, 0}, look::kSkin)};
}

ModelDesign Person(const char* name, std::vector<PartDesign> headwear, std::vector<PartDesign> distantHeadwear) {
    ModelDesign person{name, {0.8f, 1.8f, 0.8f}, {}};
    AddFullBody(person, std::move(headwear));
    AddDistantBody(person, std::move(distantHeadwear));
    AddFarBody(person);
    return person;
}

ModelDesign Civilian() {
    return Person(model::kCivilian,
                  {Part(PrimitiveType::Sphere, {0.235f, 0.235f, 0.235f}, {0, 1.69f, -0.025f}, kHair)},
                  // Over the top and the back of the head, the face left bare.
                  {Part(PrimitiveType::Box, {0.215f, 0.05f, 0.215f}, {0, 1.795f, -0.0075f}, kHair),
                   Part(PrimitiveType::Box, {0.215f, 0.2f, 0.13f}, {0, 1.72f, -0.045f}, kHair)});
}

// A peaked cap and an apron over the clothes.
ModelDesign Seller() {
    const PartDesign brim = Part(PrimitiveType::Box, {0.2f, 0.02f, 0.12f}, {0, 1.72f, 0.15f}, kCap);
    ModelDesign seller = Person(model::kSeller,
                                {Part(PrimitiveType::Cylinder, {0.235f, 0.09f, 0.235f}, {0, 1.75f, -0.005f}, kCap), brim},
                                {Part(PrimitiveType::Box, {0.22f, 0.09f, 0.22f}, {0, 1.77f, -0.005f}, kCap), brim});
    const PartDesign apron = Breathing(Part(PrimitiveType::Box, {0.34f, 0.6f, 0.02f}, {0, 1.05f, 0.125f}, kApron));
    seller.parts.push_back(apron);
    seller.distant.push_back(apron);
    return seller;
}

// --- the service cart ------------------------------------------------------------------------

// --- tools -----------------------------------------------------------------------------------

// A hand in a fist about `grip`, its forearm and sleeve running back and down
// towards the eye, on the right (side 1) or the left (-1).
void AddGrippingHand(ModelDesign& tool, glm::vec3 grip, float side = 1) {
    tool.parts.push_back(Part(PrimitiveType::Box, {0.085f, 0.1f, 0.1f}, grip, look::kSkin));
    tool.parts.push_back(Part(PrimitiveType::Box, {0.07f, 0.07f, 0.2f},
                              grip + glm::vec3(side * 0.01f, -0.04f, -0.13f), look::kSkin, {-15, side * -10, 0}));
    tool.parts.push_back(Part(PrimitiveType::Box, {0.1f, 0.1f, 0.14f}, grip + glm::vec3(side * 0.035f, -0.09f, -0.28f),
                              kSleeve, {-15, side * -10, 0}));
}

// The rest rotation (Euler degrees) that turns a part's +y onto `direction`.
glm::vec3 Pointing(glm::vec3 direction) {
    const glm::vec3 d = glm::normalize(direction);
    return {glm::degrees(std::acos(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0};
}

ModelDesign HeldWrench() {
    ModelDesign wrench{model::kHeldWrench, {}, {}};
    auto add = [&](PartDesign part) { wrench.parts.push_back(std::move(part)); };
    add(Part(PrimitiveType::Box, {0.045f, 0.3f, 0.02f}, {0, 0.09f, 0}, look::kMetal));
    // The open jaw: a bar across and two prongs, open at the top.
    add(Part(PrimitiveType::Box, {0.13f, 0.045f, 0.025f}, {0, 0.26f, 0}, look::kMetal));
    add(Part(PrimitiveType::Box, {0.035f, 0.08f, 0.025f}, {-0.0475f, 0.32f, 0}, look::kMetal, {0, 0, 8}));
    add(Part(PrimitiveType::Box, {0.035f, 0.08f, 0.025f}, {0.0475f, 0.32f, 0}, look::kMetal, {0, 0, -8}));
    // The ring end under the fist.
    add(Part(PrimitiveType::Cylinder, {0.075f, 0.025f, 0.075f}, {0, -0.07f, 0}, look::kMetal, {90, 0, 0}));
    AddGrippingHand(wrench, {0, 0.0f, 0});
    return wrench;
}

ModelDesign HeldHammer() {
    ModelDesign hammer{model::kHeldHammer, {}, {}};
    auto add = [&](PartDesign part) { hammer.parts.push_back(std::move(part)); };
    add(Part(PrimitiveType::Cylinder, {0.035f, 0.36f, 0.035f}, {0, 0.12f, 0}, look::kWood));
    // The head across the top: a round striking face one side, a split claw the other.
    add(Part(PrimitiveType::Box, {0.11f, 0.055f, 0.055f}, {0.01f, 0.31f, 0}, look::kMetal));
    add(Part(PrimitiveType::Cylinder, {0.065f, 0.04f, 0.065f}, {0.08f, 0.31f, 0}, look::kMetal, {0, 0, 90}));
    add(Part(PrimitiveType::Box, {0.09f, 0.025f, 0.02f}, {-0.08f, 0.295f, 0.013f}, look::kMetal, {0, 0, -25}));
    add(Part(PrimitiveType::Box, {0.09f, 0.025f, 0.02f}, {-0.08f, 0.295f, -0.013f}, look::kMetal, {0, 0, -25}));
    AddGrippingHand(hammer, {0, 0.0f, 0});
    return hammer;
}

// Bristles at `foot` and a handle up along `up` to `length` above them.
void AddBroom(ModelDesign& broom, glm::vec3 foot, glm::vec3 up, float length) {
    const glm::vec3 along = glm::normalize(up);
    const glm::vec3 turn = Pointing(along);
    broom.parts.push_back(
        Part(PrimitiveType::Cylinder, {0.04f, length, 0.04f}, foot + along * (0.1f + length / 2), kBroomHandle, turn));
    broom.parts.push_back(Part(PrimitiveType::Box, {0.34f, 0.06f, 0.08f}, foot + along * 0.16f, look::kDarkWood, turn));
    broom.parts.push_back(Part(PrimitiveType::Box, {0.38f, 0.14f, 0.07f}, foot + along * 0.07f, kBristles, turn));
}

// Held low across the body, both hands on the handle, the bristles ahead and
// down on the floor before the player where the eye sees them.
ModelDesign HeldBroom() {
    ModelDesign broom{model::kHeldBroom, {}, {}};
    const glm::vec3 foot = {-0.25f, -0.32f, 1.1f};
    const glm::vec3 up = glm::vec3(0.1f, 0.13f, -0.1f) - foot;
    AddBroom(broom, foot, up, glm::length(up) - 0.1f);
    AddGrippingHand(broom, foot + up * 0.8f);
    AddGrippingHand(broom, foot + up * 0.5f, -1);
    return broom;
}

ModelDesign StandingBroom() {
    ModelDesign broom{model::kBroom, {}, {}};
    AddBroom(broom, {0, -0.9f, 0}, {0, 1, 0}, 1.7f);
    return broom;
}

} // namespace

void RegisterPeopleModels() {
    for (ModelDesign design : {Civilian(), Seller(), HeldWrench(), HeldHammer(), HeldBroom(),
                           StandingBroom()})
        engine::ModelLibrary::Register(std::move(design));
}
