#include "scenes/gameplay_tool_panel.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/outline.h"
#include "game/player/mechanic_selection_manager.h"
#include "scenes/ui_builder.h"

namespace {

using Corvane::MechanicSelectionManager;
using engine::GameObject;

constexpr glm::vec4 kPanelColor = {0.08f, 0.1f, 0.12f, 0.9f};

} // namespace

void BuildToolPanel(engine::Scene& scene, Corvane::GameCanvas& hud) {
    GameObject& panel = CreateImage(scene, "Panel_MechanicSelection", &hud.transform(), {{960, 540}, {900, 260}},
                                    kPanelColor)
                            .gameObject();
    auto& tools = scene.CreateObject("MechanicSelectionManager").AddComponent<MechanicSelectionManager>();
    tools.Panel_MechanicSelection = &panel;
    const engine::Ref<MechanicSelectionManager> target = &tools;

    struct Choice {
        const char* name;
        const char* label;
        int index;
        engine::Ref<GameObject> MechanicSelectionManager::*field;
    };
    const Choice choices[] = {
        {"Button_Free", "Hands", 1, &MechanicSelectionManager::Button_Free},
        {"Button_Build", "Build", 2, &MechanicSelectionManager::Button_Build},
        {"Button_Fix", "Repair", 3, &MechanicSelectionManager::Button_Fix},
        {"Button_Clean", "Clean", 4, &MechanicSelectionManager::Button_Clean},
    };
    float x = 660;
    for (const Choice& choice : choices) {
        const UiRect rect = {{x, 540}, {180, 180}};
        GameObject& button = CreateImage(scene, choice.name, &panel.transform(), rect, kButtonColor).gameObject();
        const int index = choice.index;
        button.AddComponent<engine::Button>().onClick.AddListener([target, index] {
            if (MechanicSelectionManager* panelManager = target.Get()) panelManager->Click_Select_Mechanic(index);
        });
        button.AddComponent<engine::Outline>().SetEnabled(false);
        CreateText(scene, std::string(choice.name) + "_Label", &button.transform(), rect, choice.label);
        tools.*choice.field = &button;
        x += 200;
    }
    panel.SetActive(false);
}
