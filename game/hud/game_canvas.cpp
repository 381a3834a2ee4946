/*
 * Puts the game's state on the screen: money, experience, bars, notices and item prompts. Values
 * are read from the game manager and the hero when a method is called, so a change shows after the
 * matching update call. The info line is shared by item prompts, short messages and timed hints:
 * the latest text replaces the one before, and Hide_Warning clears it whoever wrote it. The notice
 * panel is separate and closes on its own timer.
 */
#include "game/hud/game_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/format.h"
#include "engine/key_code.h"
#include "engine/log.h"
#include "game/core/enums.h"
#include "game/hud/game_canvas_fields.h"
#include "game/inventory/physical_equipment_details.h"
#include "game/player/advanced_game_manager.h"
#include "game/player/hero_player_script.h"
#include "game/player/item_script.h"
#include "game/player/outline_effect.h"

namespace Corvane {

using namespace canvas_fields;

namespace {

constexpr float kWarningPanelSeconds = 2;
constexpr float kHintDelaySeconds = 0.25f;
constexpr float kHintSeconds = 3;
constexpr glm::vec4 kGainColor = {0, 1, 0, 1};
constexpr glm::vec4 kSpendColor = {1, 0, 0, 1};

// Equipment health is shown without its fraction.
std::string WholeNumber(float value) {
    // Tested first, because clamping lets NaN through and turning it into an int is undefined.
    if (std::isnan(value)) return "0";
    // Cuts toward zero, so 87.9 becomes 87 and -0.5 becomes 0. The clamp works in double because
    // the largest int has no exact float; rounded up to the next float it would no longer fit an
    // int.
    const double clamped = std::clamp<double>(std::trunc(value), std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max());
    return engine::FormatNumber(static_cast<int>(clamped));
}

bool IsMobile(const AdvancedGameManager& manager) { return manager.controllerType == ControllerType::Mobile; }

} // namespace

void GameCanvas::Awake() { Instance = this; }

void GameCanvas::Start() {
    UpdateStatus();
    SetObjectShown(Text_RepairHint, false, "Text_RepairHint");
    SetObjectShown(Text_GrabHint, false, "Text_GrabHint");

    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    // Without a manager the map label, the touch controls and the food panels stay as the scene
    // set them.
    if (!manager) return;
    const bool mobile = IsMobile(*manager);
    // The key goes on the label where there is a keyboard to press it on.
    SetText(Text_Map, mobile ? "Map" : "Map (M)", "Text_Map");
    // The on-screen control groups are for fingers: shown under touch only.
    for (std::size_t index = 0; index < Panels_Mobile.size(); ++index)
        SetShown(Panels_Mobile[index], mobile, "Panels_Mobile entry " + std::to_string(index));
    SetShown(Panel_Thirst, manager->ThirstActive, "Panel_Thirst");
    SetShown(Panel_Hungriness, manager->HungrinessActive, "Panel_Hungriness");
    // The panel around both bars goes only when neither need is in play; with one of them active
    // it is left as it was.
    if (!manager->ThirstActive && !manager->HungrinessActive) SetShown(Panel_FoodDrink, false, "Panel_FoodDrink");
}

// --- status and bars ---------------------------------------------------------

void GameCanvas::UpdateStatus() {
    AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (!manager) return;
    // Must come before the two labels are written, as they read the playerValues it updates.
    manager->UpdatePlayerValues();
    SetText(Text_Money, engine::FormatNumber(manager->playerValues.Money), "Text_Money");
    SetText(Text_Experience, engine::FormatNumber(manager->playerValues.Experience), "Text_Experience");
}

void GameCanvas::Show_SpendGet(int amount) {
    if (!Panel_SpendGetNotification) return ReportMissing("Panel_SpendGetNotification");
    // Zero leaves the text, the colour and the panel's active state alone; only the animation is
    // played.
    if (amount != 0) {
        // Widened first, because the lowest int has no positive counterpart in 32 bits. The sign
        // is added by hand: -250 gives the magnitude 250 and the text "-250" in the spend colour.
        const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(amount));
        if (Text_SpendGetNotification) {
            Text_SpendGetNotification->text = (amount > 0 ? "+" : "-") + std::to_string(magnitude);
            Text_SpendGetNotification->color = amount > 0 ? kGainColor : kSpendColor;
        } else {
            ReportMissing("Text_SpendGetNotification");
        }
        Panel_SpendGetNotification->SetActive(true);
    }
    // The panel's own animation takes the notice off the screen again.
    PlayDefaultAnimation(*Panel_SpendGetNotification, "Panel_SpendGetNotification");
}

