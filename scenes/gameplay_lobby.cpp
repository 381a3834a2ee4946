/*
 * Places a bed and two papers as usable items at the root of the scene. Both kinds go through
 * CreateLobbyItem, which gives them the tag, layer, collider, renderer, outline and ItemScript;
 * CreateOldPaper then adds a body held still and a separate sheet that can crumple. The papers'
 * place is derived from the lobby wall's face, so they move with it.
 */
#include "scenes/gameplay_lobby.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/player/item_script.h"
#include "game/player/outline_effect.h"
#include "scenes/clips.h"
#include "scenes/gameplay_world.h"
#include "scenes/look.h"
#include "scenes/models/models.h"

namespace {

using Corvane::InteractionType;
using Corvane::ItemScript;
using Corvane::ItemType;
using engine::GameObject;

// The height is half the bed's 0.6, which rests it on the ground at 0.
constexpr glm::vec3 kBedPosition = {-8, 0.3f, -6};
constexpr glm::vec3 kBedSize = {2, 0.6f, 1};
constexpr glm::vec3 kPaperSize = {0.05f, 0.3f, 0.3f};
constexpr float kPaperHeight = 1.5f;
constexpr float kPaperFallClip = 0.8f;
constexpr float kSheetThickness = 0.01f;
constexpr glm::vec4 kGlow = {1, 0.8f, 0.3f, 1};
constexpr glm::vec4 kBlanket = {0.35f, 0.45f, 0.7f, 1};
constexpr glm::vec4 kYellowedPaper = {0.88f, 0.84f, 0.66f, 1};

ItemScript& CreateLobbyItem(engine::Scene& scene, const std::string& name, ItemType type, InteractionType interaction,
                            glm::vec3 position, glm::vec3 size) {
    GameObject& object = scene.CreateObject(name);
    object.tag = "Item";
    object.layer = engine::LayerMask::NameToLayer("Default");
    object.transform().localPosition = position;
    object.AddComponent<engine::BoxCollider>().size = size;
    object.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(name)};
    // Every type other than Bed gets the paper's model, so a third kind of item needs a branch
    // here.
    if (type == ItemType::Bed) SetModel(object, model::kBed, size, kBlanket);
    else SetModel(object, model::kOldPaper, size, kYellowedPaper);
    object.AddComponent<Corvane::OutlineEffect>().endColor = kGlow;
    auto& item = object.AddComponent<ItemScript>();
    item.Name = name;
    item.itemType = type;
    item.interactionType = interaction;
    return item;
}

// Pinned to the wall until used: it crumples, falls and is gone.
void CreateOldPaper(engine::Scene& scene, const std::string& name, float z) {
    // Centred 0.05 off the wall on its -x side; with half the thickness at 0.025, the box's back
    // clears the wall by 0.025.
    ItemScript& paper = CreateLobbyItem(scene, name, ItemType::OldPaper, InteractionType::Remove,
                                        {kLobbyWallFaceX - kPaperSize.x, kPaperHeight, z}, kPaperSize);
    auto& body = paper.gameObject().AddComponent<engine::Rigidbody>();
    // Kinematic, without gravity and fully frozen: each of these alone stops a fall, so dropping
    // the paper means undoing all three.
    body.isKinematic = true;
    body.useGravity = false;
    body.constraints = engine::kFreezeAll;
    // An empty child, made before the sheet and so ahead of it in the order of children.
    scene.CreateObject(name + " Pin", &paper.transform());
    GameObject& sheet = scene.CreateObject(name + " Sheet", &paper.transform());
    // The pinned sheet a player sees on the wall's side of the room; it crumples before the paper falls.
    sheet.transform().localPosition = {-kPaperSize.x / 2 - kSheetThickness, 0, 0};
    // At 0.33 a side against the collider's 0.3, the sheet hides the paper behind it. Its back
    // lies 0.005 in front of the box's face, which keeps the two surfaces from coinciding.
    SetLook(sheet, engine::PrimitiveType::Box, {kSheetThickness, kPaperSize.y * 1.1f, kPaperSize.z * 1.1f},
            look::kPaper);
    // The clip sits on the sheet, so the crumpling leaves the paper's own collider and body alone.
    sheet.AddComponent<engine::Animation>().clip = clips::Crumple("Crumple", sheet.transform(), kPaperFallClip);
}

} // namespace

void BuildBedAndOldPapers(engine::Scene& scene) {
    CreateLobbyItem(scene, "Bed", ItemType::Bed, InteractionType::Sleep, kBedPosition, kBedSize);
    CreateOldPaper(scene, "Old Paper", -3);
    CreateOldPaper(scene, "Old Flyer", 3);
}
