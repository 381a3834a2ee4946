#include "scenes/gameplay_inventory.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"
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
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/outline.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas.h"
#include "game/inventory/change_materials_poster.h"
#include "game/inventory/drink_script.h"
#include "game/inventory/equipment_script.h"
#include "game/inventory/food_script.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/object_placing.h"
#include "game/inventory/panel_inventory_tabs_selector.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/inventory/texture_resources.h"
#include "game/player/item_script.h"
#include "scenes/ui_builder.h"
#include "scenes/look.h"

namespace {

using Corvane::EquipmentType;
using Corvane::InventoryManager;
using engine::GameObject;
using engine::Scene;
using engine::Transform;

struct EquipmentKind {
    const char* name;
    EquipmentType type;
    int price;
    int repairingPrice;
    int requiredExperience;
    int totalHealth;
    glm::vec3 size; // the placement trigger's
};

const EquipmentKind kCatalogue[] = {
    {kShopBench, EquipmentType::Decoration, 300, 50, 1, 100, {1.6f, 0.9f, 0.6f}},
    {kShopPlanter, EquipmentType::Decoration, 450, 80, 3, 120, {0.8f, 1.2f, 0.8f}},
    {kShopPoster, EquipmentType::Poster, 200, 0, 1, 100, {0.6f, 1, 1.2f}},
};
constexpr const char* kPosterPicture = "SunsetPicture";
// A decoration's trigger floats this far over what it stands on, so the floor itself does not count as touched.
constexpr float kClearance = 0.05f;
constexpr float kShopAreaHeight = 0.1f; // reaches over the clearance into a standing piece's trigger
constexpr int kFoodAmount = 25;
constexpr int kDrinkAmount = 25;

constexpr UiRect kTabDecorationRect = {{560, 880}, {260, 60}};
constexpr UiRect kTabPosterRect = {{840, 880}, {260, 60}};
constexpr UiRect kContainerRect = {{960, 520}, {1300, 640}};
constexpr UiRect kRowRect = {{960, 760}, {1200, 80}};
constexpr float kRowSpacing = 12;
constexpr UiRect kRowImageRect = {{420, 760}, {64, 64}};
constexpr UiRect kRowNameRect = {{700, 760}, {400, 64}};
constexpr UiRect kRowMoneyIconRect = {{960, 760}, {48, 48}};
constexpr UiRect kRowMoneyRect = {{1100, 760}, {200, 64}};
constexpr UiRect kRowExperienceIconRect = {{1300, 760}, {48, 48}};
constexpr UiRect kRowExperienceRect = {{1420, 760}, {160, 64}};
constexpr UiRect kLocatingRect = {{1700, 300}, {300, 220}};
constexpr UiRect kLocateButtonRect = {{1700, 360}, {260, 70}};
constexpr UiRect kRotateButtonRect = {{1700, 250}, {260, 70}};
constexpr glm::vec4 kPanelColor = {0.08f, 0.1f, 0.12f, 0.85f};

engine::SpriteRef MakeSprite(std::string name) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{std::move(name)});
}

engine::PrefabRef MakeEquipmentTemplate(const EquipmentKind& kind, const engine::TextureRef& picture) {
    return std::make_shared<engine::Prefab>(kind.name, [kind, picture](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject(kind.name, parent);
        // Taken back and repaired as an item once it stands.
        root.tag = "Item";
        const bool poster = kind.type == EquipmentType::Poster;
        auto& trigger = root.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = kind.size;
        trigger.center = poster ? glm::vec3(0) : glm::vec3(0, kind.size.y / 2 + kClearance, 0);
        // Lets the trigger hear the static shop area and walls.
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        if (poster) {
            root.AddComponent<engine::SpriteRenderer>().sprite = MakeSprite(std::string(kind.name) + "Picture");
        } else {
            engine::MaterialRef material = engine::MakeMaterial(kind.name);
            material->EnableKeyword("_EMISSION"); // the placement tint glows through it
            root.AddComponent<engine::MeshRenderer>().sharedMaterials = {std::move(material)};
            SetLook(root, engine::PrimitiveType::Box, kind.size, look::kPlastic, {0, kind.size.y / 2, 0});
        }
        auto& details = root.AddComponent<Corvane::PhysicalEquipmentDetails>();
        details.Name = kind.name;
        details.equipmentType = kind.type;
        details.Price = kind.price;
        details.RepairingPrice = kind.repairingPrice;
        details.RequiredExperience = kind.requiredExperience;
        details.TotalHealth = kind.totalHealth;
        details.Health = kind.totalHealth;
        details.ImageSprite = MakeSprite(std::string(kind.name) + "Icon");
        if (poster) {
            details.PosterTexture = picture;
            details.PosterTexturePath = picture->name;
        } else {
            GameObject& fault = scene.CreateObject(std::string(kind.name) + "_Fault", &root.transform());
            auto& smoke = fault.AddComponent<engine::ParticleSystem>();
            smoke.playOnAwake = false;
            smoke.emissionRate = 12;
            smoke.startLifetime = 2.5f;
            smoke.startSpeed = 0.8f;
            smoke.startSize = 0.35f;
            smoke.startColor = {0.3f, 0.3f, 0.32f, 0.7f};
            details.FaultParticle = &smoke;
        }
        auto& placing = root.AddComponent<Corvane::ObjectPlacing>();
        placing.Collider_HasTrigger_Placing = &trigger;
        placing.Rigidbody_Placing = &body;
        return root;
    });
}