// This and the three bar updates after it do nothing without a hero, so the bar keeps its last
// fill.
void GameCanvas::UpdateHealth() {
    if (const HeroPlayerScript* hero = HeroPlayerScript::Instance.Get())
        SetFill(Image_Health, hero->Health, hero->TotalHealth, "Image_Health");
}

void GameCanvas::UpdateStamina() {
    if (const HeroPlayerScript* hero = HeroPlayerScript::Instance.Get())
        SetFill(Image_Stamina, hero->Stamina, hero->TotalStamina, "Image_Stamina");
}

void GameCanvas::UpdateHungerUI() {
    if (const HeroPlayerScript* hero = HeroPlayerScript::Instance.Get())
        SetFill(Image_Hungriness, hero->Fullness, hero->TotalFullness, "Image_Hungriness");
}

void GameCanvas::UpdateThirstUI() {
    if (const HeroPlayerScript* hero = HeroPlayerScript::Instance.Get())
        SetFill(Image_Thirst, hero->Hydration, hero->TotalHydration, "Image_Thirst");
}

// --- notice panel ------------------------------------------------------------

void GameCanvas::ShowWarningPanel(const std::string& text, bool isPositive) {
    if (!Panel_WarningPanel) return ReportMissing("Panel_WarningPanel");
    // Off and on again, so whatever plays when it appears starts over.
    Panel_WarningPanel->SetActive(false);
    Panel_WarningPanel->SetActive(true);
    if (auto* label = Panel_WarningPanel->GetComponentInChildren<engine::Text>()) label->text = text;
    else ReportMissing("the Text of Panel_WarningPanel");
    if (auto* image = Panel_WarningPanel->GetComponent<engine::Image>())
        image->color = isPositive ? color_positive : color_negative;
    else ReportMissing("the Image of Panel_WarningPanel");

    // Ends the timer of an earlier notice. Otherwise a notice shown 1.5 seconds after another
    // would be closed by the older timer after half a second, not after its own two.
    StopRoutine(i);
    i = StartRoutine(CloseWarningPanelAfter(kWarningPanelSeconds));
}

void GameCanvas::Hide_Warning_Not() {
    if (!Panel_WarningPanel) return ReportMissing("Panel_WarningPanel");
    if (auto* label = Panel_WarningPanel->GetComponentInChildren<engine::Text>(true)) label->text.clear();
    else ReportMissing("the Text of Panel_WarningPanel");
    Panel_WarningPanel->SetActive(false);
}

engine::Routine GameCanvas::CloseWarningPanelAfter(float seconds) {
    co_await engine::Wait{seconds};
    Hide_Warning_Not();
}

// --- info line and hints -----------------------------------------------------

void GameCanvas::Show_Warning(ItemScript* item, const std::string& message) {
    if (!item) {
        engine::Log::Error("GameCanvas: Show_Warning was given no item");
        return;
    }
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();

    std::string prompt;
    if (message.empty()) {
        // An item named Lamp with a health of 87.9 starts with "Lamp | Health: 87"; without
        // equipment details the line is just the name. The interaction goes on a second line, with
        // the key in brackets where there is a keyboard.
        prompt = item->Name;
        if (const auto* details = item->GetComponent<PhysicalEquipmentDetails>())
            prompt += " | Health: " + WholeNumber(details->Health);
        prompt += "\n";
        // Without a manager neither the control type nor the key is known, so the second line
        // stays empty.
        if (item->interactionType != InteractionType::None && manager) {
            const std::string_view interaction = ToString(item->interactionType);
            if (IsMobile(*manager)) prompt += interaction;
            else prompt += "(" + std::string(engine::KeyCodeName(manager->InteractingKey)) + ") " + std::string(interaction);
        }
    } else {
        prompt = message;
    }

    if (manager && !IsMobile(*manager)) SetShown(Button_Interact, true, "Button_Interact");
    // The text goes to the registered canvas, while the button and the remembered item are this
    // object's own.
    if (GameCanvas* canvas = Instance.Get()) SetText(canvas->Text_Info, std::move(prompt), "Text_Info");
    // One item glows at a time: the prompt moving on takes the last one's glow with it.
    if (lastInteractedItem && lastInteractedItem.Get() != item)
        if (auto* previous = lastInteractedItem->GetComponent<OutlineEffect>()) previous->Disable();
    // Only an item with an outline is remembered. After one without, lastInteractedItem still
    // names the earlier item, whose glow has just been turned off.
    if (auto* outline = item->GetComponent<OutlineEffect>()) {
        outline->Enable();
        lastInteractedItem = item;
    }
}

