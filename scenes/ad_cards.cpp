/*
 * Shows ads as plain UI cards on a canvas of their own, standing in as the SDK's ad presenter
 * while the component lives. BuildAdCards makes the canvas and its two layers, one for cards
 * placed at an edge, corner or the centre and one for cards that fill the screen. Each card shown
 * is kept in shown_ under its id, and the countdown and hiding find it there. Showing an id again
 * replaces its card.
 */
#include "scenes/ad_cards.h"

#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "scenes/ui_builder.h"

namespace {

// Over the scenes, their notices and the offline cover: an ad is the phone's, not the game's.
constexpr int kAdCardsSortingOrder = 300;
// Device points to the 1920 x 1080 reference screen, as a phone of that size has them.
constexpr float kPointsToReference = 2;

constexpr glm::vec4 kViewCard = {0.98f, 0.86f, 0.32f, 1};
constexpr glm::vec4 kViewTag = {0.1f, 0.1f, 0.12f, 1};
constexpr glm::vec4 kFullScreenCard = {0.1f, 0.16f, 0.3f, 1};

// Goes into object names, such as AdCard_Banner or Button_AdClose_Rewarded, so changing a word
// here renames those objects. The last return serves a value outside the enumerators.
const char* KindName(sdk::AdCardKind kind) {
    switch (kind) {
    case sdk::AdCardKind::Banner: return "Banner";
    case sdk::AdCardKind::MRec: return "MRec";
    case sdk::AdCardKind::Interstitial: return "Interstitial";
    case sdk::AdCardKind::AppOpen: return "AppOpen";
    case sdk::AdCardKind::Rewarded: return "Rewarded";
    }
    return "Banner";
}

// The words the player reads on the card, kept apart from the object names above.
const char* KindTitle(sdk::AdCardKind kind) {
    switch (kind) {
    case sdk::AdCardKind::Banner: return "Banner ad";
    case sdk::AdCardKind::MRec: return "Medium rectangle ad";
    case sdk::AdCardKind::Interstitial: return "Interstitial ad";
    case sdk::AdCardKind::AppOpen: return "App-open ad";
    case sdk::AdCardKind::Rewarded: return "Rewarded ad";
    }
    return "Ad";
}

glm::vec2 AnchorOf(sdk::AdCardPlace place) {
    switch (place) {
    case sdk::AdCardPlace::TopLeft: return engine::Anchor::TopLeft;
    case sdk::AdCardPlace::Top: return engine::Anchor::Top;
    case sdk::AdCardPlace::TopRight: return engine::Anchor::TopRight;
    case sdk::AdCardPlace::Left: return engine::Anchor::Left;
    case sdk::AdCardPlace::Center: return engine::Anchor::Center;
    case sdk::AdCardPlace::Right: return engine::Anchor::Right;
    case sdk::AdCardPlace::BottomLeft: return engine::Anchor::BottomLeft;
    case sdk::AdCardPlace::Bottom: return engine::Anchor::Bottom;
    case sdk::AdCardPlace::BottomRight: return engine::Anchor::BottomRight;
    }
    return engine::Anchor::Top;
}

// Five seconds left reads "Reward in 5 s" on a rewarded ad and "Closes in 5 s" on the other kinds.
// The number is shown as given, with no lower limit.
std::string CountdownText(sdk::AdCardKind kind, int secondsLeft) {
    const std::string seconds = std::to_string(secondsLeft) + " s";
    return kind == sdk::AdCardKind::Rewarded ? "Reward in " + seconds : "Closes in " + seconds;
}

} // namespace

void AdCards::Awake() { sdk::InstallAdPresenter(this); }

// Another presenter may have been installed since Awake; it is left in place, and the slot is
// cleared only while it still holds this component.
void AdCards::OnDestroy() {
    if (sdk::AdPresenterInUse() == this) sdk::InstallAdPresenter(nullptr);
}

