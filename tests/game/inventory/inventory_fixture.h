/*
 * Adds an inventory world to the player scene by wrapping the base fixture's world-building
 * callback, so the player world is built first and the shop, board and manager after it. What was
 * built is kept in inventory_, which is reset and refilled on each build; the accessors therefore
 * work only once a scene is loaded. Tests write stock to the store, pitch the view, take a piece
 * out through its row and then read the hologram and its placing component. The texture registry
 * is shared between fixtures, so it is cleared before and after use.
 */
#pragma once
// The player fixture with a real look-at camera, plus the inventory: a shop
// area ahead of the player (a thin floor and the "Shop" trigger above it), a
// lobby wall with a poster board further on, the inventory manager with its
// row template and containers in the HUD's inventory panel, the locating
// panel, a build puff, and three kinds: a bench and a lamp (decorations) and
// a sunset poster. The view starts at heading 90 (along +x); LookDown pitches
// it so the placement ray meets the shop floor.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/enums.h"
#include "game/inventory/change_materials_poster.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/object_placing.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/inventory/texture_resources.h"
#include "tests/game/player/hero_interaction_fixture.h"

namespace Corvane::testing {

inline constexpr const char* kBench = "Bench";
inline constexpr const char* kLamp = "Lamp";
inline constexpr const char* kSunsetPoster = "SunsetPoster";
// A board stores this texture name, not the poster kind's name; the two differ so that a mix-up
// shows in the tests.
inline constexpr const char* kSunsetPicture = "SunsetPicture";
// Begins the board's store keys, as in Board_Lobby_PosterPlaced, so renaming it breaks the tests
// that spell those keys out.
inline constexpr const char* kBoardName = "Board_Lobby";
inline constexpr int kBenchPrice = 300;
inline constexpr int kBenchExperience = 5;
inline constexpr int kBenchRepair = 50;
inline constexpr int kLampPrice = 120;
inline constexpr int kPosterPrice = 80;
inline constexpr int kEquipmentHealth = 100;
// The shop floor's top, where decorations stand; the area runs x 1..5, z -3..3.
inline constexpr float kShopFloorY = 0;
inline constexpr float kShopFloorTop = 0.01f;
inline constexpr float kBoardFaceX = 5.5f; // within the placement ray's 6 units of the eyes

// Template copies these values into the details component of each piece it makes.
struct EquipmentKind {
    std::string name;
    EquipmentType type;
    int price;
    int requiredExperience;
};

// References to objects the scene owns. A Ref tests false once its object is destroyed, so these
// say nothing about the objects' lifetime.
struct InventoryWorld {
    engine::Ref<InventoryManager> inventory;
    engine::Ref<engine::GameObject> shop;
    engine::Ref<engine::GameObject> shopArea; // the "Shop" trigger
    engine::Ref<engine::GameObject> locatingInfo;
    engine::Ref<engine::GameObject> decorations; // row containers
    engine::Ref<engine::GameObject> posters;
    engine::Ref<ChangeMaterialsPoster> board;
    // The material in the board's second slot, the one a poster's picture replaces.
    engine::MaterialRef boardDefault;
};

class InventoryFixture : public HeroInteractionFixture {
protected:
    InventoryFixture() {
        // The earlier callback is copied out because the member is about to be overwritten; a
        // wrapper that called the member itself would recurse without end. It has to run first,
        // since BuildInventoryWorld uses the canvas, the ground and the stage roots.
        auto buildPlayerWorld = beforeAwake_;
        beforeAwake_ = [this, buildPlayerWorld](GameplayScene& s) {
            buildPlayerWorld(s);
            BuildInventoryWorld(s);
        };
        // Entries left by another fixture are dropped before this one adds its own. poster_
        // already exists here, because member initialisers run before the constructor body.
        TextureResources::Clear();
        TextureResources::Add(poster_);
    }
    ~InventoryFixture() override { TextureResources::Clear(); }

    InventoryManager& inventory() { return *inventory_.inventory; }
    // The result of FindRow is dereferenced unchecked, so the rows must have been loaded and the
    // name must be among them.
    EquipmentScript& Row(const std::string& name) { return *inventory().FindRow(name); }
    // A kind that was never stored reads as 0, so tests that care about a missing key ask the
    // store with another fallback.
    int Stock(const std::string& name) { return store().GetInt(name, 0); }
    void SetStock(const std::string& name, int count) { store().SetInt(name, count); }
    void SetBalances(int money, int experience) {
        store().SetInt(AdvancedGameManager::kMoneyKey, money);
        store().SetInt(AdvancedGameManager::kExperienceKey, experience);
    }

    // Pitches the view `degrees` down (the look's vertical speed is 150 per mouse unit) and lets it settle.
    void LookDown(float degrees) {
        // The angle is a target, not a step: the input covers the gap to the present pitch. From 0
        // to 30 it is -30 / 150 = -0.2, and from 30 back to 0 it is +0.2.
        input().SetAxis("Mouse Y", -(degrees - scene_.look->v) / 150);
        Frames(1);
        // The axis is held for a single frame, as leaving it set would go on pitching the view
        // during the run below.
        input().SetAxis("Mouse Y", 0);
        RunFor(1);
    }

