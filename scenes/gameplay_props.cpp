/*
 * Fills the world around the stages with rain, a map view, a pool, a fountain, drifting leaves and
 * a turning sign. Rain and the map marker are children of the player and so move with it, while
 * the leaf spawner and the minimap are handed its transform; the player must therefore exist
 * first. The map also needs the HUD's camera object and panel, and is the one part that is skipped
 * when they are absent. Most objects come from CreateShown for plain shapes or CreateModelled for
 * authored models, and SetSurface then works on the renderer these added. The fountain's spray
 * waits, inactive, for a trigger zone to switch it on.
 */
#include "scenes/gameplay_props.h"

#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/physics/layer_mask.h"
#include "engine/ui/raw_image.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "game/world/minimap.h"
#include "game/world/on_object_enable_or_disable.h"
#include "game/world/player_trigger_relay.h"
#include "game/world/random_object_spawner.h"
#include "game/world/rotation.h"
#include "game/world/water_script.h"
#include "game/world/weather_manager.h"
#include "scenes/ui_builder.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "scenes/surfaces.h"

namespace {

using engine::GameObject;
using engine::Scene;

constexpr float kMapCameraSize = 50; // a multiple of 5 within the zoom range
constexpr glm::vec3 kPoolCentre = {-20, 0.01f, -12};
constexpr glm::vec3 kFountainCentre = {8, 0, 6};
constexpr glm::vec3 kSignPosition = {14, 3, 0}; // the board's middle
constexpr glm::vec3 kPoolSize = {10, 0.05f, 6};
constexpr float kPoolEdge = 1.5f; // paving around the water
constexpr glm::vec3 kFountainSize = {3, 2.2f, 3};
constexpr float kFountainSpout = 2.1f; // over the ground
// The basin's water, over the model's own so that its ripples show.
constexpr float kFountainWaterHeight = 0.62f;
// Pole included, from the ground up. As the object's origin is at height 3, the model is centred
// at 1.8 - 3 = -1.2 below it, which puts the foot at 0 and the top at 3.6.
constexpr glm::vec3 kSignSize = {2.6f, 3.6f, 0.3f};

// The last argument shifts the shape from the object's origin, letting the origin stay on the
// ground or on an axis. Callers dereference the MeshRenderer without a test, so it has to be added
// here in every case.
GameObject& CreateShown(Scene& scene, std::string name, glm::vec3 position, const char* materialName,
                        engine::PrimitiveType shape, glm::vec3 size, glm::vec4 color, glm::vec3 center = {0, 0, 0}) {
    GameObject& object = scene.CreateObject(std::move(name));
    object.transform().localPosition = position;
    object.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(materialName)};
    SetLook(object, shape, size, color, center);
    return object;
}

// The same contract as CreateShown, with an authored model fitted to the size in place of a
// primitive shape.
GameObject& CreateModelled(Scene& scene, std::string name, glm::vec3 position, const char* materialName,
                           const char* kind, glm::vec3 size, glm::vec4 color, glm::vec3 center) {
    GameObject& object = scene.CreateObject(std::move(name));
    object.transform().localPosition = position;
    object.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial(materialName)};
    SetModel(object, kind, size, color, center);
    return object;
}

// The rain falls in a box over the player, wherever it goes.
void BuildWeather(Scene& scene, engine::Transform& player) {
    GameObject& rainObject = scene.CreateObject("Rain", &player);
    // Over the player's feet and 6 along its own z axis, so the 36 wide box reaches from -12 to 24
    // on that axis.
    rainObject.transform().localPosition = {0, 12, 6};
    auto& rain = rainObject.AddComponent<engine::ParticleSystem>();
    // Keeps the rain from starting with the scene; the WeatherManager made below is given the
    // system to control.
    rain.playOnAwake = false;
    // With a lifetime of 1.2 this keeps about 1500 x 1.2 = 1800 drops alive at once, so raising
    // either value costs more drawing.
    rain.emissionRate = 1500;
    rain.startLifetime = 1.2f;
    // A drop covers 11 x 1.2 = 13.2 in its life. Drops start between 11 and 13 above the feet, so
    // even the highest gets down to the ground; a shorter life or a higher box would end them in
    // mid-air.
    rain.startSpeed = -11;
    rain.startSize = 0.03f;
    rain.startColor = {0.9f, 0.93f, 1, 0.9f};
    rain.shapeSize = {36, 2, 36};
    scene.CreateObject("WeatherManager").AddComponent<Corvane::WeatherManager>().rainParticleSystem = &rain;
}

