#include "scenes/stage_items.h"

#include <utility>

#include "engine/animation.h"
#include "engine/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/prefs.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "game/player/bin_script.h"
#include "game/player/box_script.h"
#include "game/player/gain_script.h"
#include "game/player/hero_player_script.h"
#include "game/player/key_script.h"
#include "game/player/note_script.h"
#include "game/player/item_to_maintain_script.h"
#include "game/player/outline_effect.h"
#include "game/player/game_manager.h"
#include "game/player/maintenance_pose.h"
#include "game/tasks/task_keys.h"
#include "scenes/clips.h"
#include "scenes/look.h"
#include "scenes/models/models.h"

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
constexpr glm::vec3 kDoorLeaf = {0.2f, 2.2f, 1.1f}; // across x
constexpr float kDoorClipLength = 1.5f;
constexpr float kDoorSwing = 90; // degrees
constexpr float kDrawerClipLength = 0.6f;
constexpr float kCabinetSide = 0.9f;
constexpr float kCabinetClipLength = 1;
constexpr float kCabinetSwing = 100; // degrees: a little past square, as a cabinet leaf stops
constexpr glm::vec4 kCabinetWhite = {0.93f, 0.93f, 0.9f, 1};

engine::Ref<GameObject> CreateBinStage(Scene& scene, Transform& bin, const std::string& name, float height) {
    GameObject& stage = scene.CreateObject(name, &bin);
    stage.transform().localPosition = {0, height, 0};
    AddLook(stage, name);
    // Shown as the bin fills.
    stage.SetActive(false);
    return &stage;
}

// "Dusty Machine" cleaned is "Clean Machine"; "Broken Fence" built, "Mended Fence".
std::string FinishedName(const std::string& name) {
    const std::size_t space = name.find(' ');
    const std::string first = name.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : name.substr(space);
    if (first == "Dusty" || first == "Dirty") return "Clean" + rest;
    if (first == "Broken") return "Mended" + rest;
    return name + " Finished";
}

// Whether the task of the stage that holds `object` was done on an earlier run.
bool StageTaskDone(Scene& scene, const Transform& object) {
    const auto* registry = scene.FindObjectOfType<GameManager>(true);
    if (!registry) return false;
    for (const Transform* at = &object; at; at = at->parent())
        for (std::size_t stage = 0; stage < registry->Levels.size(); ++stage)
            if (registry->Levels[stage] && &registry->Levels[stage]->transform() == at)
                return engine::Prefs().GetInt(Corvane::TaskDoneKey(static_cast<int>(stage) + 1)) != 0;
    return false;
}

// The item is gone once its work is done, and its stage with the next task:
// what the player made of it stands in its place, outside the stage. It shows
// from the moment the work is done, or from the start when the stage's task
// was done before. Seen, not solid: the way through where the item stood stays
// open, as it was once the item had gone.
void CreateFinishedWork(Scene& scene, Corvane::ItemScript& item, const ItemSpec& entry, engine::PoseChannel work) {
    GameObject& done = scene.CreateObject(FinishedName(entry.name));
    done.transform().SetPosition(entry.position);
    done.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(done.name)};
    const KindLook& kind = KindOf(entry.name);
    if (kind.model) SetModel(done, kind.model, entry.size, kind.color);
    else SetLook(done, engine::PrimitiveType::Box, entry.size, kind.color);
    SetPose(done, work, 1);
    done.SetActive(StageTaskDone(scene, item.transform()));
    const engine::Ref<GameObject> shown = &done;
    item.eventToInvokeWhenInteract.AddListener([shown] {
        if (GameObject* object = shown.Get()) object->SetActive(true);
    });
}

// A leaf turns about its hinge, which stands at the object's origin on the leaf's outer edge
// (-z for a left leaf, +z for a right one); its box and its look stay where `position` put them.
void HingeOnEdge(Corvane::ItemScript& door, bool left) {
    const glm::vec3 toMiddle = {0, 0, (left ? 1 : -1) * kDoorLeaf.z / 2};
    door.transform().localPosition = door.transform().localPosition - toMiddle;
    door.GetComponent<engine::BoxCollider>()->center = toMiddle;
    door.GetComponent<engine::MeshFilter>()->center = toMiddle;
}