engine::PrefabRef MakeRowTemplate() {
    const engine::SpriteRef coin = MakeSprite("Coin");
    const engine::SpriteRef owned = MakeSprite("InStock");
    return std::make_shared<engine::Prefab>("EquipmentRow", [coin, owned](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& rowObject = CreateImage(scene, "EquipmentRow", parent, kRowRect, kPanelColor).gameObject();
        auto& row = rowObject.AddComponent<Corvane::EquipmentScript>();
        rowObject.AddComponent<engine::Button>().onClick =
            CallOn(engine::Ref<Corvane::EquipmentScript>(&row), &Corvane::EquipmentScript::Interact);
        Transform& under = rowObject.transform();
        row.Image = &CreateImage(scene, "Image", &under, kRowImageRect);
        row.Text_Name = &CreateText(scene, "Text_Name", &under, kRowNameRect);
        row.Image_Money = &CreateImage(scene, "Image_Money", &under, kRowMoneyIconRect);
        row.Text_Money = &CreateText(scene, "Text_Money", &under, kRowMoneyRect);
        row.Image_Experience = &CreateImage(scene, "Image_Experience", &under, kRowExperienceIconRect);
        row.Text_Experience = &CreateText(scene, "Text_Experience", &under, kRowExperienceRect);
        row.ImageSpriteCoin = coin;
        row.ImageSpriteInventory = owned;
        return rowObject;
    });
}

engine::PrefabRef MakeBuildParticle() {
    return std::make_shared<engine::Prefab>("BuildParticle", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& puff = scene.CreateObject("BuildParticle", parent);
        // A short puff of dust where the piece lands.
        auto& dust = puff.AddComponent<engine::ParticleSystem>();
        dust.emissionRate = 40;
        dust.startLifetime = 0.8f;
        dust.startSpeed = 1.2f;
        dust.startSize = 0.25f;
        dust.startColor = {0.8f, 0.75f, 0.65f, 0.8f};
        dust.shapeSize = {1, 0.2f, 1};
        return puff;
    });
}

engine::PrefabRef MakeFoodOrDrink(const char* name, Corvane::ItemType type) {
    return std::make_shared<engine::Prefab>(name, [name, type](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& object = scene.CreateObject(name, parent);
        auto& item = object.AddComponent<Corvane::ItemScript>();
        item.Name = name;
        item.itemType = type;
        item.interactionType = Corvane::InteractionType::Grab;
        if (type == Corvane::ItemType::Food) {
            auto& food = object.AddComponent<Corvane::FoodScript>();
            food.Sprite = MakeSprite(std::string(name) + "Icon");
            food.FoodAmount = kFoodAmount;
        } else {
            auto& drink = object.AddComponent<Corvane::DrinkScript>();
            drink.Sprite = MakeSprite(std::string(name) + "Icon");
            drink.DrinkAmount = kDrinkAmount;
        }
        return object;
    });
}

// The shop area stands at the origin, so the pieces under it report their
// stored world positions exactly. The floor and the area are triggers: the
// player walks through them, and the placement ray still finds the floor.
GameObject& BuildShopArea(Scene& scene) {
    GameObject& shop = scene.CreateObject("Shop");
    const glm::vec3 centre = (kShopFloorMin + kShopFloorMax) / 2.0f;
    const glm::vec3 extent = kShopFloorMax - kShopFloorMin;

    GameObject& floor = scene.CreateObject("ShopFloor", &shop.transform());
    floor.transform().SetPosition(centre);
    auto& floorTrigger = floor.AddComponent<engine::BoxCollider>();
    floorTrigger.isTrigger = true;
    floorTrigger.size = {extent.x, 0.02f, extent.z};

    GameObject& area = scene.CreateObject("ShopArea", &shop.transform());
    area.tag = "Shop";
    // Low, so a look at a piece standing in it meets the piece rather than the area.
    area.transform().SetPosition(centre + glm::vec3(0, kShopAreaHeight / 2, 0));
    auto& areaTrigger = area.AddComponent<engine::BoxCollider>();
    areaTrigger.isTrigger = true;
    areaTrigger.size = {extent.x, kShopAreaHeight, extent.z};
    return shop;
}

