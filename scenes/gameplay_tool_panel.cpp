/*
 * Builds a row of four tool buttons on the HUD together with the MechanicSelectionManager that
 * answers them. The panel and the manager come first, because each click handler needs a reference
 * to the manager. One loop over a table then makes each button with its picture, label and
 * switched-off outline, and hands it to the matching field of the manager. The panel is hidden as
 * the last step, so the row starts out of sight.
 */
#include "scenes/gameplay_tool_panel.h"

#include <glm/glm.hpp>

#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/outline.h"
#include "game/player/mechanic_selection_manager.h"
#include "scenes/ui_builder.h"

namespace {

using Corvane::MechanicSelectionManager;
using engine::GameObject;

constexpr glm::vec2 kPanelSize = {900, 260};
constexpr float kChoiceSize = 180;
constexpr float kChoiceIcon = 96;

} // namespace

// A centred row of four square choices, laid out by the panel. Part of the
// game's HUD, so the pause menu, a note and the game-over screen draw over it
// and it goes with the HUD while they are up.
void BuildToolPanel(engine::Scene& scene, Corvane::GameCanvas& hud) {
    engine::Transform* gameUi = hud.Panel_GameUI ? &hud.Panel_GameUI->transform() : &hud.transform();
    GameObject& panel =
        CreatePanel(scene, "Panel_MechanicSelection", gameUi, UiPlace::At(engine::Anchor::Center, kPanelSize)).gameObject();
    auto& row = panel.AddComponent<engine::HorizontalLayoutGroup>();
    // The three gaps share what the choices and the side paddings leave: 900 - 4 * 180 = 180, less
    // two paddings, over three. The padding must stay under 90, or the gaps turn negative.
    row.spacing = (kPanelSize.x - 4 * kChoiceSize - 2 * theme::kPadding) / 3;
    row.padding = {theme::kPadding, theme::kPadding, theme::kPadding, theme::kPadding};
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.childControlHeight = false;
    auto& tools = scene.CreateObject("MechanicSelectionManager").AddComponent<MechanicSelectionManager>();
    tools.Panel_MechanicSelection = &panel;
    // The click handlers outlive this function, so each copies this Ref and tests it on every
    // press.
    const engine::Ref<MechanicSelectionManager> target = &tools;

    struct Choice {
        const char* name;
        const char* label;
        const char* picture;
        int index;
        engine::Ref<GameObject> MechanicSelectionManager::*field;
    };
    // The number is what a click passes to Click_Select_Mechanic; it starts at 1, so it is not the
    // entry's position in this table.
    const Choice choices[] = {
        {"Button_Free", "Hands", "ToolHands", 1, &MechanicSelectionManager::Button_Free},
        {"Button_Build", "Build", "ToolBuild", 2, &MechanicSelectionManager::Button_Build},
        {"Button_Fix", "Repair", "ToolRepair", 3, &MechanicSelectionManager::Button_Fix},
        {"Button_Clean", "Clean", "ToolClean", 4, &MechanicSelectionManager::Button_Clean},
    };
    for (const Choice& choice : choices) {
        const int index = choice.index;
        GameObject& button = CreateButton(scene, choice.name, &panel.transform(),
                                          UiPlace::At(engine::Anchor::Left, {kChoiceSize, kChoiceSize}), "",
                                          [target, index] {
                                              if (MechanicSelectionManager* manager = target.Get())
                                                  manager->Click_Select_Mechanic(index);
                                          })
                                 .gameObject();
        // The tool's picture over its name.
        CreateIcon(scene, std::string(choice.name) + "_Icon", &button.transform(),
                   UiPlace::At(engine::Anchor::Top, {kChoiceIcon, kChoiceIcon}, {0, -theme::kPadding}), choice.picture);
        // The top inset clears the picture, one padding plus 96, so of the 180 height the label
        // gets 84 less one and a half paddings.
        CreateLabel(scene, std::string(choice.name) + "_Label", &button.transform(),
                    UiPlace::Edges(engine::Anchor::BottomLeft, engine::Anchor::TopRight, theme::kPadding * 0.5f,
                                   theme::kPadding * 0.5f, theme::kPadding * 0.5f, kChoiceIcon + theme::kPadding),
                    choice.label, theme::kFontBody, engine::TextAnchor::MiddleCenter);
        auto& mark = button.AddComponent<engine::Outline>();
        mark.effectColor = theme::kTextGold;
        mark.SetEnabled(false);
        // The pointer to member picks which of the manager's Refs this button fills.
        tools.*choice.field = &button;
    }
    panel.SetActive(false);
}