// Two leaves over the cabinet's front (+z), each hinged at its outer edge, for its clip to swing open.
void AddCabinetLeaves(Scene& scene, Corvane::ItemScript& cabinet) {
    constexpr float kThickness = 0.04f;
    // The cabinet's own model is open at the front: opened, the leaves show what it holds.
    const std::pair<const char*, float> leaves[] = {{clips::kCabinetLeftLeaf, -1.0f}, {clips::kCabinetRightLeaf, 1.0f}};
    for (auto [name, side] : leaves) {
        GameObject& leaf = scene.CreateObject(name, &cabinet.transform());
        leaf.transform().localPosition = {side * kCabinetSide / 2, 0, (kCabinetSide + kThickness) / 2};
        SetModel(leaf, side < 0 ? model::kCabinetLeafLeft : model::kCabinetLeafRight,
                 {kCabinetSide / 2, kCabinetSide, kThickness}, kCabinetWhite, {-side * kCabinetSide / 4, 0, 0});
    }
}

} // namespace

// What a thing looks like, by what its name says it is: the first word found
// in the name picks its model (none: its collider's box) and colour.
const KindLook& KindOf(const std::string& name) {
    static const KindLook kinds[] = {
        {"Machine", model::kMachine, {0.25f, 0.55f, 0.65f, 1}},
        {"Lockers", model::kLockers, look::kMetal},
        {"Shower", model::kShower, {0.8f, 0.88f, 0.92f, 1}},
        {"Broom", nullptr, look::kYellow},
        {"Table", model::kTable, look::kWood},
        {"Bench", model::kBench, look::kDarkWood},
        {"Door", model::kDoor, look::kDarkWood},
        {"Fence", model::kFence, look::kWood},
        {"Key", model::kKey, look::kYellow},
        // After the key: "Gate Key" is a key.
        {"Gate", model::kGate, look::kMetal},
        {"Note", model::kNote, look::kPaper},
        {"Bandages", model::kBandages, look::kPaper},
        {"Med Kit", model::kMedKit, look::kRed},
        {"Money", model::kMoneyBag, look::kGreen},
        {"Burger", model::kBurger, {0.8f, 0.5f, 0.2f, 1}},
        {"Soda", model::kSoda, {0.85f, 0.1f, 0.2f, 1}},
        {"Rose", model::kRose, {0.9f, 0.1f, 0.3f, 1}},
        {"Drawer", model::kDrawer, look::kWood},
        {"Desk", model::kDesk, look::kWood},
        {"Cabinet", model::kCabinet, {0.93f, 0.93f, 0.9f, 1}},
        {"Boxes", model::kBinBoxes, look::kCardboard},
        {"Bags", model::kBinBags, look::kBlack},
        {"Bin", model::kBin, {0.2f, 0.4f, 0.25f, 1}},
        {"Box", model::kBox, look::kCardboard},
        {"Trash", model::kRubbish, look::kPlastic},
        {"Stand", model::kStand, look::kStone},
        {"Badge", model::kBadge, look::kYellow},
        {"Poster", nullptr, look::kPaper},
        {"Ledge", nullptr, look::kStone},
        {"Planter", model::kPlanter, {0.72f, 0.4f, 0.26f, 1}},
        {"Wall", nullptr, look::kWall},
    };
    static const KindLook unknown{"", nullptr, look::kStone};
    for (const KindLook& kind : kinds)
        if (name.find(kind.word) != std::string::npos) return kind;
    return unknown;
}

void AddLook(GameObject& object, const std::string& name) {
    object.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(name)};
    const KindLook& kind = KindOf(name);
    // The shape of what the player bumps into.
    glm::vec3 size = kBinStageSize;
    glm::vec3 center{0};
    engine::PrimitiveType shape = engine::PrimitiveType::Box;
    if (const auto* box = object.GetComponent<engine::BoxCollider>()) {
        size = box->size;
        center = box->center;
    } else if (const auto* sphere = object.GetComponent<engine::SphereCollider>()) {
        size = glm::vec3(2 * sphere->radius);
        center = sphere->center;
        shape = engine::PrimitiveType::Sphere;
    }
    if (kind.model) SetModel(object, kind.model, size, kind.color, center);
    else SetLook(object, shape, size, kind.color, center);
}

