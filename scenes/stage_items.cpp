#include "scenes/stage_items.h"

#include <utility>

#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/player/bin_script.h"
#include "game/player/box_script.h"
#include "game/player/item_to_maintain_script.h"
#include "game/player/outline_effect.h"
#include "scenes/look.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr glm::vec4 kGlow = {1, 0.8f, 0.3f, 1};
constexpr glm::vec3 kBinSize = {1.6f, 1.5f, 1.6f};
constexpr float kFillBarAbove = 0.3f; // over the item's top
// The work left, drawn in the world as a bar facing the eye.
constexpr glm::vec3 kFillBarSize = {1, 0.12f, 1};
constexpr glm::vec4 kFillBarColor = {0.35f, 0.9f, 0.4f, 1};
constexpr glm::vec3 kBinStageSize = {1.3f, 0.4f, 1.3f}; // a layer of boxes or bags in the bin

engine::Ref<GameObject> CreateBinStage(Scene& scene, Transform& bin, const std::string& name, float height) {
    GameObject& stage = scene.CreateObject(name, &bin);
    stage.transform().localPosition = {0, height, 0};
    AddLook(stage, name);
    // Shown as the bin fills.
    stage.SetActive(false);
    return &stage;
}

} // namespace

// The colour a thing is painted in, by what its name says it is.
glm::vec4 ColorOf(const std::string& name) {
    static const std::pair<const char*, glm::vec4> kinds[] = {
        {"Machine", look::kDust},    {"Broom", look::kYellow},   {"Table", look::kWood},
        {"Bench", look::kDarkWood},  {"Door", look::kDarkWood},  {"Gate", look::kMetal},
        {"Fence", look::kWood},      {"Key", look::kYellow},     {"Note", look::kPaper},
        {"Paper", look::kPaper},     {"Bandages", look::kPaper}, {"Med Kit", look::kRed},
        {"Money", look::kGreen},     {"Burger", {0.8f, 0.5f, 0.2f, 1}}, {"Soda", {0.85f, 0.1f, 0.2f, 1}},
        {"Rose", {0.9f, 0.1f, 0.3f, 1}}, {"Drawer", look::kWood}, {"Cabinet", look::kDarkWood},
        {"Bags", look::kBlack},      {"Bag", look::kBlack},      {"Bin", {0.2f, 0.4f, 0.25f, 1}},
        {"Box", look::kCardboard},   {"Barrel", look::kPlastic}, {"Trash", look::kPlastic},
        {"Badge", look::kYellow},    {"Poster", look::kPaper},   {"Ledge", look::kStone},
    };
    for (const auto& [kind, color] : kinds)
        if (name.find(kind) != std::string::npos) return color;
    return look::kStone;
}

void AddLook(GameObject& object, const std::string& name) {
    object.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(name)};
    // The shape of what the player bumps into.
    if (const auto* box = object.GetComponent<engine::BoxCollider>())
        SetLook(object, engine::PrimitiveType::Box, box->size, ColorOf(name), box->center);
    else if (const auto* sphere = object.GetComponent<engine::SphereCollider>())
        SetLook(object, engine::PrimitiveType::Sphere, glm::vec3(2 * sphere->radius), ColorOf(name), sphere->center);
    else
        SetLook(object, engine::PrimitiveType::Box, kBinStageSize, ColorOf(name));
}

Corvane::ItemScript& CreateItem(Scene& scene, Transform& parent, const ItemSpec& entry) {
    GameObject& object = scene.CreateObject(entry.name, &parent);
    object.tag = "Item";
    object.layer = engine::LayerMask::NameToLayer("Default");
    object.transform().SetPosition(entry.position);
    if (entry.sphere) {
        const float diameter = glm::max(entry.size.x, glm::max(entry.size.y, entry.size.z));
        object.AddComponent<engine::SphereCollider>().radius = diameter / 2;
    } else {
        object.AddComponent<engine::BoxCollider>().size = entry.size;
    }
    AddLook(object, entry.name);
    object.AddComponent<Corvane::OutlineEffect>().endColor = kGlow;

    auto& item = object.AddComponent<Corvane::ItemScript>();
    item.Name = entry.name;
    item.itemType = entry.type;
    item.interactionType = entry.interaction;
    item.NeededHandType = entry.neededHand;
    return item;
}

void CreateProp(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position, glm::vec3 size) {
    GameObject& prop = scene.CreateObject(name, &parent);
    prop.transform().SetPosition(position);
    prop.AddComponent<engine::BoxCollider>().size = size;
    AddLook(prop, name);
}

Corvane::ItemScript& CreateMaintenanceItem(Scene& scene, Transform& parent, const ItemSpec& entry, float holdSteps) {
    Corvane::ItemScript& item = CreateItem(scene, parent, entry);
    item.gameObject().AddComponent<Corvane::ItemToMaintainScript>().durationForMaintain = holdSteps;
    GameObject& bar = scene.CreateObject(item.Name + " Fill", &item.transform());
    bar.transform().localPosition = {0, entry.size.y / 2 + kFillBarAbove, 0};
    bar.transform().localScale = kFillBarSize;
    auto& image = bar.AddComponent<engine::Image>();
    image.color = kFillBarColor;
    bar.SetActive(false);
    item.imageToFill = &image;
    return item;
}

Corvane::ItemScript& CreateCarryable(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position,
                                     float side) {
    Corvane::ItemScript& item = CreateItem(
        scene, parent, {name, Corvane::ItemType::Box, Corvane::InteractionType::Carry, position, glm::vec3(1)});
    // The collider stays a unit cube: the box's scale sizes it, and carrying halves that.
    item.transform().localScale = glm::vec3(side);
    item.gameObject().AddComponent<engine::Rigidbody>();
    item.gameObject().AddComponent<Corvane::BoxScript>();
    return item;
}

Corvane::ItemScript& CreateBin(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position) {
    Corvane::ItemScript& bin =
        CreateItem(scene, parent, {name, Corvane::ItemType::Bin, Corvane::InteractionType::None, position, kBinSize});
    bin.GetComponent<engine::BoxCollider>()->isTrigger = true;
    auto& stages = bin.gameObject().AddComponent<Corvane::BinScript>();
    Transform& binTransform = bin.transform();
    stages.Boxes = {CreateBinStage(scene, binTransform, name + " Boxes 1", -0.4f),
                    CreateBinStage(scene, binTransform, name + " Boxes 2", 0)};
    stages.trashBags = {CreateBinStage(scene, binTransform, name + " Bags 1", -0.4f),
                        CreateBinStage(scene, binTransform, name + " Bags 2", 0)};
    return bin;
}