// Clears the prompt and the glow under every control type; the steps after that concern only the
// interact button, which touch play leaves alone. The remembered item is kept, so hiding twice
// just disables its outline again.
void GameCanvas::Hide_Warning() {
    if (lastInteractedItem)
        if (auto* outline = lastInteractedItem->GetComponent<OutlineEffect>()) outline->Disable();
    SetText(Text_Info, "", "Text_Info");

    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (!manager || IsMobile(*manager)) return;
    HeroPlayerScript* hero = HeroPlayerScript::Instance.Get();
    // A carried box keeps the button up so it can be dropped.
    if (hero && hero->isHoldingBox) return;
    SetShown(Button_Interact, false, "Button_Interact");
    // The hold ends together with the button. While a box is carried the method has returned
    // above, so the button and the hold both stay.
    if (hero) hero->isButtonInteractHeld = false;
}

void GameCanvas::Show_WarningShort(const std::string& message) {
    if (GameCanvas* canvas = Instance.Get()) SetText(canvas->Text_Info, message, "Text_Info");
}

void GameCanvas::ShowHint(const std::string& text) { StartRoutine(HintRoutine(text)); }

// Takes the text by value: the routine is still waiting after ShowHint has returned, when a
// reference to the caller's string could be dangling.
engine::Routine GameCanvas::HintRoutine(std::string text) {
    co_await engine::Wait{kHintDelaySeconds};
    Show_WarningShort(text);
    // Counted from the moment the text appears, so a hint is up from 0.25 to 3.25 seconds after
    // the call, unless another text or a hide comes first.
    co_await engine::Wait{kHintSeconds};
    // Looked up again, since the canvas may have changed during the wait. The full hide also takes
    // off the item glow and, away from touch, the interact button.
    if (GameCanvas* canvas = Instance.Get()) canvas->Hide_Warning();
}

void GameCanvas::Show_GrabbingHint() {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    if (!manager) return;
    // Built anew at each call, so the label follows the current control type and key: a key named
    // G gives "G TO GRAB", touch just "GRAB". It is written before the label is shown, so the old
    // wording doesn't appear.
    SetText(Text_GrabHint,
            IsMobile(*manager) ? "GRAB" : std::string(engine::KeyCodeName(manager->GrabbingKey)) + " TO GRAB",
            "Text_GrabHint");
    SetObjectShown(Text_GrabHint, true, "Text_GrabHint");
}

void GameCanvas::Hide_GrabbingHint() { SetObjectShown(Text_GrabHint, false, "Text_GrabHint"); }

void GameCanvas::Show_RepareHint() {
    const AdvancedGameManager* manager = AdvancedGameManager::Instance.Get();
    // Without a manager the key is unknown, so the hint isn't shown at all.
    if (!manager) return;
    SetText(Text_RepairHint,
            IsMobile(*manager) ? "REPAIR" : std::string(engine::KeyCodeName(manager->RepairingKey)) + " TO REPAIR",
            "Text_RepairHint");
    SetObjectShown(Text_RepairHint, true, "Text_RepairHint");
}

void GameCanvas::Hide_RepareHint() { SetObjectShown(Text_RepairHint, false, "Text_RepairHint"); }

} // namespace Corvane
