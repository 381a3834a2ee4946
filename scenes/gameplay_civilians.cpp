/*
 * Fills the civilians' root with the city's points, the schedule and one civilian for each entry
 * of a fixed table. BuildGameplayCivilians runs first, as it creates the NPCManager that
 * AddGameplayCivilian later reaches through NPCManager::Instance to add extras. Both go through
 * BuildCivilian, which assembles the whole object, and both put the result on the schedule's
 * Civilians list. Table entries and spawn points are picked by index with wrap-around, so either
 * array can change length on its own.
 */
#include "scenes/gameplay_civilians.h"

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "game/core/enums.h"
#include "game/player/game_manager.h"
#include "game/player/item_script.h"
#include "game/player/outline_effect.h"
#include "game/world/city_points_manager.h"
#include "game/world/civilian_controller.h"
#include "game/world/npc_manager.h"
#include "scenes/clips.h"
#include "scenes/gameplay_world.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "scenes/person_pose.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// Fewer points than civilians: the fourth civilian shares the first point, and
// BuildGameplayCivilians shifts it along z.
constexpr glm::vec3 kSpawnPoints[] = {{16, 0, -8}, {22, 0, 10}, {30, 0, -2}};

constexpr glm::vec4 kGlow = {1, 0.8f, 0.3f, 1};
// Bodies only as capsules and spheres: the walkable surface is baked from the
// solid boxes that are on when the first civilian wakes, and a civilian must
// not carve a hole under itself.
constexpr float kBodyRadius = 0.4f;
// Also sets the colliders' centres at half height, 0.9, so the capsule stands on the object's
// origin and reaches from 0 to 1.8.
constexpr float kBodyHeight = 1.8f;
constexpr float kTriggerRadius = 2.5f;
constexpr float kStoppingDistance = 0.5f;
constexpr float kAcceleration = 4;

// What differs from one civilian to the next; everything else is the same for all and set in
// BuildCivilian.
struct CivilianSpec {
    const char* name;
    std::vector<std::string> lines;
    glm::vec4 clothes;
};

// The order matters: AddGameplayCivilian counts round this table, so moving an entry changes who a
// given index brings.
const CivilianSpec kCivilians[] = {
    {"Rita", {"What a lovely day for a swim!", "The pool looks cleaner than ever.", "Do you work here? Nice job!"}, {0.85f, 0.3f, 0.5f, 1}},
    {"Omar", {"I come here every weekend.", "Is the fountain working today?", "Those machines could use a wipe."}, {0.25f, 0.5f, 0.3f, 1}},
    {"Lena", {"My kids love this place.", "Have you seen the new posters?", "I'm just waiting for my friends."}, {0.55f, 0.35f, 0.75f, 1}},
    {"Tom", {"Morning! Or is it evening already?", "Keep up the good work, caretaker.", "Where can I buy a drink?"}, {0.9f, 0.6f, 0.2f, 1}},
};

// Creates one child object a point, numbered from 1 ("Door 1", "Door 2"), and appends its
// transform to the list in array order. The list is added to, not cleared, so a second call on the
// same list would extend it.
void AddPoints(Scene& scene, Transform& parent, const char* prefix, const glm::vec3* at, std::size_t count,
               std::vector<engine::Ref<Transform>>& into) {
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& point = scene.CreateObject(std::string(prefix) + " " + std::to_string(i + 1), &parent);
        point.transform().SetPosition(at[i]);
        into.emplace_back(&point.transform());
    }
}

// The points are children of the manager's own object, so they come and go with it. Each kind has
// its own list; the name prefix only tells them apart in the scene.
void BuildCityPoints(Scene& scene, Transform& root) {
    auto& points = scene.CreateObject("CityPointsManager", &root).AddComponent<Corvane::CityPointsManager>();
    Transform& parent = points.transform();
    AddPoints(scene, parent, "SpawnPoint", kSpawnPoints, std::size(kSpawnPoints), points.SpawnPoints);
    AddPoints(scene, parent, "TargetPoint", kCivilianTargetPoints, std::size(kCivilianTargetPoints),
              points.TargetPoints);
    AddPoints(scene, parent, "Door", kHomeDoorPoints, std::size(kHomeDoorPoints), points.Doors);
}

// Each state leans the body its own way; the agent keeps the heading.
void AddBearingStates(engine::Animator& animator) {
    constexpr float kStepClip = 1.1f; // two steps
    constexpr float kTalkClip = 1.6f;
    constexpr float kWalking = 0.1f;  // m/s
    animator.AddState("Idle", clips::StandUpright("Idle"));
    animator.AddState("Walk", clips::WalkSway("Walk", kStepClip));
    // The last argument names Idle as the state after the talk, so no transition back is written
    // below.
    animator.AddState("Talk0", clips::TalkNod("Talk0", kTalkClip), "Idle");
    animator.AddState("Talk1", clips::TalkTilt("Talk1", kTalkClip), "Idle");
    // The two talk transitions name no source state, unlike the Speed pair below.
    animator.AddTransition({.to = "Talk0", .trigger = "Talk0"});
    animator.AddTransition({.to = "Talk1", .trigger = "Talk1"});
    // Both directions share one threshold: a Speed of 0.5 goes to Walk and 0.05 goes back to Idle.
    // Change them together, or there is a range of speeds where both or neither apply.
    animator.AddTransition({.from = "Idle", .to = "Walk", .parameter = "Speed", .threshold = kWalking});
    animator.AddTransition({.from = "Walk", .to = "Idle", .parameter = "Speed", .threshold = kWalking, .above = false});
}