void SetPose(GameObject& object, engine::PoseChannel channel, float value) {
    if (auto* filter = object.GetComponent<engine::MeshFilter>()) filter->pose.Set(channel, value);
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
    // Cleaning takes the model from dusty to clean; building puts it up.
    const engine::PoseChannel work =
        entry.interaction == Corvane::InteractionType::Clean ? engine::PoseChannel::State : engine::PoseChannel::Progress;
    item.gameObject().AddComponent<Corvane::MaintenancePose>().channel = work;
    CreateFinishedWork(scene, item, entry, work);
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

Corvane::DoorScript& CreateDoor(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position,
                                bool left) {
    Corvane::ItemScript& item = CreateItem(
        scene, parent, {name, Corvane::ItemType::Door, Corvane::InteractionType::Open, position, kDoorLeaf});
    HingeOnEdge(item, left);
    auto& swing = item.gameObject().AddComponent<engine::Animation>();
    // Either leaf swings towards -x.
    swing.AddClip(clips::DoorSwing("Custom_Animation_DoorLeft_Open", -kDoorSwing, kDoorClipLength));
    swing.AddClip(clips::DoorSwing("Custom_Animation_DoorRight_Open", kDoorSwing, kDoorClipLength));
    auto& door = item.gameObject().AddComponent<Corvane::DoorScript>();
    door.leftDoor = left;
    return door;
}

Corvane::DrawerScript& CreateDrawer(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position,
                                    glm::vec3 size, engine::Ref<GameObject> inner) {
    Corvane::ItemScript& drawer = CreateItem(
        scene, parent, {name, Corvane::ItemType::Drawer, Corvane::InteractionType::Open, position, size});
    auto& slide = drawer.gameObject().AddComponent<engine::Animation>();
    slide.AddClip(clips::DrawerSlide("DrawerOpen", drawer.transform(), kDrawerOut, true, kDrawerClipLength));
    slide.AddClip(clips::DrawerSlide("DrawerClose", drawer.transform(), kDrawerOut, false, kDrawerClipLength));
    auto& script = drawer.gameObject().AddComponent<Corvane::DrawerScript>();
    script.itemInDrawer = std::move(inner);
    return script;
}

Corvane::CabinetScript& CreateCabinet(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position,
                                      engine::Ref<GameObject> inner) {
    Corvane::ItemScript& cabinet = CreateItem(scene, parent,
                                              {name, Corvane::ItemType::Cabinet, Corvane::InteractionType::Open,
                                               position, glm::vec3(kCabinetSide), Corvane::Hand_Type::Any, true});
    AddCabinetLeaves(scene, cabinet);
    auto& doors = cabinet.gameObject().AddComponent<engine::Animation>();
    doors.AddClip(clips::CabinetDoors("Open", kCabinetSwing, kCabinetClipLength));
    auto& script = cabinet.gameObject().AddComponent<Corvane::CabinetScript>();
    script.itemInCabinet = std::move(inner);
    return script;
}

Corvane::ItemScript& CreateKey(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position,
                               int keyId) {
    Corvane::ItemScript& key = CreateItem(
        scene, parent, {name, Corvane::ItemType::Key, Corvane::InteractionType::Grab, position, kSmallThing});
    key.gameObject().AddComponent<Corvane::KeyScript>().KeyID = keyId;
    return key;
}

Corvane::ItemScript& CreateNote(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position,
                                const std::string& text) {
    Corvane::ItemScript& note = CreateItem(
        scene, parent, {name, Corvane::ItemType::Note, Corvane::InteractionType::Read, position, kSmallThing});
    auto& script = note.gameObject().AddComponent<Corvane::NoteScript>();
    script.noteText = text;
    script.meshRenderer = note.GetComponent<engine::MeshRenderer>();
    return note;
}

Corvane::ItemScript& CreateMoneyBag(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position,
                                    int amount) {
    Corvane::ItemScript& bag = CreateItem(
        scene, parent, {name, Corvane::ItemType::MoneyBag, Corvane::InteractionType::Grab, position, kSmallThing});
    auto& gain = bag.gameObject().AddComponent<Corvane::GainScript>();
    gain.type = Corvane::CollactableType::Money;
    gain.amount = amount;
    return bag;
}

Corvane::ItemScript& CreateMedKit(Scene& scene, Transform& parent, const std::string& name, glm::vec3 position,
                                  glm::vec3 size) {
    Corvane::ItemScript& kit = CreateItem(
        scene, parent, {name, Corvane::ItemType::MedKit, Corvane::InteractionType::Grab, position, size});
    const engine::Ref<GameObject> used = &kit.gameObject();
    kit.eventToInvokeWhenInteract.AddListener([used] {
        if (Corvane::HeroPlayerScript* hero = Corvane::HeroPlayerScript::Instance.Get()) hero->Heal();
        // Gone at the frame's end: the use still reads its name for the objectives.
        if (GameObject* object = used.Get()) engine::Destroy(*object);
    });
    return kit;
}
