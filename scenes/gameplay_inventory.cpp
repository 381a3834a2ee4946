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
#include "engine/ui/rect_transform.h"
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
#include "scenes/models/models.h"
#include "scenes/stage_items.h"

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
constexpr glm::vec4 kCork = {0.75f, 0.6f, 0.4f, 1};
// A decoration's trigger floats this far over what it stands on, so the floor itself does not count as touched.
constexpr float kClearance = 0.05f;
constexpr float kShopAreaHeight = 0.1f; // reaches over the clearance into a standing piece's trigger
constexpr int kFoodAmount = 25;
constexpr int kDrinkAmount = 25;

// Inside the shop panel: the tabs along its top, the list under them.
constexpr glm::vec2 kTabSize = {280, 64};
constexpr float kTabsHeight = kTabSize.y + 2 * theme::kPadding;
constexpr glm::vec2 kLocatingSize = {320, 220};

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
            root.AddComponent<engine::SpriteRenderer>().sprite = engine::MakeSprite(std::string(kind.name) + "Picture");
        } else {
            engine::MaterialRef material = engine::MakeMaterial(kind.name);
            material->EnableKeyword("_EMISSION"); // the placement tint glows through it
            root.AddComponent<engine::MeshRenderer>().sharedMaterials = {std::move(material)};
            // Standing whole on what it is placed on.
            const KindLook& look = KindOf(kind.name);
            SetModel(root, look.model ? look.model : "", kind.size, look.color, {0, kind.size.y / 2, 0});
            SetPose(root, engine::PoseChannel::Progress, 1);
        }
        auto& details = root.AddComponent<Corvane::PhysicalEquipmentDetails>();
        details.Name = kind.name;
        details.equipmentType = kind.type;
        details.Price = kind.price;
        details.RepairingPrice = kind.repairingPrice;
        details.RequiredExperience = kind.requiredExperience;
        details.TotalHealth = kind.totalHealth;
        details.Health = kind.totalHealth;
        details.ImageSprite = engine::MakeSprite(std::string(kind.name) + "Icon");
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
        // Looked at once it stands, it names itself with its health.
        auto& item = root.AddComponent<Corvane::ItemScript>();
        item.Name = kind.name;
        item.itemType = Corvane::ItemType::Equipment;
        item.interactionType = Corvane::InteractionType::None;
        auto& placing = root.AddComponent<Corvane::ObjectPlacing>();
        placing.Collider_HasTrigger_Placing = &trigger;
        placing.Rigidbody_Placing = &body;
        return root;
    });
}

// One piece of the catalogue across the list: its picture and name, then
// its price (or its count) and the experience it asks, each beside its icon.
// The list's layout group gives it its width and its place.
engine::PrefabRef MakeRowTemplate() {
    const engine::SpriteRef coin = engine::MakeSprite("Coin");
    const engine::SpriteRef owned = engine::MakeSprite("InStock");
    const engine::SpriteRef experience = engine::MakeSprite("Experience");
    return std::make_shared<engine::Prefab>("EquipmentRow", [coin, owned, experience](Scene& scene,
                                                                                      Transform* parent) -> GameObject& {
        GameObject& rowObject =
            CreatePanel(scene, "EquipmentRow", parent, UiPlace::At(engine::Anchor::TopLeft, {1200, theme::kRowHeight}),
                        theme::kPanelRow)
                .gameObject();
        auto& row = rowObject.AddComponent<Corvane::EquipmentScript>();
        rowObject.AddComponent<engine::Button>().onClick =
            CallOn(engine::Ref<Corvane::EquipmentScript>(&row), &Corvane::EquipmentScript::Interact);
        Transform& under = rowObject.transform();
        const auto icon = [](float x, float size) { return UiPlace::At({x, 0.5f}, {size, size}); };
        const auto field = [](float from, float to) { return UiPlace::Span({from, 0}, {to, 1}, {0, theme::kPadding}); };
        row.Image = &CreateImage(scene, "Image", &under, UiPlace::At(engine::Anchor::Left, {64, 64}, {theme::kPadding, 0}));
        row.Text_Name = &CreateLabel(scene, "Text_Name", &under, field(0.09f, 0.46f), "", theme::kFontBody);
        row.Image_Money = &CreateImage(scene, "Image_Money", &under, icon(0.5f, 48));
        row.Text_Money = &CreateLabel(scene, "Text_Money", &under, field(0.54f, 0.76f), "", theme::kFontBody);
        row.Image_Experience = &CreateImage(scene, "Image_Experience", &under, icon(0.8f, 48));
        row.Image_Experience->sprite = experience;
        row.Text_Experience = &CreateLabel(scene, "Text_Experience", &under, field(0.84f, 0.98f), "", theme::kFontBody);
        row.ImageSpriteCoin = coin;
        row.ImageSpriteInventory = owned;
        return rowObject;
    });
}

