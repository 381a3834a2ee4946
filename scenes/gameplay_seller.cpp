/*
 * Puts the seller into the world and the speech panel on the HUD, then links the shop dialog's
 * close button to the seller. The seller is an ordinary interactable item with a SellerScript on
 * the same object. The speech panel starts hidden, and its manager holds the panel and the two
 * labels it needs.
 */
#include "scenes/gameplay_seller.h"

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "game/inventory/seller_script.h"
#include "game/inventory/speech_manager.h"
#include "game/player/item_script.h"
#include "game/player/outline_effect.h"
#include "scenes/ui_builder.h"
#include "scenes/look.h"
#include "scenes/models/models.h"
#include "scenes/person_pose.h"

namespace {

using engine::GameObject;

// Right of the player's start, beside the shop floor; the seller turns to face
// back along the room when spoken to.
constexpr glm::vec3 kSellerPosition = {4, 1, -3.5f};
// Centred at y = 1, a collider 2 high reaches from 0 to 2, so it stands on the ground. Changing
// the height means changing kSellerPosition.y too.
constexpr glm::vec3 kSellerSize = {0.8f, 2, 0.8f};
// Slightly shorter than the collider: with its feet at 0, the model ends at 1.8.
constexpr glm::vec3 kPersonSize = {0.8f, 1.8f, 0.8f};
constexpr glm::vec4 kGlow = {1, 0.8f, 0.3f, 1};
constexpr glm::vec2 kSpeechSize = {1000, 170};

// Along the bottom, under the shop dialog and clear of the interact button:
// who speaks on the first line, the typed words below.
void BuildSpeechPanel(engine::Scene& scene, Corvane::GameCanvas& hud) {
    GameObject& panel = CreatePanel(scene, "Panel_Speech", &hud.transform(),
                                    UiPlace::At(engine::Anchor::Bottom, kSpeechSize, {0, theme::kMargin}))
                            .gameObject();
    // The manager sits beside the panel, not on it, so hiding the panel leaves the manager's
    // object active.
    auto& speech = scene.CreateObject("SpeechManager", &hud.transform()).AddComponent<Corvane::SpeechManager>();
    speech.Panel_Speech = &panel;
    UiPlace speaker = UiPlace::Span(engine::Anchor::TopLeft, engine::Anchor::TopRight, {theme::kPadding, 0});
    speaker.pivot = engine::Anchor::Top;
    speaker.offset = {0, -theme::kGap};
    speaker.size.y = 36;
    speech.Text_Speaker = &CreateLabel(scene, "Text_Speaker", &panel.transform(), speaker, "", theme::kFontSmall,
                                       engine::TextAnchor::MiddleLeft, theme::kTextGold);
    // The top inset leaves room for the speaker's line of 36 with a gap above and below. With a
    // gap of 12 that is 60, and the bottom gap takes 12 more, so 98 of the panel's 170 remain for
    // the words.
    speech.Text_SpeechText =
        &CreateLabel(scene, "Text_SpeechText", &panel.transform(),
                     UiPlace::Edges(engine::Anchor::BottomLeft, engine::Anchor::TopRight, theme::kPadding, theme::kGap,
                                    theme::kPadding, 36 + 2 * theme::kGap), "",
                     theme::kFontBody, engine::TextAnchor::UpperLeft);
    panel.SetActive(false);
}

Corvane::SellerScript& BuildSeller(engine::Scene& scene) {
    GameObject& object = scene.CreateObject("Seller");
    object.tag = "Item";
    // The guide line's obstacle mask covers this layer, so the seller counts as an obstacle to it.
    object.layer = engine::LayerMask::NameToLayer("Default");
    object.transform().localPosition = kSellerPosition;
    object.AddComponent<engine::BoxCollider>().size = kSellerSize;
    object.AddComponent<engine::MeshRenderer>().sharedMaterials = {engine::MakeMaterial("Seller")};
    // Feet on the floor at the foot of the collider.
    SetModel(object, model::kSeller, kPersonSize, {0.85f, 0.35f, 0.2f, 1}, {0, -kSellerSize.y / 2, 0});
    object.AddComponent<PersonPose>();
    object.AddComponent<Corvane::OutlineEffect>().endColor = kGlow;
    auto& item = object.AddComponent<Corvane::ItemScript>();
    item.Name = "Seller";
    item.itemType = Corvane::ItemType::Seller;
    item.interactionType = Corvane::InteractionType::Interact;
    auto& seller = object.AddComponent<Corvane::SellerScript>();
    // This is the person's name, separate from the item's "Seller" above. The first greeting
    // spells it out again, so a new name has to go in both places.
    seller.Name = "Omar";
    seller.MeetingConversations = {
        "Welcome! I am Omar, I keep the shop of the complex.",
        "Benches, planters and posters: buy them from me and place them in the shop area.",
        "Come back any time you have the money.",
    };
    seller.ClosingLineAfterPurchase = "Thank you! Place it in the shop area, it will look fine there.";
    seller.ClosingLine = "Come back any time you have the money.";
    return seller;
}

} // namespace

void BuildSellerAndSpeech(engine::Scene& scene, Corvane::GameCanvas& hud) {
    BuildSpeechPanel(scene, hud);
    Corvane::SellerScript& seller = BuildSeller(scene);
    // Without a shop dialog only the close button is left out; the seller and the speech panel are
    // already built.
    if (!hud.Panel_Inventory) return;
    // The button hangs under the HUD, not under the seller, so it keeps a Ref and its click
    // depends on the seller still existing.
    const engine::Ref<Corvane::SellerScript> target = &seller;
    // The shop dialog's top-right corner.
    CreateButton(scene, "Button_CloseShop", &hud.Panel_Inventory->transform(),
                 UiPlace::At(engine::Anchor::TopRight, {80, 80}, {-theme::kPadding, -theme::kPadding}), "X",
                 CallWhileAlive(target, &Corvane::SellerScript::Leave), theme::kButtonBad);
}