// Assembles a complete civilian at the given place but leaves the schedule alone; the caller must
// add the result to the Civilians list.
Corvane::CivilianController& BuildCivilian(Scene& scene, Transform& root, const CivilianSpec& entry, glm::vec3 at) {
    GameObject& object = scene.CreateObject(std::string("Civilian ") + entry.name, &root);
    object.tag = "Item";
    object.layer = engine::LayerMask::NameToLayer("Default");
    object.transform().SetPosition(at);

    auto& agent = object.AddComponent<engine::NavMeshAgent>();
    agent.stoppingDistance = kStoppingDistance;
    agent.acceleration = kAcceleration;
    auto& animator = object.AddComponent<engine::Animator>();
    // These names must match the parameters and triggers used in AddBearingStates, letter for
    // letter. They are declared before the transitions that refer to them.
    animator.AddParameter("Speed", engine::AnimatorParameterType::Float);
    animator.AddParameter("Talk0", engine::AnimatorParameterType::Trigger);
    animator.AddParameter("Talk1", engine::AnimatorParameterType::Trigger);
    AddBearingStates(animator);

    auto& body = object.AddComponent<engine::CapsuleCollider>();
    body.radius = kBodyRadius;
    body.height = kBodyHeight;
    body.center = {0, kBodyHeight / 2, 0};
    // The player walking out of this sets the civilian off again.
    auto& zone = object.AddComponent<engine::SphereCollider>();
    // A trigger only notices who is inside; the capsule above is the solid body. At 2.5 it reaches
    // well past the body's 0.4.
    zone.isTrigger = true;
    zone.radius = kTriggerRadius;
    zone.center = {0, kBodyHeight / 2, 0};

    object.AddComponent<engine::MeshRenderer>().sharedMaterials = {
        engine::MakeMaterial(std::string(entry.name) + " Clothes")};
    // The model's box is worked out from the capsule, 0.8 wide and deep by 1.8 high, so a change
    // of body size carries over to the looks.
    SetModel(object, model::kCivilian, {2 * kBodyRadius, kBodyHeight, 2 * kBodyRadius}, entry.clothes);
    object.AddComponent<PersonPose>();
    object.AddComponent<Corvane::OutlineEffect>().endColor = kGlow;
    auto& item = object.AddComponent<Corvane::ItemScript>();
    item.Name = entry.name;
    item.itemType = Corvane::ItemType::NPC;
    item.interactionType = Corvane::InteractionType::Talk;
    item.NeededHandType = Corvane::Hand_Type::Any;

    auto& civilian = object.AddComponent<Corvane::CivilianController>();
    // The name is held twice, on the item and on the controller, both from the same entry.
    civilian.Name = entry.name;
    civilian.Conversations = entry.lines;
    return civilian;
}

} // namespace

// Table and spawn points wrap separately: index 5 gives the second entry (5 % 4 = 1) at the third
// point (5 % 3 = 2), and the same pairing returns only after 12.
Corvane::CivilianController* AddGameplayCivilian(Scene& scene, std::size_t index) {
    const GameManager* registry = scene.FindObjectOfType<GameManager>();
    GameObject* root = registry ? registry->Npcs.Get() : nullptr;
    Corvane::NPCManager* schedule = Corvane::NPCManager::Instance.Get();
    // A missing registry, root or schedule ends here before anything is created, so the caller
    // must check for nullptr.
    if (!root || !schedule) return nullptr;
    const CivilianSpec& entry = kCivilians[index % std::size(kCivilians)];
    // No shift along z here, so extras with the same spawn index are created on the same spot.
    const glm::vec3 at = kSpawnPoints[index % std::size(kSpawnPoints)];
    Corvane::CivilianController& civilian = BuildCivilian(scene, root->transform(), entry, at);
    schedule->Civilians.emplace_back(&civilian);
    return &civilian;
}

void BuildGameplayCivilians(Scene& scene) {
    const GameManager* registry = scene.FindObjectOfType<GameManager>();
    GameObject* root = registry ? registry->Npcs.Get() : nullptr;
    // Stops before the points and the schedule are made, so a scene without the root gets no
    // half-built set.
    if (!root) {
        engine::Log::Error("GamePlay: no civilians' root in the stage registry to hold the civilians");
        return;
    }
    Transform& parent = root->transform();
    BuildCityPoints(scene, parent);
    auto& schedule = scene.CreateObject("NPCManager", &parent).AddComponent<Corvane::NPCManager>();
    std::size_t index = 0;
    for (const CivilianSpec& entry : kCivilians) {
        // Placed again at a spawn point when they start; this only keeps them apart until then.
        const float row = static_cast<float>(index / std::size(kSpawnPoints));
        // Index 3 starts a second row: 3 / 3 = 1 and 3 % 3 = 0 give the first point moved by 2,
        // {16, 0, -6}. The division has to stay in whole numbers, or indices 1 and 2 would be
        // shifted too.
        const glm::vec3 at = kSpawnPoints[index % std::size(kSpawnPoints)] + glm::vec3(0, 0, 2 * row);
        schedule.Civilians.emplace_back(&BuildCivilian(scene, parent, entry, at));
        ++index;
    }
}