    // Takes a piece of the kind out of the inventory view, as its row's button would.
    void TakeOut(const std::string& name) {
        // Rows are loaded from the store at this point, so the stock has to be set before the
        // call.
        inventory().LoadMyInventory();
        Row(name).Interact();
    }
    // Null when nothing is being placed, which the tests use to tell a finished or cancelled
    // placing from one still going on.
    engine::GameObject* Hologram() { return inventory().CreatedObject.Get(); }
    ObjectPlacing* Placing() { return inventory().currentPlacingScript.Get(); }

    // The built pieces standing under the shop area now.
    std::vector<PhysicalEquipmentDetails*> BuiltPieces() {
        std::vector<PhysicalEquipmentDetails*> pieces;
        // References to pieces already destroyed are skipped, so the result can be shorter than
        // the manager's list.
        for (const auto& piece : inventory().CurrentEquipmentList)
            if (piece) pieces.push_back(piece->GetComponent<PhysicalEquipmentDetails>());
        return pieces;
    }

    // Read each time the world is built, so a change to this list takes effect with the next scene
    // load.
    std::vector<EquipmentKind> kinds_ = {
        {kBench, EquipmentType::Decoration, kBenchPrice, kBenchExperience},
        {kLamp, EquipmentType::Decoration, kLampPrice, 1},
        {kSunsetPoster, EquipmentType::Poster, kPosterPrice, 1},
    };
    InventoryWorld inventory_;
    // One texture object serves the registry, the poster pieces and the tests, which compare it by
    // identity.
    engine::TextureRef poster_ = engine::MakeTexture(kSunsetPicture);
    engine::SpriteRef coin_ = std::make_shared<const engine::Sprite>(engine::Sprite{"Coin"});
    engine::SpriteRef box_ = std::make_shared<const engine::Sprite>(engine::Sprite{"Box"});

private:
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

    engine::PrefabRef Template(const EquipmentKind& kind) {
        // The kind and the texture are copied into the factory in place of `this`, so the prefab
        // does not depend on the fixture.
        const engine::TextureRef picture = poster_;
        return std::make_shared<engine::Prefab>(
            kind.name, [kind, picture](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& root = scene.CreateObject(kind.name, parent);
                root.tag = "Item";
                const bool poster = kind.type == EquipmentType::Poster;
                auto& trigger = root.AddComponent<engine::BoxCollider>();
                trigger.isTrigger = true;
                // Raised off the floor a little, so the floor it stands on does not count as touched.
                trigger.center = poster ? glm::vec3(0) : glm::vec3(0, 0.55f, 0);
                // A decoration's unit box is centred at 0.55 and so spans 0.05 to 1.05 above its
                // origin, clear of the floor's top at 0.01.
                trigger.size = poster ? glm::vec3(0.6f, 1, 1) : glm::vec3(1);
                auto& body = root.AddComponent<engine::Rigidbody>();
                // The placing code moves the piece itself, so physics must neither push it nor let
                // it fall.
                body.isKinematic = true;
                body.useGravity = false;
                if (poster) {
                    root.AddComponent<engine::SpriteRenderer>();
                } else {
                    // Made anew for each instance, so tinting one piece leaves the others alone.
                    // The emission keyword starts switched on, which lets a test see it go off
                    // once the piece is located.
                    engine::MaterialRef material = engine::MakeMaterial(kind.name);
                    material->EnableKeyword("_EMISSION");
                    root.AddComponent<engine::MeshRenderer>().sharedMaterials = {material};
                }
                auto& details = root.AddComponent<PhysicalEquipmentDetails>();
                details.Name = kind.name;
                details.equipmentType = kind.type;
                details.Price = kind.price;
                details.RequiredExperience = kind.requiredExperience;
                // The bench's repair price and the common health go to the lamp and the poster as
                // well.
                details.RepairingPrice = kBenchRepair;
                details.TotalHealth = kEquipmentHealth;
                details.Health = kEquipmentHealth;
                if (poster) details.PosterTexture = picture;
                engine::GameObject& fault = scene.CreateObject(kind.name + " Fault", &root.transform());
                auto& particle = fault.AddComponent<engine::ParticleSystem>();
                // Keeps the fault effect from starting merely because the piece was created.
                particle.playOnAwake = false;
                details.FaultParticle = &particle;
                // Added after the trigger and the body whose addresses it takes; both sit on the
                // same root.
                auto& placing = root.AddComponent<ObjectPlacing>();
                placing.Collider_HasTrigger_Placing = &trigger;
                placing.Rigidbody_Placing = &body;
                return root;
            });
    }