constexpr float kZoomButtonSide = 80;

void BuildMapCamera(Scene& scene, Corvane::GameCanvas& hud, engine::Transform& player) {
    // Both are needed, since the camera draws what the panel shows. Returning here leaves out the
    // marker and the zoom buttons too, but the caller goes on with the other props.
    if (!hud.MapPanelCamera || !hud.MapPanel) {
        engine::Log::Error("BuildWorldProps: the HUD has no map camera or map panel to fit");
        return;
    }
    GameObject& cameraObject = *hud.MapPanelCamera;
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kMapCameraSize;
    // The camera renders into this texture and the RawImage below displays it, so the two must
    // share the same one.
    camera.targetTexture = engine::MakeTexture("MapView");
    // The map fills its panel, the zoom buttons down its right side.
    engine::RawImage& view =
        CreateUiObject(scene, "MapView", &hud.MapPanel->transform(), UiPlace::Fill(theme::kPadding)).AddComponent<engine::RawImage>();
    view.texture = camera.targetTexture;

    // The player's mark, high over its head where only the map camera looks.
    GameObject& marker = scene.CreateObject("Map Marker", &player);
    // The player's main camera masks this layer out, so the mark appears on the map and not
    // overhead.
    marker.layer = engine::LayerMask::NameToLayer("Minimap");
    marker.transform().localPosition = {0, 40, 0};
    // Lays the flat sprite on its back, to be seen from above instead of edge-on.
    marker.transform().SetLocalEulerAngles({90, 0, 0});
    marker.transform().localScale = {5, 5, 5};
    auto& mark = marker.AddComponent<engine::SpriteRenderer>();
    mark.sprite = engine::MakeSprite("PlayerMarker");
    mark.color = {1, 0.25f, 0.2f, 1};
    auto& minimap = cameraObject.AddComponent<Corvane::Minimap>();
    minimap.player = &player;

    const engine::Ref<Corvane::Minimap> map = &minimap;
    // Capturing by reference works because the lambda is only called before this function returns.
    // The button's callback outlives it and is given the Ref instead.
    auto zoomButton = [&](const char* name, const char* label, float down, void (Corvane::Minimap::*zoom)()) {
        const UiPlace place =
            UiPlace::At(engine::Anchor::TopRight, {kZoomButtonSide, kZoomButtonSide}, {-theme::kMargin, -theme::kMargin - down});
        CreateButton(scene, name, &hud.MapPanel->transform(), place, label, CallWhileAlive(map, zoom));
    };
    zoomButton("Button_ZoomIn", "+", 0, &Corvane::Minimap::Click_ZoomIn);
    // One button's side and a gap further down, so the two stand a single gap apart.
    zoomButton("Button_ZoomOut", "-", kZoomButtonSide + theme::kGap, &Corvane::Minimap::Click_ZoomOut);
}

// Paving round the pool, flat and without a collider: walked over, never bumped into.
void BuildGrounds(Scene& scene) {
    // The pool's 10 by 6 grows by 1.5 on each side to 13 by 9. The slab runs on under the water,
    // and lifting it by half its thickness sets its underside on the ground.
    const glm::vec3 edge = {kPoolSize.x + 2 * kPoolEdge, 0.02f, kPoolSize.z + 2 * kPoolEdge};
    GameObject& paving = CreateShown(scene, "Pool Paving", {kPoolCentre.x, 0, kPoolCentre.z}, "Paving",
                                     engine::PrimitiveType::Box, edge, look::kPaving, {0, edge.y / 2, 0});
    SetSurface(*paving.GetComponent<engine::MeshRenderer>(), surface::kPaving);
}

