#include "scenes/gameplay_player.h"

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "game/player/camera_script.h"
#include "game/player/fps_hand_rotator.h"
#include "game/player/hero_player_script.h"
#include "scenes/clips.h"
#include "scenes/look.h"
#include "scenes/models/models.h"

namespace {

using engine::GameObject;
using engine::Scene;

// The capsule stands on the rig's origin, at the feet.
constexpr float kBodyHeight = 2;
constexpr float kBodyRadius = 0.5f;
constexpr glm::vec3 kBodyCenter = {0, kBodyHeight / 2, 0};
constexpr float kEyeHeight = 1.6f;
constexpr glm::vec3 kHandsOffset = {0.25f, -0.3f, 0.5f}; // from the eyes
constexpr float kNearClipPlane = 0.05f; // a carried box comes within 0.15 of the eye

// The capsule the controller moves, and the same shape for triggers and the
// bodies the player pushes.
void AddBody(GameObject& player, Corvane::HeroPlayerScript& hero) {
    auto& mover = player.AddComponent<engine::CharacterController>();
    mover.center = kBodyCenter;
    mover.height = kBodyHeight;
    mover.radius = kBodyRadius;
    hero.characterController = &mover;

    auto& capsule = player.AddComponent<engine::CapsuleCollider>();
    capsule.center = kBodyCenter;
    capsule.height = kBodyHeight;
    capsule.radius = kBodyRadius;
    hero.CapsuleCollider = &capsule;

    // Follows the transform the controller moves; forces never move the player.
    auto& body = player.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
}

using ToolStroke = engine::AnimationClipRef (*)(std::string, const engine::Transform&, float);

void AddToolModel(Scene& scene, const char* name, const char* clip, ToolStroke stroke, float length,
                  engine::Transform& hands, engine::Ref<GameObject>& field, const char* kind) {
    GameObject& model = scene.CreateObject(name, &hands);
    // The held tools are drawn as authored, each in its own colours.
    SetModel(model, kind, glm::vec3(1), look::kSkin);
    auto& animation = model.AddComponent<engine::Animation>();
    animation.clip = stroke(clip, model.transform(), length);
    // Empty hands until a tool is picked.
    model.SetActive(false);
    field = &model;
}

// The hands ride on the camera so that they follow the view's pitch; the
// rotator lives on the body, so hiding the hands does not stop a pending switch.
GameObject& BuildHands(Scene& scene, GameObject& player, GameObject& mainCamera) {
    GameObject& hands = scene.CreateObject("FPSHands", &mainCamera.transform());
    hands.transform().localPosition = kHandsOffset;
    auto& handBob = hands.AddComponent<engine::Animation>();
    handBob.clip = clips::HandBob("HandBob", hands.transform(), 0.5f);

    auto& rotator = player.AddComponent<Corvane::FPSHandRotator>();
    rotator.Hands_Parent = &hands;
    AddToolModel(scene, "Wrench", "WrenchWork", clips::WrenchTurn, 0.8f, hands.transform(), rotator.Wrench,
                 model::kHeldWrench);
    AddToolModel(scene, "Hammer", "HammerWork", clips::HammerStrike, 0.6f, hands.transform(), rotator.Hammer,
                 model::kHeldHammer);
    AddToolModel(scene, "Broom", "BroomWork", clips::BroomSweep, 1.0f, hands.transform(), rotator.Broom,
                 model::kHeldBroom);
    return hands;
}

GameObject& BuildMainCamera(Scene& scene, GameObject& player) {
    GameObject& camera = scene.CreateObject("Main Camera", &player.transform());
    camera.tag = "MainCamera";
    camera.transform().localPosition = {0, kEyeHeight, 0};
    // The map's marks are for the camera above, not the player's eyes.
    auto& view = camera.AddComponent<engine::Camera>();
    view.cullingMask = ~engine::LayerMask::GetMask({"Minimap"});
    // What the player carries rides a hand's breadth from the eye.
    view.nearClipPlane = kNearClipPlane;
    auto& look = camera.AddComponent<Corvane::CameraScript>();
    look.viewTarget = &player.transform();
    // Movement and look stay off until the economy manager starts the day.
    look.SetEnabled(false);
    camera.SetActive(false);
    return camera;
}

} // namespace

PlayerObjects BuildPlayer(Scene& scene) {
    GameObject& player = scene.CreateObject("Player");
    player.tag = "Player";
    // Out of the ground layers, so the ground check never finds the player itself.
    player.layer = engine::LayerMask::NameToLayer("Player");
    player.transform().localPosition = kPlayerSpawn;
    auto& hero = player.AddComponent<Corvane::HeroPlayerScript>();

    auto& controller = player.AddComponent<Corvane::FirstPersonController>();
    controller.SetEnabled(false);
    controller.GroundLayers = engine::LayerMask::GetMask({"Default", "Ground"});
    hero.firstPersonController = &controller;
    AddBody(player, hero);

    auto& footsteps = player.AddComponent<engine::AudioSource>();
    footsteps.clip = engine::MakeAudioClip("Footstep", 0.35f);
    controller.audioSourceWalk = &footsteps;

    GameObject& camera = BuildMainCamera(scene, player);
    controller.Camera = &camera;
    hero.MainCamera = &camera;

    GameObject& hands = BuildHands(scene, player, camera);
    hero.FPSHands = &hands;
    controller.animation_Hand = hands.GetComponent<engine::Animation>();
    return {player, camera, controller};
}
