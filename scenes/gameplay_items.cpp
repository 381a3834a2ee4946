#include "scenes/gameplay_items.h"

#include <string>
#include <tuple>
#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/player/door_script.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/game_manager.h"
#include "game/player/item_script.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "scenes/stage_items.h"

namespace {

using Corvane::Hand_Type;
using Corvane::InteractionType;
using Corvane::ItemScript;
using Corvane::ItemType;
using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr int kGateKeyId = 1;
constexpr float kMachineHoldSteps = 8;
constexpr float kBenchHoldSteps = 6;
constexpr int kMoneyBagAmount = 250;

// The gate stands far from the office door, so neither takes the other for its second leaf.
constexpr glm::vec3 kGateLeftPosition = {-12, 1.1f, 8};
constexpr glm::vec3 kGateRightPosition = {-12, 1.1f, 9.1f};
// Two tables behind the start, either side of the office door, carry the small things.
constexpr glm::vec3 kLeftTable = {-4, 0.45f, 2.5f};
constexpr glm::vec3 kRightTable = {-4, 0.45f, -2.5f};
constexpr glm::vec3 kTableSize = {1, 0.9f, 2.4f};
constexpr float kOnTable = 0.6f; // from the table's centre up to a small item's
// The drawer's desk and the wall behind it that the cabinet hangs on.
constexpr glm::vec3 kDeskPosition = {-2, 0.45f, -3.56f};
constexpr glm::vec3 kDeskSize = {1.3f, 0.9f, 0.8f};
constexpr glm::vec3 kOfficeWallPosition = {-2, 1.25f, -4.01f};
constexpr glm::vec3 kOfficeWallSize = {2.4f, 2.5f, 0.2f};

// --- doors and keys ------------------------------------------------------------------

void BuildDoors(Scene& scene, Transform& stage) {
    for (auto [name, position, left] : {std::tuple{"Gate Left", kGateLeftPosition, true},
                                        std::tuple{"Gate Right", kGateRightPosition, false}}) {
        Corvane::DoorScript& leaf = CreateDoor(scene, stage, name, position, left);
        leaf.isLocked = true;
        leaf.KeyID_ToOpen = kGateKeyId;
        leaf.giveLockMessage = true;
    }
    CreateDoor(scene, stage, "Office Door", kOfficeDoorPosition);
}

// --- the tables: the key, the note and the small rewards ---------------------------------

glm::vec3 OnTable(glm::vec3 table, float along) { return table + glm::vec3(0, kOnTable, along); }

void BuildLeftTable(Scene& scene, Transform& stage) {
    CreateProp(scene, stage, "Left Table", kLeftTable, kTableSize);
    CreateKey(scene, stage, "Gate Key", OnTable(kLeftTable, 0.8f), kGateKeyId);
    CreateNote(scene, stage, "Welcome Note", OnTable(kLeftTable, 0),
               "Welcome, caretaker! The gate key is on this table and the broom leans by the dusty machine.");
    CreateMedKit(scene, stage, "Med Kit", OnTable(kLeftTable, -0.8f), kSmallThing);
}

void BuildRightTable(Scene& scene, Transform& stage) {
    CreateProp(scene, stage, "Right Table", kRightTable, kTableSize);
    CreateMoneyBag(scene, stage, "Money Bag", OnTable(kRightTable, -0.8f), kMoneyBagAmount);
    CreateItem(scene, stage, {"Burger", ItemType::Food, InteractionType::Grab, OnTable(kRightTable, 0), kSmallThing});
    CreateItem(scene, stage, {"Soda", ItemType::Drink, InteractionType::Grab, OnTable(kRightTable, 0.8f), kSmallThing});
}

// --- a drawer and a cabinet, each holding something ----------------------------------------

// Kept out of its container's object, so the container's highlight leaves it alone.
engine::Ref<GameObject> CreateInnerItem(Scene& scene, Transform& stage, const ItemSpec& entry) {
    return &CreateItem(scene, stage, entry).gameObject();
}

void BuildContainers(Scene& scene, Transform& stage) {
    constexpr glm::vec3 drawerPosition = {-2, 0.6f, -3.46f};
    // Just in front of the drawer slid out, so once it is open the ray finds the rose first.
    const glm::vec3 rosePosition = drawerPosition + kDrawerOut + glm::vec3(0.2f, 0.15f, 0.4f);
    CreateDrawer(scene, stage, "Desk Drawer", drawerPosition, {1, 0.4f, 0.6f},
                 CreateInnerItem(scene, stage,
                                 {"Rose", ItemType::Flower, InteractionType::Grab, rosePosition, {0.3f, 0.2f, 0.3f}}));

    constexpr glm::vec3 cabinetPosition = {-2, 1.7f, -3.46f};
    // Kept before the cabinet, so the cabinet's leaves and clip follow as they always have.
    const engine::Ref<GameObject> bandages =
        &CreateMedKit(scene, stage, "Bandages", cabinetPosition, {0.3f, 0.2f, 0.3f}).gameObject();
    CreateCabinet(scene, stage, "Wall Cabinet", cabinetPosition, bandages);
    CreateProp(scene, stage, "Office Wall", kOfficeWallPosition, kOfficeWallSize);
    // Seen, not solid: the drawer's own box is what the player aims at.
    GameObject& desk = scene.CreateObject("Office Desk", &stage);
    desk.transform().SetPosition(kDeskPosition);
    SetModel(desk, model::kDesk, kDeskSize, KindOf(desk.name).color);
}

// --- rubbish and the bin ---------------------------------------------------------------------

void BuildRubbish(Scene& scene, Transform& stage) {
    CreateCarryable(scene, stage, "Box", kBoxPosition, 0.6f);
    CreateCarryable(scene, stage, "Plastic Barrel Trash", {3, 0.35f, -3.5f}, 0.7f);
    CreateBin(scene, stage, "Bin", kBinPosition);
}

// --- cleaning and mending --------------------------------------------------------------------

void BuildMaintenance(Scene& scene, Transform& stage) {
    CreateMaintenanceItem(scene, stage,
                          {"Dusty Machine", ItemType::ItemToMaintain, InteractionType::Clean, kDustyMachinePosition,
                           {1.5f, 2, 1.5f}, Hand_Type::Clean},
                          kMachineHoldSteps);
    CreateMaintenanceItem(scene, stage,
                          {"Broken Bench", ItemType::ItemToMaintain, InteractionType::Build, {-2, 0.5f, 3.46f},
                           {1.6f, 1, 0.6f}, Hand_Type::Build},
                          kBenchHoldSteps);

    // Taking the broom from beside the machine puts it in hand.
    ItemScript& broom = CreateItem(
        scene, stage, {"Broom", ItemType::Flower, InteractionType::Grab, kBroomPosition, {0.6f, 1.8f, 0.6f}});
    // A broom to see, in a box easy to aim at.
    SetModel(broom.gameObject(), model::kBroom, glm::vec3(1), look::kYellow);
    broom.eventToInvokeWhenInteract.AddListener([] {
        if (auto* hands = Corvane::FPSHandRotator::Instance.Get()) hands->Switch_Hand(Hand_Type::Clean);
    });
}

Transform* FirstStageRoot(Scene& scene) {
    const auto* registry = scene.FindObjectOfType<GameManager>();
    if (!registry || registry->Levels.empty() || !registry->Levels[0]) return nullptr;
    return &registry->Levels[0]->transform();
}

} // namespace

void BuildGameplayItems(Scene& scene) {
    Transform* stageRoot = FirstStageRoot(scene);
    if (!stageRoot) {
        engine::Log::Error("GamePlay: no stage 0 root in the stage registry to hold the items");
        return;
    }
    // One group after the stage's guide points, which keep their child indices.
    GameObject& group = scene.CreateObject("Stage 0 Items", stageRoot);
    group.transform().SetPosition(glm::vec3(0));
    Transform* stage = &group.transform();
    BuildDoors(scene, *stage);
    BuildLeftTable(scene, *stage);
    BuildRightTable(scene, *stage);
    BuildContainers(scene, *stage);
    BuildRubbish(scene, *stage);
    BuildMaintenance(scene, *stage);
}