// On the lobby wall ahead of the player's start, at eye height. A trigger, so
// the player still walks right up to the wall, while the rays and the
// poster's placement trigger meet it.
void BuildPosterBoard(Scene& scene) {
    GameObject& board = scene.CreateObject(kPosterBoardName);
    board.tag = "Wall";
    board.transform().SetPosition({kPosterBoardFaceX + 0.1f, 1.8f, 0});
    auto& face = board.AddComponent<engine::BoxCollider>();
    face.isTrigger = true;
    face.size = {0.2f, 1.5f, 2};
    board.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial("BoardFrame"),
                                                                  engine::MakeMaterial("BoardCork")};
    // The cork face shows, and with it the poster pinned there.
    SetLook(board, engine::PrimitiveType::Box, face.size, {0.75f, 0.6f, 0.4f, 1}, {0, 0, 0}, 1);
    board.AddComponent<ChangeMaterialsPoster>();
}

// The rows one below the other from the top, centred across the panel.
GameObject& CreateList(Scene& scene, const char* name, Transform& panel, UiRect rect) {
    GameObject& list = CreateUiObject(scene, name, &panel, rect);
    auto& rows = list.AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = kRowSpacing;
    rows.padding.top = kRowSpacing;
    rows.childAlignment = engine::TextAnchor::UpperCenter;
    rows.childControlWidth = false;
    return list;
}

GameObject& BuildTab(Scene& scene, Transform& panel, const char* name, UiRect rect, const char* label,
                     Corvane::PanelInventoryTabsSelector& tabs, int index) {
    GameObject& tab = CreateImage(scene, name, &panel, rect).gameObject();
    tab.AddComponent<engine::Outline>().SetEnabled(index == 0);
    const engine::Ref<Corvane::PanelInventoryTabsSelector> selector = &tabs;
    engine::SceneEvent click;
    click.AddListener([selector, index] {
        if (auto* target = selector.Get()) target->Select(index);
    });
    tab.AddComponent<engine::Button>().onClick = std::move(click);
    CreateText(scene, std::string(name) + "_Label", &tab.transform(), rect, label);
    return tab;
}

void BuildPanelContents(Scene& scene, Corvane::GameCanvas& hud, InventoryManager& inventory) {
    Transform& panel = hud.Panel_Inventory->transform();
    auto& tabs = hud.Panel_Inventory->AddComponent<Corvane::PanelInventoryTabsSelector>();
    GameObject& decorations = CreateList(scene, "Container_Decoration", panel, kContainerRect);
    GameObject& posters = CreateList(scene, "Container_Poster", panel, kContainerRect);
    posters.SetActive(false);
    tabs.Tabs = {&BuildTab(scene, panel, "Tab_Decoration", kTabDecorationRect, "Decorations", tabs, 0),
                 &BuildTab(scene, panel, "Tab_Poster", kTabPosterRect, "Posters", tabs, 1)};
    tabs.TabContents = {&decorations, &posters};
    inventory.Container_Decoration = &decorations;
    inventory.Container_Poster = &posters;

    Transform& canvas = hud.transform();
    GameObject& locating = CreateImage(scene, "Panel_LocatingInfo", &canvas, kLocatingRect, kPanelColor).gameObject();
    const engine::Ref<InventoryManager> owner = &inventory;
    GameObject& locate = CreateImage(scene, "Button_Locate", &locating.transform(), kLocateButtonRect, kButtonColor).gameObject();
    locate.AddComponent<engine::Button>().onClick = CallOn(owner, &InventoryManager::Click_Button_Locate);
    CreateText(scene, "Button_Locate_Label", &locate.transform(), kLocateButtonRect, "Place");
    GameObject& rotate = CreateImage(scene, "Button_Rotate", &locating.transform(), kRotateButtonRect, kButtonColor).gameObject();
    rotate.AddComponent<engine::Button>().onClick = CallOn(owner, &InventoryManager::Click_Button_Rotate);
    CreateText(scene, "Button_Rotate_Label", &rotate.transform(), kRotateButtonRect, "Rotate");
    locating.SetActive(false);
    inventory.Panel_LocatingInfo = &locating;
}

} // namespace

void BuildGameplayInventory(Scene& scene) {
    auto* hud = scene.FindObjectOfType<Corvane::GameCanvas>(true);
    if (!hud || !hud->Panel_Inventory) {
        engine::Log::Error("GamePlay: the HUD's inventory panel is missing, so the shop is not built");
        return;
    }
    const engine::TextureRef picture = engine::MakeTexture(kPosterPicture);
    Corvane::TextureResources::Add(picture);

    auto& inventory = scene.CreateObject("InventoryManager").AddComponent<InventoryManager>();
    for (const EquipmentKind& kind : kCatalogue) inventory.Equipments.push_back(MakeEquipmentTemplate(kind, picture));
    inventory.EquipmentUITemplate = MakeRowTemplate();
    inventory.buildParticle = MakeBuildParticle();
    // Walls, boards, floors and items; not the ground, the player or the hologram itself.
    inventory.layermask = engine::LayerMask::GetMask({"Default"});
    inventory.shop = &BuildShopArea(scene);
    inventory.FoodAndDrinks = {MakeFoodOrDrink("Burger", Corvane::ItemType::Food),
                               MakeFoodOrDrink("Soda", Corvane::ItemType::Drink)};
    BuildPanelContents(scene, *hud, inventory);
    BuildPosterBoard(scene);
}
