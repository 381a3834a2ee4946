#include "scenes/gameplay_stages.h"

#include <cstddef>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/gain_script.h"
#include "game/player/game_manager.h"
#include "game/tasks/objective_sink.h"
#include "game/world/on_object_enable_or_disable.h"
#include "game/world/player_trigger_relay.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "scenes/person_pose.h"
#include "scenes/stage_items.h"
#include "scenes/stage_shares.h"
#include "scenes/ui_builder.h"

namespace {

using Corvane::GameCanvas;
using Corvane::Hand_Type;
using Corvane::InteractionType;
using Corvane::ItemScript;
using Corvane::ItemType;
using engine::GameObject;
using engine::Scene;
using engine::Transform;

constexpr float kFenceHoldSteps = 6;
constexpr float kDirtyHoldSteps = 8;
// Where the player stands in a stage, plus the offset of one of its things.
glm::vec3 From(std::size_t stage, glm::vec3 offset) { return kStageLayouts[stage].points[1] + offset; }

// A flat pad at the stage's guide target that greets the player once a visit.
constexpr glm::vec3 kArrivalSize = {2, 0.4f, 2};

GameObject& CreateGroup(Scene& scene, Transform& stageRoot, const std::string& name) {
    GameObject& group = scene.CreateObject(name, &stageRoot);
    group.transform().SetPosition(glm::vec3(0));
    return group;
}

void CallTutorial(const engine::Ref<GameCanvas>& hud, void (GameCanvas::*tutorial)(), engine::SceneEvent& event) {
    event.AddListener(CallWhileAlive(hud, tutorial));
}

void BuildArrivalTutorial(Scene& scene, Transform& group, std::size_t stage, const engine::Ref<GameCanvas>& hud,
                          void (GameCanvas::*tutorial)()) {
    GameObject& pad = scene.CreateObject("Stage " + std::to_string(stage) + " Arrival", &group);
    pad.layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    pad.transform().SetPosition(kStageLayouts[stage].points[1]);
    auto& trigger = pad.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = kArrivalSize;
    trigger.center = {0, kArrivalSize.y / 2, 0};
    CallTutorial(hud, tutorial, pad.AddComponent<PlayerTriggerRelay>().OnPlayerEnter);
}

// Stage 1: a badge on a stand beside the seller; taking it adds its gain to the experience.
void BuildBadge(Scene& scene, Transform& group) {
    CreateProp(scene, group, "Badge Stand", {1.5f, 0.5f, -3.8f}, {0.6f, 1, 0.6f});
    ItemScript& badge = CreateItem(scene, group,
                                   {kCaretakerBadge, ItemType::Flower, InteractionType::Grab, {1.5f, 1.15f, -3.8f},
                                    {0.3f, 0.3f, 0.1f}});
    auto& gain = badge.gameObject().AddComponent<Corvane::GainScript>();
    gain.type = Corvane::CollactableType::Experience;
    gain.amount = kBadgeExperience;
    const engine::Ref<Corvane::GainScript> reward = &gain;
    badge.eventToInvokeWhenInteract.AddListener([reward] {
        Corvane::AdvancedGameManager* economy = Corvane::AdvancedGameManager::Instance.Get();
        if (const Corvane::GainScript* what = reward.Get(); what && economy) economy->Get(what->type, what->amount);
    });
}

// Stage 2: two fence panels ahead, either side, that only the hammer builds.
void BuildFences(Scene& scene, Transform& group, const engine::Ref<GameCanvas>& hud) {
    for (float side : {-1.5f, 1.5f})
        CreateMaintenanceItem(scene, group,
                              {kBrokenFence, ItemType::ItemToMaintain, InteractionType::Build,
                               From(2, {side, 0.9f, 2.6f}), {1.6f, 1.8f, 0.2f}, Hand_Type::Build},
                              kFenceHoldSteps);
    BuildArrivalTutorial(scene, group, 2, hud, &GameCanvas::HandTutorialPoolMachine);
}

// Stage 3: two bags on the ground either side of the way to the bin, which
// counts each bag thrown into it.
void BuildRubbishAndBin(Scene& scene, Transform& group) {
    for (float side : {1.75f, -1.75f}) CreateCarryable(scene, group, kRubbishName, From(3, {side, 0.35f, -3.03f}), 0.7f);
    ItemScript& bin = CreateBin(scene, group, kStageBin, From(3, {0, 0.75f, -3}));
    // Through the objective port, as every other objective: logged, then counted.
    bin.eventToInvokeWhenInteract.AddListener([] { Corvane::ReportObjective(kBinnedRubbish); });
}

// Stage 4: three tall things to clean, ahead and to either side.
void BuildDirtyThings(Scene& scene, Transform& group, const engine::Ref<GameCanvas>& hud) {
    const glm::vec3 offsets[] = {{-2.1f, 1, 2.1f}, {0, 1, 3}, {2.1f, 1, 2.1f}};
    for (std::size_t i = 0; i < std::size(kDirtyThings); ++i)
        CreateMaintenanceItem(scene, group,
                              {kDirtyThings[i], ItemType::ItemToMaintain, InteractionType::Clean,
                               From(4, offsets[i]), {1.2f, 2, 1.2f}, Hand_Type::Clean},
                              kDirtyHoldSteps);
    BuildArrivalTutorial(scene, group, 4, hud, &GameCanvas::HandTutorialPoolMachine11);
    // Switched on with the stage: the cleaning tool's pointer.
    GameObject& relay = scene.CreateObject("Stage 4 Tool Hint", &group);
    CallTutorial(hud, &GameCanvas::HandTutorialcleanMachinetool,
                 relay.AddComponent<OnObjectEnableOrDisable>().OnObjectEnable);
}

// Stage 6: two visitors waiting side by side, a few steps south. They stay
// where they wait, so they are not civilians (which walk the complex on
// their own schedule): a talk with one is its interaction and nothing else.
void BuildVisitors(Scene& scene, Transform& group) {
    const float sides[] = {-1, 1};
    // Dressed apart from each other; people in the complex's own model, feet on the ground.
    const glm::vec4 clothes[] = {{0.75f, 0.3f, 0.45f, 1}, {0.3f, 0.55f, 0.4f, 1}};
    constexpr glm::vec3 kVisitorSize = {0.6f, 1.8f, 0.6f};
    for (std::size_t i = 0; i < std::size(kVisitorNames); ++i) {
        ItemScript& visitor =
            CreateItem(scene, group,
                       {kVisitorNames[i], ItemType::None, InteractionType::Talk, From(6, {sides[i], 0.9f, -2.8f}),
                        kVisitorSize});
        SetModel(visitor.gameObject(), model::kCivilian, kVisitorSize, clothes[i], {0, -kVisitorSize.y / 2, 0});
        visitor.gameObject().AddComponent<PersonPose>();
    }
}

} // namespace

void BuildStageItems(Scene& scene) {
    const GameManager* registry = scene.FindObjectOfType<GameManager>(true);
    auto* canvas = scene.FindObjectOfType<GameCanvas>(true);
    if (!registry || registry->Levels.size() < static_cast<std::size_t>(kStageCount) || !canvas) {
        engine::Log::Error("GamePlay: the stages need the stage registry with every root and the HUD; left empty");
        return;
    }
    const engine::Ref<GameCanvas> hud = canvas;
    auto group = [&](std::size_t stage) -> Transform& {
        return CreateGroup(scene, registry->Levels[stage]->transform(), "Stage " + std::to_string(stage) + " Items")
            .transform();
    };
    BuildBadge(scene, group(1));
    BuildFences(scene, group(2), hud);
    BuildRubbishAndBin(scene, group(3));
    BuildDirtyThings(scene, group(4), hud);
    BuildVisitors(scene, group(6));
    BuildStageShares(scene);
}
