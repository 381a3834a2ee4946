#include "scenes/gameplay_tasks.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/particle_system.h"
#include "engine/prefab.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/player/game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/tasks/change_materials.h"
#include "game/tasks/particle_off.h"
#include "game/tasks/player_controller.h"
#include "game/tasks/task_item.h"
#include "game/tasks/task_item_ui.h"
#include "game/tasks/task_manager.h"
#include "scenes/gameplay_stages.h"
#include "scenes/ui_builder.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "scenes/surface_look.h"
#include "scenes/surfaces.h"

namespace {

using Corvane::TaskItem;
using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr std::size_t kGuidePoint = 1;
// A flat pad on the ground: the player's capsule walks into it, while the
// look-at ray, which sees triggers too, passes over it.
constexpr glm::vec3 kDestinationTriggerSize = {1.6f, 0.4f, 1.6f};

// Under the vitals bars in the top-left corner (four bars of 24 with a gap of 12).
constexpr glm::vec2 kTaskPanelOffset = {theme::kMargin, -(theme::kMargin + 4 * (24 + theme::kGap))};
constexpr float kTaskPanelWidth = 460;
constexpr float kRowHeight = 88;
constexpr float kIconSize = 56;
constexpr float kBadgeSize = 44;
constexpr glm::vec4 kBadgeColor = {0.95f, 0.6f, 0.1f, 1};

// A by-name message a task sends when it is handed out or done: the object, then the operation.
struct TaskEvent {
    const char* object = nullptr;
    const char* operation = nullptr;
};

struct TaskSpec {
    const char* title;
    const char* description;
    const char* objective;
    int totalAmount;
    int coins;
    const char* marker = nullptr; // what the target arrow points at; none for most
    TaskEvent start = {};
    TaskEvent end = {};
};

// The HUD's object takes the tutorials' messages, the level screens' the success.
constexpr const char* kHudObject = "Canvas";
constexpr const char* kLevelScreensObject = "UI_Manager";

// Task n lives in stage root n - 1 (gameplay_stages.h). Each objective is
// one that only the described action reports: the dusty machine's name, a
// decoration placed, a broken fence built (placing equipment reports "Build"
// too), a bag thrown into the bin (carrying reports "Carry" on every pick-up),
// and so on. Handing a task out shows its hand tutorial on a new device; the
// last one ends with the success screen.
const TaskSpec kTasks[] = {
    {"Clean the machine", "Take the broom and clean the dusty machine", "Dusty Machine", 1, 100, "Dusty Machine",
     {kHudObject, "HandTutorialcleanMachine"}, {kHudObject, "HandTutorialcleanMachine"}},
    {"Decorate", "Buy a decoration from the seller and place it", "Decoration", 1, 150, nullptr,
     {kHudObject, "HandTutorial"}},
    {"Mend", "Build what is broken with the hammer", kBrokenFence, 2, 150, nullptr, {kHudObject, "HandTutorialBuild"}},
    {"Rubbish", "Carry the rubbish to the bin", kBinnedRubbish, 2, 150, nullptr,
     {kHudObject, "HandTutorialDispatch"}},
    {"Clean up", "Clean three dirty things with the broom", "Clean", 3, 200, nullptr,
     {kHudObject, "HandTutorialcleanMachine1"}},
    {"Poster", "Buy a poster and put it up on a board", "Poster", 1, 200, nullptr, {kHudObject, "HandTutorialBuild2"}},
    {"Visitors", "Talk to two visitors", "Talk", 2, 250},
    {"Main building", "Paint the main building", "PaintBuilding", 1, 300},
    {"Ground floor", "Paint the ground floor of the main building", "GroundFloorPaint", 1, 400, nullptr, {},
     {kLevelScreensObject, "Success"}},
};
constexpr int kTaskCount = static_cast<int>(std::size(kTasks));

std::vector<Corvane::TaskItemRef> MakeTasks() {
    std::vector<Corvane::TaskItemRef> tasks;
    for (int index = 0; index < kTaskCount; ++index) {
        const TaskSpec& entry = kTasks[index];
        auto task = std::make_shared<TaskItem>();
        task->ID = index + 1;
        task->Title = entry.title;
        task->Description = entry.description;
        task->Icon = engine::MakeSprite("TaskIcon" + std::to_string(task->ID));
        task->ObjectiveName = entry.objective;
        task->TotalAmount = entry.totalAmount;
        task->Amount = entry.totalAmount;
        task->CoinAmount = entry.coins;
        // The ninth names the first, so the list starts again after it.
        task->NextTaskIDToAssign = task->ID % kTaskCount + 1;
        if (entry.marker) {
            task->ShowMarker = true;
            task->MarkerName = entry.marker;
        }
        if (entry.start.object) {
            task->Starting_Object = entry.start.object;
            task->Starting_Event_Name = entry.start.operation;
        }
        if (entry.end.object) {
            task->End_Object = entry.end.object;
            task->End_Event_Name = entry.end.operation;
        }
        tasks.push_back(std::move(task));
    }
    return tasks;
}

// The row the task panel copies: the icon, the description, and the counter
// on its badge. The panel stacks its rows; the words wrap and fit between the
// icon and the badge.
engine::PrefabRef MakeRowTemplate() {
    return std::make_shared<engine::Prefab>("TaskRow", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& rowObject =
            CreatePanel(scene, "TaskRow", parent, UiPlace::At(engine::Anchor::Top, {kTaskPanelWidth, kRowHeight})).gameObject();
        auto& row = rowObject.AddComponent<Corvane::TaskItemUI>();
        Transform& under = rowObject.transform();
        row.Image = &CreateImage(scene, "Image", &under, UiPlace::At(engine::Anchor::Left, {kIconSize, kIconSize}, {theme::kGap, 0}));
        const float textLeft = theme::kGap + kIconSize + theme::kGap;
        const float textRight = theme::kGap + kBadgeSize + theme::kGap;
        row.Description = &CreateLabel(scene, "Description", &under,
                                       UiPlace::Edges(engine::Anchor::BottomLeft, engine::Anchor::TopRight, textLeft,
                                                      theme::kGap * 0.5f, textRight, theme::kGap * 0.5f),
                                       "", theme::kFontSmall, engine::TextAnchor::MiddleLeft);
        row.Counter_Image = &CreateImage(scene, "Counter_Image", &under,
                                         UiPlace::At(engine::Anchor::Right, {kBadgeSize, kBadgeSize}, {-theme::kGap, 0}),
                                         kBadgeColor);
        row.Counter_Text = &CreateLabel(scene, "Counter_Text", &row.Counter_Image->transform(), UiPlace::Fill(2), "",
                                        theme::kFontSmall, engine::TextAnchor::MiddleCenter, theme::kTextDark);
        return rowObject;
    });
}