// The fountain sprays from the first time the player walks up to it.
void BuildFountain(Scene& scene) {
    // The origin is at ground level, and the model is raised by half its height, 1.1, to stand on
    // it.
    GameObject& basin = CreateModelled(scene, "Fountain", kFountainCentre, "Stone", model::kFountain, kFountainSize,
                                       look::kStone, {0, kFountainSize.y / 2, 0});
    SetSurface(*basin.GetComponent<engine::MeshRenderer>(), surface::kStone);
    // At 2.7 across, the disc stays 0.15 inside the basin's outer size all round, so it does not
    // poke through the rim.
    GameObject& water = CreateShown(scene, "Fountain Water", kFountainCentre + glm::vec3(0, kFountainWaterHeight, 0),
                                    "Fountain Water", engine::PrimitiveType::Cylinder,
                                    {kFountainSize.x - 0.3f, 0.04f, kFountainSize.z - 0.3f}, look::kWater);
    SetSurface(*water.GetComponent<engine::MeshRenderer>(), surface::kWater);
    water.AddComponent<Corvane::WaterScript>().speed = 0.15f;
    GameObject& spray = scene.CreateObject("Fountain Spray");
    spray.transform().localPosition = kFountainCentre + glm::vec3(0, kFountainSpout, 0);
    const engine::Ref<engine::ParticleSystem> effect = &spray.AddComponent<engine::ParticleSystem>();
    effect->emissionRate = 60;
    effect->startLifetime = 1.2f;
    effect->startSpeed = 2.5f;
    effect->startSize = 0.12f;
    effect->startColor = {0.75f, 0.88f, 1, 0.85f};
    effect->shapeSize = {0.6f, 0.1f, 0.6f};
    // Ties the effect to the object's active state: switching the object on plays it and switching
    // it off stops it, so the trigger needs to know only the object.
    auto& relay = spray.AddComponent<OnObjectEnableOrDisable>();
    relay.OnObjectEnable = CallOn(effect, &engine::ParticleSystem::Play);
    relay.OnObjectDisable = CallOn(effect, &engine::ParticleSystem::Stop);
    // Comes after both callbacks are set, so the first activation by the trigger finds them in
    // place.
    spray.SetActive(false);

    GameObject& zone = scene.CreateObject("Fountain Trigger");
    zone.transform().localPosition = kFountainCentre;
    auto& box = zone.AddComponent<engine::BoxCollider>();
    // A trigger reports the player without blocking the way.
    box.isTrigger = true;
    // Wider than the 3 wide basin by 0.5 on each side, so the player sets it off just before
    // reaching the stone. Being centred on the ground, it reaches up to 1.5.
    box.size = {4, 3, 4};
    const engine::Ref<GameObject> sprayObject = &spray;
    // The Ref is captured by value and tested because the spray may be gone by then. Nothing here
    // turns the spray off again, so later visits find it running.
    zone.AddComponent<PlayerTriggerRelay>().OnPlayerEnter.AddListener([sprayObject] {
        if (GameObject* target = sprayObject.Get()) target->SetActive(true);
    });
}

// Leaves blow in around the player and stay where they land: no collider, so
// they never get in the player's way or in front of what it looks at.
void BuildLeafSpawner(Scene& scene, engine::Transform& player) {
    auto& spawner = scene.CreateObject("Leaf Spawner").AddComponent<RandomObjectSpawner>();
    spawner.player = &player;
    for (const auto& pair : {std::pair{"Leaf", model::kLeaf}, std::pair{"Leaf Pile", model::kLeafPile}}) {
        // Copied out of the pair because the prefab's function runs long after this loop has ended
        // and its pairs are gone.
        const char* kind = pair.first;
        const char* shape = pair.second;
        spawner.spawnTemplates.push_back(std::make_shared<engine::Prefab>(
            kind, [kind, shape](Scene& into, engine::Transform* parent) -> GameObject& {
                // The spawner's choice of scene and parent is passed straight on. Each call makes
                // a new object with its own material, and no collider is added.
                GameObject& leaf = into.CreateObject(kind, parent);
                leaf.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial("Leaves")};
                SetModel(leaf, shape, glm::vec3(0.4f), look::kLeaf);
                return leaf;
            }));
    }
}

} // namespace

void BuildWorldProps(Scene& scene, Corvane::GameCanvas& hud, engine::Transform& player) {
    BuildWeather(scene, player);
    BuildMapCamera(scene, hud, player);
    GameObject& pool =
        CreateShown(scene, "Pool Water", kPoolCentre, "Water", engine::PrimitiveType::Box, kPoolSize, look::kWater);
    SetSurface(*pool.GetComponent<engine::MeshRenderer>(), surface::kWater);
    // Left at the script's own speed, unlike the fountain's water, which sets one.
    pool.AddComponent<Corvane::WaterScript>();
    BuildGrounds(scene);
    BuildFountain(scene);
    BuildLeafSpawner(scene, player);
    // Turning on its pole, whose foot is on the ground.
    auto& sign = CreateModelled(scene, "Welcome Sign", kSignPosition, "Sign", model::kWelcomeSign, kSignSize, look::kYellow,
                                {0, kSignSize.y / 2 - kSignPosition.y, 0})
                     .AddComponent<Rotation>();
    // Turning about y alone keeps the pole upright. The model has no sideways offset from the
    // origin, so it spins in place instead of swinging round.
    sign.y = true;
    sign.speed = 20;
}