    engine::PrefabRef RowTemplate() {
        const engine::SpriteRef coin = coin_;
        // Two different sprites go into the row's coin and inventory slots, so a test can tell
        // which of them its image shows.
        const engine::SpriteRef box = box_;
        return std::make_shared<engine::Prefab>("EquipmentRow", [coin, box](engine::Scene& scene,
                                                                            engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = scene.CreateObject("EquipmentRow", parent);
            auto& row = root.AddComponent<EquipmentScript>();
            row.ImageSpriteCoin = coin;
            row.ImageSpriteInventory = box;
            // These helpers capture by reference, so they must not outlive this call; each puts
            // its component on a new child of the row.
            auto text = [&](const char* name) {
                return &scene.CreateObject(name, &root.transform()).AddComponent<engine::Text>();
            };
            auto image = [&](const char* name) {
                return &scene.CreateObject(name, &root.transform()).AddComponent<engine::Image>();
            };
            row.Text_Money = text("Text_Money");
            row.Text_Experience = text("Text_Experience");
            row.Text_Name = text("Text_Name");
            row.Image = image("Image");
            row.Image_Money = image("Image_Money");
            row.Image_Experience = image("Image_Experience");
            return root;
        });
    }

    void BuildInventoryWorld(GameplayScene& s) {
        engine::Scene& scene = engine_.activeScene();
        // Drops references into an earlier scene, since a test may load gameplay a second time.
        inventory_ = {};
        // The ground lies on its own layer, as in the game, out of the placement rays.
        for (const auto& object : scene.objects())
            if (object->name == "Ground") object->layer = Layer("Ground");
        // A fourth guide point on every stage root, for the poster's re-aim.
        for (const auto& root : world_.stageRoots)
            scene.CreateObject(root->name + "Point3", &root->transform());

        // The shop area at the origin, so stored positions read back exactly.
        engine::GameObject& shop = scene.CreateObject("Shop");
        engine::GameObject& floor = scene.CreateObject("ShopFloor", &shop.transform());
        floor.transform().SetPosition({3, kShopFloorY, 0});
        // Centred on height 0 and 0.02 thick, so the top lies at 0.01 while the object's own
        // height stays 0.
        floor.AddComponent<engine::BoxCollider>().size = {4, 0.02f, 6};
        engine::GameObject& area = scene.CreateObject("ShopArea", &shop.transform());
        area.tag = "Shop";
        // With a height of 0.5 the trigger spans 0 to 0.5, and a lamp's box starting at 0.05
        // reaches well into it.
        area.transform().SetPosition({3, 0.25f, 0});
        auto& areaTrigger = area.AddComponent<engine::BoxCollider>();
        areaTrigger.isTrigger = true;
        areaTrigger.size = {4, 0.5f, 6};
        inventory_.shop = &shop;
        inventory_.shopArea = &area;

        engine::GameObject& board = scene.CreateObject(kBoardName);
        board.tag = "Wall";
        // The box is 0.2 deep and centred at 5.6, which puts the near face at 5.5, where the
        // placement ray meets it.
        board.transform().SetPosition({kBoardFaceX + 0.1f, 1.6f, 0});
        board.AddComponent<engine::BoxCollider>().size = {0.2f, 3, 4};
        inventory_.boardDefault = engine::MakeMaterial("BoardFrame");
        // Order matters: the slot at index 1 takes the picture, while the wood at index 0 is kept.
        board.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial("BoardWood"),
                                                                      inventory_.boardDefault};
        // Comes after the renderer and its materials, which the component works on.
        inventory_.board = &board.AddComponent<ChangeMaterialsPoster>();

        engine::Transform& panel = s.canvas->Panel_Inventory->transform();
        inventory_.decorations = &scene.CreateObject("Container_Decoration", &panel);
        inventory_.posters = &scene.CreateObject("Container_Poster", &panel);
        engine::GameObject& locating = scene.CreateObject("Panel_LocatingInfo");
        // Starts hidden, so that finding it inactive at the end means something only after a piece
        // was taken out.
        locating.SetActive(false);
        inventory_.locatingInfo = &locating;

        // The fields are filled after the component is added, so this has to run before the
        // manager starts using them.
        auto& manager = scene.CreateObject("InventoryManager").AddComponent<InventoryManager>();
        for (const EquipmentKind& kind : kinds_) manager.Equipments.push_back(Template(kind));
        manager.EquipmentUITemplate = RowTemplate();
        manager.Container_Decoration = inventory_.decorations;
        manager.Container_Poster = inventory_.posters;
        manager.Panel_LocatingInfo = &locating;
        // Located decorations become children of this object.
        manager.shop = &shop;
        // The mask has the single bit of the Default layer, so the ground, moved to its own layer
        // above, is never hit.
        manager.layermask = 1 << Layer("Default");
        manager.buildParticle = std::make_shared<engine::Prefab>(
            "BuildPuff", [](engine::Scene& at, engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& puff = at.CreateObject("BuildPuff", parent);
                puff.AddComponent<engine::ParticleSystem>();
                return puff;
            });
        inventory_.inventory = &manager;
    }
};

} // namespace Corvane::testing