// The line drawn through the world rides on the player; its flat copy is for the map view.
PlayerController& BuildGuideLine(Scene& scene, Corvane::HeroPlayerScript& hero) {
    GameObject& line = scene.CreateObject("GuideLine", &hero.transform());
    engine::MaterialRef lineLook = engine::MakeMaterial("GuideLine");
    lineLook->SetColor({0.2f, 0.95f, 0.55f, 0.9f});
    line.AddComponent<engine::LineRenderer>().sharedMaterials = {lineLook};
    auto& guide = line.AddComponent<PlayerController>();
    // Walls and items stand on the default layer; the ground and the player do not block.
    guide.obstacleLayer = engine::LayerMask::GetMask({"Default"});

    auto& mapLine = scene.CreateObject("GuideLine_Map").AddComponent<engine::LineRenderer>();
    engine::MaterialRef mapLook = engine::MakeMaterial("GuideLineMap");
    mapLook->SetColor({0.2f, 0.95f, 0.55f, 1});
    mapLine.sharedMaterials = {mapLook};
    mapLine.gameObject().layer = engine::LayerMask::NameToLayer("Minimap");
    guide.mapLine = &mapLine;
    return guide;
}

// Every stage's guide target gets a trigger that the player walks into.
void BuildGuideDestinations(Scene& scene, const GameManager& stages) {
    for (std::size_t index = 0; index < stages.Levels.size(); ++index) {
        const Levels* root = stages.Levels[index].Get();
        const bool hasPoint = root && root->transform().childCount() > kGuidePoint;
        Transform* point = hasPoint ? root->transform().GetChild(kGuidePoint) : nullptr;
        if (!point) {
            engine::Log::Error("GamePlay: stage root " + std::to_string(index) + " has no guide target");
            continue;
        }
        GameObject& destination = scene.CreateObject("GuideDestination", point);
        // Out of the default casts and the guide line's own.
        destination.layer = engine::LayerMask::NameToLayer("Ignore Raycast");
        auto& trigger = destination.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = kDestinationTriggerSize;
        trigger.center = {0, kDestinationTriggerSize.y / 2, 0};
        destination.AddComponent<ParticleOff>();
        // Sparks rising where the guide line ends, gone with the destination.
        auto& sparks = destination.AddComponent<engine::ParticleSystem>();
        sparks.emissionRate = 20;
        sparks.startLifetime = 1.2f;
        sparks.startSpeed = 1.2f;
        sparks.startSize = 0.06f;
        sparks.startColor = {1, 0.85f, 0.3f, 0.9f};
        sparks.shapeSize = {1.2f, 0.1f, 1.2f};
    }
}