engine::PrefabRef MakeBuildParticle() {
    return std::make_shared<engine::Prefab>("BuildParticle", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& puff = scene.CreateObject("BuildParticle", parent);
        // A short puff of dust where the piece lands: half a second of it,
        // then the last grains settle.
        auto& dust = puff.AddComponent<engine::ParticleSystem>();
        dust.loop = false;
        dust.duration = 0.5f;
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
            food.Sprite = engine::MakeSprite(std::string(name) + "Icon");
            food.FoodAmount = kFoodAmount;
        } else {
            auto& drink = object.AddComponent<Corvane::DrinkScript>();
            drink.Sprite = engine::MakeSprite(std::string(name) + "Icon");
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
    // A frame round the cork face, where the poster shows.
    SetModel(board, model::kPosterBoard, face.size, look::kDarkWood).sharedMaterials[1]->SetColor(kCork);
    board.AddComponent<ChangeMaterialsPoster>();
}

// A tab's rows: a list under the tabs that scrolls when it is longer than
// the panel. The list (`name`) is what the tab shows and hides; the rows go
// under its content.
struct TabList {
    GameObject& shown;
    GameObject& rows;
};
TabList CreateTabList(Scene& scene, const std::string& name, Transform& panel) {
    const UiList list = CreateScrollList(scene, name, &panel,
                                         UiPlace::Edges(engine::Anchor::BottomLeft, engine::Anchor::TopRight, theme::kPadding,
                                                        theme::kPadding, theme::kPadding, kTabsHeight));
    return {list.viewport, list.content.gameObject()};
}

GameObject& BuildTab(Scene& scene, Transform& panel, const char* name, int index, const char* label,
                     Corvane::PanelInventoryTabsSelector& tabs) {
    const engine::Ref<Corvane::PanelInventoryTabsSelector> selector = &tabs;
    const glm::vec2 offset = {theme::kPadding + static_cast<float>(index) * (kTabSize.x + theme::kGap), -theme::kPadding};
    GameObject& tab = CreateButton(scene, name, &panel, UiPlace::At(engine::Anchor::TopLeft, kTabSize, offset), label,
                                   [selector, index] {
                                       if (auto* target = selector.Get()) target->Select(index);
                                   })
                          .gameObject();
    // The open tab's mark, light like its label, for the dark panel.
    auto& mark = tab.AddComponent<engine::Outline>();
    mark.effectColor = theme::kTextGold;
    mark.SetEnabled(index == 0);
    return tab;
}

void BuildPanelContents(Scene& scene, Corvane::GameCanvas& hud, InventoryManager& inventory) {
    Transform& panel = hud.Panel_Inventory->transform();
    auto& tabs = hud.Panel_Inventory->AddComponent<Corvane::PanelInventoryTabsSelector>();
    const TabList decorations = CreateTabList(scene, "Container_Decoration", panel);
    const TabList posters = CreateTabList(scene, "Container_Poster", panel);
    posters.shown.SetActive(false);
    tabs.Tabs = {&BuildTab(scene, panel, "Tab_Decoration", 0, "Decorations", tabs),
                 &BuildTab(scene, panel, "Tab_Poster", 1, "Posters", tabs)};
    tabs.TabContents = {&decorations.shown, &posters.shown};
    inventory.Container_Decoration = &decorations.rows;
    inventory.Container_Poster = &posters.rows;

    // On the right while a piece is placed, clear of the crosshair it follows.
    GameObject& locating =
        CreatePanel(scene, "Panel_LocatingInfo", &hud.transform(),
                    UiPlace::At(engine::Anchor::Right, kLocatingSize, {-theme::kMargin, 0}))
            .gameObject();
    auto& buttons = locating.AddComponent<engine::VerticalLayoutGroup>();
    buttons.spacing = theme::kGap;
    buttons.padding = {theme::kPadding, theme::kPadding, theme::kPadding, theme::kPadding};
    buttons.childAlignment = engine::TextAnchor::MiddleCenter;
    const engine::Ref<InventoryManager> owner = &inventory;
    const UiPlace button = UiPlace::At(engine::Anchor::Top, {0, theme::kButtonHeight});
    CreateButton(scene, "Button_Locate", &locating.transform(), button, "Place",
                 CallWhileAlive(owner, &InventoryManager::Click_Button_Locate), theme::kButtonGood);
    CreateButton(scene, "Button_Rotate", &locating.transform(), button, "Rotate",
                 CallWhileAlive(owner, &InventoryManager::Click_Button_Rotate));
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
