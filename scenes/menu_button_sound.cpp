/*
 * Adds the click sound as an onClick listener, the tree version going through the single-button
 * one.
 */
#include "scenes/menu_button_sound.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "game/frontend/main_menu_handler.h"

void ClickLikeTheMenu(engine::Button& button) {
    button.onClick.AddListener([] { main_menu::PlayButtonSound(); });
}

void ClickLikeTheMenu(engine::GameObject& root) {
    std::vector<engine::Button*> buttons;
    // Finds only buttons already made, so build the tree first.
    root.GetComponentsInChildren(buttons, true);
    for (engine::Button* button : buttons) ClickLikeTheMenu(*button);
}