// The two buildings of the paint tasks, each in its task's stage root: a
// paintable surface with its new paint, and a paint bar that fills as the
// player paints.
struct PaintSpec {
    std::size_t stage;
    const char* name;
    Corvane::ItemType type;
    int surfaceId;
    glm::vec3 offset; // from the stage root
    glm::vec3 size;
};
const PaintSpec kPaintBuildings[] = {
    {7, "MainBuilding", Corvane::ItemType::PaintBuilding, 1, {0, 2, -6}, {8, 4, 6}},
    {8, "GroundFloor", Corvane::ItemType::GroundFloor, 2, {0, 1.5f, -6}, {8, 3, 6}},
};
constexpr float kPaintBarAboveRoof = 0.5f;
// The paint put on so far, drawn in the world as a bar facing the eye.
constexpr glm::vec3 kPaintBarSize = {4, 0.35f, 1};
constexpr glm::vec4 kPaintBarColor = {0.35f, 0.75f, 1, 1};
constexpr glm::vec4 kPaintBuildingTrim = {0.9f, 0.88f, 0.82f, 1};

void BuildPaintBuilding(Scene& scene, Transform& stage, const PaintSpec& entry) {
    GameObject& object = scene.CreateObject(entry.name, &stage);
    object.tag = "Item";
    object.layer = engine::LayerMask::NameToLayer("Default");
    object.transform().localPosition = entry.offset;
    object.AddComponent<engine::BoxCollider>().size = entry.size;
    const std::string name = entry.name;
    object.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(name + " Walls"),
                                                                   engine::MakeMaterial(name + " Trim")};
    SetModel(object, model::kBuilding, entry.size, {0.7f, 0.62f, 0.55f, 1})
        .sharedMaterials[1]
        ->SetColor(kPaintBuildingTrim);
    auto& surface = object.AddComponent<ChangeMaterials>();
    surface.id = entry.surfaceId;
    surface.materialIndexes = {0, 1};
    // Wet paint goes on; PaintDrying dries it and gives it the new colour.
    const engine::TextureRef wet = engine::MakeTexture(std::string(surface::kPaintWet));
    surface.Textures = {wet, wet};

    auto& item = object.AddComponent<Corvane::ItemScript>();
    item.Name = entry.name;
    item.itemType = entry.type;
    item.interactionType = Corvane::InteractionType::Design;
    // Over the roof in the world, not on the HUD; empty until painting starts.
    GameObject& barObject = scene.CreateObject(name + " Paint Bar", &object.transform());
    barObject.transform().localPosition = {0, entry.size.y / 2 + kPaintBarAboveRoof, 0};
    barObject.transform().localScale = kPaintBarSize;
    auto& bar = barObject.AddComponent<engine::Image>();
    bar.color = kPaintBarColor;
    bar.SetFillAmount(0);
    item.imageToFill = &bar;
    auto& drying = object.AddComponent<PaintDrying>();
    drying.item = &item;
    drying.color = look::kFreshPaint;
}

void BuildPaintBuildings(Scene& scene, const GameManager& stages) {
    for (const PaintSpec& entry : kPaintBuildings) {
        Levels* root = entry.stage < stages.Levels.size() ? stages.Levels[entry.stage].Get() : nullptr;
        if (!root) {
            engine::Log::Error("GamePlay: no stage root " + std::to_string(entry.stage) + " for " + entry.name);
            continue;
        }
        BuildPaintBuilding(scene, root->transform(), entry);
    }
}

// A clear column that stacks the rows from its top down and grows with them.
GameObject& BuildTaskPanel(Scene& scene, Corvane::GameCanvas& hud) {
    Transform* parent = hud.Panel_GameUI ? &hud.Panel_GameUI->transform() : &hud.transform();
    GameObject& panel =
        CreateUiObject(scene, "Panel_Task", parent, UiPlace::At(engine::Anchor::TopLeft, {kTaskPanelWidth, 0}, kTaskPanelOffset));
    auto& rows = panel.AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = theme::kGap * 0.5f;
    panel.AddComponent<engine::ContentSizeFitter>();
    return panel;
}

} // namespace

void BuildGameplayTasks(Scene& scene) {
    auto* stages = scene.FindObjectOfType<GameManager>(true);
    auto* hud = scene.FindObjectOfType<Corvane::GameCanvas>(true);
    auto* hero = scene.FindObjectOfType<Corvane::HeroPlayerScript>(true);
    if (!stages || !hud || !hero) {
        engine::Log::Error("GamePlay: the task list needs the stage registry, the HUD and the player; it is left out");
        return;
    }
    PlayerController& guide = BuildGuideLine(scene, *hero);
    BuildGuideDestinations(scene, *stages);
    BuildPaintBuildings(scene, *stages);

    auto& manager = scene.CreateObject("TaskManager").AddComponent<Corvane::TaskManager>();
    manager.Tasks = MakeTasks();
    manager.TaskTemplate = MakeRowTemplate();
    manager.Panel_Task = &BuildTaskPanel(scene, *hud);
    manager.Sprite_Tick = engine::MakeSprite("Tick");
    manager.gameManager = stages;
    manager.playerController = &guide;
}