// The old card under this id goes first, even when the layer turns out to be gone. In that case
// nothing is recorded, and later calls with the id do nothing.
void AdCards::ShowCard(CardId id, const sdk::AdCard& card) {
    HideCard(id);
    engine::GameObject* under = viewLayer.Get();
    if (!under) return;
    engine::Scene& scene = under->scene();
    // A card of 320 x 50 points becomes 640 x 100 reference units, and one of 300 x 250 becomes
    // 600 x 500.
    const glm::vec2 size = glm::vec2(card.width, card.height) * kPointsToReference;
    const std::string name = std::string("AdCard_") + KindName(card.kind);
    engine::Image& face = CreatePanel(scene, name, &under->transform(), UiPlace::At(AnchorOf(card.place), size), kViewCard);
    // The "AD" tag at its left end, the words beside it.
    const float tag = size.y < 120 ? size.y - 2 * theme::kGap : 96;
    // The tag is square. On a card 100 high it is 100 less two gaps, leaving room for one above
    // and one below; from 120 up it stays at 96.
    engine::Image& badge = CreatePanel(scene, name + "_Tag", &face.gameObject().transform(),
                                       UiPlace::At(engine::Anchor::TopLeft, {tag, tag}, {theme::kGap, -theme::kGap}), kViewTag);
    CreateLabel(scene, name + "_TagText", &badge.gameObject().transform(), UiPlace::Fill(), "AD", theme::kFontSmall,
                engine::TextAnchor::MiddleCenter, theme::kTextGold);
    const std::string words = std::string(KindTitle(card.kind)) + "\n" + card.network;
    // The left inset counts the gap before the tag, the tag and a gap after it, so the words begin
    // clear of the badge.
    CreateLabel(scene, name + "_Text", &face.gameObject().transform(),
                UiPlace::Edges(engine::Anchor::BottomLeft, engine::Anchor::TopRight, tag + 2 * theme::kGap, theme::kGap,
                               theme::kGap, theme::kGap),
                words, card.kind == sdk::AdCardKind::MRec ? theme::kFontBody : theme::kFontSmall,
                engine::TextAnchor::MiddleCenter, theme::kTextDark);
    // The countdown is left empty: SetCountdown finds the entry but has no text to write to.
    shown_[id] = {&face.gameObject(), {}, card.kind};
}

// The close button only runs closePressed. Nothing here takes the card down on a press, so it
// stays until HideCard is called with its id.
void AdCards::ShowFullScreen(CardId id, const sdk::AdCard& card, std::function<void()> closePressed) {
    HideCard(id);
    engine::GameObject* under = fullScreenLayer.Get();
    if (!under) return;
    engine::Scene& scene = under->scene();
    const std::string kind = KindName(card.kind);
    // The whole screen: nothing of the game under it takes a press.
    engine::Image& face =
        CreatePanel(scene, "AdCard_" + kind, &under->transform(), UiPlace::Fill(), kFullScreenCard);
    engine::Transform& on = face.gameObject().transform();
    CreateLabel(scene, "AdCard_" + kind + "_Title", &on, UiPlace::At(engine::Anchor::Center, {1200, 120}, {0, 80}),
                KindTitle(card.kind), theme::kFontTitle * 2, engine::TextAnchor::MiddleCenter, theme::kTextGold);
    CreateLabel(scene, "AdCard_" + kind + "_Network", &on, UiPlace::At(engine::Anchor::Center, {1200, 60}, {0, -40}),
                "Served by " + card.network, theme::kFontBody, engine::TextAnchor::MiddleCenter, theme::kTextMuted);
    // Blank until the first SetCountdown; the reference is kept in shown_ for that.
    engine::Text& countdown =
        CreateLabel(scene, "Text_AdCountdown_" + kind, &on,
                    UiPlace::At(engine::Anchor::TopLeft, {420, theme::kButtonHeight}, {theme::kMargin, -theme::kMargin}),
                    "", theme::kFontBody, engine::TextAnchor::MiddleLeft, theme::kText);
    // The x offset is negative here and positive for the countdown, so both sit one margin in from
    // their own side.
    CreateButton(scene, "Button_AdClose_" + kind, &on,
                 UiPlace::At(engine::Anchor::TopRight, {220, theme::kButtonHeight}, {-theme::kMargin, -theme::kMargin}),
                 "Close", std::move(closePressed), theme::kButtonBad);
    shown_[id] = {&face.gameObject(), &countdown, card.kind};
}

void AdCards::SetCountdown(CardId id, int secondsLeft) {
    const auto found = shown_.find(id);
    if (found == shown_.end()) return;
    if (engine::Text* text = found->second.countdown.Get()) text->text = CountdownText(found->second.kind, secondsLeft);
}

// An unknown id is ignored, so hiding twice does no harm. The object is made inactive before
// Destroy because the UI walk passes by inactive objects and all below them, which covers the
// labels and the button too. The entry is erased even when its object is already gone.
void AdCards::HideCard(CardId id) {
    const auto found = shown_.find(id);
    if (found == shown_.end()) return;
    if (engine::GameObject* object = found->second.object.Get()) {
        object->SetActive(false);
        engine::Engine::Current().Destroy(*object);
    }
    shown_.erase(found);
}

AdCards& BuildAdCards(engine::Scene& scene, engine::GameObject& parent) {
    engine::GameObject& layer = CreateUiObject(scene, "Canvas_AdCards", &parent.transform(), UiPlace::Fill());
    layer.AddComponent<engine::Canvas>().sortingOrder = kAdCardsSortingOrder;
    // The component sits on the parent, beside the canvas branch and not in it. Its layers are
    // assigned just after, and both Show methods return early while theirs is missing.
    auto& cards = parent.AddComponent<AdCards>();
    cards.viewLayer = &CreateUiObject(scene, "AdCards_Views", &layer.transform(), UiPlace::Fill());
    cards.fullScreenLayer = &CreateUiObject(scene, "AdCards_FullScreen", &layer.transform(), UiPlace::Fill());
    return cards;
}
